/*
 * Shows the right rim, spoiler and plate models on a car and the marks on the part buttons. The
 * stored part comes from the preferences of the car in CarsSelection::selectedIndex, while the
 * Change methods take the part being previewed from the CarsSelection statics. Both paths end in
 * ShowOnly, which hides the whole list and then shows one model. A gameplay car also runs KeepOnly
 * at its start, which destroys the models it will not use.
 */
#include "game/menus/CarParts.h"

#include "game/frame/PlayerPrefKeys.h"
#include "game/menus/CarsSelection.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/StaticState.h"
#include "platform/store/PlayerPrefs.h"

namespace {
// The three indices are static and so shared by all cars; this callback puts them back to 0.
const bool registered = StaticState::Register([] {
  RimsCustomization::rimIndex = 0;
  SpoilersCustomization::spoilerIndex = 0;
  LicensePlatesCustomization::LicensePlateIndex = 0;
});
}  // namespace

const PartKind kRimParts{"UnlockedRim", PlayerPrefKeys::CarRims, true};
const PartKind kSpoilerParts{"UnlockedSpoiler", PlayerPrefKeys::CarSpoilers, false};
const PartKind kPlateParts{"UnlockedLicensePlates", PlayerPrefKeys::CarLicensePlates, true};

int AppliedPart(const PartKind& kind, int carIndex) {
  return PlayerPrefs::GetInt(PlayerPrefKeys::Car + std::to_string(carIndex) + kind.appliedKey);
}

bool PartUnlocked(const PartKind& kind, int carIndex, int partIndex) {
  return PrefKey::Flag(PrefKey::CarPart(carIndex, kind.unlockText, partIndex));
}

void ShowChild(GameObject& go, int index, bool on) {
  if (Transform* child = go.transform().GetChild(index)) child->gameObject().SetActive(on);
}

// ---------------------------------------------------------------- model lists

void PartModels::Show(const Ref<GameObject>& go, bool on) {
  if (GameObject* g = go.get()) g->SetActive(on);
}

// Returns 0 for an empty list too, so a caller has to test for empty before it uses the result as
// an index.
int PartModels::InList(const std::vector<Ref<GameObject>>& models, int index) {
  if (index >= 0 && index < static_cast<int>(models.size())) return index;
  if (!loggedOutOfRange_ && !models.empty()) {
    Debug::LogError(gameObject().name() + ": part " + std::to_string(index) + " is not among its " +
                    std::to_string(models.size()) + " models; showing part 0.");
    loggedOutOfRange_ = true;
  }
  return 0;
}

void PartModels::ShowOnly(std::vector<Ref<GameObject>>& models, int index) {
  // Hiding comes first and showing last, so the chosen model ends up on whatever was visible
  // before.
  for (auto& m : models) Show(m, false);
  if (models.empty()) return;
  Show(models[static_cast<size_t>(InList(models, index))], true);
}

// Destroys the other models but leaves their entries in the list, so a stored index still points
// at the same slot afterwards.
void PartModels::KeepOnly(std::vector<Ref<GameObject>>& models, int index) {
  if (models.empty()) return;
  int keep = InList(models, index);
  for (size_t k = 0; k < models.size(); ++k)
    if (static_cast<int>(k) != keep)
      if (GameObject* g = models[k].get()) Destroy(g);
  Show(models[static_cast<size_t>(keep)], true);
}

// ---------------------------------------------------------------- rims

void RimsCustomization::Start() {
  if (!isGamePlayCar) return UpdateRims();
  KeepOnly(rims, AppliedPart(kRimParts, CarsSelection::selectedIndex));
  // KeepOnly has switched the kept rim on. With stored part 0 and hasDefaultTyre set, this call
  // hides it again and shows the factory wheels.
  UpdateRims();
}

void RimsCustomization::UpdateRims() {
  int stored = AppliedPart(kRimParts, CarsSelection::selectedIndex);
  // Once a custom rim was shown, rim 0 is the first custom rim, not the factory wheels.
  if (stored > 0) hasDefaultTyre = false;
  if (hasDefaultTyre) {
    for (auto& r : rims) Show(r, false);
    Show(defaultTyre, true);
    Show(tyreRubber, false);
    return;
  }
  ShowRim(stored);
}

// Shows the rim being previewed, not the stored one, so CarsSelection::rim_index has to be set
// before this is called.
void RimsCustomization::ChangeRims() { ShowRim(CarsSelection::rim_index); }

void RimsCustomization::ShowRim(int index) {
  Show(defaultTyre, false);
  Show(tyreRubber, true);
  // Takes the index as asked for; ShowOnly may still show model 0 when it lies outside the list.
  rimIndex = index;
  ShowOnly(rims, index);
}

// ---------------------------------------------------------------- spoilers

void SpoilersCustomization::Start() {
  if (!isGamePlayCar) return Updatespoilers();
  KeepOnly(spoilers, AppliedPart(kSpoilerParts, CarsSelection::selectedIndex));
  Updatespoilers();
}

void SpoilersCustomization::Updatespoilers() {
  int stored = AppliedPart(kSpoilerParts, CarsSelection::selectedIndex);
  // A stored spoiler above 0 clears the flag for the life of this component, so a later return to
  // part 0 shows spoiler 0 of the list instead of the factory one.
  if (stored > 0) hasDefaultspoiler = false;
  if (hasDefaultspoiler) {
    for (auto& s : spoilers) Show(s, false);
    Show(defaultspoiler, true);
    return;
  }
  ShowSpoiler(stored);
}

void SpoilersCustomization::Changespoilers() { ShowSpoiler(CarsSelection::spoiler_index); }

void SpoilersCustomization::ShowSpoiler(int index) {
  Show(defaultspoiler, false);
  spoilerIndex = index;
  ShowOnly(spoilers, index);
}

// ---------------------------------------------------------------- plates

void LicensePlatesCustomization::Start() {
  if (!isGamePlayCar) return UpdateLicensePlates();
  UpdateLicensePlates();
  KeepOnly(LicensePlates, AppliedPart(kPlateParts, CarsSelection::selectedIndex));
}

// Plates have no factory variant, so the stored index alone picks the model, 0 included.
void LicensePlatesCustomization::UpdateLicensePlates() {
  LicensePlateIndex = AppliedPart(kPlateParts, CarsSelection::selectedIndex);
  ShowOnly(LicensePlates, LicensePlateIndex);
}

void LicensePlatesCustomization::ChangeLicensePlates() {
  LicensePlateIndex = CarsSelection::LicensePlate_index;
  ShowOnly(LicensePlates, LicensePlateIndex);
}

// ---------------------------------------------------------------- part buttons

void PartButton::Refresh(bool withSelection) {
  int car = CarsSelection::selectedIndex;
  // The lock mark stands for the flag alone, part 0 included.
  ShowChild(gameObject(), 0, !PartUnlocked(kind_, car, buttonIndex));
  // OnEnable passes false and leaves the selection mark alone; Update passes true, so the mark
  // follows a newly applied part on the next frame.
  if (withSelection) ShowChild(gameObject(), 1, AppliedPart(kind_, car) == buttonIndex);
}
