// The riding module's layers in the character's chain: roll rules and gravity lock.
#include <gtest/gtest.h>

#include "game/player/riding/xqCharacterLayers.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "tests/support/EngineFixture.h"

namespace {
using namespace com::kestrun::games;

// Boot's callback adds the body, capsule and animator before the controller and the input, and one
// frame then runs, so tests begin with components that have already been through their first
// frame.
class CharacterLayersTest : public EngineTest {
 protected:
  void SetUp() override {
    Boot([this] {
      character = GameObject::Create("Character");
      body = character->AddComponent<Rigidbody>();
      character->AddComponent<CapsuleCollider>();
      animator = character->AddComponent<Animator>();
      // The parameter is declared here because the gravity test reads it back from the animator by
      // this name.
      animator->AddBool("IgnoreFalling");
      controller = character->AddComponent<xqThirdPersonController>();
      input = character->AddComponent<xqThirdPersonInput>();
    });
    Frames(1);
  }
  GameObject* character = nullptr;
  Rigidbody* body = nullptr;
  Animator* animator = nullptr;
  xqThirdPersonController* controller = nullptr;
  xqThirdPersonInput* input = nullptr;
};

// One row of the rule table. The arrange member is a plain function pointer, so its lambda can't
// capture anything and must do its work through the controller it is handed.
struct RollCase {
  const char* name;
  void (*arrange)(ThirdPersonControl&);
  bool allowed;
};

class RollConditionsTest : public CharacterLayersTest, public ::testing::WithParamInterface<RollCase> {};

// The lines before arrange set up a character that may roll. A case then spoils one condition, so
// a failure names the rule at fault; RollingAgain sets two flags, to show that useRollAgain lifts
// the ban on rolling during a roll.
TEST_P(RollConditionsTest, AllowsARollOnlyWhenEveryRuleHolds) {
  ThirdPersonControl& c = *controller;
  c.isGrounded = true;
  c.input = {0, 0, 1};
  c.currentStamina = 100;
  GetParam().arrange(c);
  EXPECT_EQ(input->RollConditions(), GetParam().allowed);
}

// The cost must be strictly exceeded: stamina equal to rollStamina is refused. The last lambda
// turns the row's name into the test's name, so names must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(
    Rules, RollConditionsTest,
    ::testing::Values(RollCase{"Ready", [](ThirdPersonControl&) {}, true},
                      RollCase{"Rolling", [](ThirdPersonControl& c) { c.isRolling = true; }, false},
                      RollCase{"RollingAgain", [](ThirdPersonControl& c) { c.isRolling = c.useRollAgain = true; }, true},
                      RollCase{"InTheAir", [](ThirdPersonControl& c) { c.isGrounded = false; }, false},
                      RollCase{"NoInput", [](ThirdPersonControl& c) { c.input = {}; }, false},
                      RollCase{"CustomAction", [](ThirdPersonControl& c) { c.customAction = true; }, false},
                      RollCase{"StaminaExactlyTheCost", [](ThirdPersonControl& c) { c.currentStamina = c.rollStamina; },
                               false},
                      RollCase{"Jumping", [](ThirdPersonControl& c) { c.isJumping = true; }, false},
                      RollCase{"Sliding", [](ThirdPersonControl& c) { c.isSliding = true; }, false}),
    [](const auto& c) { return std::string(c.param.name); });

TEST_F(CharacterLayersTest, LockGravityZeroesVelocityBothWaysAndIgnoresFalling) {
  body->SetVelocity({1, -3, 2});
  controller->DisableGravity();
  EXPECT_TRUE(controller->LockGravity());
  EXPECT_TRUE(controller->IgnoreFalling());
  EXPECT_TRUE(animator->GetBool("IgnoreFalling"));
  EXPECT_FALSE(body->useGravity());
  EXPECT_EQ(body->velocity(), Vector3{});
  // A fresh velocity is given while gravity is off, so the zero checked at the end can come from
  // EnableGravity and not from the earlier lock.
  body->SetVelocity({0, 2, 0});
  controller->EnableGravity();
  EXPECT_FALSE(controller->IgnoreFalling());
  EXPECT_TRUE(body->useGravity());
  EXPECT_EQ(body->velocity(), Vector3{});
}

// The event carries the change and not the new total: adding 50 brings the maximum to 150, yet
// listeners receive 50.
TEST_F(CharacterLayersTest, TheMaxHealthChangeIsAnnounced) {
  float announced = 0;
  controller->onChangeMaxHealth.AddListener([&announced](float v) { announced = v; });
  controller->ChangeMaxHealth(50);
  EXPECT_FLOAT_EQ(controller->maxHealth, 150);
  EXPECT_FLOAT_EQ(announced, 50);
}

TEST_F(CharacterLayersTest, TheInputTakesTheControllerWhenItWakes) {
  input->verticallInput = GenericInput{"", "", "Vertical"};
  MobileInputs::Current().SetAxis("Vertical", 1);
  Frames(2);
  EXPECT_FLOAT_EQ(controller->input.z, 1);
  // The axis lives in an object reached through a static call, so it is put back to 0 to keep the
  // push from leaking into later tests.
  MobileInputs::Current().SetAxis("Vertical", 0);
}
}  // namespace
