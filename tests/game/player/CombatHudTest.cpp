// The combat HUD follows the weapon in hand; a weapon mesh is hidden during its states.
#include <gtest/gtest.h>

#include "game/player/CombatHud.h"
#include "game/world/GamePlayManager.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/media/SkinnedMeshRenderer.h"
#include "tests/support/EngineFixture.h"

namespace {
// Builds a small canvas and a character with one rifle, then checks two separate mechanisms.
// Switching the weapon object on or off changes the HUD buttons, with the challenge flag set for
// the test that draws it. The weapon mesh follows the animator: a rule shows it while the current
// state carries the right tag, and a state behaviour can ask for it to be hidden after a delay.
class CombatHudTest : public EngineTest {
 protected:
  void SetUp() override {
    Boot([this] {
      GameObject* canvas = GameObject::Create("tpsCanvas");
      hud = canvas->AddComponent<ShootingManager>();
      // The HUD has its five buttons before the first frame, so its start and the later switches
      // find real objects.
      for (auto field : {&ShootingManager::shootBtn, &ShootingManager::reloadBtn, &ShootingManager::UnarmedBtn,
                         &ShootingManager::rifleHang, &ShootingManager::punchIcon})
        hud->*field = GameObject::Create("button", &canvas->transform());
      character = GameObject::Create("tpsPlayer");
      animator = character->AddComponent<Animator>();
      animator->AddState("Idle", AnimatorStateSettings{}.Loop().Tag("Armed"));
      animator->AddState("Vault", AnimatorStateSettings{}.Length(1));
      // Entering Vault asks for the mesh to be hidden 0.5 s later, halfway through the state's
      // length of 1.
      hiding = animator->AddBehaviour<HidingMachineBehaviour>(0, "Vault");
      hiding->t = 0.5f;
      hiding->meshName = "rifleMesh";
      rifle = GameObject::Create("rifle", &character->transform());
      // Inactive before the handler is added, so the character starts without a weapon in hand.
      rifle->SetActive(false);
      rifle->AddComponent<Gun_Handler>();
      mesh = GameObject::Create("rifleMesh", &character->transform());
      renderer = mesh->AddComponent<SkinnedMeshRenderer>();
      rule = mesh->AddComponent<WeaponHide>();
      rule->animator = animator;
      rule->tag = "Armed";
      mesh->AddComponent<HiderInTime>();
    });
    Frames(2);
  }
  // The flag is static and outlives the scene, so it would leak into the next test.
  void TearDown() override { GamePlayManager::challangeMode = false; }
  bool Shown(Ref<GameObject> ShootingManager::*field) const { return (hud->*field)->activeSelf(); }

  ShootingManager* hud = nullptr;
  GameObject *character = nullptr, *rifle = nullptr, *mesh = nullptr;
  Animator* animator = nullptr;
  HidingMachineBehaviour* hiding = nullptr;
  SkinnedMeshRenderer* renderer = nullptr;
  WeaponHide* rule = nullptr;
};

TEST_F(CombatHudTest, ADrawnWeaponInAChallengeShowsShootAndReload) {
  GamePlayManager::challangeMode = true;
  rifle->SetActive(true);
  // No frame runs after the switch: the HUD has to change within the SetActive call itself.
  EXPECT_TRUE(Shown(&ShootingManager::shootBtn));
  EXPECT_TRUE(Shown(&ShootingManager::reloadBtn));
  EXPECT_FALSE(Shown(&ShootingManager::UnarmedBtn));
  EXPECT_FALSE(Shown(&ShootingManager::rifleHang));
  EXPECT_FALSE(Shown(&ShootingManager::punchIcon));
  rifle->SetActive(false);
  EXPECT_FALSE(Shown(&ShootingManager::shootBtn));
  EXPECT_TRUE(Shown(&ShootingManager::UnarmedBtn));
  EXPECT_TRUE(Shown(&ShootingManager::punchIcon));
}

TEST_F(CombatHudTest, TheMeshShowsExactlyInTaggedStates) {
  Frames(1);
  EXPECT_TRUE(renderer->enabled());
  // Changes the rule and not the state: Idle is still tagged Armed, so the mesh no longer matches.
  rule->tag = "Unarmed";
  Frames(1);
  EXPECT_FALSE(renderer->enabled());
}

TEST_F(CombatHudTest, LeavingTheStateEarlyStillLetsThePendingHideRun) {
  animator->Play("Vault");
  Frames(2);
  EXPECT_TRUE(Logged("OnStateEnter"));
  // The message marks the request and not the hiding itself, for the rule is still on two frames
  // later.
  EXPECT_TRUE(Logged("hide"));
  animator->Play("Idle");
  Frames(2);
  EXPECT_TRUE(Logged("OnStateExit"));
  EXPECT_TRUE(rule->turned);
  // One second outlasts the delay of 0.5 s. The hide fires although Vault has been left, and it
  // turns off both the rule and the renderer.
  Seconds(1);
  EXPECT_FALSE(rule->turned);
  EXPECT_FALSE(renderer->enabled());
  // The tag rule stays off although the state is armed again.
  Frames(3);
  EXPECT_FALSE(renderer->enabled());
}

TEST_F(CombatHudTest, AMissingMeshOrOneWithoutAHiderIsSkipped) {
  hiding->meshName = "nowhere";
  animator->Play("Vault");
  Frames(2);
  // Back to Idle, so that the second Play enters Vault afresh with the new mesh name.
  animator->Play("Idle");
  Frames(2);
  EXPECT_FALSE(Logged("hide"));
  // This name belongs to a real object, but to one without a HiderInTime.
  hiding->meshName = "rifle";
  animator->Play("Vault");
  Frames(2);
  EXPECT_FALSE(Logged("hide"));
}
}  // namespace
