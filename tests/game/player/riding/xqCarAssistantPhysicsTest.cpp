// The car assistant: parking, admission, the driver's control, crashes and overturning,
// the camera rig, the riders' collisions and the car's destruction. Speeds in m/s unless
// a name says km/h (the car controller's top speed).
#include "platform/media/Camera.h"
#include "platform/packages/carphysics/CarBuilder.h"
#include "platform/packages/carphysics/CarCamera.h"
#include "platform/packages/carphysics/CarController.h"
#include "platform/packages/thirdperson/Health.h"
#include "platform/physics/Physics.h"
#include "game/player/riding/xqCarAssistantPhysics.h"
#include "tests/support/RidingFixture.h"

namespace riding_test {
namespace {

// Runs the riding fixture with a drivable car and keeps a shortcut to its controller. Speeds are
// imposed through Moving, so a crash or an overturning happens at an exact value.
class CarAssistantTest : public RidingFixture<xqCarAssistantPhysics> {
 protected:
  void BuildVehicle(GameObject& root) override { BuildCar(root); }
  void SetUp() override {
    // The base has to run first: it provides the vehicle and the assistant that the following
    // lines use.
    RidingFixture::SetUp();
    car = vehicle->GetComponent<CarController>();
    assistant->crashCaster = xqQXTBoxCast({0, 0.75f, 2.2f}, {0.8f, 0.3f, 0.05f}, 0.5f);
    assistant->groundCaster = xqQXTBoxCast({0, 0.3f, 0}, {0.7f, 0.05f, 1.6f}, 2);
    Frames(1);
  }
  int Ejected() const { return ejected; }
  // Counts the crash events, not the riders. Nothing is counted until a body calls this, and
  // calling it twice would count each event double.
  void CountCrashes() {
    assistant->OnCrash.AddListener([this](GameObject*) { ++ejected; });
  }
  // The car moving at `speed` along its forward, as the next physics step measures it.
  void Moving(float speed) {
    // The velocity is set and measured without a physics step in between, so gravity, friction and
    // contacts cannot change the value before the assistant reads it.
    body->SetVelocity(vehicle->transform().forward() * speed);
    assistant->FixedUpdate();
  }

  CarController* car = nullptr;
  int ejected = 0;
};

TEST_F(CarAssistantTest, AParkedCarIsHeldOnItsBrakesAndTheDriverTakesItsControl) {
  EXPECT_TRUE(assistant->IsAvailable());
  EXPECT_FALSE(car->canControl);
  EXPECT_FALSE(car->engineRunning());
  // A parked car is held by both brakes at full, in addition to having its control and engine off,
  // so it cannot roll away.
  EXPECT_EQ(car->brakeInput, 1);
  EXPECT_EQ(car->handbrakeInput, 1);
  Board();
  EXPECT_TRUE(assistant->isOnAction);
  EXPECT_TRUE(assistant->isPlayerOnBoard);
  EXPECT_TRUE(car->canControl);
  EXPECT_TRUE(car->engineRunning());
  Seconds(0.5);
  Press(KeyCode::Q);
  // Control and engine go as soon as the driver starts to leave, while the action itself lasts
  // until the exit has finished. The brakes are checked again after that.
  EXPECT_FALSE(car->canControl);
  EXPECT_FALSE(car->engineRunning());
  Seconds(1.2);
  EXPECT_FALSE(assistant->isOnAction);
  EXPECT_EQ(car->brakeInput, 1);
}

TEST_F(CarAssistantTest, AdmissionNeedsHealthEntriesAndTheRightWayUp) {
  EXPECT_TRUE(assistant->EnterEntryCondition());
  // A roll of half a turn puts the car on its roof. Each condition is broken alone and put right
  // again before the next, so every refusal has one cause.
  vehicle->transform().SetRotation(Quaternion::Euler(0, 0, 180));
  EXPECT_FALSE(assistant->EnterEntryCondition());
  vehicle->transform().SetRotation(Quaternion::identity());
  assistant->currentHealth = 0;
  EXPECT_FALSE(assistant->EnterEntryCondition());
  assistant->currentHealth = 100;
  // An entry that is not in the assistant's list is refused although the car would accept a rider;
  // the car's own entry is refused once the car is unavailable.
  xqVehicleEntry stranger;
  EXPECT_FALSE(assistant->EnterEntry(&stranger, rider));
  assistant->SetIsAvailable(false);
  EXPECT_FALSE(assistant->EnterEntry(&Entry(), rider));
}

TEST_F(CarAssistantTest, InAChallengeTheCarsAssistantIsUnavailableAndRemovesItself) {
  // The flag is set before the component is added, because the assistant looks at it when it comes
  // to life. It is static and would outlast this case, so it is cleared at the end.
  GamePlayManager::challangeMode = true;
  GameObject* other = GameObject::Create("ChallengeCar");
  BuildCar(*other);
  auto* removed = other->AddComponent<xqCarAssistantPhysics>();
  EXPECT_FALSE(removed->IsAvailable());
  // The assistant answers as unavailable at once but needs frames to remove itself. From here on
  // it is looked up again instead of being read through the old pointer.
  Frames(2);
  EXPECT_EQ(other->GetComponent<xqCarAssistantPhysics>(), nullptr);
  GamePlayManager::challangeMode = false;
}

// Leaving a moving car: too fast to climb out, not yet fast enough to be thrown out.
TEST_F(CarAssistantTest, LeavingBelowTheEjectionSpeedButAboveTheExitSpeedDoesNothing) {
  Board();
  assistant->debugMode = true;
  // The speed is written directly into the assistant and no time passes before the exit is asked
  // for, so 4.9 is exactly what gets compared with the two limits.
  assistant->speed = 4.9f;
  rider->ExitVehicle();
  EXPECT_EQ(rider->VehicleRiderState(), VehicleRidingState::Riding);
  EXPECT_FALSE(rider->IsRagdolled());
  EXPECT_TRUE(Logged("[QXT-CarRider]The current speed exeeds the maxGetOffVehicleSpeed"));
}

// The expected count of crash events is 0 or 1 and also serves as a yes or no for the ragdoll and
// the lost health.
struct CrashCase {
  const char* name;
  float speed;
  int thrown;
};

class CrashTest : public CarAssistantTest, public ::testing::WithParamInterface<CrashCase> {};

TEST_P(CrashTest, ACrashFromThirtyMetresPerSecondThrowsTheRidersOut) {
  Board();
  CountCrashes();
  assistant->crashDamage.damageValue = 15;
  GameObject* wall = GameObject::Create("Wall");
  wall->transform().SetPosition({0, 1, 2.8f});
  Solid(wall, {6, 2, 0.5f});
  // The wall stands ahead of the car before the speed is set, because the crash is detected inside
  // this call. The limit of 30 is inclusive: 29.9 leaves the rider seated with 100 health, 30
  // throws him out and takes 15, leaving 85.
  Moving(GetParam().speed);
  EXPECT_EQ(Ejected(), GetParam().thrown);
  EXPECT_EQ(rider->IsRagdolled(), GetParam().thrown == 1);
  float health = character->GetComponent<HealthController>()->currentHealth;
  EXPECT_FLOAT_EQ(health, GetParam().thrown ? 85 : 100);
}

INSTANTIATE_TEST_SUITE_P(Speeds, CrashTest,
                         ::testing::Values(CrashCase{"Below", 29.9f, 0}, CrashCase{"AtTheThreshold", 30, 1}),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(CarAssistantTest, OverturningAtHalfTopSpeedDealsHalfTheDamageAndKeepsTheSetting) {
  Board();
  CountCrashes();
  assistant->overturnedDamage.damageValue = 40;
  vehicle->transform().SetRotation(Quaternion::Euler(0, 0, 180));
  // The roll turns the car about its own forward axis, so forward is unchanged and the speed still
  // points along it. A top speed of 180 km/h would give 25 m/s here.
  Moving(car->topSpeed / 3.6f / 2);  // half of the km/h top speed, in m/s
  // Moving has only measured the speed; the overturned check follows in Update. Half the top speed
  // scales the damage of 40 to 20, which takes the health from 100 to 80.
  assistant->Update();
  EXPECT_EQ(Ejected(), 1);
  EXPECT_NEAR(character->GetComponent<HealthController>()->currentHealth, 80, 0.01f);
  // The scaled damage has to be a copy. If the setting itself were halved, the next overturning
  // would start from 20.
  EXPECT_FLOAT_EQ(assistant->overturnedDamage.damageValue, 40);
}

TEST_F(CarAssistantTest, ADriverWhoIsNotThePlayerRidesInReverseWhileTheCarDoes) {
  // Cleared before boarding, so the driver takes the seat as someone other than the player and the
  // car is driven by the overriding inputs.
  rider->isPlayer = false;
  Board();
  ASSERT_TRUE(car->canControl);
  car->OverrideInputs(CarInputs{0, 0, 1, 0});
  Seconds(1.5);
  // The gear is asserted first, so that a car which failed to reverse is not mistaken for a rider
  // whose state did not follow. The way back to forward gears is checked in the same manner.
  ASSERT_LT(car->currentGear(), 0);
  EXPECT_EQ(rider->VehicleRiderState(), VehicleRidingState::RidingReverse);
  car->OverrideInputs(CarInputs{1, 0, 0, 0});
  Seconds(1.5);
  ASSERT_GE(car->currentGear(), 0);
  EXPECT_EQ(rider->VehicleRiderState(), VehicleRidingState::Riding);
}

TEST_F(CarAssistantTest, TheControllerIsHandedOverAndBackByWhoLeaves) {
  // Driven by itself: on, then off and released.
  assistant->SetVehicleController(nullptr, true, true);
  EXPECT_TRUE(car->canControl);
  EXPECT_TRUE(car->engineRunning());
  EXPECT_TRUE(assistant->isOnAction);
  assistant->SetVehicleController(nullptr, false, true);
  EXPECT_FALSE(car->canControl);
  EXPECT_FALSE(car->engineRunning());
  EXPECT_FALSE(assistant->isOnAction);
  // A driver who is not the player leaves the control on when it gets out.
  rider->isPlayer = false;
  Board();
  // The engine stops but control stays on, unlike in the two other ways out: the player who leaves
  // and the car that drives itself both lose control as well.
  assistant->SetVehicleController(rider, false, false);
  EXPECT_TRUE(car->canControl);
  EXPECT_FALSE(car->engineRunning());
}

TEST_F(CarAssistantTest, APassengerLeavingDoesNotStopTheEngineWhileTheDriverSits) {
  Board();
  // A second entry is made by hand with a passenger who is already leaving, while the driver keeps
  // his own seat. The seat is filled in before the entry is pushed, since the list takes a copy.
  xqVehicleEntry back;
  back.entryName = "Back";
  back.seatList.push_back(VehicleEntrySeat("Back"));
  GameObject* other = GameObject::Create("Passenger");
  auto* passenger = other->AddComponent<xqVehicleRider>();
  back.seatList.front().rider = passenger;
  back.seatList.front().seatState = VehicleSeatState::Exit;
  assistant->entryList.push_back(back);
  assistant->SetVehicleController(passenger, false, false);
  EXPECT_TRUE(car->engineRunning());
  EXPECT_TRUE(car->canControl);
}

struct RigCase {
  const char* name;
  int rigs;
  bool found;
};

// Covers no rig, one rig, and a surplus of rigs with an inactive one among them.
class FindRigTest : public CarAssistantTest, public ::testing::WithParamInterface<RigCase> {};

TEST_P(FindRigTest, KeepsOneCameraRigAndRemovesTheOthers) {
  assistant->debugMode = true;
  for (int i = 0; i < GetParam().rigs; ++i) {
    GameObject* rig = GameObject::Create("Rig" + std::to_string(i));
    rig->AddComponent<CarCamera>();
    // The camera sits on a child of the rig, so the search has to look below the rig's own object
    // to fill vehicleMainCamera.
    GameObject::Create("RigView", &rig->transform())->AddComponent<Camera>();
    if (i == 2) rig->SetActive(false);  // inactive rigs count too
  }
  EXPECT_EQ(assistant->FindVehicleCamera(), GetParam().found);
  // The surplus rigs need a frame to disappear, so they are counted after it. Inactive ones are
  // included in the count, otherwise a leftover third rig would go unnoticed.
  Frames(1);
  EXPECT_EQ(CarCamera::FindRigs(true).size(), GetParam().found ? 1u : 0u);
  if (GetParam().found) {
    EXPECT_TRUE(assistant->vehicleMainCamera);
  }
  EXPECT_EQ(Logged("VehicleCamera has not been found!"), !GetParam().found);
}

INSTANTIATE_TEST_SUITE_P(Rigs, FindRigTest,
                         ::testing::Values(RigCase{"None", 0, false}, RigCase{"One", 1, true},
                                           RigCase{"Three", 3, true}),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(CarAssistantTest, AnInterruptedPlayerCollidesWithTheCarAgainHalfASecondLater) {
  Board();
  Collider* chassis = vehicle->GetComponent<Collider>();
  ASSERT_TRUE(Physics::GetIgnoreCollision(*capsule, *chassis));
  rider->Interrupt();
  // The two waits enclose the half second: after 0.4 s the collision is still ignored, after 0.6 s
  // it is back.
  Seconds(0.4);
  EXPECT_TRUE(Physics::GetIgnoreCollision(*capsule, *chassis));
  Seconds(0.2);
  EXPECT_FALSE(Physics::GetIgnoreCollision(*capsule, *chassis));
}

TEST_F(CarAssistantTest, APlayerWhoGetsOutCollidesWithTheCarAtOnce) {
  Board();
  Collider* chassis = vehicle->GetComponent<Collider>();
  // No time passes between this call and the check, so the collision has to be restored inside the
  // call and not by a delayed routine as after an interruption.
  rider->ExitEntry(false);
  EXPECT_FALSE(Physics::GetIgnoreCollision(*capsule, *chassis));
}

// The rider's state is the one expected straight after the fatal damage, while removal of the car
// is judged seconds later.
struct DestroyCase {
  const char* name;
  xqRiderBehaviourOnVehicleDestroy behaviour;
  bool boarded;
  bool removed;
  VehicleRidingState riderState;
};

class DestroyTest : public CarAssistantTest, public ::testing::WithParamInterface<DestroyCase> {};

TEST_P(DestroyTest, ADeadCarHandlesItsRidersAndGoes) {
  if (GetParam().boarded) Board();
  // Set for every row, yet the DontDestroy row expects the car to stay: with a rider on board the
  // behaviour decides. The empty car has the behaviour None and goes.
  assistant->destroySelf = true;
  assistant->riderBehaviourOnVehicleDestroy = GetParam().behaviour;
  Damage fatal;
  fatal.damageValue = 1000;
  assistant->TakeDamage(fatal);
  // Read with no frame in between, so the riders have to be dealt with inside TakeDamage, before
  // the car goes. The link to the car controller is dropped in every row, even where the car
  // remains.
  EXPECT_EQ(rider->VehicleRiderState(), GetParam().riderState);
  EXPECT_FALSE(assistant->carController);
  assistant->TakeDamage(fatal);  // handled once
  Seconds(3.1);
  EXPECT_EQ(GameObject::Find("Vehicle") == nullptr, GetParam().removed);
}

INSTANTIATE_TEST_SUITE_P(
    Behaviours, DestroyTest,
    ::testing::Values(DestroyCase{"Empty", xqRiderBehaviourOnVehicleDestroy::None, false, true, VehicleRidingState::None},
                      DestroyCase{"DontDestroy", xqRiderBehaviourOnVehicleDestroy::DontDestroy, true, false,
                                  VehicleRidingState::Riding},
                      DestroyCase{"RagdollExit", xqRiderBehaviourOnVehicleDestroy::DestroyAndRagdollExit, true, true,
                                  VehicleRidingState::None},
                      DestroyCase{"InstantExit", xqRiderBehaviourOnVehicleDestroy::DestroyAndInstantExit, true, true,
                                  VehicleRidingState::None}),
    [](const auto& c) { return std::string(c.param.name); });

// The door routine, on the plain vehicle.
class DoorTest : public RidingFixture<xqVehicleAssistant> {};

TEST_F(DoorTest, ASlidingDoorEndsOneUnitBehindAndClosesExactly) {
  xqVehicleEntry& entry = Entry();
  entry.doorOperationType = DoorOperation::Sliding;
  entry.doorAxis = {0, 0, -1};
  // Each curve runs for half a second and gives the share of the way along the axis. At its end
  // the opening curve is 1, so the door stands at its closed position plus (0, 0, -1).
  entry.doorOpenCurve = AnimationCurve::Linear(0, 0, 0.5f, 1);
  entry.doorCloseCurve = AnimationCurve::Linear(0, 1, 0.5f, 0);
  Vector3 closed = door->transform().localPosition();
  Entry().seatList.push_back(VehicleEntrySeat("Back"));
  Entry().seatList.back().seatState = VehicleSeatState::Enter;  // a rider still getting in
  // The handle is kept in the entry, as it shows whether a door routine is running; it must read
  // empty when the door has closed.
  entry.DoorAnimationRoutine = assistant->StartCoroutine(assistant->DoorAnimation(&entry, true));
  Seconds(1);
  EXPECT_EQ(entry.doorOperationState, DoorOperationState::Opened);
  EXPECT_NEAR((door->transform().localPosition() - (closed + Vector3{0, 0, -1})).magnitude(), 0, 1e-5f);
  // The group's door waits for everyone to be on board.
  Seconds(1);
  EXPECT_EQ(entry.doorOperationState, DoorOperationState::Opened);
  // The seat still marked as entering was all that held the door. Once it is occupied, the same
  // routine goes on to close it.
  Entry().seatList.back().seatState = VehicleSeatState::Occupied;
  Seconds(1);
  EXPECT_EQ(entry.doorOperationState, DoorOperationState::Closed);
  // Compared exactly, not within a tolerance: the door must return to its stored position, or
  // small errors would add up with each use.
  EXPECT_EQ(door->transform().localPosition(), closed);
  EXPECT_FALSE(entry.DoorAnimationRoutine);
}

TEST_F(DoorTest, ASingleSeatDoorOpensAndClosesInOneGo) {
  xqVehicleEntry& entry = Entry();
  Quaternion closed = door->transform().localRotation();
  Press(KeyCode::E);
  // The two waits add up to 1.05 s. With one seat there is nobody else to wait for, so the door
  // closes straight after opening without any further call.
  Seconds(0.5);
  EXPECT_EQ(entry.doorOperationState, DoorOperationState::Opened);
  Seconds(0.55);
  EXPECT_EQ(entry.doorOperationState, DoorOperationState::Closed);
  EXPECT_FALSE(entry.DoorAnimationRoutine);
  EXPECT_EQ(door->transform().localRotation(), closed);
}

TEST_F(DoorTest, DoorCurvesWithoutKeysTakeNoTimeAndLeaveNoRoutineBehind) {
  xqVehicleEntry& entry = Entry();
  entry.doorOpenCurve = AnimationCurve();
  entry.doorCloseCurve = AnimationCurve();
  Vector3 closed = door->transform().localPosition();
  Press(KeyCode::E);
  // No time is advanced after the key press, so opening and closing are both over already. The
  // handle must read empty even when the routine ends this early, because a leftover one would
  // look like a door still in motion.
  EXPECT_EQ(entry.doorOperationState, DoorOperationState::Closed);
  EXPECT_FALSE(entry.DoorAnimationRoutine);
  EXPECT_EQ(door->transform().localPosition(), closed);
  // The next rider's door runs again.
  Seconds(1.2);
  // Leaving runs the door a second time with the same empty curves. The rider is still in the Exit
  // state when the handle is checked, so the door has finished before the rider has.
  rider->ExitEntry(true);
  EXPECT_TRUE(rider->VehicleRiderState() == VehicleRidingState::Exit);
  EXPECT_FALSE(entry.DoorAnimationRoutine);
}

}  // namespace
}  // namespace riding_test
