/*
 * Counts hits on traffic cars and ends police chases. A shot goes through OnTrafficCarShot, which
 * burns the car, wrecks it or lets officers out, and the last of these starts the chase through
 * PlayerCarManager. Chasing cars count their fallen officers, and the last car to be counted out
 * stops the chase. The siren components run on their own timers.
 */
#include "game/world/PoliceCars.h"

#include <string>

#include "game/player/PlayerCarManager.h"
#include "game/player/PlayerCharController.h"
#include "game/world/GamePlayManager.h"
#include "game/world/StreetPeople.h"
#include "platform/engine/Engine.h"
#include "platform/physics/Collider.h"

namespace {
constexpr int kBurnsAt = 3;
constexpr int kWreckedAt = 11;
constexpr int kOfficersOutAt = 2;
}  // namespace

// ---------------------------------------------------------------- traffic cars

void TrafficCarHandler::OnEnable() {
  if (GameObject* fire = buringEffect.get()) fire->SetActive(false);
}

// The car is switched off, not destroyed, and its hit count returns to 0, so it can be enabled
// again as a fresh car; OnEnable puts out the fire.
void TrafficCarHandler::SpawnDestroyedCar() {
  bullethitted = 0;
  if (destroyedCar) {
    GameObject* wreck = Object::Instantiate(destroyedCar, transform().position(), transform().rotation());
    destry = wreck;
    Object::Destroy(wreck, 5);
  } else {
    Debug::LogWarning(name() + " has no wreck template");
  }
  gameObject().SetActive(false);
}

void TrafficCarHandler::SpawnPoliceCharacter() {
  if (PlayerCharController* character = PlayerCharController::instance.get(); character && character->policeCharacters)
    Object::Instantiate(character->policeCharacters, transform().position(), transform().rotation());
  GamePlayManager* hub = GamePlayManager::Instance.get();
  // Officers appear even without a player car, but the fade and the chase need one.
  if (hub && hub->playerVehicle) {
    if (GameObject* fade = hub->fadeInOutPanel.get()) fade->SetActive(true);
    if (auto* car = hub->playerVehicle->GetComponent<PlayerCarManager>()) car->StartChasing();
  }
  gameObject().SetActive(false);
}

void OnTrafficCarShot(Collider& hit) {
  GameObject& go = hit.gameObject();
  if (!go.CompareTag("TrafficCar")) return;
  if (auto* pedestrian = go.GetComponent<Traffic_Pedistrain>()) pedestrian->SpawnEnemy();
  auto* car = go.GetComponent<TrafficCarHandler>();
  if (!car) return;
  car->bullethitted += 1;
  if (car->bullethitted >= kBurnsAt)
    if (GameObject* fire = car->buringEffect.get()) fire->SetActive(true);
  // An ordinary car burns from hit 3 and is wrecked at hit 11. A police car is switched off at hit
  // 2, before it burns. Wrecking resets the count to 0, so the officers' test below fails for a
  // car just wrecked.
  if (car->bullethitted >= kWreckedAt) car->SpawnDestroyedCar();
  if (car->bullethitted >= kOfficersOutAt && car->isPoliceCar) car->SpawnPoliceCharacter();
}

// ---------------------------------------------------------------- chasing police cars

int PoliceCarHandler::RemainingChasers() {
  int remaining = 0;
  for (PoliceCarHandler* car : Object::FindObjectsOfType<PoliceCarHandler>())
    if (!car->countedOut_) remaining += 1;
  return remaining;
}

// The second death removes the car; later deaths still count, but DestroyPoliceCar returns early.
void PoliceCarHandler::OnPoliceDeath() {
  deadPolice += 1;
  if (deadPolice > 1) DestroyPoliceCar();
  Debug::Log("deadPolice Police Char " + std::to_string(deadPolice));
}

void PoliceCarHandler::DestroyPoliceCar() {
  // A doomed car stays in the scene for 10 s; it must neither count as a chaser meanwhile
  // nor end the chase a second time.
  if (countedOut_) return;
  // Set before counting so this car is left out: of two chasers, the first to go leaves 1 and the
  // chase runs on, the second leaves 0 and stops it.
  countedOut_ = true;
  remainingCars = RemainingChasers();
  PlayerCarManager* car = PlayerCarManager::Instance.get();
  if (remainingCars == 0 && car && car->isPoliceChasing) car->StopChasing();
  Object::Destroy(&gameObject(), 10);
}

// ---------------------------------------------------------------- sirens

PoliceCarSirenOn::PoliceCarSirenOn() {
  Callable("SirenOn", [this] { SirenOn(); });
}

void PoliceCarSirenOn::OnEnable() { Invoke("SirenOn", static_cast<float>(delay)); }

void PoliceCarSirenOn::SirenOn() {
  if (GameObject* lights = sirenLights.get()) lights->SetActive(true);
}

void PoliceSirenLight::OnEnable() { blink_ = StartCoroutine(Blink()); }

void PoliceSirenLight::OnDisable() {
  // Stopping the loop here keeps a disabled and re-enabled light from running two loops at once.
  if (blink_) StopCoroutine(blink_);
  blink_ = {};
}

Routine PoliceSirenLight::Blink() {
  for (;;) {
    // A wait of 0 still lasts until the next frame.
    co_await WaitForSeconds{delay};
    // The flip comes before the lights are set, so starting from false the first change shows red
    // and hides blue.
    isRed = !isRed;
    if (GameObject* red = redlight.get()) red->SetActive(isRed);
    if (GameObject* blue = blueLight.get()) blue->SetActive(!isRed);
  }
}
