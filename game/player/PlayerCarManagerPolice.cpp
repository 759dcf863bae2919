// The player car's police chase: called in by pedestrians, police cars and the police
// chase challenge, ended when the last chasing police car is gone.
#include "game/player/GroundProbe.h"
#include "game/player/PlayerCarManager.h"
#include "game/world/Enemy_Handler.h"
#include "game/world/GamePlayManager.h"
#include "game/world/TimeScript.h"
#include "platform/engine/Engine.h"
#include "platform/packages/carphysics/CarAIController.h"
#include "platform/store/PlayerPrefs.h"

namespace {
void SetActive(const Ref<GameObject>& object, bool active) {
  if (GameObject* go = object.get()) go->SetActive(active);
}

// A chaser where a police car was met; none without the hub's template.
void SendChaser(GamePlayManager* hub, const Transform& at) {
  if (hub && hub->policeChasingCar)
    Object::Instantiate(hub->policeChasingCar, at.position(), at.rotation());
  else
    Debug::LogError("No chasing police car template on the hub");
}
}  // namespace

void PlayerCarManager::SpawnPoliceCar() {
  Transform& from = player ? player->transform() : transform();
  GroundProbe probe = GroundProbe::At(from.position() - from.forward() * spawnDistance, groundLayer, buildingLayer);
  if (!probe.ground)
    Debug::Log("No ground detected, car not spawned.");
  else if (probe.building)
    Debug::Log("Building detected, car not spawned.");
  else if (!policeCar)
    Debug::LogError("No police car template on the player's car");
  else
    Object::Instantiate(policeCar, probe.point, Quaternion::identity());
  StartChasing();
}

void PlayerCarManager::StartChasing() {
  isPoliceChasing = true;
  // Officers of an earlier chase are not owed to this one.
  Enemy_Handler::killedPolice = 2;
  GamePlayManager* hub = Hub();
  if (!hub) return;
  SetActive(hub->challangeNotificationPanel, false);
  SetActive(hub->policeLight, true);
  SetActive(hub->carExitBtn, false);
  SetActive(hub->allCheckPoints_Parent, false);
}

void PlayerCarManager::StopChasing() {
  isPoliceChasing = false;
  killedPedestrain = 0;
  Enemy_Handler::killedPolice = 2;
  bool chaseChallenge = PlayerPrefs::GetString("SelectedChallange") == "PoliceChase";
  PlayerPrefs::SetString("SelectedChallange", "");
  Debug::Log("Stop chase Challange Name " + PlayerPrefs::GetString("SelectedChallange"));

  GamePlayManager* hub = Hub();
  if (hub) {
    // A chase set off during another mission or challenge leaves that level running.
    bool endsLevel = chaseChallenge || !hub->LevelRunning();
    SetActive(hub->policeLight, false);
    SetActive(hub->carExitBtn, true);
    SetActive(hub->trafficCarsContainer, true);
    if (endsLevel) {
      GamePlayManager::challangeMode = false;
      SetActive(hub->timer, false);
      SetActive(hub->ClockIcon, false);
      if (GameObject* level = hub->level.get()) Object::Destroy(level);
      TimeScript::TimerOn = false;
      SetActive(hub->allCheckPoints_Parent, true);
    }
  }
  for (CarAIController* driver : Object::FindObjectsOfType<CarAIController>()) Object::Destroy(&driver->gameObject());
  if (hub) {
    for (auto& parked : hub->policeCars) SetActive(parked, true);
    if (GameObject* escaped = hub->escapedPanel.get()) {
      escaped->SetActive(true);
      StartCoroutine(HideEscapedPanel());
    }
  }
  Debug::Log("Stoped");
}

Routine PlayerCarManager::HideEscapedPanel() {
  co_await WaitForSeconds{3};
  if (GamePlayManager* hub = Hub()) SetActive(hub->escapedPanel, false);
}

// A traffic police car's sensor: every touch sends another chaser.
void PlayerCarManager::PoliceSensor(GameObject& sensor) {
  SendChaser(Hub(), sensor.transform());
  if (Transform* parent = sensor.transform().parent()) parent->gameObject().SetActive(false);
  StartChasing();
  Debug::Log("Police Car Hitted Trigger");
}

// A parked police car: it gives chase, and the chase starts once.
void PlayerCarManager::RammedPoliceCar(GameObject& parked) {
  SendChaser(Hub(), parked.transform());
  parked.SetActive(false);
  if (!isPoliceChasing) StartChasing();
  Debug::Log("Police Car Hitted Collided");
}

Routine PlayerCarManager::RespawnAfterFailure() {
  co_await WaitForSeconds{0.1f};
  if (GamePlayManager* hub = Hub()) hub->OnClickResetCar();
}
