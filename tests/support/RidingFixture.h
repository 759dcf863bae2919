#pragma once
// A vehicle with a hinged driver's door, a seat and an exit point on flat ground, and a
// character with the rider standing at that door, facing it. The character's animator is
// scripted: its enter and exit states last 1 s and lead by exit time to "Riding" and "Idle".
#include <gtest/gtest.h>

#include "game/player/riding/xqCharacterLayers.h"
#include "game/player/riding/xqVehicleAssistant.h"
#include "game/player/riding/xqVehicleRider.h"
#include "game/world/GamePlayManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/packages/thirdperson/Health.h"
#include "platform/packages/thirdperson/ThirdPersonCamera.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "tests/support/EngineFixture.h"

namespace riding_test {
using namespace com::kestrun::games;

inline GameObject* Node(const std::string& name, GameObject* parent, Vector3 local, float yaw = 0) {
  GameObject* go = GameObject::Create(name, &parent->transform());
  go->transform().SetLocalPosition(local);
  go->transform().SetLocalRotation(Quaternion::Euler(0, yaw, 0));
  return go;
}

inline BoxCollider* Solid(GameObject* go, Vector3 size, Vector3 center = {}) {
  auto* box = go->AddComponent<BoxCollider>();
  box->SetSize(size);
  box->SetCenter(center);
  return box;
}

// Builds the vehicle's parts and the character; `Assistant` picks the vehicle's kind, `Rider`
// and `Input` the character's (an armed rider wants the matching combat input).
template <class Assistant, class Rider = xqVehicleRider, class Input = xqThirdPersonInput>
class RidingFixture : public EngineTest {
 public:
  void SetUp() override {
    Boot([this] { Build(); });
    Frames(2);  // the rider's start routine runs at the end of the first frame
    assistant->SetIsAvailable(true);
  }

  // What the character carries besides the rider and its input: nothing here.
  virtual void ArmCharacter(GameObject&) {}

  // The vehicle's body and chassis: a kinematic box here; a car builds its own.
  virtual void BuildVehicle(GameObject& root) {
    root.AddComponent<Rigidbody>()->SetIsKinematic(true);
    Solid(&root, {1.8f, 1.1f, 4}, {0, 0.8f, 0});
  }

  void Build() {
    GameObject* ground = GameObject::Create("Ground");
    ground->transform().SetPosition({0, -0.5f, 0});
    Solid(ground, {100, 1, 100});

    vehicle = GameObject::Create("Vehicle");
    vehicle->SetLayer(25);
    BuildVehicle(*vehicle);
    body = vehicle->GetComponent<Rigidbody>();
    door = Node("door", vehicle, {-0.9f, 0.8f, 0.9f});
    door->SetLayer(29);
    Solid(door, {0.1f, 0.8f, 1}, {0, 0, -0.5f});
    seatNode = Node("seat", vehicle, {-0.4f, 0.5f, 0});
    exitPoint = Node("exitPoint", vehicle, {-2, 0, 0}, 90);
    assistant = vehicle->GetComponent<Assistant>();
    if (!assistant) assistant = vehicle->AddComponent<Assistant>();
    xqVehicleEntry entry;
    entry.entryName = "Driver";
    entry.canDrive = true;
    entry.doorModel = door;
    entry.doorAxis = Vector3::up();
    entry.doorOpenCurve = AnimationCurve::Linear(0, 0, 0.5f, 60);
    entry.doorCloseCurve = AnimationCurve::Linear(0, 60, 0.5f, 0);
    entry.exitCheckPoint = exitPoint;
    VehicleEntrySeat seat("Driver");
    seat.seat = seatNode;
    seat.enterAnimation = EnterAnimation::Low_Enter_L;
    seat.exitAnimation = ExitAnimation::Low_Exit_L;
    entry.seatList.push_back(seat);
    assistant->entryList.push_back(entry);

    character = GameObject::Create("Character");
    character->SetLayer(8);
    character->transform().SetPositionAndRotation({-2, 0, 0}, Quaternion::Euler(0, 90, 0));
    characterBody = character->AddComponent<Rigidbody>();
    characterBody->SetConstraints(RigidbodyConstraints::FreezeRotation);
    capsule = character->AddComponent<CapsuleCollider>();
    capsule->SetCenter({0, 0.9f, 0});
    capsule->SetHeight(1.8f);
    capsule->SetRadius(0.3f);
    animator = character->AddComponent<Animator>();
    animator->AddInteger("VehicleRiderState");
    animator->AddFloat("VehicleRidingMode");
    animator->AddFloat("AnimationSpeed", 1);
    for (const char* flag : {"IsGrounded", "IsSprinting", "IsCrouching", "IsSliding", "IsJumping", "IgnoreFalling"})
      animator->AddBool(flag);
    for (const char* value : {"GroundDistance", "InputMagnitude", "InputVertical", "InputHorizontal"})
      animator->AddFloat(value);
    animator->AddState("Idle", AnimatorStateSettings{}.Loop());
    animator->AddState("Riding", AnimatorStateSettings{}.Loop());
    auto action = AnimatorStateSettings{}.Length(1).SpeedParameter("AnimationSpeed");
    animator->AddState("Approach", action);
    animator->AddState("Low_Enter_L", action);
    animator->AddState("Low_Exit_L", action);
    animator->AddTransition(AnimatorTransitionSettings::Between("Low_Enter_L", "Riding").ExitTime(1));
    animator->AddTransition(AnimatorTransitionSettings::Between("Low_Exit_L", "Idle").ExitTime(1));
    motor = character->AddComponent<xqThirdPersonController>();
    character->AddComponent<Ragdoll>();
    input = character->AddComponent<Input>();
    rider = character->AddComponent<Rider>();
    rider->doorCheckCaster = xqQXTCapsuleCast({0, 0.6f, 0}, {0, 1.2f, 0}, 0.2f, 2);
    rider->debugMode = true;
    GameObject* cam = GameObject::Create("CharacterCamera");
    camera = cam->AddComponent<xqThirdPersonCamera>();
    camera->target = character;
    CameraState boarding;
    boarding.Name = "CarRider_Boarding";
    camera->CameraStateList.push_back(boarding);
    motor->rotateTarget = cam;
    ArmCharacter(*character);
  }

  xqVehicleEntry& Entry() { return assistant->entryList.front(); }
  VehicleEntrySeat& SeatRecord() { return Entry().seatList.front(); }
  void Press(KeyCode key) {
    InputState& keys = engine->Subsystem<InputState>();
    keys.SetKey(key, true);
    Frames(1);
    keys.SetKey(key, false);
  }
  // E, then the seat animation to its end.
  void Board() {
    Press(KeyCode::E);
    Seconds(1.2);
  }
  // A hub on an inactive object: the riding module's hand-over without the world around it.
  GamePlayManager* Hub() {
    GameObject* go = GameObject::Create("Hub");
    go->SetActive(false);
    auto* hub = go->AddComponent<GamePlayManager>();
    GamePlayManager::Instance = hub;
    return hub;
  }

  GameObject* vehicle = nullptr;
  Rigidbody* body = nullptr;
  GameObject* door = nullptr;
  GameObject* seatNode = nullptr;
  GameObject* exitPoint = nullptr;
  Assistant* assistant = nullptr;
  GameObject* character = nullptr;
  Rigidbody* characterBody = nullptr;
  CapsuleCollider* capsule = nullptr;
  Animator* animator = nullptr;
  xqThirdPersonController* motor = nullptr;
  Input* input = nullptr;
  Rider* rider = nullptr;
  xqThirdPersonCamera* camera = nullptr;
};

}  // namespace riding_test
