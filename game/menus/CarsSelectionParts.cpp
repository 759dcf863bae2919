// The showroom's part operations: preview, buy and apply rims, spoilers and plates.
#include "game/frame/PlayVideoAd.h"
#include "game/frame/PlayerPrefKeys.h"
#include "game/menus/CarParts.h"
#include "game/menus/CarsSelection.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/packages/panelanimation/PanelAnimation.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Ui.h"

namespace {
void Show(const Ref<GameObject>& go, bool on) {
  if (GameObject* g = go.get()) g->SetActive(on);
}

// Child 1 of a part button is its selection mark. Empty entries in the list are skipped.
void HideSelectionMarks(const std::vector<Ref<GameObject>>& buttons) {
  for (const auto& b : buttons)
    if (GameObject* go = b.get()) ShowChild(*go, 1, false);
}
}  // namespace

// An object without a PanelAnimation simply appears with no intro.
void CarsSelection::PlayIntro(const Ref<GameObject>& go) const {
  if (GameObject* g = go.get())
    if (PanelAnimation* a = g->GetComponent<PanelAnimation>()) a->StartIntro();
}

// Returns false only for an empty list, and then leaves `price` unwritten. Any other index gets a
// price: with 3 prices, index 5 gives the price of part 0.
bool CarsSelection::PriceOf(const std::vector<int>& prices, int index, int& price) {
  if (prices.empty()) return false;
  if (index < 0 || index >= static_cast<int>(prices.size())) {
    // The flag limits the error to the first bad index, so repeated previews do not flood the log.
    if (!partPriceOutOfRangeLogged_)
      Debug::LogError("Part " + std::to_string(index) + " has no price; using the price of part 0.");
    partPriceOutOfRangeLogged_ = true;
    index = 0;
  }
  price = prices[static_cast<size_t>(index)];
  return true;
}

// With no prices the label is blanked, so the price of an earlier part does not stay on screen.
void CarsSelection::ShowPrice(const Ref<Text>& label, const std::vector<int>& prices, int index) {
  int price = 0;
  if (Text* t = label.get()) t->text = PriceOf(prices, index, price) ? std::to_string(price) : "";
}

// Decides between the buy and apply buttons, so that just one of the two groups is shown. A part
// counts as owned if it is unlocked for the selected car, or if it is part 0 of a kind whose first
// part is free.
void CarsSelection::PreviewPart(const PartKind& kind, int index, const std::vector<int>& prices, const Ref<Text>& label,
                                const Ref<GameObject>& buyGroup, const Ref<GameObject>& applyBtn) {
  bool owned = (kind.firstIsFree && index == 0) || PartUnlocked(kind, selectedIndex, index);
  if (owned) {
    Show(buyGroup, false);
    Show(applyBtn, true);
    PlayIntro(applyBtn);
  } else {
    ShowPrice(label, prices, index);
    Show(buyGroup, true);
    Show(applyBtn, false);
    PlayIntro(buyGroup);
  }
  // The gate is told about each previewed part, owned or not. WatchVideoToUnlockParts passes no
  // part itself, so the last preview is the one on record there.
  if (PlayVideoAd* gate = PlayVideoAd::instance.get()) {
    gate->customPartIndex = index;
    gate->customPartString = kind.unlockText;
  }
  PlayClickSound();
}

// Marks the button and stores the index for the selected car. It does not check ownership;
// PreviewPart and BuyPart guard that by showing the apply button only for owned parts.
void CarsSelection::ApplyPart(const PartKind& kind, int index, const std::vector<Ref<GameObject>>& buttons) {
  HideSelectionMarks(buttons);
  // An index with no button is still stored below; it just gets no mark.
  if (index >= 0 && index < static_cast<int>(buttons.size()))
    if (GameObject* b = buttons[static_cast<size_t>(index)].get()) ShowChild(*b, 1, true);
  PlayerPrefs::SetInt(PlayerPrefKeys::Car + std::to_string(selectedIndex) + kind.appliedKey, index);
}

// Expects a part that is not owned yet, which holds as long as the buy group is shown only for
// those. Returns true only when the purchase went through; on refusal neither coins nor buttons
// change.
bool CarsSelection::BuyPart(const PartKind& kind, int locked, int previewed, const std::vector<int>& prices,
                            const std::vector<Ref<GameObject>>& buttons, const Ref<GameObject>& buyGroup,
                            const Ref<GameObject>& applyBtn) {
  int price = 0;
  // The part to buy must be the one on view, and its kind must have prices.
  if (locked != previewed || !PriceOf(prices, locked, price)) return false;
  int coins = PlayerPrefs::GetInt(PlayerPrefKeys::CoinsKey);
  // Exactly enough coins will do: 300 coins buy a part at 300 and leave 0, and 500 leave 200.
  if (coins < price) return false;
  PlayerPrefs::SetInt(PlayerPrefKeys::CoinsKey, coins - price);
  // Uses the same unlockText that PreviewPart hands to the gate. The key is per car, so a part
  // bought for one car stays locked on the others.
  PlayerPrefs::SetInt(PrefKey::CarPart(selectedIndex, kind.unlockText, locked), 1);
  // Child 0 of the button is hidden once the part is bought, while child 1 remains the selection
  // mark.
  if (locked >= 0 && locked < static_cast<int>(buttons.size()))
    if (GameObject* b = buttons[static_cast<size_t>(locked)].get()) ShowChild(*b, 0, false);
  Show(buyGroup, false);
  Show(applyBtn, true);
  PlayIntro(applyBtn);
  // The new part is bought but not applied, so no button carries a mark until ApplyPart sets one.
  HideSelectionMarks(buttons);
  return true;
}

void CarsSelection::ShowStoredParts() {
  for (RimsCustomization* r : FindObjectsOfType<RimsCustomization>()) r->UpdateRims();
  for (SpoilersCustomization* s : FindObjectsOfType<SpoilersCustomization>()) s->Updatespoilers();
  for (LicensePlatesCustomization* p : FindObjectsOfType<LicensePlatesCustomization>()) p->UpdateLicensePlates();
}

// ---------------------------------------------------------------- rims

void CarsSelection::OnChangeRim(int index) {
  // Both indices are set together, which is what lets BuyPart accept the part. They must be set
  // before ChangeRims, which is given no index.
  rim_index = lockedrim = index;
  for (RimsCustomization* r : FindObjectsOfType<RimsCustomization>()) r->ChangeRims();
  PreviewPart(kRimParts, index, rimPrice, rimpriceText, rimPurchasedBtns, rimApplyBtn);
}

// The index is stored before UpdateRims runs, since that call takes no index either. Spoilers and
// plates keep the same order.
void CarsSelection::ApplyRim() {
  ApplyPart(kRimParts, rim_index, rimsBtn);
  for (RimsCustomization* r : FindObjectsOfType<RimsCustomization>()) r->UpdateRims();
  PlayClickSound();
}

// The click sounds only for a completed purchase; a refused one is silent.
void CarsSelection::Buy_Rim() {
  if (BuyPart(kRimParts, lockedrim, rim_index, rimPrice, rimsBtn, rimPurchasedBtns, rimApplyBtn)) PlayClickSound();
}

// ---------------------------------------------------------------- spoilers

void CarsSelection::OnChangeSpoiler(int index) {
  spoiler_index = lockedSpoiler = index;
  for (SpoilersCustomization* s : FindObjectsOfType<SpoilersCustomization>()) s->Changespoilers();
  PreviewPart(kSpoilerParts, index, spoilerPrice, spoilerpriceText, spoilerPurchasedBtns, spoilerApplyBtn);
}

void CarsSelection::ApplySpoiler() {
  ApplyPart(kSpoilerParts, spoiler_index, spoilersBtn);
  for (SpoilersCustomization* s : FindObjectsOfType<SpoilersCustomization>()) s->Updatespoilers();
  PlayClickSound();
}

void CarsSelection::Buy_Spoiler() {
  BuyPart(kSpoilerParts, lockedSpoiler, spoiler_index, spoilerPrice, spoilersBtn, spoilerPurchasedBtns,
          spoilerApplyBtn);
}

// ---------------------------------------------------------------- plates

void CarsSelection::OnChangeLicensePlates(int index) {
  LicensePlate_index = lockedLicensePlates = index;
  for (LicensePlatesCustomization* p : FindObjectsOfType<LicensePlatesCustomization>()) p->ChangeLicensePlates();
  PreviewPart(kPlateParts, index, LicensePlatePrice, LicensePlatepriceText, LicensePlatePurchasedBtns,
              LicensePlateApplyBtn);
}

void CarsSelection::ApplyLicensePlates() {
  ApplyPart(kPlateParts, LicensePlate_index, LicensePlatesBtn);
  for (LicensePlatesCustomization* p : FindObjectsOfType<LicensePlatesCustomization>()) p->UpdateLicensePlates();
  PlayClickSound();
}

// The result of BuyPart is dropped, so a refusal shows only in the buttons staying as they were.
void CarsSelection::Buy_LicensePlate() {
  BuyPart(kPlateParts, lockedLicensePlates, LicensePlate_index, LicensePlatePrice, LicensePlatesBtn,
          LicensePlatePurchasedBtns, LicensePlateApplyBtn);
}

// With no gate, neither the video nor the flag is set off.
void CarsSelection::WatchVideoToUnlockParts() {
  PlayVideoAd* gate = PlayVideoAd::instance.get();
  if (!gate) return;
  gate->ShowRewardedVideo(0);
  gate->isPartsUnlock = true;
}
