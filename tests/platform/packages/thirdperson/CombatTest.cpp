// The package's weapons around a character: melee weapons in hand, the input locks of each
// layer, drawing and hiding, throwing equipment and the shooter manager's hand states.
#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/packages/thirdperson/Combat.h"
#include "platform/packages/thirdperson/ThirdPersonInput.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "tests/support/EngineFixture.h"

namespace {
// Stacks the shooter and melee input layers on the basic one, so a single component reads the
// inputs of all three. It adds no code of its own.
class ArmedInput : public ShooterMeleeInput<MeleeCombatInput<ThirdPersonInput>> {};

class CombatTest : public EngineTest {
 protected:
  // The sword and the rifle are assigned to their managers but start inactive, which is how a
  // weapon counts as put away. Tests bring one into the hand by activating its object.
  void SetUp() override {
    Boot([this] {
      character = GameObject::Create("Character");
      character->AddComponent<BasicThirdPersonController>();
      input = character->AddComponent<ArmedInput>();
      melee = character->AddComponent<MeleeManager>();
      input->meleeManager = melee;
      fist = Child("fist")->AddComponent<HitBox>();
      melee->hitBox = fist;
      sword = Child("sword", false)->AddComponent<MeleeWeapon>();
      // The blade hangs on the character, not on the sword, so it stays active when the sword is
      // put away. The mid-swing case below depends on that.
      sword->hitBox = Child("blade")->AddComponent<HitBox>();
      melee->rightWeapon = sword;
      shooter = character->AddComponent<ShooterManager>();
      input->shooterManager = shooter;
      rifle = Child("rifle", false)->AddComponent<ShooterWeapon>();
      shooter->rWeapon = rifle;
    });
    Frames(1);
  }
  GameObject* Child(const std::string& name, bool active = true) {
    GameObject* go = GameObject::Create(name, &character->transform());
    go->SetActive(active);
    return go;
  }
  static MobileInputs& Mobile() { return MobileInputs::Current(); }
  // A tap needs a frame after it, because the input components read it in their update.
  void Tap(const std::string& name) {
    Mobile().Tap(name);
    Frames(1);
  }

  GameObject* character = nullptr;
  ArmedInput* input = nullptr;
  MeleeManager* melee = nullptr;
  HitBox* fist = nullptr;
  MeleeWeapon* sword = nullptr;
  ShooterManager* shooter = nullptr;
  ShooterWeapon* rifle = nullptr;
};

TEST_F(CombatTest, AMeleeWeaponInHandStrikesWithItsOwnBoxInPlaceOfTheFist) {
  // The sword is already assigned as the right weapon, but it is inactive, so the manager reports
  // none and the fist strikes.
  EXPECT_EQ(melee->WeaponInHand(), nullptr);
  melee->Attack();
  EXPECT_TRUE(fist->isOpen());
  // Half a second outlasts an attack, so the box must have closed by itself.
  Seconds(0.5);
  EXPECT_FALSE(fist->isOpen());
  sword->gameObject().SetActive(true);
  EXPECT_EQ(melee->WeaponInHand(), sword);
  melee->Attack();
  EXPECT_TRUE(sword->hitBox->isOpen());
  EXPECT_FALSE(fist->isOpen());
  // Put away mid-swing: the blade still closes when the attack ends.
  sword->gameObject().SetActive(false);
  Seconds(0.5);
  EXPECT_FALSE(sword->hitBox->isOpen());
}

TEST_F(CombatTest, EachLayersLockHoldsOffItsOwnInputAndAllLocksThemAll) {
  Tap("WeakAttack");
  EXPECT_TRUE(melee->isAttacking());
  Seconds(0.5);
  input->SetLockMeleeInput(true);
  Tap("WeakAttack");
  EXPECT_FALSE(melee->isAttacking());
  input->SetLockMeleeInput(false);

  // Activating the rifle puts it in hand; without that the shot below would have no weapon to
  // fire.
  rifle->gameObject().SetActive(true);
  Tap("Shot");
  EXPECT_EQ(rifle->ammo, rifle->clipSize - 1);
  input->SetLockShooterInput(true);
  // Aim is held down, not tapped, so isAiming staying false is due to the lock. It is released
  // before the lock is lifted, so that it does not carry over into the next step.
  Mobile().SetButton("Aim", true);
  Tap("Shot");
  // Still one round short of full: the first shot went through and the locked one did not.
  EXPECT_EQ(rifle->ammo, rifle->clipSize - 1);
  EXPECT_FALSE(shooter->isAiming);
  Mobile().SetButton("Aim", false);
  input->SetLockShooterInput(false);

  input->SetLockAllInput(true);
  // The lock of everything works by setting the three separate flags, and lifting it clears all
  // three, whatever a single layer had set before.
  EXPECT_TRUE(input->lockInput && input->lockMeleeInput && input->lockShooterInput);
  input->SetLockAllInput(false);
  EXPECT_FALSE(input->lockInput || input->lockMeleeInput || input->lockShooterInput);
}

TEST_F(CombatTest, AimingShootingReloadingAndDrawingAreStatesOfTheManager) {
  auto* drawHide = character->AddComponent<DrawHideShooterWeapons>();
  // The component is added after the boot, so it gets a frame to start before the first tap.
  Frames(1);
  Tap("Aim");  // draws the rifle
  ASSERT_TRUE(shooter->WeaponInHand());
  EXPECT_TRUE(shooter->isEquipping());
  // The small margin takes the clock just past the equip timer, so the check does not fall on its
  // exact end.
  Seconds(shooter->equipTime + 0.05);
  EXPECT_FALSE(shooter->isEquipping());
  // The buttons are held because the two states follow them: they are true while the buttons are
  // down and false the frame after release.
  Mobile().SetButton("Aim", true);
  Mobile().SetButton("Shot", true);
  Frames(1);
  EXPECT_TRUE(shooter->isAiming);
  EXPECT_TRUE(shooter->isShooting);
  Mobile().SetButton("Aim", false);
  Mobile().SetButton("Shot", false);
  Frames(1);
  EXPECT_FALSE(shooter->isAiming || shooter->isShooting);
  Tap("Reload");
  EXPECT_TRUE(shooter->isReloading());
  // The clip is full as soon as the reload begins, while isReloading stays true until reloadTime
  // has passed.
  EXPECT_EQ(rifle->ammo, rifle->clipSize);
  Seconds(shooter->reloadTime + 0.05);
  EXPECT_FALSE(shooter->isReloading());
  // Put away, nothing aims any more.
  Mobile().SetButton("Aim", true);
  Frames(1);
  // Aim is still held here, so only the missing weapon can end the aiming, and it takes a frame
  // for the state to follow.
  drawHide->ForceHideWeapons();
  Frames(1);
  EXPECT_FALSE(shooter->isAiming);
  Mobile().SetButton("Aim", false);
}

TEST_F(CombatTest, TheDrawHideInputTogglesUnlessLockedAndAForcedHideIgnoresTheLock) {
  // The two components listen to the same DrawHide input, so one tap moves the rifle and the sword
  // together, yet each keeps a lock of its own.
  auto* guns = character->AddComponent<DrawHideShooterWeapons>();
  auto* blades = character->AddComponent<DrawHideMeleeWeapons>();
  Frames(1);
  Tap("DrawHide");
  EXPECT_TRUE(rifle->gameObject().activeSelf());
  EXPECT_TRUE(sword->gameObject().activeSelf());
  Tap("DrawHide");
  EXPECT_FALSE(rifle->gameObject().activeSelf());
  EXPECT_FALSE(sword->gameObject().activeSelf());
  guns->SetLockDrawHideInput(true);
  blades->SetLockDrawHideInput(true);
  Tap("DrawHide");
  Tap("Aim");  // the gun's draw on aim is held off too
  EXPECT_FALSE(rifle->gameObject().activeSelf());
  EXPECT_FALSE(sword->gameObject().activeSelf());
  // The weapons are activated by hand because the locked components would not draw them. The locks
  // stay on, so the forced hide is tested against them.
  rifle->gameObject().SetActive(true);
  sword->gameObject().SetActive(true);
  guns->ForceHideWeapons();
  blades->ForceHideWeapons();
  EXPECT_FALSE(rifle->gameObject().activeSelf());
  EXPECT_FALSE(sword->gameObject().activeSelf());
  // The character's own lock of everything holds the toggle off.
  guns->SetLockDrawHideInput(false);
  // The guns' own lock has just been lifted, so the character's lock is the one thing left to stop
  // the toggle.
  input->SetLockAllInput(true);
  Tap("DrawHide");
  EXPECT_FALSE(rifle->gameObject().activeSelf());
}

TEST_F(CombatTest, ThrowingEquipmentThrowsWhileAnyAreLeftAndNotWhenPutAway) {
  GameObject* belt = Child("belt");
  auto* grenades = belt->AddComponent<ThrowManager>();
  grenades->currentThrowObjects = 2;
  // Builds the clone for a throw. The body is required, since the test reads its velocity to see
  // where the throw went.
  grenades->objectToThrow = Prefab{"grenade", [](GameObject& go) {
                                     go.AddComponent<SphereCollider>()->SetRadius(0.1f);
                                     go.AddComponent<Rigidbody>();
                                   }};
  std::vector<GameObject*> thrown;
  // The listener keeps what was thrown, so the size of the list counts the throws that really
  // happened.
  grenades->onThrow.AddListener([&thrown](GameObject* go) { thrown.push_back(go); });
  Frames(1);
  Tap("Throw");
  ASSERT_EQ(thrown.size(), 1u);
  ASSERT_NE(thrown[0], nullptr);
  EXPECT_EQ(thrown[0]->name(), "grenade(Clone)");
  // A positive dot product means the throw leaves on the forward side of the belt, whatever its
  // upward angle.
  EXPECT_GT(Vector3::Dot(thrown[0]->GetComponent<Rigidbody>()->velocity(), belt->transform().forward()), 0);
  belt->SetActive(false);
  Tap("Throw");
  input->SetLockAllInput(true);
  // The belt is active again while the lock holds, so this tap tests the lock alone, as the one
  // before tested the inactive belt alone.
  belt->SetActive(true);
  Tap("Throw");
  EXPECT_EQ(thrown.size(), 1u);
  input->SetLockAllInput(false);
  Tap("Throw");
  // One throw was left after the first, so the second of these taps finds none. The count ends at
  // 2 and not 3.
  Tap("Throw");
  EXPECT_EQ(thrown.size(), 2u);
  EXPECT_EQ(grenades->currentThrowObjects, 0);
  // A direct call is refused as well when none are left, so the limit does not depend on the
  // input.
  EXPECT_FALSE(grenades->Throw());
}

TEST_F(CombatTest, ACustomHandStateWinsUntilResetAndOnlyKnownStatesAreTaken) {
  shooter->SetHandAdjustmentState("Aiming");
  EXPECT_EQ(shooter->CurrentHandAdjustmentState(), "Aiming");
  // An unknown name is refused and the state in force stays. Once the name is in
  // handAdjustmentStates, the same call succeeds.
  EXPECT_FALSE(shooter->SetCustomHandAdjustmentState("CarRiding"));
  EXPECT_EQ(shooter->CurrentHandAdjustmentState(), "Aiming");
  shooter->handAdjustmentStates.push_back("CarRiding");
  EXPECT_TRUE(shooter->SetCustomHandAdjustmentState("CarRiding"));
  EXPECT_EQ(shooter->CurrentHandAdjustmentState(), "CarRiding");
  // The ordinary state still changes beneath the custom one. It is hidden for now and shows as
  // soon as the custom state is reset.
  shooter->SetHandAdjustmentState("Crouching");
  EXPECT_EQ(shooter->CurrentHandAdjustmentState(), "CarRiding");
  shooter->ResetCustomHandAdjustmentState();
  EXPECT_EQ(shooter->CurrentHandAdjustmentState(), "Crouching");
  EXPECT_TRUE(Logged("Unknown hand adjustment state \"CarRiding\"; kept Aiming."));
}

// Either is enough: the weapon's own flag, even in the right slot, or sitting in the left slot.
// The rifle stays inactive throughout, so the answer does not need it drawn.
TEST_F(CombatTest, TheLeftWeaponIsTheOneInTheLeftHand) {
  EXPECT_FALSE(shooter->IsLeftWeapon());
  rifle->isLeftWeapon = true;
  EXPECT_TRUE(shooter->IsLeftWeapon());
  rifle->isLeftWeapon = false;
  shooter->rWeapon = nullptr;
  shooter->lWeapon = rifle;
  EXPECT_TRUE(shooter->IsLeftWeapon());
}
}  // namespace
