// The rider boarding a vehicle: the seat it finds, the boarding animation driver, the grips
// while seated and the riding states.
#include "tests/support/RidingFixture.h"

namespace riding_test {
namespace {

// Follows a rider from the choice of a seat, through the boarding animation, into the riding
// states, mostly by pressing E and letting simulated time pass. FindEntry settles on a vehicle, an
// entry and a seat index together, and boarding then moves the character to the seat node and the
// state from Enter to Riding. Tests of what happens in the seat call Board first and then change
// the seat or entry record directly, since boarding writes to the seat itself. The seat finding
// and grip suites take their settings and expected results from tables.
class RiderTest : public RidingFixture<xqVehicleAssistant> {};

TEST_F(RiderTest, StartsAvailableWithTheCharactersInputAndItsDefaults) {
  EXPECT_TRUE(rider->IsAvailable());
  EXPECT_TRUE(rider->isPlayer);
  // -1 stands for no seat chosen, and a failed search that clears the choice goes back to it.
  EXPECT_EQ(rider->seatIndex, -1);
  EXPECT_EQ(rider->forceExitDamage.damageValue, 30);
  EXPECT_EQ(rider->exitObstacleLayerMask, 135169);
  EXPECT_EQ(rider->exitGroundLayerMask, 17);
  EXPECT_EQ(rider->enterInput.keyboard, "E");
  EXPECT_EQ(rider->exitInput.mobile, "Q");
  // The motor answers for the rider here, so character code can ask without holding the rider
  // itself.
  EXPECT_TRUE(motor->IsVehicleRiderAvailable());
  EXPECT_FALSE(motor->IsVehicleRiderOnAction());
}

TEST_F(RiderTest, WithoutTheCharactersInputARiderStaysUnavailable) {
  GameObject* bare = GameObject::Create("Bare");
  auto* lone = bare->AddComponent<xqVehicleRider>();
  Frames(2);
  EXPECT_FALSE(lone->IsAvailable());
  // A direct call skips the key press, so the refusal has to come from the rider being
  // unavailable.
  lone->EnterVehicle();
  EXPECT_FALSE(lone->isOnAction);
}

// How the rider's seat choice comes out.
struct FindCase {
  const char* name;
  // A plain function pointer, so the lambdas in the table cannot capture anything and reach the
  // scene through the fixture they are given.
  void (*arrange)(RiderTest&);
  bool found;
  // The state expected after the search, not the one it starts from.
  VehicleSeatState seatState;
};

class FindEntryTest : public RiderTest, public ::testing::WithParamInterface<FindCase> {};

TEST_P(FindEntryTest, ChoosesAFreeSeatOrClearsTheChoice) {
  GetParam().arrange(*this);
  bool found = rider->FindEntry();
  // Expected in every row: the search logs this whether or not it finds a seat.
  EXPECT_TRUE(Logged("Car Finding"));
  EXPECT_EQ(found, GetParam().found);
  // Tells the two ways of success apart: a seat found through the door is claimed as Enter, while
  // one already chosen by a trigger is left at None.
  EXPECT_EQ(SeatRecord().seatState, GetParam().seatState);
  if (found) {
    EXPECT_EQ(rider->vehicleAssistant.get(), assistant);
    EXPECT_EQ(rider->vehicleEntry(), &Entry());
    // Two rows come here, both with the seat taken. The one that starts from a trigger choice has
    // all three values set beforehand, so there the clearing is a real change.
    EXPECT_EQ(rider->seatIndex, 0);
  } else if (GetParam().seatState == VehicleSeatState::Occupied) {
    // The door's only seat is taken: nothing of the choice is left.
    EXPECT_FALSE(rider->vehicleAssistant);
    EXPECT_EQ(rider->vehicleEntry(), nullptr);
    EXPECT_EQ(rider->seatIndex, -1);
  }
}

// Sets the vehicle, the entry and the seat index, the three parts of a choice, as if a trigger had
// already picked the seat.
void TriggerChoice(RiderTest& f) {
  f.rider->vehicleAssistant = f.assistant;
  f.rider->SetVehicleEntry(f.assistant, &f.Entry());
  f.rider->seatIndex = 0;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FindEntryTest,
    ::testing::Values(
        FindCase{"DoorWithAFreeSeat", [](RiderTest&) {}, true, VehicleSeatState::Enter},
        FindCase{"DoorWithoutAFreeSeat",
                 [](RiderTest& f) { f.SeatRecord().seatState = VehicleSeatState::Occupied; }, false,
                 VehicleSeatState::Occupied},
        FindCase{"TriggerChoiceOfAFreeSeat",
                 [](RiderTest& f) {
                   TriggerChoice(f);
                   // With the door probe off, the choice already made is the only thing left that
                   // can succeed.
                   f.rider->doorCheckCaster.useCast = false;
                 },
                 true, VehicleSeatState::None},
        // A seat someone sits in is never taken over: the door probe decides instead.
        FindCase{"TriggerChoiceOfAnOccupiedSeat",
                 [](RiderTest& f) {
                   TriggerChoice(f);
                   f.SeatRecord().seatState = VehicleSeatState::Occupied;
                 },
                 false, VehicleSeatState::Occupied},
        FindCase{"EntryWithoutDoor", [](RiderTest& f) { f.Entry().doorModel = nullptr; }, false,
                 VehicleSeatState::None},
        FindCase{"UnavailableVehicle", [](RiderTest& f) { f.assistant->SetIsAvailable(false); }, false,
                 VehicleSeatState::None},
        FindCase{"FacingAway",
                 [](RiderTest& f) { f.character->transform().SetRotation(Quaternion::Euler(0, 270, 0)); }, false,
                 VehicleSeatState::None}),
    [](const auto& c) { return std::string(c.param.name); });

TEST_F(RiderTest, BoardingSeatsTheRiderOnTheSeatNodeAndEntersTheActionStateOnce) {
  int started = 0;
  // Added before the key press, so an event raised too early would be counted as well.
  rider->OnStartAction.AddListener([&] { ++started; });
  Press(KeyCode::E);
  EXPECT_EQ(rider->VehicleRiderState(), VehicleRidingState::Enter);
  EXPECT_TRUE(rider->isOnAction);
  EXPECT_TRUE(motor->IsVehicleRiderOnAction());
  EXPECT_EQ(animator->currentState(), "Low_Enter_L");
  // As a child of the seat node the character moves along with the vehicle.
  EXPECT_EQ(character->transform().parent(), &seatNode->transform());
  // A kinematic body with its capsule off is not pushed around by contacts while the animation
  // carries it to the seat.
  EXPECT_TRUE(characterBody->isKinematic());
  EXPECT_FALSE(capsule->enabled());
  EXPECT_TRUE(input->lockBasicInput);
  EXPECT_TRUE(input->lockMoveInput);
  EXPECT_EQ(camera->currentStateName, "CarRider_Boarding");
  EXPECT_EQ(SeatRecord().seatState, VehicleSeatState::Enter);
  Seconds(0.5);
  EXPECT_TRUE(SeatRecord().isPlayingAnimation);
  // The event marks the end of boarding and not the key press, so it is still silent half-way.
  EXPECT_EQ(started, 0);
  Seconds(0.7);
  EXPECT_EQ(started, 1);
  EXPECT_EQ(rider->VehicleRiderState(), VehicleRidingState::Riding);
  EXPECT_EQ(rider->VehicleRidingModeState(), VehicleRidingMode::Driving);
  // The animator gets the state as an integer and the mode as a float. Both happen to be 2 here.
  EXPECT_EQ(animator->GetInteger("VehicleRiderState"), 2);
  EXPECT_EQ(animator->GetFloat("VehicleRidingMode"), 2);
  EXPECT_NEAR((character->transform().position() - seatNode->transform().position()).magnitude(), 0, 1e-4f);
  // The capsule comes back on once seated, at the riding height instead of the standing one.
  EXPECT_TRUE(capsule->enabled());
  EXPECT_FLOAT_EQ(capsule->height(), 0.9f);
  // A further second in the seat shows that the event is not raised again while riding goes on.
  Seconds(1);
  EXPECT_EQ(started, 1);
}

TEST_F(RiderTest, PressingEWhileRidingDoesNothing) {
  Board();
  ASSERT_EQ(rider->VehicleRiderState(), VehicleRidingState::Riding);
  Press(KeyCode::E);
  // A press that was taken would show as Enter here, as it does right after the press in the
  // boarding test.
  EXPECT_EQ(rider->VehicleRiderState(), VehicleRidingState::Riding);
  EXPECT_EQ(animator->currentState(), "Riding");
}

TEST_F(RiderTest, AnApproachAnimationIsCutAtNineTenthsOntoItsTarget) {
  GameObject* target = Node("approachTarget", vehicle, {-1.3f, 0, 0}, 90);
  Entry().enterMatchTarget = xqMatchTarget("Approach");
  // With a target set, the approach plays before the seat's own enter animation.
  Entry().enterMatchTarget.matchTarget = target;
  Press(KeyCode::E);
  EXPECT_EQ(animator->currentState(), "Approach");
  Seconds(0.5);
  EXPECT_EQ(animator->currentState(), "Approach");
  // Makes 0.92 s in all: late enough for the cut to have happened, early enough to catch the fade
  // into the seat animation still running.
  Seconds(0.42);
  // Snapped onto the target, facing its forward, and fading into the seat animation.
  EXPECT_NEAR((character->transform().position() - target->transform().position()).magnitude(), 0, 1e-4f);
  EXPECT_TRUE(animator->IsInTransition(0));
  EXPECT_TRUE(animator->GetNextAnimatorStateInfo(0).IsName("Low_Enter_L"));
  Seconds(0.3);
  EXPECT_EQ(animator->currentState(), "Low_Enter_L");
  EXPECT_FALSE(animator->IsInTransition(0));
}

TEST_F(RiderTest, MatchingWaitsOutTransitionsAndTheWindowsEnd) {
  Board();
  Animator& a = *animator;
  xqVehicleRider& r = *rider;
  // The fade lasts half a second, so the animator is still in transition one frame later.
  a.CrossFadeInFixedTime("Idle", 0.5f);
  Frames(1);
  ASSERT_TRUE(a.IsInTransition(0));
  // 0.1 lies inside the window from 0 to 0.9, so the transition is the one reason left to refuse.
  r.MatchTarget(a, {5, 0, 5}, Quaternion::identity(), AvatarTarget::Root, 0.1f, {}, 0, 0.9f);
  EXPECT_FALSE(a.isMatchingTarget());
  Seconds(1);
  // The fade is over by now, but 0.95 is past the window's end at 0.9.
  r.MatchTarget(a, {5, 0, 5}, Quaternion::identity(), AvatarTarget::Root, 0.95f, {}, 0, 0.9f);
  EXPECT_FALSE(a.isMatchingTarget());
  // The same call at 0.5, inside the window and with no transition running, starts the match.
  r.MatchTarget(a, {5, 0, 5}, Quaternion::identity(), AvatarTarget::Root, 0.5f, {}, 0, 0.9f);
  EXPECT_TRUE(a.isMatchingTarget());
}

TEST_F(RiderTest, AMultiSeatEntryFollowsTheSeatSplineAtOneOverItsDuration) {
  // A second seat is enough to make this a multi-seat entry. The rider still boards the first one.
  VehicleEntrySeat back("Back");
  Entry().seatList.push_back(back);
  SeatRecord().duration = 2;
  SeatRecord().spline.controlPoints = {{-2, 0, 0}, {-1, 0.3f, 0}, {-0.4f, 0.5f, 0}};
  // Has to follow the control points, since it builds the curve that GetPoint reads from them.
  SeatRecord().spline.GenerateSplinePoints();
  Press(KeyCode::E);
  // One over the duration: 1 / 2 s gives 0.5.
  EXPECT_FLOAT_EQ(rider->AnimationSpeed(), 0.5f);
  Seconds(1);  // half-way through a 2 s seating
  // normalizedTime can run past 1 once a clip has ended, and the curve is sampled from 0 to 1.
  float t = std::clamp(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f, 1.0f);
  // The spline is laid out in the vehicle's own space, so its point is moved to world space before
  // comparing.
  Vector3 expected = vehicle->transform().TransformPoint(SeatRecord().spline.GetPoint(t));
  EXPECT_NEAR((character->transform().position() - expected).magnitude(), 0, 0.05f);
  Seconds(1.2);
  EXPECT_EQ(rider->VehicleRiderState(), VehicleRidingState::Riding);
  // The slower speed belongs to the seating alone; left in place it would slow the riding
  // animations too.
  EXPECT_FLOAT_EQ(rider->AnimationSpeed(), 1);
}

TEST_F(RiderTest, AMissingEnterStateLeavesTheRiderBoarding) {
  SeatRecord().enterAnimation = EnterAnimation::Bus_Enter;
  Press(KeyCode::E);
  // Longer than the 1.2 s a normal boarding needs, so Enter here means stuck and not merely
  // unfinished.
  Seconds(2);
  EXPECT_EQ(rider->VehicleRiderState(), VehicleRidingState::Enter);
  EXPECT_TRUE(Logged("Bus_Enter"));
}

// What the grips get from the seat while riding; -1 is "left as it was".
struct IKCase {
  const char* name;
  bool drivable;
  VehicleSeatState seat;
  VehicleRidingState state;
  // One value stands for both feet, and the test reads it from the left one.
  float leftHand, rightHand, feet;
};

class RiderIKTest : public RiderTest, public ::testing::WithParamInterface<IKCase> {};

TEST_P(RiderIKTest, HandsAndFeetFollowTheSeatsGrips) {
  Board();
  VehicleEntrySeat& seat = SeatRecord();
  seat.ikLeftHand = Node("lh", vehicle, {-0.6f, 1, 0.5f});
  seat.ikRightHand = Node("rh", vehicle, {-0.2f, 1, 0.5f});
  seat.ikLeftFoot = Node("lf", vehicle, {-0.5f, 0.3f, 0.9f});
  seat.ikRightFoot = Node("rf", vehicle, {-0.3f, 0.3f, 0.9f});
  Entry().canDrive = GetParam().drivable;
  seat.seatState = GetParam().seat;
  // Forced after Board and with no frame before OnAnimatorIK, so nothing moves the state on before
  // the grips are worked out.
  rider->SetVehicleRiderState(GetParam().state);
  // Starts from 0.5 so that an untouched weight differs from both placed (1) and let go (0).
  for (AvatarIKGoal goal : {AvatarIKGoal::LeftHand, AvatarIKGoal::RightHand, AvatarIKGoal::LeftFoot})
    animator->SetIKPositionWeight(goal, 0.5f);
  rider->OnAnimatorIK(0);
  auto expected = [](float w) { return w < 0 ? 0.5f : w; };
  EXPECT_EQ(animator->GetIKPositionWeight(AvatarIKGoal::LeftHand), expected(GetParam().leftHand));
  EXPECT_EQ(animator->GetIKPositionWeight(AvatarIKGoal::RightHand), expected(GetParam().rightHand));
  EXPECT_EQ(animator->GetIKPositionWeight(AvatarIKGoal::LeftFoot), expected(GetParam().feet));
  if (GetParam().rightHand == 1) {
    EXPECT_EQ(animator->GetIKPosition(AvatarIKGoal::RightHand), seat.ikRightHand->transform().position());
  }
}

// During a gear change the right hand leaves its grip while the left keeps hold. A passenger's
// left hand is not touched at all. In the last row the seat's Exit state wins over the rider's
// Riding state and lets go of everything.
INSTANTIATE_TEST_SUITE_P(
    Cases, RiderIKTest,
    ::testing::Values(IKCase{"Driving", true, VehicleSeatState::Occupied, VehicleRidingState::Riding, 1, 1, 1},
                      IKCase{"Passenger", false, VehicleSeatState::Occupied, VehicleRidingState::Riding, -1, 1, 1},
                      IKCase{"GearUp", true, VehicleSeatState::Occupied, VehicleRidingState::GearUp, 1, 0, 1},
                      IKCase{"GearDown", true, VehicleSeatState::Occupied, VehicleRidingState::GearDown, 1, 0, 1},
                      IKCase{"Leaving", true, VehicleSeatState::Exit, VehicleRidingState::Riding, 0, 0, 0}),
    [](const auto& c) { return std::string(c.param.name); });

TEST_F(RiderTest, DirectionAndGearStatesChangeOnlyFromRidingOnADrivableSeat) {
  Board();
  rider->ChangeRidingDirection(false);
  EXPECT_EQ(rider->VehicleRiderState(), VehicleRidingState::RidingReverse);
  rider->ChangeGear(true);  // not from reverse
  EXPECT_EQ(rider->VehicleRiderState(), VehicleRidingState::RidingReverse);
  rider->ChangeRidingDirection(true);
  EXPECT_EQ(rider->VehicleRiderState(), VehicleRidingState::Riding);
  rider->ChangeGear(true);
  EXPECT_EQ(rider->VehicleRiderState(), VehicleRidingState::GearUp);
  // Needed before the next change: a gear change starts from Riding, and GearUp would block it.
  rider->ResetGearState();
  rider->ChangeGear(false);
  EXPECT_EQ(rider->VehicleRiderState(), VehicleRidingState::GearDown);
  rider->ResetGearState();
  rider->RidingCollision();
  EXPECT_EQ(rider->VehicleRiderState(), VehicleRidingState::Collision);
  // Clears the collision state as well as the gear states, which the last check relies on.
  rider->ResetGearState();
  // From here neither call may do anything, so the state has to stay at the Riding the reset left.
  Entry().canDrive = false;
  rider->ChangeRidingDirection(false);
  rider->ChangeGear(true);
  EXPECT_EQ(rider->VehicleRiderState(), VehicleRidingState::Riding);
}

}  // namespace
}  // namespace riding_test
