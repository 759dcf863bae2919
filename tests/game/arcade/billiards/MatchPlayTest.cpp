// Playing shots in "GameScene": the template's controls, the rules' calls into the match.
#include <gtest/gtest.h>

#include "game/arcade/billiards/FindNewWhiteBallPosition.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Input.h"
#include "platform/physics/Collider.h"
#include "scenes/SceneBuilding.h"
#include "platform/media/AudioSource.h"
#include "platform/media/Camera.h"
#include "tests/game/arcade/billiards/BilliardFixture.h"

namespace {

using eightball::TableSolver;

class MatchPlay : public BilliardTest {
 protected:
  void SetUp() override { StartMatch(); }
  std::string Bubble() { return TextOf("BubbleText"); }
  // Lets queued bubbles come up.
  void LetBubblesShow() { Seconds(7); }
};

TEST_F(MatchPlay, TheBreakPassesTheTurnByTheRules) {
  Named("GameController")->GetComponents<AudioSource>()[0]->Play();
  Cue().SetAimAngle(0);
  Cue().shotPower->SetPower(1);
  Cue().shotPower->Release();
  EXPECT_TRUE(Cue().shotRunning());
  EXPECT_FALSE(Named("GameController")->GetComponents<AudioSource>()[0]->isPlaying());
  EXPECT_TRUE(Gm().stopTimer);
  EXPECT_EQ(Gm().shotPower, 100);
  for (int i = 0; i < 60 * 120 && Cue().shotRunning(); ++i) Frames(1);
  ASSERT_FALSE(Cue().shotRunning());
  const eightball::ShotReport& report = Table().solver().report();
  EXPECT_EQ(report.firstHit, 1);
  bool pottedObjectBall = false;
  for (auto& p : report.pots) pottedObjectBall |= p.ball != 0;
  int expectedSeat = pottedObjectBall && !report.Potted(0) ? 1 : 2;
  EXPECT_EQ(Gm().offlinePlayerTurn, expectedSeat);
  EXPECT_EQ(Controller().currentImage, expectedSeat);
  EXPECT_FALSE(Gm().stopTimer);
  EXPECT_FALSE(Gm().playersHaveTypes);  // the table stays open after the break
  // The ball objects stand where the table has them.
  for (int b = 0; b < 16; ++b) {
    GameObject* ball = Table().balls[b].get();
    EXPECT_EQ(ball->activeSelf(), Table().solver().onTable(b));
    if (Table().solver().onTable(b)) {
      EXPECT_NEAR(ball->transform().position().x, Table().solver().position(b).x, 1e-5);
    }
  }
}

TEST_F(MatchPlay, PottingTheCueBallGivesTheOtherSeatBallInHand) {
  Table().Place(TableSolver::kCueBall, {5.2, 2.2});
  Shoot(45, 0.2f);
  EXPECT_TRUE(Gm().wasFault);
  EXPECT_EQ(Gm().faultMessage, "You poted cue ball");
  EXPECT_TRUE(Logged("Fault: You poted cue ball"));
  EXPECT_EQ(Gm().offlinePlayerTurn, 2);
  EXPECT_TRUE(Gm().hasCueInHand);
  EXPECT_TRUE(Table().solver().onTable(TableSolver::kCueBall));
  EXPECT_TRUE(ActiveNamed("WhiteBall"));
  EXPECT_TRUE(ActiveNamed("BallHand"));
  // In hand: only onto a free spot of the table.
  EXPECT_FALSE(Cue().PlaceCueBall(Named("Ball1")->transform().position()));
  EXPECT_FALSE(Cue().PlaceCueBall({9, 0, 0}));
  EXPECT_TRUE(Cue().PlaceCueBall({-4, 1, 0}));
  EXPECT_NEAR(Table().solver().position(TableSolver::kCueBall).x, -4, 1e-6);
  // The shot takes the ball out of hand.
  Cue().SetAimAngle(180);
  ASSERT_TRUE(Cue().Shoot(0.3f));
  EXPECT_FALSE(Gm().hasCueInHand);
  EXPECT_FALSE(ActiveNamed("BallHand"));
  EXPECT_FALSE(Cue().PlaceCueBall({-4, -1, 0}));
}

TEST_F(MatchPlay, MissingEveryBallIsAFoul) {
  Shoot(180, 0.3f);
  EXPECT_EQ(Gm().faultMessage, "Cue ball didn't strike another ball");
  EXPECT_EQ(Gm().offlinePlayerTurn, 2);
  LetBubblesShow();
  EXPECT_TRUE(Bubble() == "Fault: Cue ball didn't strike another ball" || Bubble() == "Player 2 turn");
  EXPECT_TRUE(Logged("Turn: Player 2"));
}

TEST_F(MatchPlay, DraggingOnTheTableAimsTheCue) {
  Camera* camera = Camera::main();
  ASSERT_NE(camera, nullptr);
  Vector3 screen = camera->WorldToScreenPoint({-1, 2, -0.24f});
  auto& input = engine->Subsystem<InputState>();
  input.BeginTouch(0, {screen.x, screen.y});
  Frames(1);
  // From the cue ball at (-3, 0) towards (-1, 2): 45 degrees.
  EXPECT_NEAR(Cue().aimDegrees(), 45, 0.1);
  Vector3 below = camera->WorldToScreenPoint({-3, -2, -0.24f});
  input.MoveTouch(0, {below.x, below.y});
  Frames(1);
  EXPECT_NEAR(Cue().aimDegrees(), -90, 0.1);
  // Off the table the cue stays.
  Vector3 off = camera->WorldToScreenPoint({-3, 3.6f, -0.24f});
  input.MoveTouch(0, {off.x, off.y});
  Frames(1);
  EXPECT_NEAR(Cue().aimDegrees(), -90, 0.1);
  input.EndTouch(0, {off.x, off.y});
  Frames(1);
  // A finger on the power bar at the screen's left edge does not aim either.
  Vector3 underBar = camera->WorldToScreenPoint({-6.5f, 0, -0.24f});
  ASSERT_LT(underBar.x, 180);
  input.BeginTouch(1, {underBar.x, underBar.y});
  Frames(1);
  EXPECT_NEAR(Cue().aimDegrees(), -90, 0.1);
  input.EndTouch(1, {underBar.x, underBar.y});
  Frames(1);
}

// A finger through the event system, moved in steps of a frame.
void Stroke(Engine& engine, Vector2 from, Vector2 to, int steps = 5) {
  auto& input = engine.Subsystem<InputState>();
  input.BeginTouch(0, from);
  engine.Frame(1.0 / 60);
  for (int i = 1; i <= steps; ++i) {
    input.MoveTouch(0, from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
    engine.Frame(1.0 / 60);
  }
  input.EndTouch(0, to);
  engine.Frame(1.0 / 60);
}

TEST_F(MatchPlay, PullingThePowerBarDownShoots) {
  Cue().SetAimAngle(0);
  float aim = Cue().aimDegrees();
  Stroke(*engine, {100, 700}, {100, 500});
  EXPECT_TRUE(Cue().shotRunning());
  EXPECT_EQ(Gm().shotPower, 50);
  EXPECT_FLOAT_EQ(Cue().aimDegrees(), aim);  // the finger on the bar did not aim
}

TEST_F(MatchPlay, DraggingTheOpenSpinPadSetsTheSpin) {
  Camera* camera = Camera::main();
  Vector3 centre = Named("SpinMarker")->transform().position();
  Vector3 a = camera->WorldToScreenPoint(centre);
  Vector3 b = camera->WorldToScreenPoint(centre + Vector3{3, 0, 0});
  // Closed, the pad takes no finger: the stroke aims the cue instead.
  Stroke(*engine, {a.x, a.y}, {b.x, b.y});
  EXPECT_EQ(Cue().trickShotOffset, Vector3::zero());
  ASSERT_TRUE(Named("showPad")->GetComponent<Button>()->Press());
  Stroke(*engine, {a.x, a.y}, {b.x, b.y});
  EXPECT_NEAR(Cue().trickShotOffset.y, -1.65f / 20, 1e-4);
  EXPECT_FALSE(Cue().spinShown);  // let go, the pad closes
  EXPECT_FALSE(Named("SpinBlackRect")->GetComponent<BoxCollider>()->enabled());
}

TEST_F(MatchPlay, NoShotWhileTheBallsRoll) {
  Cue().SetAimAngle(0);
  ASSERT_TRUE(Cue().Shoot(0.5f));
  EXPECT_FALSE(Cue().Shoot(0.5f));
  EXPECT_FALSE(Cue().Shoot(0));
}

TEST_F(MatchPlay, SpinOffsetReachesTheCueBall) {
  Cue().trickShotOffset = {0, 0, eightball::CueController::kMaxTrickShotOffset};  // marker at the bottom: draw
  Cue().SetAimAngle(0);
  ASSERT_TRUE(Cue().Shoot(0.5f));
  Frames(1);
  EXPECT_LT(Table().solver().spin(TableSolver::kCueBall).y, 0);
}

}  // namespace

namespace {

// Player 1 plays solids and has potted them all; Player 2 has just lost the turn.
class OnTheEight : public MatchPlay {
 protected:
  void SetUp() override {
    MatchPlay::SetUp();
    Gm().playersHaveTypes = true;
    Gm().offlinePlayer1OwnSolid = true;
    // The solids drop at once where they stand; the 8 waits near the bottom right pocket.
    for (int b = 1; b <= 7; ++b) Table().Place(b, Table().solver().PocketCentre(5));
    Table().Place(8, {5, -2});
    Table().Place(TableSolver::kCueBall, {4.293, -1.293});
    Table().Strike(180, 0.001, 0, 0);  // a touch of the cue ball lets the table see them drop
    Frames(2);
    ASSERT_EQ(Table().solver().report().pots.size(), 7u);
    Gm().offlinePlayerTurn = 2;
    Cue().setOfflineTurn(true);
  }
  // The 8 straight at the bottom right pocket, with draw so the cue ball stays.
  void PotTheEight() {
    Cue().trickShotOffset = {0, 0, eightball::CueController::kMaxTrickShotOffset};
    Shoot(-45, 0.2f);
  }
};

TEST_F(OnTheEight, ThePlayerMustCallAPocket) {
  EXPECT_EQ(Gm().offlinePlayerTurn, 1);
  EXPECT_TRUE(Gm().callPocketBlack);
  EXPECT_FALSE(Gm().calledPocket);
  for (int p = 0; p < 6; ++p) EXPECT_TRUE(ActiveNamed("CallPocket" + std::to_string(p))) << p;
  LetBubblesShow();
  EXPECT_EQ(Bubble(), "Call Pocket");
  // A finger on a pocket's button calls it.
  Vector3 at = Camera::main()->WorldToScreenPoint(Named("CallPocket4")->transform().position());
  auto& input = engine->Subsystem<InputState>();
  input.BeginTouch(0, {at.x, at.y});
  Frames(1);
  input.EndTouch(0, {at.x, at.y});
  Frames(1);
  EXPECT_TRUE(Gm().calledPocket);
  EXPECT_EQ(Gm().calledPocketID, 4);
  EXPECT_FALSE(ActiveNamed("CallPocket4"));
}

TEST_F(OnTheEight, TheEightInTheCalledPocketWins) {
  ASSERT_TRUE(Named("CallPocket5")->GetComponent<Button>()->Press());
  PotTheEight();
  ASSERT_TRUE(Table().solver().report().Potted(8));
  EXPECT_FALSE(Table().solver().report().Potted(0));
  EXPECT_TRUE(Cue().matchOver());
  EXPECT_TRUE(ActiveNamed("YouWinMessage"));
  EXPECT_EQ(TextOf("WinText"), "Player 1 wins");
  EXPECT_EQ(Named("YouWinMessage")->GetComponent<Animator>()->currentState(), "YouWinMessageAnimation");
  EXPECT_TRUE(Gm().stopTimer);
  EXPECT_FALSE(Cue().Shoot(1));
}

TEST_F(OnTheEight, TheEightInAnotherPocketLoses) {
  ASSERT_TRUE(Named("CallPocket2")->GetComponent<Button>()->Press());
  PotTheEight();
  ASSERT_TRUE(Table().solver().report().Potted(8));
  EXPECT_TRUE(Cue().matchOver());
  EXPECT_EQ(TextOf("WinText"), "Player 2 wins");
}

// The re-spot probe walks left from its start until no ball is in the way.
class Respot : public MatchPlay {
 protected:
  FindNewWhiteBallPosition& Probe() { return *Object::FindObjectOfType<FindNewWhiteBallPosition>(); }
  void Search() {
    Probe().findNewPosition();
    for (int i = 0; i < 300 && Probe().findNew; ++i) Frames(1);
  }
};

TEST_F(Respot, StopsAtTheFirstFreePlace) {
  Table().Place(1, {0, -0.69});
  Table().Place(2, {-0.3, -0.69});
  Frames(2);
  Search();
  ASSERT_FALSE(Probe().findNew);
  eightball::Vec2 at = Table().solver().position(TableSolver::kCueBall);
  EXPECT_NEAR(at.y, -0.69, 1e-5);
  EXPECT_LE(at.x, -0.6 + 1e-5);
  EXPECT_GE(at.x, -0.7 - 1e-5);
  EXPECT_TRUE(Table().solver().IsFree(at, TableSolver::kCueBall));
  EXPECT_TRUE(ActiveNamed("WhiteBall"));
  EXPECT_NEAR(Named("BallHand")->transform().position().x, at.x, 1e-5);
}

TEST_F(Respot, AFreeStartEndsAtOnce) {
  Search();
  EXPECT_NEAR(Table().solver().position(TableSolver::kCueBall).x, 0, 1e-6);
}

TEST_F(Respot, GivesUpAfterABoundedSearch) {
  GameObject* wall = build::Object("LongBall");
  wall->SetTag("longBall");
  wall->transform().SetPosition({0, -0.69f, -0.24f});
  wall->AddComponent<BoxCollider>()->SetSize({100, 1, 1});
  Frames(2);
  Search();
  EXPECT_FALSE(Probe().findNew);
  EXPECT_NEAR(Probe().newPos.x, FindNewWhiteBallPosition::kMaxSteps * FindNewWhiteBallPosition::kStep, 1e-3);
  EXPECT_TRUE(Logged("no free place found"));
}

}  // namespace
