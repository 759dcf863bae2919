// The rider leaving: the exit decision, the animated exit, the ejection as a ragdoll, the
// interruption, and the hand-over to walking.
#include "platform/packages/thirdperson/Health.h"
#include "tests/support/RidingFixture.h"

namespace riding_test {
namespace {

// Each test begins with the character already seated, and a failed assertion in the set-up keeps
// the test body from running. Leaving is started by the Q key or by calling ExitVehicle, ExitEntry
// or Interrupt directly, and the tests then read the rider, its seat record, the character's body
// and the log. An animated exit passes through the Exit state and needs time to finish, while an
// ejection ends the ride within the call. An exit that is refused leaves the rider in the Riding
// state.
class RiderExitTest : public RidingFixture<xqVehicleAssistant> {
 protected:
  void SetUp() override {
    RidingFixture::SetUp();
    Frames(1);
    Board();
    ASSERT_EQ(rider->VehicleRiderState(), VehicleRidingState::Riding);
  }
};

// What pressing Q does, by the vehicle's speed and what stands at the exit point.
struct ExitCase {
  const char* name;
  float speed;  // m/s
  // Changes the scene before the exit is tried. The lambdas capture nothing, so they convert to
  // this plain function pointer and reach the scene through the fixture argument.
  void (*arrange)(RiderExitTest&);
  VehicleRidingState state;  // right after the press
  const char* log;           // a line it must write, or ""
};

class ExitDecisionTest : public RiderExitTest, public ::testing::WithParamInterface<ExitCase> {};

TEST_P(ExitDecisionTest, EjectsLeavesOrStaysSeated) {
  GetParam().arrange(*this);
  // No frame runs between setting the speed and the exit, so nothing that updates per frame can
  // change it first.
  assistant->speed = GetParam().speed;
  rider->ExitVehicle();
  EXPECT_EQ(rider->VehicleRiderState(), GetParam().state);
  if (*GetParam().log) {
    EXPECT_TRUE(Logged(GetParam().log)) << GetParam().log;
  }
  // In this table only the ejection reaches None at once; a normal exit is still in Exit and a
  // refused one in Riding.
  bool ejected = GetParam().state == VehicleRidingState::None;
  EXPECT_EQ(rider->IsRagdolled(), ejected);
  EXPECT_EQ(rider->HasInterrupted(), ejected);
}

// The three refusals are tried at standstill, where an exit would otherwise succeed. A missing
// exit point gives the same message as missing ground.
INSTANTIATE_TEST_SUITE_P(
    Cases, ExitDecisionTest,
    ::testing::Values(
        ExitCase{"Standstill", 0, [](RiderExitTest&) {}, VehicleRidingState::Exit, "Car Exit 2"},
        ExitCase{"FiveMetresPerSecondEjects", 5, [](RiderExitTest&) {}, VehicleRidingState::None, "Car Exit 3"},
        ExitCase{"WallAroundTheExitPoint", 0,
                 [](RiderExitTest&) {
                   GameObject* wall = GameObject::Create("Wall");
                   // The wall spans x from -2.75 to -1.25 and so encloses the exit point at x =
                   // -2.
                   wall->transform().SetPosition({-2, 1, 0});
                   Solid(wall, {1.5f, 2, 1.5f});
                 },
                 VehicleRidingState::Riding, "[QXT-VehicleRider]There is an obstacle on the Exit point"},
        ExitCase{"HoleUnderTheExitPoint", 0,
                 [](RiderExitTest& f) { f.exitPoint->transform().SetLocalPosition({-60, 0, 0}); },
                 VehicleRidingState::Riding, "[QXT-VehicleRider]There is no ground detected"},
        ExitCase{"NoExitPoint", 0, [](RiderExitTest& f) { f.Entry().exitCheckPoint = nullptr; },
                 VehicleRidingState::Riding, "[QXT-VehicleRider]There is no ground detected"}),
    [](const auto& c) { return std::string(c.param.name); });

TEST_F(RiderExitTest, AnAnimatedExitEndsOnTheGroundAtTheExitPointAndRestoresTheCharacter) {
  int finished = 0;
  // Counting the calls catches a finish that is reported twice as well as one that never comes.
  rider->OnFinishAction.AddListener([&] { ++finished; });
  Press(KeyCode::Q);
  EXPECT_TRUE(Logged("Car Exit 4"));
  EXPECT_TRUE(Logged("Car Exit 5"));
  EXPECT_EQ(character->transform().parent(), nullptr);
  EXPECT_EQ(animator->currentState(), "Low_Exit_L");
  // The seat is not free yet while the exit plays; state and rider are cleared only at its end.
  EXPECT_EQ(SeatRecord().seatState, VehicleSeatState::Exit);
  Seconds(1.2);
  EXPECT_TRUE(Logged("Car Exit 1"));
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(rider->VehicleRiderState(), VehicleRidingState::None);
  EXPECT_EQ(rider->VehicleRidingModeState(), VehicleRidingMode::None);
  EXPECT_EQ(SeatRecord().seatState, VehicleSeatState::None);
  EXPECT_FALSE(SeatRecord().rider);
  EXPECT_FALSE(rider->isOnAction);
  EXPECT_EQ(rider->vehicleEntry(), nullptr);
  EXPECT_NEAR((character->transform().position() - Vector3{-2, 0, 0}).magnitude(), 0, 0.05f);
  // Back on its feet as before boarding.
  EXPECT_FALSE(characterBody->isKinematic());
  EXPECT_TRUE(characterBody->useGravity());
  EXPECT_TRUE(capsule->enabled());
  // The centre is at half the height, which puts the capsule's foot at the character's origin.
  EXPECT_FLOAT_EQ(capsule->height(), 1.8f);
  EXPECT_EQ(capsule->center(), (Vector3{0, 0.9f, 0}));
  EXPECT_FALSE(input->lockBasicInput);
  EXPECT_FALSE(input->lockMoveInput);
  EXPECT_FALSE(motor->lockMovement);
  EXPECT_FALSE(motor->disableCheckGround);
  EXPECT_EQ(camera->currentStateName, "Default");
  EXPECT_FALSE(camera->lockCamera);
}

TEST_F(RiderExitTest, AnEjectionIsHorizontalWhateverTheVehiclesHeading) {
  // The vehicle is tilted as well as turned, so the direction from seat to exit point is no longer
  // level.
  vehicle->transform().SetRotation(Quaternion::Euler(-20, 35, 10));
  Frames(1);
  assistant->speed = 8;
  rider->ExitVehicle();
  Vector3 v = characterBody->velocity();
  EXPECT_NEAR(v.y, 0, 1e-4f);
  // Levelling the direction must not weaken the push: the speed is still the full
  // exitRagdollForce.
  EXPECT_NEAR(v.magnitude(), rider->exitRagdollForce, 1e-3f);
  Vector3 out = exitPoint->transform().position() - seatNode->transform().position();
  out.y = 0;
  // A dot product above 0.9 allows about 25 degrees between the push and the levelled direction to
  // the exit point.
  EXPECT_GT(Vector3::Dot(v.normalized(), out.normalized()), 0.9f);
  HealthController* health = character->GetComponent<HealthController>();
  EXPECT_FLOAT_EQ(health->currentHealth, 70);
}

TEST_F(RiderExitTest, TheWorldIsHandedBackAfterAnExitAndAnEjectionButNotAfterABareInterruption) {
  Hub();
  rider->Interrupt();
  // This has to be checked before the full exit below, which writes the same line.
  EXPECT_FALSE(Logged("Exit Active 2"));
  EXPECT_TRUE(rider->HasInterrupted());
  // The interrupted character stands again.
  EXPECT_FALSE(characterBody->isKinematic());
  EXPECT_TRUE(capsule->enabled());
  EXPECT_EQ(character->transform().parent(), nullptr);

  // The interruption left the character where it was, so it is put back beside the vehicle to
  // board again.
  character->transform().SetPositionAndRotation({-2, 0, 0}, Quaternion::Euler(0, 90, 0));
  Frames(1);
  Board();
  ASSERT_EQ(rider->VehicleRiderState(), VehicleRidingState::Riding);
  // Boarding again clears the mark of the earlier interruption.
  EXPECT_FALSE(rider->HasInterrupted());
  // The flag is static and set by hand, so finding it false afterwards shows that the exit cleared
  // it.
  GamePlayManager::isCarOn = true;
  Press(KeyCode::Q);
  Seconds(1.2);
  EXPECT_TRUE(Logged("Player Active"));
  EXPECT_TRUE(Logged("Exit Active 2"));
  EXPECT_FALSE(GamePlayManager::isCarOn);
}

TEST_F(RiderExitTest, AnEjectionHandsTheWorldBack) {
  Hub();
  GamePlayManager::isCarOn = true;
  assistant->speed = 6;
  rider->ExitVehicle();
  EXPECT_TRUE(Logged("Exit Active 2"));
  EXPECT_TRUE(Logged("Car Exit 3"));
  EXPECT_FALSE(GamePlayManager::isCarOn);
}

TEST_F(RiderExitTest, AMultiSeatExitRunsTheSeatSplineBackwards) {
  rider->ExitEntry(false);  // out at once, to set the seat up for a group
  // The second seat is what makes this a multi-seat entry.
  Entry().seatList.push_back(VehicleEntrySeat("Back"));
  // The clip is played at 1 / duration, so 2 gives the speed of 0.5 expected below.
  SeatRecord().duration = 2;
  // The points are in the vehicle's space and run from the ground to the seat, the way of
  // boarding.
  SeatRecord().spline.controlPoints = {{-2, 0, 0}, {-1, 0.3f, 0}, {-0.4f, 0.5f, 0}};
  SeatRecord().spline.GenerateSplinePoints();
  character->transform().SetPositionAndRotation({-2, 0, 0}, Quaternion::Euler(0, 90, 0));
  Frames(1);
  Board();
  Seconds(1.2);
  ASSERT_EQ(rider->VehicleRiderState(), VehicleRidingState::Riding);
  Press(KeyCode::Q);
  EXPECT_FLOAT_EQ(rider->AnimationSpeed(), 0.5f);
  Seconds(0.5);
  // The normalized time can pass 1 once a clip has ended, so it is clamped before it is used on
  // the spline.
  float t = std::clamp(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f, 1.0f);
  // The exit reads the spline from its end: at t = 0 the character is at the seat, and at t = 0.25
  // it is at point 0.75.
  Vector3 expected = vehicle->transform().TransformPoint(SeatRecord().spline.GetPoint(1 - t));
  EXPECT_NEAR((character->transform().position() - expected).magnitude(), 0, 0.05f);
}

// No frame runs after the call, so the ride must end inside it. The character is put at the
// vehicle's own position, not at the exit point.
TEST_F(RiderExitTest, AnInstantExitPutsTheRiderAtTheVehicleAndEndsTheRide) {
  rider->ExitEntry(false);
  EXPECT_TRUE(Logged("Car Exit 4"));
  EXPECT_TRUE(Logged("Car Exit 1"));
  EXPECT_EQ(rider->VehicleRiderState(), VehicleRidingState::None);
  EXPECT_NEAR((character->transform().position() - vehicle->transform().position()).magnitude(), 0, 1e-4f);
  EXPECT_EQ(SeatRecord().seatState, VehicleSeatState::None);
}

}  // namespace
}  // namespace riding_test
