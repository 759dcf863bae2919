/*
 * Pays the player for distance driven and for coins picked up, and shows the results. Saved
 * preferences hold the progress: the distance code compares the saved and running kilometres with
 * a list of targets, records the highest one unlocked, plays an animation and pays when the player
 * claims. Street coins go through one shared counter if it has started, or straight to the saved
 * cash if not. The remaining types handle the reward card's cameras and canvases, a burst of
 * flying coins, and text refreshed every frame.
 */
#include "game/world/DistanceRewards.h"

#include <algorithm>

#include "game/frame/PlayerPrefKeys.h"
#include "game/menus/MainMenuManager.h"
#include "game/player/PlayerCarManager.h"
#include "game/world/GamePlayManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Format.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/StaticState.h"
#include "platform/media/Camera.h"
#include "platform/media/Renderer.h"
#include "platform/packages/tweening/Tween.h"
#include "platform/physics/Collider.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Ui.h"

namespace {
const bool registered = StaticState::Register([] {
  CoinManagerScript::instance.reset();
  CoinManagerScript::cointCount = 0;
});

void SetActive(const Ref<GameObject>& object, bool active) {
  if (GameObject* go = object.get()) go->SetActive(active);
}
void SetText(const Ref<Text>& label, const std::string& text) {
  if (Text* t = label.get()) t->text = text;
}
void SetSprite(const Ref<Image>& image, const std::string& sprite) {
  if (Image* i = image.get()) i->sprite = sprite;
}
// Switches one component and leaves its object active, so the object's other components and
// children keep working.
template <class T>
void EnableOn(const Ref<GameObject>& object, bool enabled) {
  if (GameObject* go = object.get())
    if (T* c = go->GetComponent<T>()) c->SetEnabled(enabled);
}
}  // namespace

// ---------------------------------------------------------------- distance rewards

RewardHandlerOnDistance::RewardHandlerOnDistance() {
  Callable("EndUnlockAnimation", [this] { EndUnlockAnimation(); });
}

// The saved part is in kilometres and the running part in metres: 12.5 saved and 800 running make
// 13.3.
float RewardHandlerOnDistance::TotalKilometres() {
  float running = PlayerCarManager::Instance ? PlayerCarManager::Instance->totalDistance : 0;
  return PlayerPrefs::GetFloat("TotalTraveled") + running / 1000;
}

bool RewardHandlerOnDistance::ListsCover(size_t count) {
  bool covered = rewawdToBeClaimed.size() >= count && rewardsAmount.size() >= count && typeAndIndex.size() >= count;
  // Reported once per object, as the check may run again with each new target.
  if (!covered && !listsReported_) {
    listsReported_ = true;
    Debug::LogError("RewardHandlerOnDistance: the reward lists are shorter than targetDistance");
  }
  return covered;
}

void RewardHandlerOnDistance::Start() {
  if (!gameManager) gameManager = Object::FindObjectOfType<GamePlayManager>();
  SetTarget();
}

// Each list is checked by itself, so a short one leaves its pictures or labels as they were.
void RewardHandlerOnDistance::ShowReward(size_t index) {
  if (index < rewawdToBeClaimed.size())
    for (const Ref<Image>* image : {&rewardImage, &reward_Image, &cardImage}) SetSprite(*image, rewawdToBeClaimed[index]);
  if (index < rewardsAmount.size())
    for (const Ref<Text>* label : {&rewardName, &showrewardName, &nameOnCard}) SetText(*label, rewardsAmount[index]);
}

// Works out the state afresh from the total distance. With targets 5, 10 and 20 and 12 km driven,
// the loop ends with index 1 unlocked and 20 as the next target. The targets must ascend, and the
// last one closes the list without a reward, which is why the lists need one entry fewer.
void RewardHandlerOnDistance::SetTarget() {
  if (targetDistance.empty()) {
    Debug::LogError("RewardHandlerOnDistance: no distance targets");
    return;
  }
  ListsCover(targetDistance.size() - 1);
  // Index 0 is also the value before the first target is passed, so it proves nothing by itself;
  // the claim checks the distance again.
  PlayerPrefs::SetInt("RewardUnlockedIndex", 0);
  target_running = targetDistance[0];
  ShowReward(0);
  if (!PlayerCarManager::Instance) return;
  float distance = TotalKilometres();
  for (size_t i = 0; i + 1 < targetDistance.size(); ++i) {
    if (targetDistance[i] < distance) {
      PlayerPrefs::SetInt("RewardUnlockedIndex", static_cast<int>(i));
      target_running = targetDistance[i + 1];
      ShowReward(i);
    }
  }
}

void RewardHandlerOnDistance::Update() {
  if (!PlayerCarManager::Instance || targetDistance.empty()) return;
  // SetTarget moves target_running past the distance driven, so this fires once per target passed.
  // When the last target is the current one, the second test stops it for good.
  if (target_running < TotalKilometres() && target_running < targetDistance.back()) {
    SetTarget();
    // A reward already claimed does not play its unlock again.
    if (PlayerPrefs::GetInt("RewardUnlockedIndex") > PlayerPrefs::GetInt("RewardClaimedIndex", -1))
      ShowCarUnlockedAnimation();
    Debug::Log("SetTarget called");
  }
}

void RewardHandlerOnDistance::ShowHubBars(bool show) {
  GamePlayManager* hub = gameManager.get();
  if (!hub) return;
  SetActive(hub->travelBar, show);
  // The size check lets a hub with fewer HUD groups through without reading past the end.
  for (size_t i : {size_t{3}, size_t{4}})
    if (i < hub->uI.size()) SetActive(hub->uI[i], show);
}

void RewardHandlerOnDistance::ShowCarUnlockedAnimation() {
  SetActive(animationObject, true);
  ShowHubBars(false);
  // Drops an end still pending from an earlier unlock, which would cut the new animation short.
  CancelInvoke("EndUnlockAnimation");
  Invoke("EndUnlockAnimation", kUnlockAnimationSeconds);
}

void RewardHandlerOnDistance::EndUnlockAnimation() {
  SetActive(animationObject, false);
  ShowHubBars(true);
}

void RewardHandlerOnDistance::OnClickRewardClaimed() {
  int index = PlayerPrefs::GetInt("RewardUnlockedIndex");
  // The default of -1 means nothing claimed yet, so reward 0 can still be paid.
  int claimed = PlayerPrefs::GetInt("RewardClaimedIndex", -1);
  // Pays once, and only a reward whose target has really been passed.
  bool due = index > claimed && index >= 0 && static_cast<size_t>(index) < targetDistance.size() &&
             TotalKilometres() > targetDistance[index];
  if (!due || static_cast<size_t>(index) >= typeAndIndex.size()) {
    if (due) Debug::LogError("RewardHandlerOnDistance: no reward record " + std::to_string(index));
    // A claim that pays nothing still closes the animation and shows the card, so the player is
    // not left waiting.
    OnClaimed();
    return;
  }
  // Saved before the payout, so a second click finds the reward no longer due. A missing record
  // returns earlier and stays unclaimed.
  PlayerPrefs::SetInt("RewardClaimedIndex", index);
  const RewardTypeWithIndex& reward = typeAndIndex[index];
  const int p = reward.playerprefIndex;
  switch (reward.rewardtype) {
    case RewardType::coins:
      PlayerPrefs::SetInt(PlayerPrefKeys::CoinsKey, PlayerPrefs::GetInt(PlayerPrefKeys::CoinsKey) + p);
      break;
    case RewardType::rim:
    case RewardType::spoiler: {
      const char* part = reward.rewardtype == RewardType::rim ? "UnlockedRim" : "UnlockedSpoiler";
      // The part is unlocked on every car: a rim with index 3 sets Car0UnlockedRim3,
      // Car1UnlockedRim3 and so on.
      for (int c = 0; c < kCarCount; ++c) PlayerPrefs::SetInt("Car" + std::to_string(c) + part + std::to_string(p), 1);
      break;
    }
    case RewardType::car: {
      std::string key = "Car" + std::to_string(p);
      // Read before the key is set below, so a car already owned does not raise the collection
      // count.
      if (PlayerPrefs::GetInt(key) != 1) PlayerPrefs::SetInt("CarsCollected", PlayerPrefs::GetInt("CarsCollected") + 1);
      PlayerPrefs::SetInt(key, 1);
      // Set ahead of the scene change because the flag is static and outlives this scene. The
      // return skips the card.
      MainMenuManager::isGarageOn = true;
      SceneManager::LoadScene("MainMenu");
      return;
    }
  }
  OnClaimed();
}

void RewardHandlerOnDistance::OnClaimed() {
  // The claim may come while the animation still plays, so its timed end is cancelled and done
  // now.
  CancelInvoke("EndUnlockAnimation");
  EndUnlockAnimation();
  SetActive(rewardCard, true);
}

// ---------------------------------------------------------------- reward particles

RewardParticlesEnabled::RewardParticlesEnabled() {
  Callable("ShowCardParticles", [this] { ShowCardParticles(); });
}

void RewardParticlesEnabled::OnEnable() {
  SetActive(particlesCamera, true);
  EnableOn<Canvas>(mainCanvas, false);
  EnableOn<Camera>(garageCamera, false);
  EnableOn<Canvas>(carCanvas, false);
  EnableOn<Canvas>(tpsCanvas, false);
  Invoke("ShowCardParticles", particlesDelay);
}

void RewardParticlesEnabled::ShowCardParticles() { SetActive(cardParticles, true); }

void RewardParticlesEnabled::OnDisable() {
  // Closing before the delay is over must not bring up the particles afterwards.
  CancelInvoke("ShowCardParticles");
  SetActive(particlesCamera, false);
  EnableOn<Canvas>(mainCanvas, true);
  EnableOn<Camera>(garageCamera, true);
  SetActive(cardParticles, false);
  // Opening turned both play canvases off; just the one that fits driving or walking comes back.
  EnableOn<Canvas>(GamePlayManager::isCarOn ? carCanvas : tpsCanvas, true);
}

// ---------------------------------------------------------------- coin burst

void CoinsSpawnAnimation::SpawnCoins(int n) { StartCoroutine(SpawnCoinsRoutine(n)); }

Routine CoinsSpawnAnimation::SpawnCoinsRoutine(int n) {
  if (AudioSource* sound = coinsSound.get()) sound->Play();
  for (int i = 0; i < n; ++i) {
    co_await WaitForSeconds{kCoinInterval};
    GameObject* to = target.get();
    // Checked after each wait, since the coin or target can disappear while the burst is running.
    if (!coins || !to) {
      Debug::LogError("CoinsSpawnAnimation: no coin or target to fly to");
      break;
    }
    GameObject* copy =
        Object::Instantiate(coins, transform().position(), transform().rotation(), transform().parent());
    copy->SetActive(true);
    Tweening::Move(copy->transform(), to->transform().position(), kCoinFlight);
    // The copy lives exactly as long as its flight. A new coin starts every kCoinInterval without
    // waiting for the last to land, so the sound can stop with coins still in the air.
    Object::Destroy(copy, kCoinFlight);
  }
  if (AudioSource* sound = coinsSound.get()) sound->Stop();
}

// ---------------------------------------------------------------- street coins

void CoinManagerScript::Start() {
  instance = this;
  SetText(coinText, std::to_string(PlayerPrefs::GetInt("Cash")));
}

void CoinManagerScript::AddCoins(int amount) {
  // Starts from the saved cash and not from cointCount, so money spent or earned elsewhere is
  // kept.
  cointCount = PlayerPrefs::GetInt("Cash") + amount;
  SetText(coinText, std::to_string(cointCount));
  PlayerPrefs::SetInt("Cash", cointCount);
  if (AudioSource* source = audioSource.get()) {
    source->SetVolume(1);
    source->PlayOneShot(coinSound);
  }
}

void CoinManagerScript::Collect(int amount) {
  if (CoinManagerScript* counter = instance.get()) {
    counter->AddCoins(amount);
    return;
  }
  // Before the counter starts the coin still counts.
  cointCount = PlayerPrefs::GetInt("Cash") + amount;
  PlayerPrefs::SetInt("Cash", cointCount);
}

void CoinScript::OnTriggerEnter(Collider& other) {
  GameObject& coin = other.gameObject();
  if (!coin.CompareTag("coin")) return;
  // Taken once: the coin's collider goes off at once.
  if (auto* box = coin.GetComponent<BoxCollider>(); box && !box->enabled()) return;
  CoinManagerScript::Collect(1);
  CoinPickup* pickup = coin.GetComponent<CoinPickup>();
  // The routine runs on the coin itself, so it does not depend on the collector staying active.
  if (!pickup) pickup = coin.AddComponent<CoinPickup>();
  pickup->StartCoroutine(pickup->Collect());
}

// Hides the coin at once but destroys it a second later, which leaves its first child, switched on
// here, time to show.
Routine CoinPickup::Collect() {
  GameObject& coin = gameObject();
  if (coin.transform().childCount() > 0) coin.transform().GetChild(0)->gameObject().SetActive(true);
  if (auto* mesh = coin.GetComponent<MeshRenderer>()) mesh->SetEnabled(false);
  if (auto* box = coin.GetComponent<BoxCollider>()) box->SetEnabled(false);
  co_await WaitForSeconds{1};
  Object::Destroy(&coin);
}

// ---------------------------------------------------------------- displays

void CoinsText::Update() { SetText(displaytext, std::to_string(PlayerPrefs::GetInt(PlayerPrefKeys::CoinsKey))); }

void TravelDisplay::Update() {
  float km = PlayerPrefs::GetFloat("TotalTraveled");
  // Units set to 1 converts from the saved kilometres: 10 km shows as 6.20. The distance of the
  // current drive is not in this figure until it is saved.
  if (PlayerPrefs::GetInt("Units") == 1)
    SetText(displaytext, Format::Fixed(km * 0.62f, 2) + " MP");
  else
    SetText(displaytext, Format::Fixed(km, 2) + totalDistance + " KM");
}
