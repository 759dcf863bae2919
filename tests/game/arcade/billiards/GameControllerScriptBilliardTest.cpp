// The billiard match: its global values and their restoration, the turn clocks, the
// bubble, the spin pad, the called pocket and the display components.
#include "game/arcade/billiards/GameControllerScriptBilliard.h"

#include <gtest/gtest.h>

#include "game/arcade/billiards/BilliardDisplay.h"
#include "game/arcade/billiards/CallPocketButtonController.h"
#include "game/arcade/billiards/SpinController.h"
#include "platform/animation/Animator.h"
#include "platform/engine/SavedGlobals.h"
#include "platform/engine/Time.h"
#include "platform/media/AudioSource.h"
#include "platform/media/Camera.h"
#include "platform/media/QualitySettings.h"
#include "platform/media/SpriteRenderer.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/store/PlayerPrefs.h"
#include "tests/game/arcade/billiards/BilliardFixture.h"

namespace {

// Fixture for the match tests. Those that check restoration go in a fixed order: SetOddGlobals,
// StartMatch, leave the scene, then compare with `before`.
class BilliardMatch : public BilliardTest {
 protected:
  // Values no scene sets, so that restoring them is seen.
  void SetOddGlobals() {
    Time::SetTimeScale(0.75f);
    Time::SetFixedDeltaTime(0.01f);
    Physics::SetGravity({1, -2, 3});
    Physics::SetBounceThreshold(1.5f);
    Physics::SetSleepThreshold(0.25f);
    Physics::SetDefaultContactOffset(0.03f);
    Physics::SetDefaultSolverIterations(7);
    Physics::SetAutoSyncTransforms(true);
    QualitySettings::SetQualityLevel(2);
    // Captured after the setters and before the match starts, so it holds the odd values and none
    // of the match's own.
    before = SavedGlobals::Capture();
  }
  // Loading another scene ends the match, and the values are checked straight after with no frame
  // run in between, so the restoring has to be done by the time the load returns.
  void LeaveForAnEmptyScene() {
    engine->LoadSceneNow(AddScene("Elsewhere"));
  }
  std::string Bubble() { return TextOf("BubbleText"); }
  AudioSource& Ticking() { return *Controller().audioSources.at(0); }

  // Filled only by SetOddGlobals; a test that compares with it must call that first.
  SavedGlobals before;
};

TEST_F(BilliardMatch, SetsTheTableValuesAndPutsBackExactlyWhatItFound) {
  SetOddGlobals();
  StartMatch();
  // The balls move in x and y, so this gravity runs along z, at right angles to the table.
  EXPECT_EQ(Physics::gravity(), Vector3(0, 0, 10));
  EXPECT_FLOAT_EQ(Time::timeScale(), 2);
  EXPECT_FLOAT_EQ(Physics::bounceThreshold(), 0);
  EXPECT_FLOAT_EQ(Physics::sleepThreshold(), 0.000001f);
  EXPECT_FLOAT_EQ(Physics::defaultContactOffset(), 0.0001f);
  EXPECT_EQ(Physics::defaultSolverIterations(), 10);
  EXPECT_FALSE(Physics::autoSyncTransforms());
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 5);
  LeaveForAnEmptyScene();
  EXPECT_EQ(SavedGlobals::Capture(), before);
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);
}

TEST_F(BilliardMatch, LeftInTheMiddleOfAShotStillRestores) {
  SetOddGlobals();
  StartMatch();
  Cue().SetAimAngle(0);
  ASSERT_TRUE(Cue().Shoot(1));
  Frames(20);
  // Asserted so that the scene is really left with balls rolling; a shot that had already settled
  // would make this the same case as the test above.
  ASSERT_TRUE(Table().moving());
  LeaveForAnEmptyScene();
  EXPECT_EQ(SavedGlobals::Capture(), before);
}

TEST_F(BilliardMatch, StartsWithBothSeatsAndTheBreakingMessage) {
  StartMatch();
  EXPECT_EQ(TextOf("Name1"), "Player 1");
  EXPECT_EQ(TextOf("Name2"), "Player 2");
  EXPECT_EQ(Named("Avatar2")->GetComponent<Image>()->color, Color::red());
  EXPECT_EQ(Bubble(), "You are breaking, good luck");
  EXPECT_EQ(Named("MessageBubble")->GetComponent<Animator>()->currentState(), "ShowBubble");
  // Holds the number of the seat whose turn it is, 1 or 2, and changes along with
  // offlinePlayerTurn.
  EXPECT_EQ(Controller().currentImage, 1);
  EXPECT_TRUE(Logged("Minus Coins"));
}

struct ClockCase {
  std::string name;
  int cueTime;
  // Counted in game time: a cueTime of 10 lengthens the plain 60 seconds to 70, which are 35 real
  // seconds at time scale 2.
  double emptiesAfterGameSeconds;
};

class Clocks : public BilliardMatch, public ::testing::WithParamInterface<ClockCase> {};

TEST_P(Clocks, FirstSeatRunsOutAtItsLength) {
  Gm().cueTime = GetParam().cueTime;
  StartMatch();
  double length = GetParam().emptiesAfterGameSeconds;
  // Game time runs twice as fast as real time in the match: the ticking starts when a
  // quarter is left, the clock empties at its length.
  Seconds(0.375 * length - 0.5);
  // For a length of 60 the last quarter starts at 45 game seconds, or 22.5 real ones. This check
  // is made at 22 and the next at 23, half a second to either side.
  EXPECT_EQ(Ticking().playCount(), 0);
  Seconds(1);
  EXPECT_EQ(Ticking().playCount(), 1);
  EXPECT_TRUE(Ticking().isPlaying());
  Seconds(0.125 * length - 1);
  // Now at 29.5 real seconds for a length of 60: still one play, so the sound is started once for
  // the last quarter and not again on each frame. The next second crosses the end at 30.
  EXPECT_EQ(Ticking().playCount(), 1);
  EXPECT_EQ(Gm().offlinePlayerTurn, 1);
  Seconds(1);
  EXPECT_EQ(Gm().offlinePlayerTurn, 2);
  EXPECT_TRUE(Gm().wasFault);
  EXPECT_FALSE(Ticking().isPlaying());
  EXPECT_TRUE(Logged("Turn: Player 2"));
}

INSTANTIATE_TEST_SUITE_P(Lengths, Clocks,
                         ::testing::Values(ClockCase{"Plain", 0, 60}, ClockCase{"CueWithTenSeconds", 10, 70}),
                         [](const auto& p) { return p.param.name; });

TEST_F(BilliardMatch, EitherSeatsTimeOutIsAFoulThatPutsTheControlsBack) {
  StartMatch();
  // The turn passes from seat 1 to seat 2 and back; 3 - seat is the other seat in both passes.
  for (int seat : {1, 2}) {
    // Power, spin and indicator are moved off rest before each time-out, otherwise the checks for
    // zero below would pass even if nothing were put back.
    Cue().shotPower->SetPower(0.6f);
    Cue().trickShotOffset = {0, 0.05f, 0.05f};
    Cue().powerIndicator->shown = 0.6f;
    // One real second more than the 30 a turn lasts. The surplus adds up over the passes, but the
    // 0.9 bound below allows 6 game seconds, or 3 real ones, of the next turn.
    Seconds(31);
    EXPECT_EQ(Gm().offlinePlayerTurn, 3 - seat) << "after seat " << seat;
    EXPECT_TRUE(Gm().wasFault);
    // The next seat finds every control at rest, with the ball in hand.
    EXPECT_TRUE(Gm().hasCueInHand);
    EXPECT_FLOAT_EQ(Cue().shotPower->power(), 0);
    EXPECT_FLOAT_EQ(Cue().powerIndicator->shown, 0);
    EXPECT_EQ(Cue().trickShotOffset, Vector3::zero());
    EXPECT_TRUE(ActiveNamed("PowerIndicator"));
    EXPECT_TRUE(ActiveNamed("SpinPad"));
    EXPECT_TRUE(ActiveNamed("CueBallLimits"));
    EXPECT_TRUE(ActiveNamed("BallHand"));
    EXPECT_EQ(Controller().currentImage, 3 - seat);
    // Both clocks were filled again; the next seat's has run a second since.
    EXPECT_FLOAT_EQ(Fill(seat), 1);
    EXPECT_GT(Fill(3 - seat), 0.9f);
  }
}

TEST_F(BilliardMatch, TimeOutShowsItsMessageAtOnce) {
  StartMatch();
  // The opening bubble is long past its six seconds by now, so the time-out message has nothing to
  // wait for. The turn message queues behind it and comes 3 real seconds later, at about 33.
  Seconds(30.2);
  EXPECT_EQ(Bubble(), "You ran out of time");
  Seconds(3.2);
  EXPECT_EQ(Bubble(), "Player 2 turn");
}

TEST_F(BilliardMatch, ResetTimersFillsBothClocksAndRunsTheOneAsked) {
  StartMatch();
  Seconds(5);
  EXPECT_LT(Fill(1), 1);
  // The clocks are stopped first, so the last check below also shows that resetTimers starts them
  // again; clock 2 would otherwise stay full.
  Gm().stopTimer = true;
  Seconds(7);
  Controller().resetTimers(2, true);
  EXPECT_FLOAT_EQ(Fill(1), 1);
  EXPECT_FLOAT_EQ(Fill(2), 1);
  EXPECT_FALSE(Gm().stopTimer);
  EXPECT_EQ(Bubble(), "Player 2 turn");
  Seconds(1);
  EXPECT_FLOAT_EQ(Fill(1), 1);
  EXPECT_LT(Fill(2), 1);
}

TEST_F(BilliardMatch, BubblesQueueSixSecondsApart) {
  StartMatch();
  Gm().stopTimer = true;
  // The wait outlasts the six-second gap after the opening bubble, so "one" shows at once. "two"
  // is then due 3 real seconds after it and "three" 6 after it; the checks fall at 2.9, 3.1, 5.9
  // and 6.2.
  Seconds(4);  // 8 s of game time since the first bubble
  Controller().showMessage("one");
  Controller().showMessage("two");
  Controller().showMessage("three");
  EXPECT_EQ(Bubble(), "one");
  EXPECT_TRUE(Logged("Show message with delay"));
  Seconds(2.9);
  EXPECT_EQ(Bubble(), "one");
  Seconds(0.2);
  EXPECT_EQ(Bubble(), "two");
  Seconds(2.8);
  EXPECT_EQ(Bubble(), "two");
  Seconds(0.3);
  EXPECT_EQ(Bubble(), "three");
  // Each stays up 5 s of game time, then the bubble is hidden.
  Seconds(2.6);
  // "three" came up at 6 real seconds and its 5 game seconds end at 8.5; this check is at 8.8.
  EXPECT_EQ(Named("MessageBubble")->GetComponent<Animator>()->currentState(), "HideBubble");
}

TEST_F(BilliardMatch, WaitingCountdownCountsRealSecondsFrom45) {
  StartMatch();
  Gm().stopTimer = true;
  Gm().opponentActive = false;
  Seconds(4);
  Controller().showMessage("Waiting for your opponent");
  EXPECT_EQ(Controller().waitingOpponentTime, 45);
  // On game time 1.05 real seconds would be 2.1 and the text would already say 43, so 44 shows
  // that the count ignores the time scale.
  Seconds(1.05);
  EXPECT_EQ(Bubble(), "Waiting for your opponent 44");
  Seconds(3);
  EXPECT_EQ(Bubble(), "Waiting for your opponent 41");
  Gm().opponentActive = true;
  Seconds(3);
  // Once the opponent is back the count takes one more step, from 41 to 40, and ends; running on
  // for these three seconds it would have reached 38.
  EXPECT_EQ(Bubble(), "Waiting for your opponent 40");
}

TEST_F(BilliardMatch, SpinPadKeepsTheMarkerWithinItsCircle) {
  StartMatch();
  auto* spin = Named("SpinBlackRect")->GetComponent<SpinController>();
  Vector3 centre = Named("SpinMarker")->transform().position();
  spin->showPad();
  spin->OnPress();
  // Three units is beyond the circle, so the marker stops at its radius of 1.65 in the same
  // direction.
  spin->OnDrag(centre + Vector3{3, 0, 0});
  Vector3 marker = Named("SpinMarker")->transform().position();
  EXPECT_NEAR((marker - centre).magnitude(), 1.65f, 1e-5);
  EXPECT_NEAR(marker.x - centre.x, 1.65f, 1e-5);
  // Offsets are marker distances divided by 20 with the sign turned: right on the pad gives
  // negative y, here -0.0825, and down gives positive z, 0.025 for the half unit dragged below.
  EXPECT_NEAR(Cue().trickShotOffset.y, -1.65f / 20, 1e-6);
  EXPECT_NEAR(Cue().trickShotOffset.z, 0, 1e-6);
  spin->OnDrag(centre + Vector3{0, -0.5f, 0});
  EXPECT_NEAR(Cue().trickShotOffset.z, 0.5f / 20, 1e-6);
  // Letting go closes the pad and turns off its collider, so it takes no more fingers. The chosen
  // spin stays until resetPositions clears it and centres the marker.
  spin->OnRelease();
  EXPECT_FALSE(Cue().spinShown);
  EXPECT_EQ(Named("cueSpinBallBig")->GetComponent<Animator>()->currentState(), "CueSpinFadeOut");
  EXPECT_FALSE(Named("SpinBlackRect")->GetComponent<BoxCollider>()->enabled());
  spin->resetPositions();
  EXPECT_EQ(Cue().trickShotOffset, Vector3::zero());
  EXPECT_EQ(Named("SpinMarker")->transform().position(), centre);
}

TEST_F(BilliardMatch, CallingAPocketMarksItAndHidesTheButtons) {
  StartMatch();
  // All six are shown by hand, since no seat has to call a pocket yet; without this the checks
  // that they end up inactive would prove little.
  for (int p = 0; p < 6; ++p) Named("CallPocket" + std::to_string(p))->SetActive(true);
  ASSERT_TRUE(Named("CallPocket3")->GetComponent<Button>()->Press());
  EXPECT_TRUE(Gm().calledPocket);
  EXPECT_EQ(Gm().calledPocketID, 3);
  EXPECT_TRUE(ActiveNamed("CalledPocket3"));
  EXPECT_FALSE(ActiveNamed("CalledPocket2"));
  for (int p = 0; p < 6; ++p) {
    GameObject* button = Named("CallPocket" + std::to_string(p));
    EXPECT_FALSE(button->activeSelf());
    // The buttons are left fully transparent as well as inactive, so setting one active again is
    // not enough to make it visible.
    EXPECT_EQ(button->GetComponent<SpriteRenderer>()->color, Color(1, 1, 1, 0));
  }
  EXPECT_TRUE(Logged("Called 3 pocket"));
}

TEST_F(BilliardMatch, ShadowsCameraAndCueHide) {
  StartMatch();
  Frames(2);
  GameObject* ball = Named("Ball5");
  GameObject* shadow = Named("BallShadow(Clone)");
  ASSERT_NE(shadow, nullptr);
  // The first shadow is the cue ball's, at the head spot left of the table's centre.
  Vector3 cue = Named("WhiteBall")->transform().position();
  Vector3 s = shadow->transform().position();
  EXPECT_NEAR(s.x, cue.x - 0.04f, 1e-5);
  EXPECT_NEAR(s.y, cue.y, 1e-5);
  EXPECT_NEAR(s.z, cue.z + 0.04f, 1e-5);
  (void)ball;
  Camera* camera = Camera::main();
  // An orthographic size is half the view's height: 14.2 units of width at 1920 by 1080 give a
  // height of 7.9875 and a size of 3.99375.
  EXPECT_NEAR(camera->orthographicSize, 14.2f * 1080 / 1920 * 0.5f, 1e-5);
  Color hide = Named("CueHide")->GetComponent<SpriteRenderer>()->color;
  // Painted in the background's colour with alpha forced to 1, so it covers what lies behind it
  // and blends with the surroundings.
  EXPECT_EQ(hide, Color(camera->backgroundColor.r, camera->backgroundColor.g, camera->backgroundColor.b, 1));
}

TEST_F(BilliardMatch, PottedBallLosesItsShadow) {
  StartMatch();
  auto* shadow = Named("Shadow5")->GetComponent<FakeShadowController>();
  // Deactivating the ball stands for potting it. Within one frame its controller hides the shadow
  // and then disables itself.
  Named("Ball5")->SetActive(false);
  Frames(1);
  EXPECT_FALSE(shadow->shadow->activeSelf());
  EXPECT_FALSE(shadow->enabled());
}

struct TableCase {
  int tableNumber;
  std::string sprite;
};

class TableTexture : public BilliardMatch, public ::testing::WithParamInterface<TableCase> {};

TEST_P(TableTexture, ShowsTheTablesPictureOrTheFirst) {
  Gm().resetAllData();
  Gm().offlineMode = true;
  Gm().roomOwner = true;
  // Set after the reset and before the load, so the scene starts with the number in place.
  Gm().tableNumber = GetParam().tableNumber;
  engine->LoadSceneNow(kGameScene);
  Frames(1);
  EXPECT_EQ(Named("Table")->GetComponent<SpriteRenderer>()->sprite, GetParam().sprite);
  EXPECT_EQ(Named("TableDownside")->GetComponent<SpriteRenderer>()->sprite, GetParam().sprite);
  Gm().tableNumber = 0;
}

// Number 2 has its own picture, while 4 and -1 are outside the range and fall back to the first
// table's.
INSTANTIATE_TEST_SUITE_P(Numbers, TableTexture,
                         ::testing::Values(TableCase{0, "TableGreen"}, TableCase{2, "TableRed"},
                                           TableCase{4, "TableGreen"}, TableCase{-1, "TableGreen"}),
                         [](const auto& p) {
                           // Test names may not contain a minus sign, so -1 becomes "TableMinus1",
                           // which also keeps it apart from a "Table1".
                           return "Table" + std::string(p.param.tableNumber < 0 ? "Minus" : "") +
                                  std::to_string(std::abs(p.param.tableNumber));
                         });

TEST_F(BilliardMatch, ExitStoresTheArcadeKeysAndLoadsTheWorld) {
  StartMatch();
  // Both keys start at 1 so that the change to 0 is seen, and the default of -1 in the reads below
  // tells a stored 0 from a missing key.
  PlayerPrefs::SetInt("isAcradeGame", 1);
  PlayerPrefs::SetInt("AcradeGameAds", 1);
  ASSERT_TRUE(Named("ExitGame")->GetComponent<Button>()->Press());
  // The press only asks for the world scene; it is active after the next frame.
  Frames(1);
  EXPECT_EQ(engine->activeScene().name, "GamePlay");
  EXPECT_EQ(PlayerPrefs::GetInt("isAcradeGame", -1), 0);
  EXPECT_EQ(PlayerPrefs::GetInt("AcradeGameAds", -1), 0);
  EXPECT_FLOAT_EQ(Time::timeScale(), 1);
  EXPECT_EQ(Physics::gravity(), Vector3(0, -9.81f, 0));
}

}  // namespace
