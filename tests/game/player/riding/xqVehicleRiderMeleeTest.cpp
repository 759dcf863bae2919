// The melee rider: a sword put away on boarding, and the draw/hide and attack inputs held off
// from boarding to the end of the ride, however it ends.
#include "game/player/riding/xqVehicleRiderMelee.h"
#include "platform/packages/thirdperson/Combat.h"
#include "tests/support/RidingFixture.h"

namespace riding_test {
namespace {

class MeleeRiderTest : public RidingFixture<xqVehicleAssistant, xqVehicleRiderMelee, xqMeleeCombatInput> {
 protected:
  void ArmCharacter(GameObject& character) override {
    melee = character.AddComponent<MeleeManager>();
    drawHide = character.AddComponent<DrawHideMeleeWeapons>();
    sword = Node("sword", &character, {0.3f, 1.2f, 0.3f});
    melee->rightWeapon = sword->AddComponent<MeleeWeapon>();
    input->meleeManager = melee;
  }
  void Leave() {
    Press(KeyCode::Q);
    Seconds(1.2);
  }
  // Locked: the attack input and the draw/hide toggle.
  bool Locked() const { return input->lockMeleeInput && drawHide->lockDrawHideInput; }
  bool Unlocked() const { return !input->lockMeleeInput && !drawHide->lockDrawHideInput; }

  MeleeManager* melee = nullptr;
  DrawHideMeleeWeapons* drawHide = nullptr;
  GameObject* sword = nullptr;
};

TEST_F(MeleeRiderTest, TakesTheCharactersMeleePartsAtStart) {
  EXPECT_EQ(rider->meleeCombatInput.get(), input);
  EXPECT_EQ(rider->meleeManager.get(), melee);
  EXPECT_EQ(rider->drawHideWeapons.get(), drawHide);
  EXPECT_TRUE(rider->hideWeaponsWhenEnter);
  EXPECT_TRUE(rider->HasWeapon());
  sword->SetActive(false);
  EXPECT_FALSE(rider->HasWeapon());
}

// What boarding does to the sword, by whether it is in hand and the rider hides weapons.
struct SwordCase {
  const char* name;
  bool inHand, hideWhenEnter;
  bool inHandWhileRiding;
};

class MeleeBoardingTest : public MeleeRiderTest, public ::testing::WithParamInterface<SwordCase> {};

TEST_P(MeleeBoardingTest, PutsTheSwordAwayOnlyWhenAskedAndLocksEitherWay) {
  sword->SetActive(GetParam().inHand);
  rider->hideWeaponsWhenEnter = GetParam().hideWhenEnter;
  Board();
  ASSERT_EQ(rider->VehicleRiderState(), VehicleRidingState::Riding);
  EXPECT_EQ(sword->activeSelf(), GetParam().inHandWhileRiding);
  EXPECT_TRUE(Locked());
  // The locked toggle neither draws nor hides while seated.
  MobileInputs::Current().Tap("DrawHide");
  Frames(2);
  EXPECT_EQ(sword->activeSelf(), GetParam().inHandWhileRiding);
  EXPECT_TRUE(Locked());
  Leave();
  ASSERT_EQ(rider->VehicleRiderState(), VehicleRidingState::None);
  EXPECT_TRUE(Unlocked());
  MobileInputs::Current().Tap("DrawHide");
  Frames(2);
  EXPECT_EQ(sword->activeSelf(), !GetParam().inHandWhileRiding);
}

INSTANTIATE_TEST_SUITE_P(Cases, MeleeBoardingTest,
                         ::testing::Values(SwordCase{"InHandHidden", true, true, false},
                                           SwordCase{"InHandKeptWhenNotHiding", true, false, true},
                                           SwordCase{"NoWeaponNoForceHide", false, true, false}),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(MeleeRiderTest, TheAttackInputStaysLockedThroughTheExitAnimation) {
  Board();
  // Something unlocking it mid-ride: leaving locks it again while the exit plays.
  input->SetLockMeleeInput(false);
  Press(KeyCode::Q);
  ASSERT_EQ(rider->VehicleRiderState(), VehicleRidingState::Exit);
  EXPECT_TRUE(input->lockMeleeInput);
  Seconds(1.2);
  EXPECT_TRUE(Unlocked());
}

TEST_F(MeleeRiderTest, AnInterruptionUnlocksAtOnce) {
  Board();
  rider->Interrupt();
  EXPECT_EQ(rider->VehicleRiderState(), VehicleRidingState::None);
  EXPECT_TRUE(Unlocked());
  EXPECT_TRUE(rider->HasInterrupted());
}

TEST_F(MeleeRiderTest, ALockedAttackInputStrikesNothing) {
  GameObject* box = Node("hitBox", character, {0, 1, 0.6f});
  melee->hitBox = box->AddComponent<HitBox>();
  sword->SetActive(false);
  Board();
  MobileInputs::Current().Tap("WeakAttack");
  Frames(2);
  EXPECT_FALSE(melee->isAttacking());
  Leave();
  MobileInputs::Current().Tap("WeakAttack");
  Frames(2);
  EXPECT_TRUE(melee->isAttacking());
}

}  // namespace
}  // namespace riding_test
