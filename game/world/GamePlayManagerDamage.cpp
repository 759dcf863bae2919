// The hub's car damage: the damage bar and its smoke and fire, the destroyed car with its
// slow motion and revive panel, the revive and refill by video or coins, the repair and
// the reset that puts a stuck or drowned car back on the road.
#include <string>

#include "game/frame/PlayVideoAd.h"
#include "game/frame/PlayerPrefKeys.h"
#include "game/player/PlayerCarManager.h"
#include "game/player/RacingCarManager.h"
#include "game/world/GamePlayManager.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Device.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Format.h"
#include "platform/media/AudioSource.h"
#include "platform/media/Camera.h"
#include "platform/packages/carphysics/CarController.h"
#include "platform/physics/Rigidbody.h"
#include "platform/store/PlayerPrefs.h"

namespace {
constexpr float kSmokeAt = 0.25f;
constexpr float kFireAt = 0.15f;
// The marks nest, so a fill of 0.1 has passed both smoke and fire, and 0.05 has passed all three.
constexpr float kWreckedAt = 0.05f;
constexpr float kReviveCost = 1000;

void Show(const Ref<GameObject>& object, bool show) {
  if (GameObject* go = object.get()) go->SetActive(show);
}

void ShowPercent(const Ref<Text>& label, float fill) {
  if (Text* t = label.get()) t->text = Format::Whole(fill * 100) + "%";
}

Rigidbody* BodyOf(const Ref<GameObject>& car) { return car ? car->GetComponent<Rigidbody>() : nullptr; }

void SetKinematic(const Ref<GameObject>& car, bool kinematic) {
  if (Rigidbody* body = BodyOf(car)) body->SetIsKinematic(kinematic);
}

// Upright with only its heading kept.
void SetUpright(Transform& t) { t.SetRotation(Quaternion::Euler(0, t.eulerAngles().y, 0)); }
}  // namespace

bool GamePlayManager::RacingChallenge() const { return challangeMode && challangeName == "Racing"; }

// The wreck turns this camera off and the revive turns it on again, so both must see the same
// isCarOn to reach the same camera.
Camera* GamePlayManager::ActiveCamera() const {
  if (isCarOn) return maincam.get();
  return tpsCam ? tpsCam->GetComponentInChildren<Camera>(true) : nullptr;
}

// ---------------------------------------------------------------- the damage check

void GamePlayManager::WatchCarDamage() {
  CarController* car = playerVehicle ? playerVehicle->GetComponent<CarController>() : nullptr;
  // The full check runs for a car not seen before or for a total that has grown; an unchanged
  // total costs one comparison.
  if (car && (car != damageCheckedCar_.get() || car->damage() > damageChecked_)) CheckCarDamage();
}

void GamePlayManager::CheckCarDamage() {
  // Only what the car took since the last check counts, so no hit is charged twice.
  CarController* car = playerVehicle ? playerVehicle->GetComponent<CarController>() : nullptr;
  float added = 0;
  if (car) {
    // A different car is measured from zero, so damage it already carries is charged at once. For
    // the same car, a total going from 0.3 to 0.5 adds 0.2, and a bar at 0.7 drops to 0.5.
    if (car != damageCheckedCar_.get()) damageChecked_ = 0;
    added = car->damage() - damageChecked_;
    damageCheckedCar_ = car;
    damageChecked_ = car->damage();
  }
  int mission = PlayerPrefs::GetInt("Misson");
  // The baseline has already moved by this point, so damage taken in these modes is dropped and
  // not charged to the bar later.
  if (challangeName == "NewMegaRamp" || challangeName == "Destruction" || (mission >= 1 && mission <= 3) ||
      !showMission)
    return;
  Image* bar = carDamageBar.get();
  if (!bar) return;
  if (car) bar->SetFillAmount(bar->fillAmount() - added);
  float fill = bar->fillAmount();
  ShowPercent(displayDamageText, fill);

  // In a race the effects belong to the racing car's manager and the body texture stays as it is;
  // elsewhere the player car's texture changes too.
  if (RacingChallenge()) {
    if (RacingCarManager* racer = RacingCarManager::Instance.get(); racer && racer->bodyTexture) {
      if (fill <= kSmokeAt) Show(racer->smokeParticles, true);
      if (fill <= kFireAt) Show(racer->fireParticles, true);
    }
  } else if (PlayerCarManager* dressed = PlayerCarManager::Instance.get(); dressed && dressed->bodyTexture) {
    Material* body = dressed->bodyMaterial;
    if (fill <= kSmokeAt) {
      Show(dressed->smokeParticles, true);
      if (body && dressed->lightfireTexture) body->SetMainTexture(dressed->lightfireTexture);
    }
    // A fill of 0.1 also passed the smoke test above, so this must come second for the darker
    // texture to be the one that stays.
    if (fill <= kFireAt) {
      Show(dressed->fireParticles, true);
      if (body && dressed->darkfireTexture) body->SetMainTexture(dressed->darkfireTexture);
    }
  }
  if (fill <= kWreckedAt) SpawnDestroyedCar();
}

// ---------------------------------------------------------------- the destroyed car

void GamePlayManager::SpawnDestroyedCar() {
  GameObject* car = playerVehicle.get();
  // The flag stays up until DestroyedCarSequence ends, so further checks at an empty bar do not
  // throw a second wreck meanwhile.
  if (isdestroySpawn || !car) return;
  // OnCloseRevivePanel reads this zero to know that the car is still wrecked.
  if (Image* bar = carDamageBar.get()) bar->SetFillAmount(0);
  ShowPercent(displayDamageText, 0);
  if (Canvas* map = mapCanvas.get()) map->SetEnabled(false);
  // A kinematic body ignores forces, so the real car stays where it is and can be revived there
  // while the wreck tumbles.
  SetKinematic(playerVehicle, true);
  Show(RacingChallenge() ? racingWastedPanel : wastedPanel1, true);
  if (AudioSource* m = music.get()) m->Stop();

  if (GameObject* old = destroyCar.get()) Object::Destroy(old);
  if (destroyedCarObj) {
    Transform& at = car->transform();
    GameObject* wreck = Object::Instantiate(destroyedCarObj, at.position() + Vector3::up(), at.rotation());
    destroyCar = wreck;
    if (Rigidbody* body = wreck->GetComponentInChildren<Rigidbody>()) {
      // A velocity change ignores mass, so wrecks of different weight are thrown alike.
      body->AddForce({0, 5, -5}, ForceMode::VelocityChange);
      body->AddTorque({0, 30, -90}, ForceMode::VelocityChange);
    }
  } else {
    Debug::LogWarning("No wreck template: the destroyed car is not shown");
  }
  if (Camera* camera = ActiveCamera()) camera->SetEnabled(false);

  isdestroySpawn = true;
  Time::SetTimeScale(0.2f);
  Debug::Log("Car Destroyed successfully");
  StartCoroutine(DestroyedCarSequence());
}

Routine GamePlayManager::DestroyedCarSequence() {
  co_await WaitForSeconds{1.5f};
  if (Canvas* map = mapCanvas.get()) map->SetEnabled(false);
  bool racing = RacingChallenge();
  Show(racing ? racingWastedPanel : wastedPanel1, false);
  Show(racing ? racingRevivePanel : revivePanel, true);
  // With no level running, time nearly stops behind the panel; RevivedSuccessfully sets it back to
  // 1.
  if (!LevelRunning()) Time::SetTimeScale(0.001f);
  isdestroySpawn = false;
}

void GamePlayManager::OnCloseRevivePanel() {
  Show(RacingChallenge() ? racingRevivePanel : revivePanel, false);
  // The limit lies above the 0.05 wreck mark, so closing the panel without a refill or revive
  // brings it back.
  if (Image* bar = carDamageBar.get(); bar && bar->fillAmount() < 0.08f) StartCoroutine(ShowRevivePanelAgain());
}

Routine GamePlayManager::ShowRevivePanelAgain() {
  co_await WaitForSeconds{0.0005f};
  // A refill or revive in the meantime leaves it closed.
  if (Image* bar = carDamageBar.get(); bar && bar->fillAmount() < 0.08f)
    Show(RacingChallenge() ? racingRevivePanel : revivePanel, true);
}

// ---------------------------------------------------------------- videos and grants

void GamePlayManager::WatchVideoToFillHealth() {
  // The three video calls differ in the flag they raise on the gate. Without a gate there is
  // neither video nor flag.
  PlayVideoAd* gate = PlayVideoAd::instance.get();
  if (!gate) return;
  gate->ShowRewardedVideo(0);
  gate->isHealthFill = true;
}

void GamePlayManager::WatchVideoToRevived() {
  PlayVideoAd* gate = PlayVideoAd::instance.get();
  if (!gate) return;
  gate->ShowRewardedVideo(0);
  gate->isRevived = true;
}

void GamePlayManager::WatchVideoToSkipLevel() {
  PlayVideoAd* gate = PlayVideoAd::instance.get();
  if (!gate) return;
  gate->ShowRewardedVideo(0);
  gate->isLevelSkiped = true;
}

// Refills the bar and repairs the car together, so bar and baseline start level again. Wreck,
// panels and time scale are left alone.
void GamePlayManager::HealthFilled() {
  if (Image* bar = carDamageBar.get()) bar->SetFillAmount(1);
  ShowPercent(displayDamageText, 1);
  OnClickRepairCar();
}

void GamePlayManager::OnClickReviveWithCoins() {
  if (PlayerPrefs::GetInt(PlayerPrefKeys::CoinsKey) < kReviveCost) {
    Debug::Log("Not enough coins to revive");
    return;
  }
  RevivedPurchased(true);
}

void GamePlayManager::RevivedPurchased(bool isPurchased) {
  int coins = PlayerPrefs::GetInt(PlayerPrefKeys::CoinsKey);
  // The argument decides whether coins are taken: 1500 become 500 with true and stay 1500 with
  // false. The revive follows in both cases.
  if (isPurchased && coins >= kReviveCost) PlayerPrefs::SetInt(PlayerPrefKeys::CoinsKey, coins - kReviveCost);
  RevivedSuccessfully();
}

// Mirrors SpawnDestroyedCar step by step: time, bar, wreck, camera, map, body, panels and music. A
// new step added there needs its undo here.
void GamePlayManager::RevivedSuccessfully() {
  PlayerPrefs::SetFloat("CarDamageValue", 1);
  Time::SetTimeScale(1);
  if (Image* bar = carDamageBar.get()) bar->SetFillAmount(1);
  ShowPercent(displayDamageText, 1);

  if (GameObject* wreck = destroyCar.get()) Object::Destroy(wreck);
  if (Camera* camera = ActiveCamera()) camera->SetEnabled(true);
  Show(fadeInOutPanel, true);
  // The map comes back only on devices that report more than 4095 MB of memory; on others it stays
  // off.
  if (SystemInfo::systemMemorySize() > 4095)
    if (Canvas* map = mapCanvas.get()) map->SetEnabled(true);

  SetKinematic(playerVehicle, false);
  if (isCarOn && tpsPlayer)
    if (Animator* character = tpsPlayer->GetComponentInChildren<Animator>(true)) character->Play("SitInCar");

  if (GameObject* car = playerVehicle.get()) {
    if (RacingCarManager* racer = RacingCarManager::Instance.get(); RacingChallenge() && racer) {
      Show(racingWastedPanel, false);
      Show(racingRevivePanel, false);
      Show(racer->fireParticles, false);
      Show(racer->smokeParticles, false);
      if (racer->bodyMaterial && racer->bodyTexture) racer->bodyMaterial->SetMainTexture(racer->bodyTexture);
    } else if (PlayerCarManager* manager = car->GetComponent<PlayerCarManager>()) {
      Show(manager->fireParticles, false);
      Show(manager->smokeParticles, false);
      // Puts the normal texture back over the smoke or fire one that CheckCarDamage set.
      if (manager->bodyMaterial && manager->bodyTexture) manager->bodyMaterial->SetMainTexture(manager->bodyTexture);
      Show(wastedPanel1, false);
      Show(revivePanel, false);
    }
  }
  if (AudioSource* m = music.get()) m->Play();
  OnClickRepairCar();
}

void GamePlayManager::OnClickRepairCar() {
  CarController* car = playerVehicle ? playerVehicle->GetComponent<CarController>() : nullptr;
  if (!car) return;
  car->Repair();
  damageCheckedCar_ = car;
  // Read after the repair. If the total fell from 0.9 to 0 and the baseline stayed at 0.9, new
  // hits would go unnoticed until they passed 0.9.
  damageChecked_ = car->damage();
}

// ---------------------------------------------------------------- reset

void GamePlayManager::OnClickResetCar() {
  GameObject* car = playerVehicle.get();
  if (!car) return;
  Show(fadeInOutPanel, true);
  // Held kinematic so that physics does not act on the car while it is moved; ReleaseCarAfterReset
  // frees it after 0.2 seconds.
  SetKinematic(playerVehicle, true);
  StartCoroutine(ReleaseCarAfterReset());

  Transform& t = car->transform();
  PlayerCarManager* manager = car->GetComponent<PlayerCarManager>();
  bool chase = challangeName == "PoliceChase" || (manager && manager->isPoliceChasing);
  if ((LevelRunning() && !RacingChallenge()) || LevelseMode) {
    // A chase, or a level without a respawn point, rights the car on the spot and lifts it 1.3
    // units instead of sending it back.
    if (!chase && respawnPosition) {
      Transform& at = respawnPosition->transform();
      t.SetPositionAndRotation(at.position() + Vector3::up(), at.rotation());
      Debug::Log("Reset Checkpoint");
    } else {
      SetUpright(t);
      t.SetPosition(t.position() + Vector3{0, 1.3f, 0});
      Debug::Log("Reset PoliceChase");
    }
  } else if (challangeName != "Racing" && manager && manager->isWater && waterPosition) {
    t.SetPositionAndRotation(waterPosition->transform().position(), waterPosition->transform().rotation());
    Debug::Log("Water");
    manager->isWater = false;
  } else {
    SetUpright(t);
    t.SetPosition(t.position() + Vector3{0, 1.3f, 1});
    Debug::Log("Reset Racing Postion");
  }
  // Catches a car in water that took a level or racing branch above, and overrides the pose given
  // there. The water branch has already cleared the flag, so it does not run twice.
  if (manager && manager->isWater && waterPosition) {
    t.SetPositionAndRotation(waterPosition->transform().position(), waterPosition->transform().rotation());
    Debug::Log("Reset Water");
    manager->isWater = false;
  }
  if (manager) manager->ResetCollisionFlag();
}

Routine GamePlayManager::ReleaseCarAfterReset() {
  co_await WaitForSeconds{0.2f};
  // The vehicle is looked up after the wait, so the car that is current by then is the one
  // released.
  SetKinematic(playerVehicle, false);
  Debug::Log("Release Car reset");
}
