// The headless animator: declared parameters and states only, with the engine's warnings.
#include <gtest/gtest.h>

#include "platform/animation/Animator.h"
#include "tests/support/EngineFixture.h"

namespace {

struct AnimatorTest : EngineTest {
  Animator* animator = nullptr;
  void SetUp() override {
    Boot([this] {
      animator = GameObject::Create("Camera")->AddComponent<Animator>();
      animator->AddBool("IsGarage");
      animator->AddBool("BackView", true);
      animator->AddState("Cam1");
      animator->AddState("Garage");
    });
  }
};

TEST_F(AnimatorTest, DeclaredParametersStartAsDeclaredAndKeepWhatIsSet) {
  EXPECT_FALSE(animator->GetBool("IsGarage"));
  EXPECT_TRUE(animator->GetBool("BackView"));
  animator->SetBool("IsGarage", true);
  EXPECT_TRUE(animator->GetBool("IsGarage"));
  animator->SetEnabled(false);  // a disabled animator still takes its parameters
  animator->SetBool("IsGarage", false);
  EXPECT_FALSE(animator->GetBool("IsGarage"));
}

TEST_F(AnimatorTest, TheFirstStateIsTheDefaultAndPlayChangesIt) {
  EXPECT_EQ(animator->currentState(), "Cam1");
  animator->Play("Garage");
  EXPECT_EQ(animator->currentState(), "Garage");
}

TEST_F(AnimatorTest, UnknownNamesAreWarnedAboutAndChangeNothing) {
  animator->SetBool("Missing", true);
  EXPECT_FALSE(animator->GetBool("Missing"));
  EXPECT_TRUE(Logged("Parameter 'Missing' does not exist."));
  animator->Play("Nowhere");
  EXPECT_EQ(animator->currentState(), "Cam1");
  EXPECT_TRUE(Logged("State could not be found: Nowhere"));
}

}  // namespace
