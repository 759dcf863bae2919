// The shooter rider in a car: what boarding locks and hides and what leaving or an
// interruption gives back, the gun hand's IK while steering, the hands' riding adjustment
// states, the hands while shooting with guns locked, and the head's yaw.
#include "game/player/riding/xqCarAssistantPhysics.h"
#include "game/player/riding/xqVehicleRiderShooter.h"
#include "game/player/riding/xqWeaponLayers.h"
#include "platform/packages/carphysics/CarBuilder.h"
#include "platform/packages/carphysics/CarController.h"
#include "platform/packages/thirdperson/Combat.h"
#include "platform/packages/thirdperson/ThirdPersonCamera.h"
#include "tests/support/RidingFixture.h"

namespace riding_test {
namespace {

// Steps a car and an armed character through boarding, riding and leaving with key presses and
// simulated time, then reads the flags, active states and IK weights the rider leaves behind. The
// two build hooks supply the car and the gun parts, and SetUp finishes the car once the base has
// run. Tests start with the rifle out and the throw equipment shown. Boarding puts the rifle away,
// so a test that needs a gun in the seat draws it after Board, by the Aim input or by activating
// the object. The parameterised suites add tables whose rows hold both the settings and the
// expected outcome.
class ShooterRiderTest
    : public RidingFixture<xqCarAssistantPhysics, xqVehicleRiderShooter, xqShooterMeleeInput> {
 protected:
  void BuildVehicle(GameObject& root) override { BuildCar(root); }
  void ArmCharacter(GameObject& character) override {
    shooter = character.AddComponent<ShooterManager>();
    // These are the names the rider asks for by default in ikAdjustRiding and
    // ikAdjustRidingAiming. The manager refuses a name that is not in this list and logs it, so
    // without them the hands would stay at Default.
    for (const char* riding : {"CarRiding", "CarRidingAiming"}) shooter->handAdjustmentStates.push_back(riding);
    rifle = Node("rifle", &character, {0.3f, 1.3f, 0.4f});
    weapon = rifle->AddComponent<xqShooterWeapon>();
    shooter->rWeapon = weapon;
    input->shooterManager = shooter;
    drawHide = character.AddComponent<xqDrawHideShooterWeapons>();
    // The throw manager sits on a child of its own, so the equipment can be hidden and shown
    // without touching the character.
    equipment = Node("throwEquipment", &character, {0.25f, 1.4f, 0.3f});
    throwing = equipment->AddComponent<ThrowManager>();
    head = character.AddComponent<HeadTrack>();
    animator->AddFloat("RotationMagnitude");
    // Layer 0 is also the index the hands test passes to OnAnimatorIK.
    animator->SetIKPass(0, true);
  }
  void SetUp() override {
    // The base goes first, since the lines below dereference vehicle and assistant, which this
    // class never sets itself.
    RidingFixture::SetUp();
    car = vehicle->GetComponent<CarController>();
    assistant->groundCaster = xqQXTBoxCast({0, 0.3f, 0}, {0.7f, 0.05f, 1.6f}, 2);
    Frames(1);
  }
  void Leave() {
    // The state turns to Exit on the press and is None 1.2 s later, so a test that calls Leave
    // continues with the rider out of the car.
    Press(KeyCode::Q);
    Seconds(1.2);
  }
  // The grips the hands can take while seated.
  void Grips() {
    // The two grips differ by 0.4 in x, so a position check can tell a left grip from a right one.
    // No foot grips are set.
    SeatRecord().ikLeftHand = Node("lh", vehicle, {-0.6f, 1, 0.5f});
    SeatRecord().ikRightHand = Node("rh", vehicle, {-0.2f, 1, 0.5f});
  }
  // One lock left on makes this false, so a partial release after a ride does not pass.
  bool ShooterInputFree() const { return !input->lockInput && !input->lockShooterInput && !input->lockMeleeInput; }

  CarController* car = nullptr;
  ShooterManager* shooter = nullptr;
  GameObject* rifle = nullptr;
  xqShooterWeapon* weapon = nullptr;
  xqDrawHideShooterWeapons* drawHide = nullptr;
  GameObject* equipment = nullptr;
  ThrowManager* throwing = nullptr;
  HeadTrack* head = nullptr;
};

TEST_F(ShooterRiderTest, ItsStartRunsTheMeleeRidersAndFindsTheGunParts) {
  EXPECT_TRUE(rider->IsAvailable());
  // Both pointers hold the one input component: it serves the inherited melee part and the shooter
  // part alike.
  EXPECT_EQ(rider->meleeCombatInput.get(), input);
  EXPECT_EQ(rider->shooterMeleeInput.get(), input);
  EXPECT_EQ(rider->shooterManager.get(), shooter);
  EXPECT_EQ(rider->drawHideShooterWeapons.get(), drawHide);
  EXPECT_EQ(rider->throwManager.get(), throwing);
  EXPECT_FALSE(rider->lockShooterWeaponsOnBoard);
  EXPECT_EQ(rider->ikAdjustRiding, "CarRiding");
  EXPECT_EQ(rider->ikAdjustRidingAiming, "CarRidingAiming");
  EXPECT_EQ(rider->rotationMagnitudeHash, Animator::StringToHash("RotationMagnitude"));
  EXPECT_TRUE(rider->HasWeapon());
  // The manager still refers to the weapon here. HasWeapon follows the weapon object's active
  // state and not just the reference.
  rifle->SetActive(false);
  EXPECT_FALSE(rider->HasWeapon());
}

TEST_F(ShooterRiderTest, ThrowEquipmentPutAwayAtStartIsFoundToo) {
  GameObject* other = GameObject::Create("Other");
  other->AddComponent<xqShooterMeleeInput>();
  auto* lone = other->AddComponent<xqVehicleRiderShooter>();
  GameObject* belt = Node("belt", other, {});
  // Hidden before the first frame runs, so the lookup at start has to include inactive children.
  belt->SetActive(false);
  auto* grenades = belt->AddComponent<ThrowManager>();
  Frames(2);
  EXPECT_EQ(lone->throwManager.get(), grenades);
  // Without the character's input nothing is looked up.
  GameObject* bare = GameObject::Create("Bare");
  auto* unarmed = bare->AddComponent<xqVehicleRiderShooter>();
  // This throw manager is active and in reach, so the null pointer below comes from the missing
  // input and not from an empty search.
  Node("belt", bare, {})->AddComponent<ThrowManager>();
  Frames(2);
  EXPECT_FALSE(unarmed->IsAvailable());
  EXPECT_FALSE(unarmed->throwManager);
}

// A ride from boarding to leaving, by the lock on board and the throw equipment before it.
struct RideCase {
  const char* name;
  // equipmentShown is the state before boarding, and the one that leaving has to bring back.
  bool lockOnBoard, equipmentShown;
};

class ShooterRideTest : public ShooterRiderTest, public ::testing::WithParamInterface<RideCase> {};

TEST_P(ShooterRideTest, BoardingLocksAndHidesAndLeavingGivesItAllBack) {
  const RideCase& c = GetParam();
  rider->lockShooterWeaponsOnBoard = c.lockOnBoard;
  equipment->SetActive(c.equipmentShown);
  // The two flags get different values on purpose: code that switched both on, or both off, after
  // the ride would fail one of the checks at the end.
  shooter->useLeftIK = true;
  shooter->useRightIK = false;
  // With the equipment out, Unlocked gives true && !false, so it stays shown, while Locked gives
  // true && !true, so it is hidden. The two rows without equipment give false whatever the lock.
  bool shownWhileRiding = c.equipmentShown && !c.lockOnBoard;

  Press(KeyCode::E);
  ASSERT_EQ(rider->VehicleRiderState(), VehicleRidingState::Enter);
  EXPECT_EQ(equipment->activeSelf(), shownWhileRiding);
  EXPECT_FALSE(rifle->activeSelf());  // put away as the rider boards
  Seconds(1.2);
  ASSERT_EQ(rider->VehicleRiderState(), VehicleRidingState::Riding);
  EXPECT_EQ(equipment->activeSelf(), shownWhileRiding);
  EXPECT_EQ(input->lockShooterInput, c.lockOnBoard);
  EXPECT_EQ(drawHide->lockDrawHideInput, c.lockOnBoard);
  // The melee lock does not depend on lockOnBoard: it holds in all four rows, unlike the two
  // shooter locks above.
  EXPECT_TRUE(input->lockMeleeInput);
  // Aiming draws the gun again only while guns are not locked on board.
  MobileInputs::Current().Tap("Aim");
  Frames(2);
  EXPECT_EQ(rifle->activeSelf(), !c.lockOnBoard);

  Press(KeyCode::Q);
  ASSERT_EQ(rider->VehicleRiderState(), VehicleRidingState::Exit);
  // Leaving has begun, but nothing is given back yet. The equipment keeps its riding state until
  // the rider reaches None.
  EXPECT_EQ(equipment->activeSelf(), shownWhileRiding);
  Seconds(1.2);
  ASSERT_EQ(rider->VehicleRiderState(), VehicleRidingState::None);
  // In the Locked row this goes from hidden to shown; in the rows without equipment it stays
  // hidden, as it was before boarding.
  EXPECT_EQ(equipment->activeSelf(), c.equipmentShown);
  EXPECT_TRUE(ShooterInputFree());
  EXPECT_FALSE(drawHide->lockDrawHideInput);
  EXPECT_TRUE(shooter->useLeftIK);
  EXPECT_FALSE(shooter->useRightIK);
  EXPECT_EQ(shooter->customHandAdjustmentState, "");
}

// An interruption in the middle of the same ride.
TEST_P(ShooterRideTest, AnInterruptionShowsTheThrowEquipmentAndFreesEveryInput) {
  const RideCase& c = GetParam();
  rider->lockShooterWeaponsOnBoard = c.lockOnBoard;
  equipment->SetActive(c.equipmentShown);
  shooter->useRightIK = false;
  Board();
  ASSERT_EQ(rider->VehicleRiderState(), VehicleRidingState::Riding);
  // No frame runs between this call and the checks, so Interrupt has to do the whole release
  // itself.
  rider->Interrupt();
  EXPECT_EQ(rider->VehicleRiderState(), VehicleRidingState::None);
  // Differs from leaving: the equipment is shown even in the rows that hid it before boarding.
  EXPECT_TRUE(equipment->activeSelf());
  EXPECT_TRUE(ShooterInputFree());
  EXPECT_FALSE(drawHide->lockDrawHideInput);
  EXPECT_TRUE(shooter->useLeftIK);
  // The flag was set to false before boarding, so false here means the earlier value came back and
  // not that both flags were switched on.
  EXPECT_FALSE(shooter->useRightIK);
  EXPECT_EQ(shooter->customHandAdjustmentState, "");
  // The locks of a destroyed car's driver are "all input" too.
  input->SetLockAllInput(true);
  EXPECT_TRUE(input->lockInput && input->lockShooterInput && input->lockMeleeInput);
}

INSTANTIATE_TEST_SUITE_P(Cases, ShooterRideTest,
                         ::testing::Values(RideCase{"Unlocked", false, true}, RideCase{"UnlockedNoEquipment", false, false},
                                           RideCase{"Locked", true, true}, RideCase{"LockedNoEquipment", true, false}),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(ShooterRiderTest, SteeringWithAGunDrawnLetsGoOfTheGunsHandIKUntilTheWheelIsStraight) {
  shooter->useLeftIK = true;
  shooter->useRightIK = false;
  Board();
  InputState& keys = engine->Subsystem<InputState>();
  // Without a gun, steering changes nothing.
  keys.SetKey(KeyCode::D, true);
  Seconds(0.2);
  // Guards the next check: if the wheel had not turned, the IK flag would be unchanged for the
  // wrong reason.
  ASSERT_FALSE(QXTMath::IsCircaZero(car->steerInput));
  EXPECT_TRUE(shooter->useLeftIK);
  keys.SetKey(KeyCode::D, false);
  // Gives the wheel time to return to the middle, so the steering with a gun starts from straight.
  Seconds(0.2);
  // The gun drawn while seated; its draw keeps the hands busy for a moment.
  MobileInputs::Current().Tap("Aim");
  Frames(2);
  ASSERT_TRUE(rider->HasWeapon());
  keys.SetKey(KeyCode::D, true);
  Seconds(0.5);
  // The left flag was on before the ride and drops while the car is steered with the gun out. The
  // right one was off and stays off.
  EXPECT_FALSE(shooter->useLeftIK);
  EXPECT_FALSE(shooter->useRightIK);
  keys.SetKey(KeyCode::D, false);
  Seconds(0.2);
  EXPECT_TRUE(QXTMath::IsCircaZero(car->steerInput));
  // Each flag returns to the value it had before steering, so the right one must not come on with
  // the left.
  EXPECT_TRUE(shooter->useLeftIK);
  EXPECT_FALSE(shooter->useRightIK);
}

TEST_F(ShooterRiderTest, TheHandsTakeTheRidingAdjustmentStatesWhileAGunIsDrawn) {
  rifle->SetActive(false);
  Board();
  EXPECT_EQ(shooter->CurrentHandAdjustmentState(), "Default");
  // Activating the object draws the gun without the Aim input, so the plain riding state can be
  // seen before the aiming one.
  rifle->SetActive(true);
  Frames(1);
  EXPECT_EQ(shooter->CurrentHandAdjustmentState(), "CarRiding");
  // SetButton holds Aim down until it is set to false, where Tap would let go by itself and end
  // the aiming state.
  MobileInputs::Current().SetButton("Aim", true);
  Frames(2);
  EXPECT_EQ(shooter->CurrentHandAdjustmentState(), "CarRidingAiming");
  MobileInputs::Current().SetButton("Aim", false);
  Frames(2);
  EXPECT_EQ(shooter->CurrentHandAdjustmentState(), "CarRiding");
  // A name the weapon data lacks is refused and told once; an empty one sets nothing.
  shooter->ResetCustomHandAdjustmentState();
  rider->ikAdjustRiding = "CarRidingLow";
  Frames(3);
  EXPECT_EQ(shooter->CurrentHandAdjustmentState(), "Default");
  // Three frames ran with the bad name, so a count of 1 shows that the message is not repeated
  // every frame.
  EXPECT_EQ(engine->log().Count("Unknown hand adjustment state \"CarRidingLow\"; kept Default."), 1);
  rider->ikAdjustRiding = "";
  Frames(1);
  EXPECT_EQ(shooter->CurrentHandAdjustmentState(), "Default");
  rider->ikAdjustRiding = "CarRiding";
  // The valid name gets a frame to take hold, so Default after the rifle is hidden comes from a
  // change and not from the empty name before it.
  Frames(1);
  rifle->SetActive(false);
  Frames(1);
  EXPECT_EQ(shooter->CurrentHandAdjustmentState(), "Default");
  // Drawn again so that Leave has a riding state to clear.
  rifle->SetActive(true);
  Frames(1);
  Leave();
  EXPECT_EQ(shooter->CurrentHandAdjustmentState(), "Default");
}

// The hands in the IK pass with a gun drawn; -1 is "left as it was".
struct HandsCase {
  const char* name;
  bool lockOnBoard, aiming, leftHanded, drivable;
  VehicleSeatState seat;
  bool reloading;
  // 1 means the hand is held on the seat's grip, 0 that it is let go.
  float leftHand, rightHand;
};

class ShooterHandsTest : public ShooterRiderTest, public ::testing::WithParamInterface<HandsCase> {};

TEST_P(ShooterHandsTest, HoldTheWheelOrTheGunAsTheyShould) {
  const HandsCase& c = GetParam();
  rider->lockShooterWeaponsOnBoard = c.lockOnBoard;
  Board();
  Grips();
  // Has to come after Board, which puts the rifle away.
  rifle->SetActive(true);
  weapon->isLeftWeapon = c.leftHanded;
  Entry().canDrive = c.drivable;
  // The seat and the entry are overwritten after boarding because boarding changes the seat state
  // itself.
  SeatRecord().seatState = c.seat;
  // Set straight on the manager. No frame runs from here to OnAnimatorIK, so no update gets the
  // chance to work the flag out again from the input.
  shooter->isAiming = c.aiming;
  if (c.reloading) shooter->ReloadWeapon();
  // 0.5 is neither of the weights the rider sets, so a hand it leaves alone can be told from one
  // it places or lets go.
  for (AvatarIKGoal goal : {AvatarIKGoal::LeftHand, AvatarIKGoal::RightHand, AvatarIKGoal::LeftFoot})
    animator->SetIKPositionWeight(goal, 0.5f);
  rider->OnAnimatorIK(0);
  // Turns a table value into a weight: -1 becomes the 0.5 set above, while 0 and 1 stand for
  // themselves.
  auto expected = [](float w) { return w < 0 ? 0.5f : w; };
  EXPECT_EQ(animator->GetIKPositionWeight(AvatarIKGoal::LeftHand), expected(c.leftHand));
  EXPECT_EQ(animator->GetIKPositionWeight(AvatarIKGoal::RightHand), expected(c.rightHand));
  if (c.leftHand == 1) {
    EXPECT_EQ(animator->GetIKPosition(AvatarIKGoal::LeftHand), SeatRecord().ikLeftHand->transform().position());
  }
  if (c.rightHand == 1) {
    EXPECT_EQ(animator->GetIKPosition(AvatarIKGoal::RightHand), SeatRecord().ikRightHand->transform().position());
  }
  // The feet are placed whatever the hands do (no foot grips here: let go).
  EXPECT_EQ(animator->GetIKPositionWeight(AvatarIKGoal::LeftFoot), 0);
}

constexpr auto kOccupied = VehicleSeatState::Occupied;
// With guns locked and aiming, the gun's hand gets 0 and the other gets 1, so a left-handed gun
// swaps 1, 0 into 0, 1. A passenger has no wheel to hold, and a seat being left counts the same
// way, so both hands get 0. The reloading row differs from LockedRightHandGun by the reload alone,
// and that is enough to leave both hands untouched.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShooterHandsTest,
    ::testing::Values(
        // Guns free on board: the plain grips, the gun hand left alone.
        HandsCase{"UnlockedAiming", false, true, false, true, kOccupied, false, 1, -1},
        // Guns locked, aiming: the hand without the gun takes the wheel.
        HandsCase{"LockedRightHandGun", true, true, false, true, kOccupied, false, 1, 0},
        HandsCase{"LockedLeftHandGun", true, true, true, true, kOccupied, false, 0, 1},
        HandsCase{"LockedPassenger", true, true, false, false, kOccupied, false, 0, 0},
        HandsCase{"LockedPassengerLeftHandGun", true, true, true, false, kOccupied, false, 0, 0},
        HandsCase{"LockedSeatBeingLeft", true, true, false, true, VehicleSeatState::Exit, false, 0, 0},
        HandsCase{"LockedNotAiming", true, false, false, true, kOccupied, false, 1, -1},
        HandsCase{"Reloading", true, true, false, true, kOccupied, true, -1, -1}),
    [](const auto& c) { return std::string(c.param.name); });

TEST_F(ShooterRiderTest, TheHeadPointIsTheSeatedCapsulesHeightAboveTheRider) {
  // Each axis has its own value, so a mixed-up axis would show.
  character->transform().SetPosition({1, 2, 3});
  // This local hides the fixture's HeadTrack pointer of the same name for the rest of the test.
  Vector3 head = rider->HeadPoint();
  EXPECT_NEAR(head.x, 1, 1e-5f);
  EXPECT_NEAR(head.y, 2 + rider->ridingCapsuleColliderHeight, 1e-5f);
  EXPECT_NEAR(head.z, 3, 1e-5f);
}

// The head's yaw against the rider's, by the rider's heading and where the head looks.
struct HeadCase {
  const char* name;
  // Both yaws are in degrees in the world, not relative to each other.
  float riderYaw, lookYaw;
  float rotationMagnitude;
};

class HeadTrackAngleTest : public ShooterRiderTest, public ::testing::WithParamInterface<HeadCase> {};

TEST_P(HeadTrackAngleTest, IsTheYawDifferenceWithinTheTrackersLimits) {
  head->maxAngleY = 60;
  character->transform().SetRotation(Quaternion::Euler(0, GetParam().riderYaw, 0));
  Vector3 eyes = character->transform().position() + Vector3{0, 1.6f, 0};
  // The target lies ten units away at eye height, so it differs from the rider's forward in yaw
  // and not in pitch.
  head->SetLookTarget(eyes + Quaternion::Euler(0, GetParam().lookYaw, 0) * Vector3::forward() * 10);
  // The tracker gets a frame to take in the new target before the angle is read.
  Frames(1);
  rider->UpdateHeadTrackAngle();
  EXPECT_NEAR(rider->RotationMagnitude(), GetParam().rotationMagnitude, 0.05f);
}

// With the rider at 90, a look at 120 gives 30 and a look at 60 gives -30. A look at 170 gives 80,
// which is cut to the limit of 60.
INSTANTIATE_TEST_SUITE_P(Cases, HeadTrackAngleTest,
                         ::testing::Values(HeadCase{"Right", 90, 120, 30}, HeadCase{"Left", 90, 60, -30},
                                           HeadCase{"BeyondTheLimit", 90, 170, 60},
                                           // 330 - 0 taken as it comes: the right limit.
                                           HeadCase{"LeftAcrossNorth", 0, -30, 60}),
                         [](const auto& c) { return std::string(c.param.name); });

}  // namespace
}  // namespace riding_test
