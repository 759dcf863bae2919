// The riding module's layers over the character's weapons, inventory, trigger actions and
// AI: instant draw, the holder, one item per slot, the trigger-action check, the AI's arms.
#include <gtest/gtest.h>

#include "game/player/riding/xqAILayers.h"
#include "game/player/riding/xqAnimatorHelpers.h"
#include "game/player/riding/xqWeaponLayers.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "tests/support/EngineFixture.h"

namespace {
using namespace com::kestrun::games;

// Puts a character with a hidden rifle on a flat floor and works the weapon, holder, inventory,
// trigger-action and AI components by simulated input or direct calls. The scene is built inside
// Boot, and a short run lets it settle before each test starts. Drawing and ladder climbing go
// from a tapped input through one or more frames to a visible result, such as an active rifle or a
// new height. The AI tests build separate characters of their own, and the inventory and holder
// tests add their parts to the shared one.
class WeaponLayersTest : public EngineTest {
 protected:
  void SetUp() override {
    Boot([this] {
      GameObject* floor = GameObject::Create("Floor");
      floor->AddComponent<BoxCollider>()->SetSize({100, 1, 100});
      // The box is 1 thick and centred at -0.5, so its top lies at height 0.
      floor->transform().SetPosition({0, -0.5f, 0});
      character = GameObject::Create("Character");
      character->SetLayer(8);
      auto* body = character->AddComponent<Rigidbody>();
      body->SetMass(70);
      // Keeps the upright capsule from tipping over when it lands or touches something.
      body->SetConstraints(RigidbodyConstraints::FreezeRotation);
      auto* capsule = character->AddComponent<CapsuleCollider>();
      // Half of the 1.8 height, which puts the capsule's lower end at the character's origin and
      // so its feet on the floor.
      capsule->SetCenter({0, 0.9f, 0});
      capsule->SetHeight(1.8f);
      capsule->SetRadius(0.3f);
      character->AddComponent<Animator>()->AddState("Idle");
      controller = character->AddComponent<xqThirdPersonController>();
      input = character->AddComponent<xqShooterMeleeInput>();
      shooter = character->AddComponent<ShooterManager>();
      // The draw rules reach the gun through this link; with it null, an Aim tap draws nothing.
      input->shooterManager = shooter;
      rifle = GameObject::Create("rifle", &character->transform());
      // Hidden from the start, so an active rifle later means that something drew it.
      rifle->SetActive(false);
      shooter->rWeapon = rifle->AddComponent<xqShooterWeapon>();
      draw = character->AddComponent<xqDrawHideShooterWeapons>();
    });
    Seconds(0.3);
  }

 public:
  // Public because the table's lambdas are not members of the fixture and still change its parts,
  // such as the shooter's weapon.
  GameObject* character = nullptr;
  xqThirdPersonController* controller = nullptr;
  xqShooterMeleeInput* input = nullptr;
  ShooterManager* shooter = nullptr;
  GameObject* rifle = nullptr;
  xqDrawHideShooterWeapons* draw = nullptr;
};

struct DrawCase {
  const char* name;
  const char* tapped;  // the mobile input pressed for a frame
  // Runs after the scene has settled and before the tap, so each row changes a working setup in
  // one place.
  void (*arrange)(WeaponLayersTest&, xqDrawHideShooterWeapons&, xqShooterMeleeInput&, ThirdPersonControl&);
  bool drawn;
};

class DrawConditionsTest : public WeaponLayersTest, public ::testing::WithParamInterface<DrawCase> {};

TEST_P(DrawConditionsTest, DrawsTheGunAtOnceOnlyWhenEveryRuleHolds) {
  GetParam().arrange(*this, *draw, *input, *controller);
  MobileInputs::Current().Tap(GetParam().tapped);
  // Two frames are all the draw gets, so one that waited for an animation would fail.
  Frames(2);
  EXPECT_EQ(rifle->activeSelf(), GetParam().drawn);
}

using W = WeaponLayersTest;
using D = xqDrawHideShooterWeapons;
using I = xqShooterMeleeInput;
using C = ThirdPersonControl;
// A shot has two ways to draw. With drawOnShot off, hip fire still does it, and with hipfireShot
// off, drawOnShot still does; it takes both draw flags off to stop it. The last rows each break
// one condition while Aim is tapped.
INSTANTIATE_TEST_SUITE_P(
    Rules, DrawConditionsTest,
    ::testing::Values(
        DrawCase{"Aim", "Aim", [](W&, D&, I&, C&) {}, true},
        DrawCase{"AimWithoutDrawOnAim", "Aim", [](W&, D& d, I&, C&) { d.drawOnAim = false; }, false},
        DrawCase{"HipFire", "Shot", [](W&, D& d, I&, C&) { d.drawOnShot = false; }, true},
        DrawCase{"ShotWithoutHipFire", "Shot", [](W& w, D&, I&, C&) { w.shooter->hipfireShot = false; }, true},
        DrawCase{"ShotWithNeitherFlag", "Shot", [](W&, D& d, I&, C&) { d.drawOnHipFire = d.drawOnShot = false; }, false},
        DrawCase{"NothingPressed", "Jump", [](W&, D&, I&, C&) {}, false},
        DrawCase{"InputLocked", "Aim", [](W&, D&, I& i, C&) { i.SetLockAllInput(true); }, false},
        DrawCase{"CustomAction", "Aim", [](W&, D&, I&, C& c) { c.customAction = true; }, false},
        DrawCase{"NoWeapon", "Aim", [](W& w, D&, I&, C&) { w.shooter->rWeapon = nullptr; }, false},
        DrawCase{"NoShooterManager", "Aim", [](W&, D&, I& i, C&) { i.shooterManager = nullptr; }, false}),
    [](const auto& c) { return std::string(c.param.name); });

TEST_F(WeaponLayersTest, TheHolderSwitchesAtOnceOrAfterItsDelay) {
  GameObject* holster = GameObject::Create("holster", &character->transform());
  auto* holder = character->AddComponent<xqSimpleHolder>();
  // holderObject is the one shown while equipped and weaponObject the one shown while not, so the
  // rifle and the holster trade places.
  holder->holderObject = rifle;
  holder->weaponObject = holster;
  int shown = 0;
  // Added before any frame runs, so the equip at start is counted too.
  holder->onEnableHolder.AddListener([&shown] { ++shown; });
  Seconds(0.2);
  EXPECT_FALSE(holder->equipped);  // the equip at start waits its delay
  Seconds(0.5);
  EXPECT_TRUE(holder->equipped);
  EXPECT_TRUE(rifle->activeSelf());
  EXPECT_FALSE(holster->activeSelf());
  // Checked with no frame in between: the immediate calls skip the delay that the equip at start
  // waits for.
  holder->UnequipWeaponImmediatly();
  EXPECT_FALSE(holder->equipped);
  EXPECT_FALSE(rifle->activeSelf());
  EXPECT_TRUE(holster->activeSelf());
  holder->EquipWeaponImmediatly();
  EXPECT_TRUE(holder->equipped);
  EXPECT_TRUE(rifle->activeSelf());
  // One for the delayed equip at start and one for the immediate equip. Unequipping does not raise
  // it.
  EXPECT_EQ(shown, 2);
}

TEST_F(WeaponLayersTest, AnItemTakesOneSlotOfItsArea) {
  GameObject* bag = GameObject::Create("bag", &character->transform());
  auto* inventory = bag->AddComponent<Inventory>();
  GameObject* areaObject = GameObject::Create("area", &bag->transform());
  auto* area = areaObject->AddComponent<EquipArea>();
  area->equipSlots.resize(3);
  areaObject->AddComponent<xqEquipAreaControl>()->area = area;
  // The control gets a frame to start listening to the area; items added before that could go
  // unnoticed.
  Frames(1);
  area->AddItemToEquipSlot(0, Item{7, "Rifle"});
  area->AddItemToEquipSlot(1, Item{3, "Bat"});
  // The rifle's id 7 is already in slot 0, so the new slot keeps it and slot 0 is emptied. The bat
  // with id 3 is left where it is.
  area->AddItemToEquipSlot(2, Item{7, "Rifle"});
  EXPECT_FALSE(area->equipSlots[0].item);
  ASSERT_TRUE(area->equipSlots[1].item);
  EXPECT_EQ(area->equipSlots[1].item->id, 3);
  ASSERT_TRUE(area->equipSlots[2].item);
  EXPECT_EQ(area->equipSlots[2].item->id, 7);
  inventory->SetOpen(true);  // heard, and nothing changes
  EXPECT_TRUE(area->equipSlots[2].item);
  // Valid slots are 0 to 2. An index past the end is logged and refused, not written.
  area->AddItemToEquipSlot(5, Item{1, "Off the end"});
  EXPECT_TRUE(Logged("Equip slot 5 is not in the area's 3 slots."));
}

class TriggerActionTest : public WeaponLayersTest {
 protected:
  xqTriggerLadderAction* Ladder(Vector3 at, Vector3 top) {
    GameObject* volume = GameObject::Create("Ladder");
    volume->transform().SetPosition(at);
    auto* box = volume->AddComponent<BoxCollider>();
    // A trigger reports overlap without blocking, so the character can stand inside the volume.
    box->SetIsTrigger(true);
    box->SetSize({2, 2, 2});
    auto* ladder = volume->AddComponent<xqTriggerLadderAction>();
    ladder->animationDuration = 1;
    GameObject* roof = GameObject::Create("Roof");
    // The roof is 1 thick and centred 0.55 below the end point, so its surface lies 0.05 under it.
    // With the end at 6.05 the centre is at 5.5 and the surface at 6, and the climber is set down
    // just above it.
    roof->transform().SetPosition(top - Vector3{0, 0.55f, 0});
    roof->AddComponent<BoxCollider>()->SetSize({2, 1, 2});
    GameObject* end = GameObject::Create("Top");
    end->transform().SetPosition(top);
    ladder->endPosition = end;
    ladder->OnValidate.AddListener([this](GameObject*) { ++validated; });
    ladder->OnPlayerEnter.AddListener([this](GameObject*) { ++entered; });
    return ladder;
  }
  int validated = 0, entered = 0;
};

TEST_F(TriggerActionTest, TheNearestActionIsAnnouncedOnceAndRunsOnTheActionInput) {
  auto* actions = character->AddComponent<xqGenericAction>();
  // The volume is 2 wide around z 0.5 and so reaches from -0.5 to 1.5, which takes in the
  // character at the origin.
  Ladder({0, 1, 0.5f}, {0, 6.05f, 3});
  Seconds(0.3);
  // The character stays in the volume for many frames, so 1 shows that the announcement is not
  // repeated.
  EXPECT_EQ(validated, 1);
  EXPECT_EQ(entered, 1);
  ASSERT_TRUE(actions->triggerAction);
  MobileInputs::Current().Tap("Action");
  // Half-way through the one-second action, when both flags must be up. controller->customAction
  // is also the flag that keeps the gun from being drawn.
  Seconds(0.5);
  EXPECT_TRUE(actions->doingCustomAction());
  EXPECT_TRUE(controller->customAction);
  Seconds(1);
  EXPECT_FALSE(actions->doingCustomAction());
  EXPECT_FALSE(controller->customAction);
  // The margin leaves room for settling from the end point down onto the roof.
  EXPECT_NEAR(character->transform().position().y, 6.05f, 0.2f);
  EXPECT_EQ(validated, 1);
}

TEST_F(TriggerActionTest, LockedTriggerEventsAnnounceNothing) {
  auto* actions = character->AddComponent<xqGenericAction>();
  // Set before the ladder exists, so no overlap is seen while events are still open.
  actions->isLockTriggerEvents = true;
  Ladder({0, 1, 0.5f}, {0, 6, 3});
  Seconds(0.3);
  MobileInputs::Current().Tap("Action");
  // As long as the whole climb takes in the test above, so a climb that had started would show in
  // the height.
  Seconds(1.5);
  EXPECT_EQ(validated, 0);
  EXPECT_FALSE(actions->triggerAction);
  EXPECT_LT(character->transform().position().y, 1);
}

TEST_F(WeaponLayersTest, AFallFromHighHurtsAndAShortOneDoesNot) {
  auto drop = [this](float height) {
    character->GetComponent<Rigidbody>()->SetPosition({0, height, 0});
    // The body and the transform are moved together, so neither puts the character back at the old
    // height.
    character->transform().SetPosition({0, height, 0});
    // At normal gravity even the drop from 20 lands after about 2 s, so the health is read after
    // the impact.
    Seconds(3);
  };
  drop(4);
  EXPECT_FLOAT_EQ(controller->currentHealth, 100);
  drop(9);
  EXPECT_LT(controller->currentHealth, 100);
  EXPECT_GT(controller->currentHealth, 40);
  float before = controller->currentHealth;
  controller->SetIgnoreFalling(true);
  // More than twice the height that hurt above, so unchanged health comes from falls being
  // ignored.
  drop(20);
  EXPECT_FLOAT_EQ(controller->currentHealth, before);
}

TEST_F(WeaponLayersTest, TheAIArmsItselfFromItsHandsAndAddsItsOwnTagOnce) {
  GameObject* officer = GameObject::Create("Officer");
  officer->SetTag("Police");
  Animator* animator = officer->AddComponent<Animator>();
  animator->SetBoneName(HumanBodyBones::RightHand, "RightHand");
  GameObject* hand = GameObject::Create("RightHand", &officer->transform());
  GameObject* pistol = GameObject::Create("pistol", &hand->transform());
  // The weapon in the hand has to be found although it is put away.
  pistol->SetActive(false);
  auto* weapon = pistol->AddComponent<xqShooterWeapon>();
  auto* manager = officer->AddComponent<xqAIShooterManager>();
  manager->ignoreTags = {"Enemy"};
  manager->lWeapon = weapon;  // no left hand: cleared
  // The arming happens at start, which needs this frame.
  Frames(1);
  EXPECT_EQ(manager->rWeapon.get(), weapon);
  EXPECT_FALSE(manager->lWeapon);
  manager->Init();
  // The whole list is compared: the given tag stays first, the AI's own follows, and a second copy
  // would fail.
  EXPECT_EQ(manager->ignoreTags, (std::vector<std::string>{"Enemy", "Police"}));
}

TEST_F(WeaponLayersTest, TheAIControlReportsItsRagdollAndDetection) {
  GameObject* fighter = GameObject::Create("Fighter");
  auto* ai = fighter->AddComponent<xqControlAIMelee>();
  auto* ragdoll = fighter->AddComponent<Ragdoll>();
  ai->detectionLayer = LayerMask::Of(8);
  ai->obstacleLayer = LayerMask::Of(9);
  Frames(1);
  EXPECT_EQ(ai->ragdoll.get(), ragdoll);
  EXPECT_FALSE(ai->IsRagdolled());
  EXPECT_EQ(ai->GetDetectionLayerMask(), LayerMask::Of(8));
  EXPECT_EQ(ai->GetObstacleLayerMask(), LayerMask::Of(9));
  // The test sets no tags, so this is the default.
  EXPECT_EQ(ai->GetDetectionTags(), (std::vector<std::string>{"Player"}));
  ai->SetUseNavMeshAgent(false);
  EXPECT_FALSE(ai->useNavMeshAgent);
  ragdoll->ActivateRagdoll();
  // True straight after the call, while the Dead state below needs a frame to follow.
  EXPECT_TRUE(ai->IsRagdolled());
  Frames(1);
  EXPECT_EQ(ai->state, AIState::Dead);
}

TEST_F(WeaponLayersTest, TheAnimatorHelpersUseTheParameterHashesAndTheRecord) {
  const xqAnimatorParameters& h = xqAnimatorParameters::Hashes();
  EXPECT_EQ(h.AnimationSpeed, Animator::StringToHash("AnimationSpeed"));
  EXPECT_EQ(h.FlipAnimation, Animator::StringToHash("FlipAnimation"));
  // The same address both times: the hashes live in one shared record and are not built anew for
  // each call.
  EXPECT_EQ(&h, &xqAnimatorParameters::Hashes());
  Animator* animator = character->GetComponent<Animator>();
  animator->AddState("Climb", AnimatorStateSettings{}.Length(2));
  xqCrossFadeExtension::CrossFadeInFixedTime(*animator, xqCrossFadeData{"Climb", 0, 0, 0.25f});
  // Long enough for the fade to be over, since the current state is read and not the next one, and
  // well within the 2 s clip.
  Seconds(0.5);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Climb"));
}
}  // namespace
