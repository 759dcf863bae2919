// The showroom's colour operations: body paint on the car's body material, tint, rim
// colour and neon on the three materials the showroom and the world's cars share.
#include "game/frame/PlayVideoAd.h"
#include "game/frame/PlayerPrefKeys.h"
#include "game/menus/CarsSelection.h"
#include "game/menus/ColorSwatches.h"
#include "game/menus/ModicationApplier.h"
#include "platform/engine/Format.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/media/Material.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Ui.h"

namespace {
void Show(const Ref<GameObject>& go, bool on) {
  if (GameObject* g = go.get()) g->SetActive(on);
}

// A null material or an empty palette leaves the colour as it was. What is stored is a position in
// the palette, not a colour, so reordering a palette changes what saved cars show.
void SetPalette(Material* material, const std::vector<Color>& palette, const std::string& key) {
  Color c;
  if (material && PaletteColor(palette, PlayerPrefs::GetInt(key), c)) material->SetColor(c);
}
}  // namespace

// An index outside the palette falls back to entry 0: with 5 colours, 7 and -1 both give entry 0,
// while 4 gives the last one. An empty palette returns false and leaves `out` unwritten, so
// callers must test the result before using it.
bool PaletteColor(const std::vector<Color>& palette, int index, Color& out) {
  if (palette.empty()) return false;
  out = palette[index >= 0 && index < static_cast<int>(palette.size()) ? static_cast<size_t>(index) : 0];
  return true;
}

// The shared materials hold whatever was set last, even a preview that was not bought.
// UpdateCarCustomization calls this to put the stored colours of the selected car back.
void CarsSelection::ApplyStoredPalettes() {
  std::string car = PlayerPrefKeys::Car + std::to_string(selectedIndex);
  SetPalette(glassMaterial, tintColors, car + kTintSwatches.selectedIndexKind);
  SetPalette(neonMaterial, neonColors, car + kNeonSwatches.selectedIndexKind);
  SetPalette(rimMaterial, rimColors, car + kRimColorSwatches.selectedIndexKind);
}

void CarsSelection::HideBodyPaintMarks() {
  for (ColorsButton* b : FindObjectsOfType<ColorsButton>()) b->ShowSelection(false);
}

// The common path of tint, rim colour and neon. The colour goes on the material before ownership
// is looked at, so an unowned one can be seen too. currentText and applied remember the preview
// for the Buy and Apply methods, which take no colour of their own.
void CarsSelection::PreviewColor(Material* material, const Color& color, const char* ownedKind,
                                 const char* selectedKind, std::string& currentText, Color& applied,
                                 const Ref<GameObject>& buyGroup, const Ref<GameObject>& applyBtn,
                                 const char* ownedLog) {
  if (material) material->SetColor(color);
  std::string text = Format::ColorText(color);
  currentText = text;
  applied = color;
  std::string car = CurrentCarName();
  // Owning a colour means that a key of car name, kind and colour text exists. The text must
  // therefore be formatted the same way here and when buying, or a bought colour would not be
  // found.
  if (PlayerPrefs::HasKey(car + ownedKind + text)) {
    Show(buyGroup, false);
    if (ownedLog) Debug::Log(ownedLog);
    // An owned colour becomes the stored selection at once, without waiting for the apply button.
    PlayerPrefs::SetString(car + selectedKind, text);
  } else {
    // An unowned colour is never offered for applying.
    Show(applyBtn, false);
    Show(buyGroup, true);
    PlayIntro(buyGroup);
  }
  PlayClickSound();
}

void CarsSelection::ChangeTintColor(const Color& color) {
  PreviewColor(glassMaterial, color, "OwnedTintColor", "SelectedTintColor", currentTintString, applyTintColor,
               buyTintBtns, applyTintBtn, "Tinit Selected");
}

void CarsSelection::ChangeRimColor(const Color& color) {
  PreviewColor(rimMaterial, color, "OwnedRimColor", "SelectedRimColor", currentRimColorString, applyRimColor,
               buyRimColorBtns, applyRimColorBtn, nullptr);
}

void CarsSelection::ChangeNeonColor(const Color& color) {
  PreviewColor(neonMaterial, color, "OwnedNeonColor", "SelectedNeonColor", currentNeonString, applyNeonColor,
               buyNeonBtns, applyNeonBtn, "Neon Selected");
}

// Follows the steps of PreviewColor, but paints through the car's applier instead of a shared
// material. With no applier, the remembered colour, the buttons and the stored selection are still
// updated.
void CarsSelection::ChangeChassisColor(const Color& color) {
  ModicationApplier* applier = CurrentApplier();
  if (applier) applier->SetBodyColor(color);
  std::string text = Format::ColorText(color);
  currentColorString = text;
  applyBodyColor = color;
  std::string car = CurrentCarName();
  if (PlayerPrefs::HasKey(car + "OwnedColor" + text)) {
    if (applier) {
      // This method assigns bodyColor only for an owned paint. UpdateCarCustomization repaints the
      // car from that field.
      applier->bodyColor = color;
      applier->UpdateStats();
    }
    HideBodyPaintMarks();
    Show(bodyPaintPurchasedBtns, false);
    PlayerPrefs::SetString(car + "SelectedColor", text);
  } else {
    Show(bodyPaintApplyBtn, false);
    Show(bodyPaintPurchasedBtns, true);
    PlayIntro(bodyPaintPurchasedBtns);
  }
  PlayClickSound();
}

// The wallet must hold the price; colours are not charged.
void CarsSelection::BuyColor(const char* ownedKind, const std::string& currentText, int price,
                             const Ref<GameObject>& buyGroup, const Ref<GameObject>& applyBtn) {
  // Coins equal to the price are enough. With fewer, the method returns without changing anything.
  if (PlayerPrefs::GetInt(PlayerPrefKeys::CoinsKey) < price) return;
  // currentText comes from the last preview, so a colour has to be previewed before it is bought.
  // Buying does not select it: that waits for the Apply method, whose preview then finds this key.
  PlayerPrefs::SetInt(CurrentCarName() + ownedKind + currentText, 1);
  Show(buyGroup, false);
  Show(applyBtn, true);
}

void CarsSelection::BuyTintColor() {
  BuyColor("OwnedTintColor", currentTintString, currentTintPrice, buyTintBtns, applyTintBtn);
}
void CarsSelection::BuyRimColor() {
  BuyColor("OwnedRimColor", currentRimColorString, currentRimColorPrice, buyRimColorBtns, applyRimColorBtn);
}
void CarsSelection::BuyNeonColor() {
  BuyColor("OwnedNeonColor", currentNeonString, currentNeonPrice, buyNeonBtns, applyNeonBtn);
}

// Does the work of BuyColor for body paint and also clears the marks on the swatches. The
// ownership key is written only while there is a current car.
void CarsSelection::BuyBodyColor() {
  if (PlayerPrefs::GetInt(PlayerPrefKeys::CoinsKey) < currentbodyPaintPrice) return;
  if (currentCar) PlayerPrefs::SetInt(CurrentCarName() + "OwnedColor" + currentColorString, 1);
  Show(bodyPaintPurchasedBtns, false);
  Show(bodyPaintApplyBtn, true);
  HideBodyPaintMarks();
}

// Runs the preview again with the remembered colour, which after a purchase takes the owned
// branch. The argument is applyTintColor itself, so PreviewColor assigns the field to itself,
// which does no harm.
void CarsSelection::ApplyTintColor() {
  ChangeTintColor(applyTintColor);
  // tintindex must already belong to applyTintColor, because nothing here compares the two.
  PlayerPrefs::SetInt(PlayerPrefKeys::Car + std::to_string(selectedIndex) + "SelectedTintColor", tintindex);
}

void CarsSelection::ApplyRimColor() {
  ChangeRimColor(applyRimColor);
  PlayerPrefs::SetInt(PlayerPrefKeys::Car + std::to_string(selectedIndex) + "SelectedRimColor", rimcolorindex);
  PlayClickSound();
}

void CarsSelection::ApplyNeonColor() {
  ChangeNeonColor(applyNeonColor);
  PlayerPrefs::SetInt(PlayerPrefKeys::Car + std::to_string(selectedIndex) + "SelectedNeonColor", neonindex);
  PlayClickSound();
}

void CarsSelection::ApplyBodyColor() { ChangeChassisColor(applyBodyColor); }

void CarsSelection::OnClickBodyColorChange(const std::string&) {}

// With no gate, no video is requested and no flag is set. The flag tells a request for a colour
// from one for a part, which sets isPartsUnlock instead.
void CarsSelection::WatchVideoToUnlockColors() {
  PlayVideoAd* gate = PlayVideoAd::instance.get();
  if (!gate) return;
  gate->ShowRewardedVideo(0);
  gate->isColorUnlock = true;
}
