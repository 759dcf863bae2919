// The UI package's panel animation: intro and outro over their times, the canvas
// group's fade, the completion handler, and what replaces or drops a running animation.
#include "platform/packages/panelanimation/PanelAnimation.h"

#include <gtest/gtest.h>

#include "platform/ui/Ui.h"
#include "tests/support/EngineFixture.h"

namespace {

// Plays a panel's intro and outro and follows the canvas group's alpha, the phase and the
// completion handler. A start call sets the opening state at once, the frames carry it over the
// duration, and the end runs the handler once and returns the phase to Idle. Starting another
// animation or hiding the panel drops the pending handler without running it.
class PanelAnimationTest : public EngineTest {
 protected:
  void SetUp() override {
    Boot([this] {
      panel = GameObject::Create("Panel");
      group = panel->AddComponent<CanvasGroup>();
      animation = panel->AddComponent<PanelAnimation>();
      animation->introDuration = 1;
      animation->outroDuration = 0.5f;
    });
    Frames(1);
  }
  GameObject* panel = nullptr;
  CanvasGroup* group = nullptr;
  PanelAnimation* animation = nullptr;
  int done = 0;
};

TEST_F(PanelAnimationTest, TheIntroFadesInAndCompletesOnce) {
  animation->StartIntro([this] { ++done; });
  EXPECT_EQ(animation->phase(), PanelAnimation::Phase::Intro);
  // Read before any frame runs: the start itself must set alpha to 0, or the panel would flash up
  // fully shown.
  EXPECT_FLOAT_EQ(group->alpha(), 0);
  Seconds(0.5);
  EXPECT_NEAR(group->alpha(), 0.5f, 0.05f);
  EXPECT_EQ(done, 0);
  Seconds(0.6);
  EXPECT_EQ(done, 1);
  EXPECT_FLOAT_EQ(group->alpha(), 1);
  EXPECT_EQ(animation->phase(), PanelAnimation::Phase::Idle);
  Seconds(1);
  EXPECT_EQ(done, 1);
}

TEST_F(PanelAnimationTest, TheOutroFadesOutAndItsHandlerMayHideThePanel) {
  animation->StartOutro([this] { panel->SetActive(false); });
  Seconds(0.25);
  EXPECT_NEAR(animation->shown(), 0.5f, 0.05f);
  // 0.55 s in all passes the 0.5 s outro, so the handler has hidden the panel from within its own
  // animation.
  Seconds(0.3);
  EXPECT_FALSE(panel->activeSelf());
  panel->SetActive(true);  // shown again: fully
  EXPECT_FLOAT_EQ(group->alpha(), 1);
}

TEST_F(PanelAnimationTest, ANewAnimationReplacesTheRunningOneAndItsHandler) {
  // Adding 10 marks the replaced handler: had it run, the total would not be 1.
  animation->StartOutro([this] { done += 10; });
  Seconds(0.2);
  animation->StartIntro([this] { ++done; });
  Seconds(1.1);
  EXPECT_EQ(done, 1);
  animation->StartIntro([this] { ++done; });
  // Jumps straight to the end and runs the handler, with no time passing.
  animation->Complete();
  EXPECT_EQ(done, 2);
  EXPECT_FLOAT_EQ(group->alpha(), 1);
}

TEST_F(PanelAnimationTest, AHiddenPanelDropsItsAnimation) {
  animation->StartIntro([this] { ++done; });
  panel->SetActive(false);
  Seconds(2);
  panel->SetActive(true);
  // Time passes both hidden and shown, so neither a late finish nor a resumed intro could go
  // unnoticed.
  Seconds(2);
  EXPECT_EQ(done, 0);
  EXPECT_EQ(animation->phase(), PanelAnimation::Phase::Idle);
}

TEST_F(PanelAnimationTest, AScreenFadePlaysItsOutroEachTimeItIsShown) {
  // Hidden first, because the outro is triggered by the change to active.
  panel->SetActive(false);
  animation->outroOnEnable = true;
  for (int shown = 0; shown < 2; ++shown) {
    panel->SetActive(true);
    Seconds(0.3);
    EXPECT_TRUE(panel->activeSelf());
    Seconds(0.3);
    EXPECT_FALSE(panel->activeSelf());
  }
}

TEST_F(PanelAnimationTest, RealTimeAnimationsRunWhileTheWorldIsPaused) {
  animation->useUnscaledTime = true;
  // At this scale 1.1 s of real time is 0.0011 s of game time, so only the unscaled clock can
  // finish the 1 s intro.
  Time::SetTimeScale(0.001f);
  animation->StartIntro([this] { ++done; });
  Seconds(1.1);
  EXPECT_EQ(done, 1);
  animation->useUnscaledTime = false;
  animation->StartIntro([this] { ++done; });
  Seconds(2);
  EXPECT_EQ(done, 1);
}

}  // namespace
