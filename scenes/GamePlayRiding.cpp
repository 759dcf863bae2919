// Riding in the open world: every player car's assistant with its driver's door, seat,
// grips and exit point; the character's rider, its riding states and its boarding camera.
#include "game/player/PlayerCarManager.h"
#include "game/player/riding/xqCarAssistantPhysics.h"
#include "game/player/riding/xqCharacterLayers.h"
#include "game/player/riding/xqVehicleEntryTrigger.h"
#include "platform/media/ParticleSystem.h"
#include "platform/media/SkinnedMeshRenderer.h"
#include "platform/physics/Physics.h"
#include "scenes/GamePlayAreas.h"

namespace scenes::gameplay {
using namespace com::kestrun::games;

namespace {
constexpr int kDoorLayer = 29;
constexpr float kActionSeconds = 1.5f;
// A layer of its own that meets only the character's: the car, which hears its own
// triggers, must not take the street's objects for ones it drove into.
constexpr int kEntryTriggerLayer = 30;
constexpr int kCharacterLayer = 8;

// The driver's door: hinged at its front edge, it swings out 60 degrees and back.
GameObject* DriverDoor(GameObject& root) {
  GameObject* door = LocalMarker("driverDoor", &root, {-0.88f, 0.8f, 0.9f});
  door->SetLayer(kDoorLayer);
  auto* panel = door->AddComponent<BoxCollider>();
  panel->SetSize({0.1f, 0.8f, 1.1f});
  panel->SetCenter({0, 0, -0.55f});
  return door;
}

VehicleEntrySeat DriverSeat(GameObject& root) {
  VehicleEntrySeat seat("Driver");
  seat.seat = LocalMarker("driverSeat", &root, {-0.4f, 0.5f, 0.1f});
  seat.ikLeftHand = LocalMarker("ikLeftHand", &root, {-0.55f, 1.05f, 0.6f});
  seat.ikRightHand = LocalMarker("ikRightHand", &root, {-0.25f, 1.05f, 0.6f});
  seat.ikLeftFoot = LocalMarker("ikLeftFoot", &root, {-0.5f, 0.35f, 1.0f});
  seat.ikRightFoot = LocalMarker("ikRightFoot", &root, {-0.3f, 0.35f, 1.0f});
  seat.enterAnimation = EnterAnimation::Low_Enter_L;
  seat.exitAnimation = ExitAnimation::Low_Exit_L;
  return seat;
}
// The volume beside the driver's door that chooses its seat for a character facing the car.
void DriverEntryTrigger(GameObject& root) {
  for (int layer = 0; layer < 32; ++layer)
    Physics::IgnoreLayerCollision(kEntryTriggerLayer, layer, layer != kCharacterLayer);
  GameObject* volume = LocalMarker("driverEntryTrigger", &root, {-1.5f, 0, 0.3f});
  volume->SetLayer(kEntryTriggerLayer);
  auto* box = volume->AddComponent<BoxCollider>();
  box->SetIsTrigger(true);
  box->SetSize({1.4f, 2, 2});
  box->SetCenter({0, 1, 0});
  auto* trigger = volume->AddComponent<xqVehicleEntryTrigger>();
  trigger->entryName = "Driver";
  trigger->seatName = "Driver";
}
}  // namespace

void RidingCar(GameObject& root, PlayerCarManager& car) {
  auto* assistant = root.AddComponent<xqCarAssistantPhysics>();
  xqVehicleEntry entry;
  entry.entryName = "Driver";
  entry.canDrive = true;
  entry.doorModel = DriverDoor(root);
  entry.doorOperationType = DoorOperation::Hinge;
  entry.doorAxis = Vector3::up();
  entry.doorOpenCurve = AnimationCurve::Linear(0, 0, 0.6f, 60);
  entry.doorCloseCurve = AnimationCurve::Linear(0, 60, 0.6f, 0);
  // Outside the door, facing it, so the driver can get back in from where it stepped out.
  entry.exitCheckPoint = LocalMarker("exitCheckPoint", &root, {-2, 0, 0}, 90);
  entry.seatList.push_back(DriverSeat(root));
  assistant->entryList.push_back(std::move(entry));
  DriverEntryTrigger(root);
  assistant->destroySelf = false;
  assistant->groundCaster = xqQXTBoxCast({0, 0.3f, 0}, {0.7f, 0.05f, 1.6f}, 2);
  assistant->crashCaster = xqQXTBoxCast({0, 0.75f, 2.2f}, {0.8f, 0.3f, 0.05f}, 0.5f);

  GameObject* particles = LocalMarker("doorParticles", &root, {-1.3f, 0, 0.3f});
  particles->AddComponent<ParticleSystem>();
  car.doorParticles = particles;
}

void RidingCharacter(Hub& hub) {
  GameObject* player = hub.tpsPlayer.get();
  if (!player) return;
  player->AddComponent<SkinnedMeshRenderer>();
  if (auto* rider = player->GetComponent<xqVehicleRider>())
    rider->doorCheckCaster = xqQXTCapsuleCast({0, 0.6f, 0}, {0, 1.2f, 0}, 0.2f, 2);

  Animator* animator = player->GetComponent<Animator>();
  animator->AddInteger("VehicleRiderState");
  animator->AddFloat("VehicleRidingMode");
  animator->AddFloat("AnimationSpeed", 1);
  animator->AddState("Riding", AnimatorStateSettings{}.Loop());
  auto action = AnimatorStateSettings{}.Length(kActionSeconds).SpeedParameter("AnimationSpeed");
  for (int i = 1; i <= static_cast<int>(EnterAnimation::Stand_Enter); ++i) {
    std::string enter = ToString(static_cast<EnterAnimation>(i));
    std::string exit = ToString(static_cast<ExitAnimation>(i));
    animator->AddState(enter, action);
    animator->AddState(exit, action);
    animator->AddTransition(AnimatorTransitionSettings::Between(enter, "Riding").ExitTime(1));
    animator->AddTransition(AnimatorTransitionSettings::Between(exit, "Free Locomotion").ExitTime(1));
  }

  if (GameObject* cam = hub.tpsCam.get())
    if (auto* camera = cam->GetComponent<xqThirdPersonCamera>()) {
      CameraState boarding;
      boarding.Name = "CarRider_Boarding";
      boarding.defaultDistance = 3.5f;
      boarding.height = 1.8f;
      boarding.right = 0;
      camera->CameraStateList.push_back(boarding);
    }
}
}  // namespace scenes::gameplay
