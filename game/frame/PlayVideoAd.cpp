/*
 * Turns a paid-out rewarded video into stored coins and unlocks, and tells the screens concerned.
 * A request clears the old intents, waits in a coroutine while the caller sets its flag, then
 * hands Res to the advertising manager as the callback. Res reads the flags and the details kept
 * beside them, such as a part kind or mode number. There is a single set of flags, so a second
 * request made before the first pays out replaces its intent.
 */
#include "game/frame/PlayVideoAd.h"

#include "game/frame/AdmobAdsManager.h"
#include "game/frame/PlayerPrefKeys.h"
#include "game/menus/CarsSelection.h"
#include "game/menus/CharacterSelectionHandler.h"
#include "game/menus/Unlocks.h"
#include "game/player/Nos_Limit.h"
#include "game/world/GamePlayManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Math.h"
#include "platform/engine/StaticState.h"
#include "platform/store/PlayerPrefs.h"

namespace {
// The variable exists only so that the registration runs during static initialisation. Static
// members outlive the scene's objects, so the hook puts both back to their starting values.
[[maybe_unused]] const bool registered = StaticState::Register([] {
  PlayVideoAd::instance = nullptr;
  PlayVideoAd::isRewardDouble = false;
});

constexpr int kCoinsPerReward = 500;

// The saturating sum keeps a very large balance from wrapping round to a negative one.
void AddInt(const std::string& key, int amount) {
  PlayerPrefs::SetInt(key, Mathf::SaturatingAdd(PlayerPrefs::GetInt(key), amount));
}
}  // namespace

void PlayVideoAd::Awake() {
  instance = this;
  mediationHandler = FindObjectOfType<AdmobAdsManager>();
}

// A request stands for itself: whatever an earlier, unpaid request flagged is dropped, so
// a video that failed or was never shown cannot hand its reward to the next one.
void PlayVideoAd::ClearIntents() {
  // Only the flags are dropped; details such as `modenumber` or the colour strings stay until a
  // caller overwrites them.
  isRewardDouble = false;
  modeunlock = Nitro = isPartsUnlock = isColorUnlock = isCarUnlock = false;
  isHealthFill = isRevived = isLevelSkiped = isChUnlocked = isChObjectUnlocked = false;
}

void PlayVideoAd::ShowRewardedVideo(int reward) {
  ClearIntents();
  rewardamount = reward;
  StartCoroutine(showrewardedvideo());
}

void PlayVideoAd::DoubleDailyReward() {
  ClearIntents();
  // Set after ClearIntents, which would otherwise wipe it. `rewardamount` can keep its old value
  // because GrantCoins ignores it for a doubled reward.
  isRewardDouble = true;
  StartCoroutine(showrewardedvideo());
}

// Only marks the intent and requests no video. Called before ShowRewardedVideo, the mark would be
// cleared again.
void PlayVideoAd::modebtnunlock(int btnnumber) {
  modeunlock = true;
  modenumber = btnnumber;
}

void PlayVideoAd::Nitro_Update() { Nitro = true; }

Routine PlayVideoAd::showrewardedvideo() {
  // The requester sets its flag after asking, within this frame.
  co_await WaitForSecondsRealtime{0};
  // The manager is looked up after the wait, and without one no video is requested.
  if (AdmobAdsManager* manager = AdmobAdsManager::Instance.get())
    manager->ShowRewardedVideo(AdmobAdsManager::RewardUserDelegate(this, &PlayVideoAd::Res));
}

// Flags are tested independently, so one payout can grant several rewards. The helpers clear their
// own flags, and the rest are cleared at the end, so a second call does not repeat those grants.
void PlayVideoAd::Res() {
  GrantCoins();
  if (modeunlock) GrantModeView();
  if (isPartsUnlock) GrantPart();
  if (isColorUnlock) GrantColor();
  if (isCarUnlock) GrantCar();
  if (isChUnlocked) GrantSecondCharacter();
  if (isChObjectUnlocked)
    if (CharacterSelectionHandler* screen = CharacterSelectionHandler::instance.get()) screen->IsWatchedUnlockObject();
  if (GamePlayManager* hub = GamePlayManager::Instance.get()) {
    if (isHealthFill) hub->HealthFilled();
    if (isRevived) hub->RevivedPurchased(true);
    if (isLevelSkiped) hub->OnClickNext();
  }
  if (Nitro)
    if (Nos_Limit* nitro = Nos_Limit::instance.get()) nitro->Nitro_Reward();
  isChObjectUnlocked = Nitro = isHealthFill = isRevived = isLevelSkiped = false;
}

void PlayVideoAd::GrantCoins() {
  if (isRewardDouble) {
    AddInt(PlayerPrefKeys::CoinsKey, kCoinsPerReward);
    isRewardDouble = false;
  } else {
    // A request with 0 adds no coins, which suits screens whose reward is something else; a
    // request with 3 adds 1500.
    AddInt(PlayerPrefKeys::CoinsKey, rewardamount * kCoinsPerReward);
  }
}

void PlayVideoAd::GrantModeView() {
  // This is a running count, not a yes/no flag: with `modenumber` 2, each payout adds 1 to
  // "Unlockbtn2".
  AddInt("Unlockbtn" + std::to_string(modenumber), 1);
  modeunlock = false;
  if (VideoUnlock* button = VideoUnlock_instance.get()) button->hidebutton();
}

// The part, colour and car keys are built from the showroom's selected car; without the
// showroom there is no car to grant them to.
void PlayVideoAd::GrantPart() {
  CarsSelection* showroom = CarsSelection::Instance.get();
  // An empty part kind would write "Car" + index + part index, another car's ownership key.
  if (customPartString.empty()) {
    Debug::LogWarning("Part reward not granted: no part was chosen.");
  } else if (!showroom) {
    Debug::LogWarning("Part reward not granted: there is no showroom.");
  } else {
    PlayerPrefs::SetInt(PrefKey::CarPart(CarsSelection::selectedIndex, customPartString, customPartIndex), 1);
  }
  // Forgotten on every path, so a later part request has to name its kind again rather than
  // inherit this one.
  customPartString.clear();
  isPartsUnlock = false;
  if (showroom)
    for (const Ref<GameObject>* group :
         {&showroom->rimPurchasedBtns, &showroom->spoilerPurchasedBtns, &showroom->LicensePlatePurchasedBtns})
      if (GameObject* g = group->get()) g->SetActive(false);
}

void PlayVideoAd::GrantColor() {
  // Cleared before the early return, so a missing showroom does not leave the intent pending.
  isColorUnlock = false;
  CarsSelection* showroom = CarsSelection::Instance.get();
  if (!showroom) {
    Debug::LogWarning("Colour reward not granted: there is no showroom.");
    return;
  }
  std::string car = showroom->CurrentCarName();
  Debug::Log("Car selectedIndex " + std::to_string(CarsSelection::selectedIndex));
  Debug::Log("Car CarsSelection.Instance.currentCar.name " + car);
  // The key is car name, kind and colour text joined, the same layout as PrefKey::ColorOwned. With
  // any piece empty it would no longer identify one colour of one car.
  if (car.empty() || colorObjectString.empty() || currentColorString.empty())
    Debug::LogWarning("Colour reward not granted: no car or colour was chosen.");
  else
    PlayerPrefs::SetInt(car + colorObjectString + currentColorString, 1);
  for (const Ref<GameObject>* group : {&showroom->buyTintBtns, &showroom->buyNeonBtns, &showroom->buyRimColorBtns,
                                       &showroom->bodyPaintPurchasedBtns})
    if (GameObject* g = group->get()) g->SetActive(false);
}

void PlayVideoAd::GrantCar() {
  isCarUnlock = false;
  CarsSelection* showroom = CarsSelection::Instance.get();
  if (!showroom) {
    Debug::LogWarning("Car reward not granted: there is no showroom.");
    return;
  }
  // Ownership and selection are both stored before the showroom is told to update.
  CarsSelection::GrantCar(CarsSelection::selectedIndex);
  PlayerPrefs::SetInt(PlayerPrefKeys::SelectedVehicleKey, CarsSelection::selectedIndex);
  showroom->UpdateValue();
}

void PlayVideoAd::GrantSecondCharacter() {
  // Stored whether or not the character screen exists; the screen is only told to show the result.
  PlayerPrefs::SetInt("MaleCharacter", 1);
  isChUnlocked = false;
  if (CharacterSelectionHandler* screen = CharacterSelectionHandler::instance.get()) screen->ShowCharacterOwned();
}
