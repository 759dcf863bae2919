// The package's AI on a floor with a walkable mesh: it finds a target by layer and tag within
// its sight, chases it on its agent (or straight at it without one), and punches or shoots it.
#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/packages/thirdperson/AIControl.h"
#include "platform/packages/thirdperson/ThirdPersonController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "tests/support/EngineFixture.h"

namespace {
using AIBase = ControlAICombat<ControlAI<AIMotor<CharacterBase<HealthController>>>>;
using MeleeAI = ControlAIMelee<AIBase>;
using ShooterAI = ControlAIShooter<AIBase>;

constexpr int kTargetLayer = 8;

class AIControlTest : public EngineTest {
 protected:
  // The floor is 1 thick and centred at -0.5, so its top lies at y = 0, where the characters' feet
  // are. The target waits at z = 8, straight ahead of a fighter placed at a lower z with no
  // rotation.
  void SetUp() override {
    Boot([this] {
      GameObject* floor = GameObject::Create("Floor");
      floor->AddComponent<BoxCollider>()->SetSize({60, 1, 60});
      floor->transform().SetPosition({0, -0.5f, 0});
      auto* bake = GameObject::Create("Bake")->AddComponent<NavMeshBakeVolume>();
      bake->settings.size = {60, 10, 60};
      // The same radius as the capsules made by Person, so the mesh keeps its edges as far from
      // obstacles as the bodies need.
      bake->settings.agentRadius = 0.3f;
      target = Person("Target", {0, 0, 8});
      target->SetTag("Player");
      target->SetLayer(kTargetLayer);
      // A body of its own keeps it out of the baked mesh, as a character is.
      target->AddComponent<Rigidbody>()->SetIsKinematic(true);
      targetHealth = target->AddComponent<HealthController>();
    });
    // One frame passes before a test adds its fighter, so the floor, the mesh volume and the
    // target are already running by then.
    Frames(1);
  }
  // The capsule is 1.8 high and centred at 0.9, so the object's position is at its feet and y = 0
  // means standing on the floor.
  static GameObject* Person(const std::string& name, Vector3 at) {
    GameObject* go = GameObject::Create(name);
    go->transform().SetPosition(at);
    auto* capsule = go->AddComponent<CapsuleCollider>();
    capsule->SetCenter({0, 0.9f, 0});
    capsule->SetHeight(1.8f);
    capsule->SetRadius(0.3f);
    return go;
  }
  // Builds the parts that both kinds of AI share. The body and the agent are added before the AI,
  // and the AI's fields are set before the next frame, so its first update already sees the right
  // layer and movement mode.
  template <class AI>
  AI* Fighter(Vector3 at, bool withAgent = true) {
    GameObject* go = Person("Fighter", at);
    go->SetTag("Enemy");
    go->AddComponent<Rigidbody>()->SetIsKinematic(true);
    if (withAgent) go->AddComponent<NavMeshAgent>();
    auto* ai = go->AddComponent<AI>();
    ai->detectionLayer = LayerMask::Of(kTargetLayer);
    ai->useNavMeshAgent = withAgent;
    return ai;
  }
  // Adds what a melee fighter strikes with. The fist is a trigger, so it registers overlaps
  // without pushing bodies. It sits 0.6 ahead and is 0.6 deep, so it reaches 0.9 in front of the
  // fighter's origin.
  MeleeAI* Puncher(Vector3 at, bool withAgent = true) {
    MeleeAI* ai = Fighter<MeleeAI>(at, withAgent);
    GameObject* fist = GameObject::Create("fist", &ai->transform());
    fist->transform().SetLocalPosition({0, 1.2f, 0.6f});
    auto* box = fist->AddComponent<BoxCollider>();
    box->SetIsTrigger(true);
    box->SetSize({0.5f, 0.5f, 0.6f});
    auto* hits = fist->AddComponent<HitBox>();
    hits->damage = 5;
    ai->gameObject().AddComponent<MeleeManager>()->hitBox = hits;
    return ai;
  }
  // The distance along the floor between the two origins. Height is dropped, and the capsule radii
  // are not subtracted.
  float Gap(Behaviour& ai) const {
    Vector3 d = target->transform().position() - ai.transform().position();
    return Vector2(d.x, d.z).magnitude();
  }

  GameObject* target = nullptr;
  HealthController* targetHealth = nullptr;
};

TEST_F(AIControlTest, ChasesItsTargetOnTheMeshAndPunchesIt) {
  MeleeAI* ai = Puncher({0, 0, -4});
  // Long enough to notice the target 12 units away, too short to reach it, so the state must still
  // be Chase.
  Seconds(0.2);
  EXPECT_EQ(ai->currentTarget.get(), target);
  EXPECT_EQ(ai->state, AIState::Chase);
  Seconds(8);
  EXPECT_LT(Gap(*ai), ai->attackDistance + 0.05f);
  EXPECT_EQ(ai->state, AIState::Attack);
  // One punch per attack interval, each 5.
  float afterChase = targetHealth->currentHealth;
  EXPECT_LT(afterChase, 100);
  // Three intervals at 5 a punch give 15. The tolerance lets one punch more or less fall inside
  // the window, depending on where in an interval it opened, so 10 to 20 passes.
  Seconds(ai->attackInterval * 3 + 0.1);
  EXPECT_NEAR(afterChase - targetHealth->currentHealth, 15, 5.01f);
}

TEST_F(AIControlTest, WithoutAnAgentItWalksStraightAtTheTarget) {
  MeleeAI* ai = Puncher({4, 0, 0}, false);
  // From (4, 0, 0) the target at (0, 0, 8) lies about 27 degrees to the left, so a turn of -30
  // puts it nearly dead ahead and inside the field of view.
  ai->transform().SetRotation(Quaternion::Euler(0, -30, 0));
  Seconds(5);
  EXPECT_LT(Gap(*ai), ai->attackDistance + 0.05f);
  EXPECT_LT(targetHealth->currentHealth, 100);
}

// One reason for not seeing the target. The field arrange is a plain function pointer, so its
// lambdas cannot capture and get both objects as arguments.
struct SightCase {
  const char* name;
  void (*arrange)(GameObject& target, GameObject& fighter);
};

class AISightTest : public AIControlTest, public ::testing::WithParamInterface<SightCase> {};

TEST_P(AISightTest, IgnoresWhatItMayNotSee) {
  MeleeAI* ai = Puncher({0, 0, -8});
  // Runs before the fighter has had a frame, so it cannot pick up the target before the scene is
  // changed.
  GetParam().arrange(*target, ai->gameObject());
  Seconds(1);
  EXPECT_EQ(ai->currentTarget.get(), nullptr);
  EXPECT_EQ(ai->state, AIState::Idle);
  EXPECT_FLOAT_EQ(targetHealth->currentHealth, 100);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AISightTest,
    ::testing::Values(SightCase{"OtherLayer", [](GameObject& target, GameObject&) { target.SetLayer(25); }},
                      SightCase{"OtherTag", [](GameObject& target, GameObject&) { target.SetTag("Untagged"); }},
                      SightCase{"TooFar", [](GameObject& target, GameObject&) { target.transform().SetPosition({0, 0, 20}); }},
                      SightCase{"Behind", [](GameObject&, GameObject& f) {
                                  // A half turn faces the fighter down -z, while the target stands
                                  // on the +z side.
                                  f.transform().SetRotation(Quaternion::Euler(0, 180, 0));
                                }},
                      SightCase{"BehindAWall",
                                [](GameObject&, GameObject&) {
                                  // The wall stands midway between the fighter at z = -8 and the
                                  // target at z = 8. It spans x from -5 to 5 and y from 0 to 3, so
                                  // it covers the whole straight line between them.
                                  GameObject* wall = GameObject::Create("Wall");
                                  wall->transform().SetPosition({0, 1.5f, 0});
                                  wall->AddComponent<BoxCollider>()->SetSize({10, 3, 0.5f});
                                }},
                      SightCase{"Inactive", [](GameObject& target, GameObject&) { target.SetActive(false); }}),
    [](const auto& c) { return std::string(c.param.name); });

TEST_F(AIControlTest, ADeadAIStopsChasing) {
  MeleeAI* ai = Puncher({0, 0, -8});
  // Gives the fighter time to start its chase, so the death interrupts a movement already under
  // way.
  Seconds(0.5);
  Damage lethal;
  lethal.damageValue = 200;
  ApplyDamage(&ai->gameObject(), lethal);
  // Taken after the lethal hit. The 0.3 allowed below leaves room for a little leftover motion,
  // but not for three more seconds of chasing.
  Vector3 at = ai->transform().position();
  Seconds(3);
  EXPECT_EQ(ai->state, AIState::Dead);
  EXPECT_LT(Vector3::Distance(ai->transform().position(), at), 0.3f);
  EXPECT_FLOAT_EQ(targetHealth->currentHealth, 100);
}

class AIShooterTest : public AIControlTest {
 protected:
  // Arms a fighter with a two-round weapon of 10 damage. Fighters carry the tag Enemy, so listing
  // it in ignoreTags makes the manager spare its own kind.
  ShooterAI* Shooter(Vector3 at) {
    ShooterAI* ai = Fighter<ShooterAI>(at);
    GameObject* gun = GameObject::Create("gun", &ai->transform());
    weapon = gun->AddComponent<ShooterWeapon>();
    weapon->damage = 10;
    weapon->clipSize = weapon->ammo = 2;
    auto* manager = ai->gameObject().AddComponent<AIShooterManager>();
    manager->rWeapon = weapon;
    manager->ignoreTags = {"Enemy"};
    return ai;
  }
  ShooterWeapon* weapon = nullptr;
};

TEST_F(AIShooterTest, ShootsFromItsRangeAndReloadsAnEmptyClip) {
  ShooterAI* ai = Shooter({0, 0, 0});
  // A short interval, so that both rounds and the reload fit into the 1.2 seconds that follow.
  ai->attackInterval = 0.5f;
  Seconds(1.2);
  EXPECT_EQ(ai->state, AIState::Attack);
  // 100 - 2 * 10 = 80. With the clip at 2 again, this shows that the reload has happened but no
  // third shot has been fired yet.
  EXPECT_FLOAT_EQ(targetHealth->currentHealth, 80);  // two shots, then the reload
  EXPECT_EQ(weapon->ammo, 2);
  // The refilled clip is used without any outside help, so the health drops further.
  Seconds(1);
  EXPECT_LT(targetHealth->currentHealth, 80);
}

TEST_F(AIShooterTest, HoldsFireWhileItsOwnKindStandsInTheWay) {
  // Its sight is not blocked by anyone, so only the line of fire decides.
  Shooter({0, 0, -4})->obstacleLayer = 0;
  // The friend at z = 2 stands on the line from the shooter at z = -4 to the target at z = 8, and
  // its tag is the one the manager ignores.
  GameObject* friendly = Person("Friend", {0, 0, 2});
  friendly->SetTag("Enemy");
  auto* friendHealth = friendly->AddComponent<HealthController>();
  Seconds(3);
  EXPECT_FLOAT_EQ(targetHealth->currentHealth, 100);
  // Both healths are checked because a shot could go wrong in two ways: hitting the friend, or
  // passing through it to the target.
  EXPECT_FLOAT_EQ(friendHealth->currentHealth, 100);
}
}  // namespace
