/*
 * Drives the showroom's colour swatches. On each Update a swatch asks PlayerPrefs whether its
 * colour is owned and chosen, and sets its lock and selection marks to match. A click previews the
 * colour on CarsSelection and passes the price and colour on to the showroom and the video gate;
 * it buys nothing. Tint, rim and neon share PaletteSwatch and differ by their SwatchKind, while
 * body paint gets its keys from subclasses.
 */
#include "game/menus/ColorSwatches.h"

#include "game/frame/PlayVideoAd.h"
#include "game/frame/PlayerPrefKeys.h"
#include "game/menus/CarParts.h"
#include "game/menus/CarsSelection.h"
#include "platform/engine/Format.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Ui.h"

// The entries are matched to SwatchKind by position. paletteIndex and currentPrice have the same
// type, so swapping them would still compile.
const SwatchKind kTintSwatches{"OwnedTintColor",         "SelectedTintColor",     nullptr,
                               &CarsSelection::ChangeTintColor, &CarsSelection::tintindex,
                               &CarsSelection::currentTintPrice, &CarsSelection::tintPriceText};
const SwatchKind kRimColorSwatches{"OwnedRimColor",        "SelectedRimColor",      "RIM Color Value ",
                                   &CarsSelection::ChangeRimColor, &CarsSelection::rimcolorindex,
                                   &CarsSelection::currentRimColorPrice, &CarsSelection::RimColorPriceText};
const SwatchKind kNeonSwatches{"OwnedNeonColor",         "SelectedNeonColor",     " Color Value ",
                               &CarsSelection::ChangeNeonColor, &CarsSelection::neonindex,
                               &CarsSelection::currentNeonPrice, &CarsSelection::neonPriceText};

namespace {
std::string ShownCarName() {
  CarsSelection* showroom = CarsSelection::Instance.get();
  return showroom ? showroom->CurrentCarName() : std::string();
}

// The two strings are the parts that follow the car name in the ownership key. Without a gate
// nothing is passed on.
void TellGate(const char* kind, const std::string& text) {
  if (PlayVideoAd* gate = PlayVideoAd::instance.get()) {
    gate->colorObjectString = kind;
    gate->currentColorString = text;
  }
}
}  // namespace

// ---------------------------------------------------------------- tint, rim colour, neon

int PaletteSwatch::StoredIndex() const {
  return PlayerPrefs::GetInt(PlayerPrefKeys::Car + std::to_string(CarsSelection::selectedIndex) +
                             kind_.selectedIndexKind);
}

void PaletteSwatch::ShowSelection(bool on) { ShowChild(gameObject(), 1, on); }

void PaletteSwatch::HideKindMarks() const {
  // Kinds are compared by address, so swatches of one kind must share one SwatchKind object; an
  // equal copy would count as another kind.
  for (PaletteSwatch* s : FindObjectsOfType<PaletteSwatch>())
    if (&s->kind_ == &kind_) s->ShowSelection(false);
}

void PaletteSwatch::OnEnable() {
  HideKindMarks();
  if (kind_.enableLog) Debug::Log(kind_.enableLog + std::to_string(StoredIndex()));
}

void PaletteSwatch::Update() {
  std::string car = ShownCarName();
  if (car.empty()) return;
  std::string key = car + kind_.ownedKind + Format::ColorText(swatchColor());
  // A free colour is recorded as owned for the car shown, and the flag avoids a write on every
  // frame. After a change of car the first Update finds no key and clears the flag, and the next
  // one writes the new car's key.
  if (colorPrice <= 0 && !unlocked) {
    PlayerPrefs::SetInt(key, 1);
    unlocked = true;
  }
  unlocked = PlayerPrefs::HasKey(key);
  ShowChild(gameObject(), 0, !unlocked);
  // This turns the mark on but not off; clearing is left to HideKindMarks, when a swatch is
  // enabled or clicked.
  if (StoredIndex() == index) ShowSelection(true);
}

void PaletteSwatch::OnClick() {
  CarsSelection* showroom = CarsSelection::Instance.get();
  if (!showroom) return;
  // Clearing comes first, or it would wipe the mark set just below. A locked swatch is still
  // previewed and priced, but the stored index stays as it was.
  HideKindMarks();
  if (unlocked) {
    ShowSelection(true);
    PlayerPrefs::SetInt(PlayerPrefKeys::Car + std::to_string(CarsSelection::selectedIndex) + kind_.selectedIndexKind,
                        index);
  }
  Debug::Log(" Color Value " + std::to_string(StoredIndex()));
  (showroom->*kind_.preview)(swatchColor());
  showroom->*kind_.paletteIndex = index;
  if (Text* label = (showroom->*kind_.priceLabel).get()) label->text = std::to_string(colorPrice);
  showroom->*kind_.currentPrice = colorPrice;
  TellGate(kind_.ownedKind, Format::ColorText(swatchColor()));
}

// ---------------------------------------------------------------- body paint

void BodyPaintSwatch::ShowSelection(bool on) { ShowChild(gameObject(), 1, on); }

void BodyPaintSwatch::Update() {
  std::string owned = OwnedKey();
  if (owned.empty()) return;
  if (colorPrice <= 0 && !unlocked) {
    PlayerPrefs::SetInt(owned, 1);
    unlocked = true;
  }
  unlocked = PlayerPrefs::HasKey(owned);
  ShowChild(gameObject(), 0, !unlocked);
  bool selected = PlayerPrefs::GetString(SelectedKey(), "") == Format::ColorText(pickedColor);
  // The choice is matched by colour text, not by index. By default an unselected swatch leaves its
  // mark alone; ChangeColorsButton also turns it off here.
  if (selected || HidesUnselectedMark()) ShowSelection(selected);
}

void BodyPaintSwatch::OnClick() {
  CarsSelection* showroom = CarsSelection::Instance.get();
  if (!showroom) return;
  std::string text = Format::ColorText(pickedColor);
  showroom->currentbodyPaintPrice = colorPrice;
  if (Text* label = showroom->bodyPaintpriceText.get()) label->text = std::to_string(colorPrice);
  showroom->currentColorString = text;
  showroom->ChangeChassisColor(pickedColor);
  showroom->HideBodyPaintMarks();
  if (PlayerPrefs::GetString(SelectedKey(), "") == text) ShowSelection(true);
  TellGate("OwnedColor", text);
}

// An empty key means no car is shown, and Update stops on it before it reads SelectedKey.
std::string ColorsButton::OwnedKey() const {
  std::string car = ShownCarName();
  return car.empty() ? std::string() : car + "OwnedColor" + Format::ColorText(pickedColor);
}

std::string ColorsButton::SelectedKey() const { return ShownCarName() + "SelectedColor"; }

// With no car at this point both keys stay empty, so Update and UnlockColor do nothing for this
// swatch.
void ChangeColorsButton::Start() {
  std::string car = ShownCarName();
  if (car.empty()) return;
  colorKey = car + "OwnedColor" + Format::ColorText(pickedColor);
  selectedColorKey = car + "SelectedColor";
}

void ChangeColorsButton::UnlockColor() {
  if (colorKey.empty()) return;
  PlayerPrefs::SetInt(colorKey, 1);
  unlocked = true;
}
