// Driving and walking on the hub's own paths: the full set-up a level start applies, the
// older switch that does without the rider, the walk to the car's door and the leave button.
#include "game/player/PlayerCarManager.h"
#include "game/player/PlayerCharController.h"
#include "game/player/riding/xqCharacterLayers.h"
#include "game/player/riding/xqVehicleRider.h"
#include "game/world/GamePlayManager.h"
#include "game/world/GamePlayManagerSwitching.h"
#include "game/world/WorldObjects.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/media/Camera.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/packages/carphysics/CarController.h"
#include "platform/packages/minimap/MiniMap.h"
#include "platform/packages/minimap/MiniMapMarker.h"
#include "platform/packages/thirdperson/GenericInput.h"
#include "platform/packages/thirdperson/ThirdPersonCamera.h"
#include "platform/packages/thirdperson/ThirdPersonInput.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace {
using switching::DrawCharacter;
using switching::EnableCanvas;
using world::Show;

// Physics steps in seconds: 0.005 gives 200 steps per second of game time for the car, four times
// the 50 that walking gets from 0.02.
constexpr float kDrivingStep = 0.005f;
constexpr float kWalkingStep = 0.02f;

PlayerCarManager* CarManagerOf(GameObject* car) { return car ? car->GetComponent<PlayerCarManager>() : nullptr; }

// Like the other car helpers here, takes a null car and does nothing, so callers can pass
// playerVehicle.get() unchecked while a car is loading.
void SetCarControl(GameObject* car, bool on) {
  if (CarController* controller = car ? car->GetComponent<CarController>() : nullptr) controller->canControl = on;
}

void MakeCarKinematic(GameObject* car, bool kinematic) {
  if (Rigidbody* body = car ? car->GetComponent<Rigidbody>() : nullptr) body->SetIsKinematic(kinematic);
}

void SetMapMarker(GameObject* car, bool on) {
  if (MiniMapMarker* marker = car ? car->GetComponent<MiniMapMarker>() : nullptr) marker->SetEnabled(on);
}

void EnableCamera(const Ref<Camera>& camera, bool on) {
  if (Camera* c = camera.get()) c->SetEnabled(on);
}

// The character's camera shown and free to follow the player's look again.
void ShowCharacterCamera(const Ref<GameObject>& tpsCam) {
  Show(tpsCam, true);
  if (GameObject* cam = tpsCam.get())
    if (ThirdPersonCamera* look = cam->GetComponentInChildren<ThirdPersonCamera>(true)) look->lockCamera = false;
}

// Walking, the character is its own body; riding along, the car carries it, inert.
void FreeCharacter(GameObject& character, GameObject* car, bool free) {
  // The true keeps the world position, so the character does not jump when its parent changes.
  // Freeing ignores the car, which is why EnterExit can pass null for it.
  if (free) character.transform().SetParent(nullptr, true);
  else if (car) character.transform().SetParent(&car->transform(), true);
  // Kinematic while riding, so physics does not move the body away from the parent that carries
  // it.
  if (Rigidbody* body = character.GetComponent<Rigidbody>()) body->SetIsKinematic(!free);
  if (CapsuleCollider* capsule = character.GetComponent<CapsuleCollider>()) capsule->SetEnabled(free);
  if (ThirdPersonInput* input = character.GetComponent<ThirdPersonInput>()) input->SetEnabled(free);
  if (auto* controller = character.GetComponent<com::kestrun::games::xqThirdPersonController>())
    controller->SetEnabled(free);
}
}  // namespace

void GamePlayManager::FollowOnMap(GameObject* target) {
  if (GameObject* map = Minimap.get())
    if (MiniMap* view = map->GetComponentInChildren<MiniMap>(true)) view->SetTarget(target);
}

// Applies the full state that isCarOn asks for and leaves the flag itself alone, unlike
// SwitchControlls. It has no waits, so controls, cameras and physics step have changed by the time
// it returns.
void GamePlayManager::TPS_Controller() {
  GameObject* car = playerVehicle.get();
  GameObject* character = tpsPlayer.get();
  if (isCarOn) {
    FollowOnMap(car);
    // While driving, the map follows the car and its marker goes; on foot the marker comes back,
    // so the parked car can be found.
    SetMapMarker(car, false);
    Time::SetFixedDeltaTime(kDrivingStep);
    for (const Ref<GameObject>* hidden : {&tpsCam, &tpsCanvas, &carEnterBtn, &carExitBtn}) Show(*hidden, false);
    if (character) {
      DrawCharacter(tpsPlayer, false);
      FreeCharacter(*character, car, false);
    }
    EnableCamera(maincam, true);
    SetCarControl(car, true);
    EnableCanvas(carCanvas, true);
    SetLayoutPosition();
    Debug::Log("Car On");
    return;
  }
  // Without a car the map keeps its present target, while the rest of the walking set-up still
  // applies.
  if (car && character) FollowOnMap(character);
  SetMapMarker(car, true);
  ShowCharacterCamera(tpsCam);
  Show(tpsCanvas, true);
  Time::SetFixedDeltaTime(kWalkingStep);
  if (character) {
    DrawCharacter(tpsPlayer, true);
    FreeCharacter(*character, car, true);
  }
  EnableCamera(maincam, false);
  SetCarControl(car, false);
  EnableCanvas(carCanvas, false);
  Debug::Log("Car Off");
}

// Flips isCarOn first, so all that follows, EnterExit included, reads the new state. Driving is
// set up here in one go, apart from car control and the driving canvas, which the entering half of
// EnterExit switches on. Leaving is split: car and cameras change here, the character is freed by
// EnterExit a second later.
void GamePlayManager::SwitchControlls() {
  isCarOn = !isCarOn;
  GameObject* car = playerVehicle.get();
  GameObject* character = tpsPlayer.get();
  PlayerCarManager* carManager = CarManagerOf(car);
  // With a door the entering animation covers the change; without a car manager or a door the fade
  // does.
  if (!carManager || !carManager->door) Show(fadeInOutPanel, true);
  if (isCarOn && character) {
    FollowOnMap(car);
    SetMapMarker(car, false);
    DrawCharacter(tpsPlayer, false);
    Time::SetFixedDeltaTime(kDrivingStep);
    Show(tpsCam, false);
    Show(tpsCanvas, false);
    FreeCharacter(*character, car, false);
    // Lookups by the "Player" tag miss the character while it rides; EnterExit gives the tag back
    // on leaving.
    character->SetTag("Untagged");
    EnableCamera(maincam, true);
    MakeCarKinematic(car, false);
    SetLayoutPosition();
    return;
  }
  StartCoroutine(EnterExit());
  FollowOnMap(character);
  SetMapMarker(car, true);
  Debug::Log("Player Exit From Car");
  EnableCanvas(carCanvas, false);
  // Holds the parked car in place against pushes and gravity; the driving side makes it dynamic
  // again.
  MakeCarKinematic(car, true);
  SetCarControl(car, false);
  EnableCamera(maincam, false);
  ShowCharacterCamera(tpsCam);
  DrawCharacter(tpsPlayer, true);
}

// Picks its half from isCarOn once, at the start: a flip during the wait does not change the half
// that is running. Entering takes 2 s, leaving 1 s.
Routine GamePlayManager::EnterExit() {
  if (isCarOn) {
    PlayerCarManager* carManager = CarManagerOf(playerVehicle.get());
    GameObject* character = tpsPlayer.get();
    if (carManager && carManager->door && character) {
      // The character stays visible through the 2 s wait so the door animation can be seen, and is
      // hidden after it. Without a door it is hidden before the wait, behind the fade.
      if (Animator* animator = character->GetComponent<Animator>()) animator->SetBool("CarEnter", true);
    } else {
      Show(fadeInOutPanel, true);
      DrawCharacter(tpsPlayer, false);
    }
    co_await WaitForSeconds{2};
    // Fetched anew after the wait, since UnloadCar or ReplacePlayerVehicle may have destroyed the
    // car meanwhile; a pointer kept from before could dangle.
    SetCarControl(playerVehicle.get(), true);
    EnableCanvas(carCanvas, true);
    Time::SetFixedDeltaTime(kDrivingStep);
    DrawCharacter(tpsPlayer, false);
    SetLayoutPosition();
    co_return;
  }
  co_await WaitForSeconds{1};
  EnableCanvas(carCanvas, false);
  Show(tpsCanvas, true);
  Time::SetFixedDeltaTime(kWalkingStep);
  DrawCharacter(tpsPlayer, true);
  if (GameObject* character = tpsPlayer.get()) {
    FreeCharacter(*character, nullptr, true);
    character->SetTag("Player");
  }
}

// Snaps the character to the car's enterPosition, rotation included, so the entering animation
// starts lined up with the door. EnterExit chooses its half from isCarOn, so the flag must be true
// before this call for the character to get in.
void GamePlayManager::EnterIntoCar() {
  GameObject* character = tpsPlayer.get();
  if (!character) return;
  DrawCharacter(tpsPlayer, true);
  PlayerCarManager* carManager = CarManagerOf(playerVehicle.get());
  if (GameObject* entry = carManager ? carManager->enterPosition.get() : nullptr)
    character->transform().SetPositionAndRotation(entry->transform().position(), entry->transform().rotation());
  StartCoroutine(EnterExit());
}

// Starts the walk and returns without waiting for the arrival. The door is handed to the character
// as targetDoor, and the agent does the moving.
void GamePlayManager::EnterCar() {
  PlayerCarManager* carManager = CarManagerOf(playerVehicle.get());
  GameObject* character = tpsPlayer.get();
  GameObject* door = carManager ? carManager->enterPosition.get() : nullptr;
  // Between a pick and the end of its load there is no car to walk to.
  if (!door || !character) return;
  if (auto* walker = character->GetComponent<PlayerCharController>()) walker->targetDoor = door;
  Vector3 doorAt = door->transform().position();
  character->transform().LookAt(doorAt);
  // With the capsule on, the character could be stopped by the car's colliders short of the door.
  // FreeCharacter switches it on again when the character is freed.
  if (CapsuleCollider* capsule = character->GetComponent<CapsuleCollider>()) capsule->SetEnabled(false);
  if (NavMeshAgent* agent = character->GetComponent<NavMeshAgent>()) {
    agent->SetEnabled(true);
    agent->isStopped = false;
    // A destination can be set only for an agent placed on the navigation mesh; elsewhere the call
    // is an error.
    if (agent->isOnNavMesh()) agent->SetDestination(doorAt);
  }
  if (Animator* animator = character->GetComponent<Animator>()) animator->SetBool("Walk", true);
}

// Prepares the walking look before the exit is certain: step, dummy and character change now, then
// the exit button's input is tapped as if the player had pressed it. The rider decides, and
// UndoRefusedExit puts the three changes back if it stays seated.
void GamePlayManager::GetInOut() {
  GameObject* car = playerVehicle.get();
  if (!car || !tpsPlayer) return;
  CarController* controller = car->GetComponent<CarController>();
  // A car without a controller counts as standing still.
  float speed = controller ? controller->speed() : 0;
  if (speed > 1 && speed < 20) return;
  Time::SetFixedDeltaTime(kWalkingStep);
  if (PlayerCarManager* carManager = CarManagerOf(car)) Show(carManager->dummyPlayer, false);
  DrawCharacter(tpsPlayer, true);
  Show(fadeInOutPanel, true);
  if (GameObject* button = carExitBtn.get())
    if (VirtualButton* press = button->GetComponent<VirtualButton>()) MobileInputs::Current().Tap(press->inputName);
  StartCoroutine(UndoRefusedExit());
}

// The rider reads the press on the next frame and may refuse it (no ground, something in
// the way); seated still a frame later, the player keeps driving.
Routine GamePlayManager::UndoRefusedExit() {
  co_await NextFrame{};
  co_await NextFrame{};
  GameObject* character = tpsPlayer.get();
  auto* rider = character ? character->GetComponent<com::kestrun::games::xqVehicleRider>() : nullptr;
  // Any state but Riding means the exit is under way or done, so GetInOut's changes stand. Without
  // a rider there is nothing to ask and they stand too.
  if (!rider || rider->VehicleRiderState() != com::kestrun::games::VehicleRidingState::Riding) co_return;
  Time::SetFixedDeltaTime(kDrivingStep);
  if (PlayerCarManager* carManager = CarManagerOf(playerVehicle.get())) Show(carManager->dummyPlayer, true);
  DrawCharacter(tpsPlayer, false);
}

void GamePlayManager::UnloadCar() {
  GameObject* car = playerVehicle.get();
  if (!car) return;
  // Guards the release alone: with no valid selection the car is still destroyed below. The sign
  // is tested before the cast, as a negative index would turn into a huge size_t.
  if (selectedCarIndex >= 0 && static_cast<size_t>(selectedCarIndex) < playerCarsReferences.size())
    playerCarsReferences[static_cast<size_t>(selectedCarIndex)].ReleaseAsset();
  // Carried along while driving, the character would go with the car.
  if (GameObject* character = tpsPlayer.get())
    if (character->transform().IsChildOf(&car->transform())) character->transform().SetParent(nullptr, true);
  Object::Destroy(car);
  playerVehicle.reset();
}

// True means that a load has begun, not that a car exists; OnVehicleSpawned creates it later. The
// position supplies just a name for the log: the car appears at spwnPos and spwnRot, which the
// caller must have set.
bool GamePlayManager::SpawnVehicle(int index, Transform* position) {
  if (index < 0 || static_cast<size_t>(index) >= playerCarsReferences.size()) {
    Debug::LogError("Invalid carPickIndex.");
    return false;
  }
  if (!position) {
    Debug::LogError("carPickPosition is null.");
    return false;
  }
  // The caller destroys the car it replaces before the load completes: keep its name now.
  std::string where = position->gameObject().name();
  auto op = playerCarsReferences[static_cast<size_t>(index)].LoadAssetAsync();
  // Shown before the callback is registered, so OnVehicleSpawned's hide comes after it even if the
  // load is already complete.
  Show(loadingAssetsPanel, true);
  // The load can outlast the hub. The callback holds a Ref and checks it, where a raw this could
  // point to a destroyed object.
  Ref<GamePlayManager> self = this;
  op->OnLoaded([self, index, where](AssetLoadOperation& loaded) {
    if (GamePlayManager* hub = self.get()) hub->OnVehicleSpawned(loaded, index, where);
  });
  return true;
}

// Swaps the car in place: the old one's position and rotation become the spawn point of the new
// one. Once it returns true, playerVehicle is null until the load completes, so code running in
// between has to cope with having no car.
bool GamePlayManager::ReplacePlayerVehicle(int index) {
  GameObject* car = playerVehicle.get();
  if (!car) {
    Debug::LogError("Player vehicle transform is null.");
    return false;
  }
  Vector3 keptPos = spwnPos;
  Quaternion keptRot = spwnRot;
  spwnPos = car->transform().position();
  spwnRot = car->transform().rotation();
  // A refused load keeps the car the player has.
  if (!SpawnVehicle(index, &car->transform())) {
    // Puts the former spawn point back, so a refused swap leaves no trace.
    spwnPos = keptPos, spwnRot = keptRot;
    return false;
  }
  Object::Destroy(car);
  playerVehicle.reset();
  Debug::Log("Destroyed previous player vehicle.");
  return true;
}

// Reads spwnPos and spwnRot when the load completes, not when it was asked for, so they must stay
// unchanged in between. The index was checked in SpawnVehicle and holds as long as
// playerCarsReferences does not shrink.
void GamePlayManager::OnVehicleSpawned(AssetLoadOperation& op, int index, const std::string& position) {
  if (op.status() == AssetLoadStatus::Succeeded) {
    Show(loadingAssetsPanel, false);
    Debug::Log("Vehicle carPickPosition_" + position);
    GameObject* car = Object::Instantiate(op.result(), spwnPos, spwnRot);
    car->SetName(op.result().name);
    playerVehicle = car;
    FollowOnMap(car);
  } else {
    Debug::LogError("Failed to load vehicle model.");
  }
  // Runs after success and failure alike, and last, because the branch above still reads
  // op.result().
  playerCarsReferences[static_cast<size_t>(index)].ReleaseAsset();
}
