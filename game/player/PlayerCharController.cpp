/*
 * Runs the character on foot as a set of reactions around the hub, which holds the state they
 * share. While the navigation agent is enabled, Update watches the walk and hands over to
 * OnReachCarDoor, which gives the character back to physics and lets it board. Entering a zone
 * copies its details to the hub and shows the matching button or panel; leaving it clears them
 * again. Water met on foot slows time and ends in a reload of the scene.
 */
#include "game/player/PlayerCharController.h"

#include "game/player/PlayerCarManager.h"
#include "game/player/riding/xqVehicleRider.h"
#include "game/world/ArcadeStations.h"
#include "game/world/CheckPointMarkers.h"
#include "game/world/GamePlayManager.h"
#include "game/world/StreetVehicles.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/media/Renderer.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/packages/panelanimation/PanelAnimation.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/store/PlayerPrefs.h"

namespace {
constexpr float kDrowningTimeScale = 0.2f;
// The scale a challenge marker slows the world to; a paused world or drowning stays as it is.
constexpr float kMarkerTimeScale = 0.6f;

// The tags whose zones may carry a CheckPointLiner, whose animation ends when the character
// leaves.
const char* const kMarkerTags[] = {"Parkour",        "MegaRamp",    "NewMegaRamp", "ParkingMission",
                                   "PoliceChase",    "CheckPointChallange", "Destruction", "TimeLevel"};

bool IsMarkerTag(const std::string& tag) {
  for (const char* t : kMarkerTags)
    if (tag == t) return true;
  return false;
}

void SetActive(const Ref<GameObject>& go, bool active) {
  if (GameObject* g = go.get()) g->SetActive(active);
}

void SetCapsule(GameObject& character, bool enabled) {
  if (CapsuleCollider* capsule = character.GetComponent<CapsuleCollider>()) capsule->SetEnabled(enabled);
}

void SetWalk(GameObject& character, bool walk) {
  if (Animator* animator = character.GetComponent<Animator>()) animator->SetBool("Walk", walk);
}
}  // namespace

// Searches the scene only while no hub is held. It can still return null, so callers check.
GamePlayManager* PlayerCharController::Hub() {
  if (!gameManager) gameManager = Object::FindObjectOfType<GamePlayManager>();
  return gameManager.get();
}

// Null when any link is missing: the hub, its car, the car's manager or the boarding point.
Transform* PlayerCharController::CarDoor() {
  GamePlayManager* hub = Hub();
  GameObject* car = hub ? hub->playerVehicle.get() : nullptr;
  PlayerCarManager* manager = car ? car->GetComponent<PlayerCarManager>() : nullptr;
  GameObject* door = manager ? manager->enterPosition.get() : nullptr;
  return door ? &door->transform() : nullptr;
}

void PlayerCharController::OnEnable() { Hub(); }

void PlayerCharController::Start() {
  // The first character to start keeps the role; later ones don't replace it.
  if (!instance) instance = this;
  _navmesh = GetComponent<NavMeshAgent>();
  Hub();
  if (GameObject* shadow = fakeShadow.get())
    if (MeshRenderer* r = shadow->GetComponent<MeshRenderer>()) r->SetEnabled(true);
}

// Does nothing unless the agent is enabled. OnReachCarDoor disables the boarding character's
// agent, which ends this polling.
void PlayerCharController::Update() {
  NavMeshAgent* agent = _navmesh.get();
  if (!agent || !agent->enabled()) return;
  // The agent carries the character along the mesh; gravity on a body without its capsule
  // would pull it through the ground.
  if (Rigidbody* body = GetComponent<Rigidbody>()) body->SetIsKinematic(true);
  NavMeshHit hit;
  // Looks for the mesh within 1 unit of the agent. On the mesh the walk goes on below; off it the
  // character could never arrive, so it is put at the door instead.
  if (NavMesh::SamplePosition(agent->transform().position(), hit, 1, NavMesh::AllAreas)) {
    if (agent->pathStatus() != NavMeshPathStatus::PathComplete) {
      Debug::Log("Path is not complete.");
      return;
    }
    // The remaining distance says nothing reliable until the path is computed, so this check must
    // come before the arrival test.
    if (agent->pathPending()) return;
    // Setting isStopped keeps the arrival from being handled again.
    if (agent->remainingDistance() <= reachThreshold && !agent->isStopped) {
      agent->isStopped = true;
      OnReachCarDoor();
    }
    return;
  }
  GamePlayManager* hub = Hub();
  // The fallback off the mesh: show the fade panel, move the character to the door, then board as
  // after a normal walk. The move comes first because OnReachCarDoor only turns the character and
  // doesn't move it.
  if (hub) SetActive(hub->fadeInOutPanel, true);
  if (Transform* door = CarDoor(); door && hub && hub->tpsPlayer) hub->tpsPlayer->transform().SetPosition(door->position());
  OnReachCarDoor();
  Debug::Log("Agent is not on a valid NavMesh.");
}

// Ends the walk for the hub's character, or for this object when the hub has none.
void PlayerCharController::OnReachCarDoor() {
  GamePlayManager* hub = Hub();
  GameObject* character = hub && hub->tpsPlayer ? hub->tpsPlayer.get() : &gameObject();
  // Without a car the walk still ends: the character stands where it is and boards nothing.
  if (Transform* door = CarDoor()) character->transform().SetRotation(door->rotation());
  // The order matters: the agent lets go first, then the capsule returns, and only then does the
  // body obey physics again. A body released without its capsule would fall through the ground.
  if (NavMeshAgent* agent = character->GetComponent<NavMeshAgent>()) agent->SetEnabled(false);
  SetCapsule(*character, true);
  if (Rigidbody* body = character->GetComponent<Rigidbody>()) body->SetIsKinematic(false);
  if (PlayerCharController* walker = character->GetComponent<PlayerCharController>()) walker->targetDoor = nullptr;
  if (auto* rider = character->GetComponent<com::kestrun::games::xqVehicleRider>()) rider->EnterVehicle();
  SetWalk(*character, false);
  Debug::Log("Character has reached the car door.");
}

void PlayerCharController::OnTriggerEnter(Collider& other) {
  GameObject& zone = other.gameObject();
  const std::string& tag = zone.tag();
  GamePlayManager* hub = Hub();
  NavMeshAgent* agent = _navmesh.get();
  // The button stays hidden while the agent is walking the character to the car.
  if (tag == "HandleTrigger" && !(agent && agent->isActiveAndEnabled())) {
    SetActive(switchControlBtn, true);
  } else if (tag == "DoorOpen") {
    if (Animator* door = zone.GetComponent<Animator>()) door->SetEnabled(true);
  }
  // The door and the switch button work without a hub; everything below writes to it.
  if (!hub) return;
  if (tag == "CarPick")
    if (CarPickManager* spot = zone.GetComponent<CarPickManager>()) EnterCarPick(*hub, *spot);
  if (tag == "Water" && !GamePlayManager::isCarOn) Drown();
  if (tag == "ArcadeGames")
    if (ArcadeGameManager* machine = zone.GetComponent<ArcadeGameManager>()) {
      hub->arcadeGameName = machine->gameName;
      if (Text* title = hub->arcadeGameTitle.get()) title->text = machine->gameName;
      SetActive(hub->arcadeGamePanel, true);
    }
  if (tag == "GymMachine")
    if (GymMachineManager* station = zone.GetComponent<GymMachineManager>()) {
      // The station's details are copied to the hub before the start panel appears, so an action
      // started from it finds them set.
      hub->gymMachineName = station->machineName;
      hub->gymExercisePosition = station->exercisePosition;
      hub->exerciseCamPosition = station->exerciseCamPosition;
      hub->gymEquipment = station->equipment;
      SetActive(hub->actionStartPanel, true);
      if (Text* text = hub->actionText.get()) text->text = station->machineName == "Girl Kiss" ? "Kiss" : "Start";
    }
}

// A personal spot offers its showroom car even to a driver; a traffic car is taken on foot.
void PlayerCharController::EnterCarPick(GamePlayManager& hub, CarPickManager& spot) {
  bool personal = spot._vehicleType == CarPickManager::VehicleType::personalCar;
  if (!personal && GamePlayManager::isCarOn) return;
  SetActive(hub.carPickButton, true);
  hub.carPickIndex = spot.carPickIndex;
  hub.vehicleType = personal ? "PersonalCar" : "TrafficCar";
  hub.carPickPosition = spot.carObject;
  // Won cars are stored one key per index, such as "ShowroomCar3" for index 3. The ad text appears
  // only for a personal car not yet won.
  bool won = PlayerPrefs::GetInt("ShowroomCar" + std::to_string(spot.carPickIndex)) == 1;
  SetActive(hub.adText, personal && !won);
  Debug::Log(personal ? "Personal Car Pick" : "Traffic Car Pick");
}

// Needs a hub: OnTriggerEnter calls it only after checking for one, and only while no car is being
// driven.
void PlayerCharController::Drown() {
  GamePlayManager* hub = Hub();
  if (Canvas* map = hub->mapCanvas.get()) map->SetEnabled(false);
  SetActive(hub->playerVehicle, false);
  SetActive(hub->wastedPanel1, true);
  if (AudioSource* music = hub->music.get()) music->Stop();
  Time::SetTimeScale(kDrowningTimeScale);
  StartCoroutine(ShowRevivePanel());
  Debug::Log("TPS Drowned into water");
}

// Shows no panel itself: after the wait it reloads the active scene. The map is switched off once
// more in case something turned it on meanwhile.
Routine PlayerCharController::ShowRevivePanel() {
  co_await WaitForSeconds{0.6f};
  if (GamePlayManager* hub = Hub())
    if (Canvas* map = hub->mapCanvas.get()) map->SetEnabled(false);
  SceneManager::LoadScene(SceneManager::GetActiveScene().buildIndex);
}

// Takes back what OnTriggerEnter offered for the same tag, so the hub doesn't act on a zone the
// character has left.
void PlayerCharController::OnTriggerExit(Collider& other) {
  GameObject& zone = other.gameObject();
  const std::string& tag = zone.tag();
  GamePlayManager* hub = Hub();
  if (tag == "HandleTrigger") SetActive(switchControlBtn, false);
  if (!hub) return;
  if (tag == "ArcadeGames") {
    hub->arcadeGameName = "";
    if (Text* title = hub->arcadeGameTitle.get()) title->text = "";
    SetActive(hub->arcadeGamePanel, false);
  }
  // Only the name is cleared; the positions and equipment stay on the hub until the next station
  // overwrites them.
  if (tag == "GymMachine") {
    hub->gymMachineName = "";
    SetActive(hub->actionStartPanel, false);
  }
  if (tag == "CarPick") {
    SetActive(hub->carPickButton, false);
    hub->carPickIndex = 0;
    hub->vehicleType = "";
    hub->carPickPosition = nullptr;
  }
  // Runs for every other tag, not just challenge markers. The time scale is compared exactly, so
  // whatever slows the world for a marker must use the same 0.6f.
  if (tag != "CheckPoint") {
    // Only a challenge marker's slow motion ends here: never a pause or the drowning.
    if (Time::timeScale() == kMarkerTimeScale) Time::SetTimeScale(1);
    PanelAnimation::OutroThenHide(hub->challangePanel.get());
    if (IsMarkerTag(tag)) {
      // The liner is looked for under the zone's first child only, so that child's place in the
      // hierarchy matters.
      Transform* first = zone.transform().childCount() > 0 ? zone.transform().GetChild(0) : nullptr;
      if (CheckPointLiner* liner = first ? first->gameObject().GetComponentInChildren<CheckPointLiner>(true) : nullptr)
        liner->EndAnimation();
    }
  }
}
