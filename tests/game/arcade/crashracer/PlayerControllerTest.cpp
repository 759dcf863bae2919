// The crash racer's car: lane changes by swipe, the speed ramp, hits with traffic, the
// push and the death spin.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/engine/Device.h"
#include "platform/packages/hypercasual2/Managers.h"
#include "platform/packages/hypercasual2/TrafficCar.h"
#include "tests/support/CrashRacerFixture.h"

namespace {

class CrashCarTest : public CrashRacerTest {
 protected:
  // In play without traffic, the car standing at `x`.
  void PlayAt(float x) {
    Load();
    // Set before the start, so no traffic can hit the car while a test steers it or sets its
    // speed.
    gm().carFrequency = 0;
    gm().StartGame();
    Vector3 p = car().transform().position();
    // Changes x alone; the car keeps the height and the distance along the road that the scene
    // gave it.
    car().transform().SetPosition({x, p.y, p.z});
  }
  // Runs frames until the lane change has ended; returns the largest yaw seen.
  float RunTurn(int frames = 40) {
    float maxYaw = 0;
    for (int i = 0; i < frames; ++i) {
      Frames(1);
      float yaw = car().transform().eulerAngles().y;
      // Euler angles come as 0 to 360, so a turn of 15 degrees to the left reads 345. Taking off
      // 360 gives -15, and its absolute value can be compared with a right turn.
      if (yaw > 180) yaw -= 360;
      maxYaw = std::fmax(maxYaw, std::fabs(yaw));
    }
    return maxYaw;
  }
  void Swipe(float fractionOfWidth, int steps = 1) {
    float w = static_cast<float>(Screen::width());
    Vector2 start{w / 2, 300};
    input().BeginTouch(0, start);
    // One frame with the finger at rest lets the controller take this point as the start of the
    // swipe.
    Frames(1);
    for (int i = 1; i <= steps; ++i) {
      // Each step is measured from the start, not from the last point, so the final one lands
      // exactly on the wanted fraction. The finger stays down until Lift is called.
      input().MoveTouch(0, {start.x + w * fractionOfWidth * static_cast<float>(i) / static_cast<float>(steps), 300});
      Frames(1);
    }
  }
  void Lift() {
    // Lifts at the last position, so the release itself adds no distance to the swipe.
    input().EndTouch(0, input().mousePosition());
    Frames(1);
  }
};

// The start, the direction and the exact end of one lane change, and whether the car should be
// seen to yaw on the way.
struct LaneCase {
  const char* name;
  float startX;
  bool right;
  float endX;
  bool yaws;
};

class LaneChange : public CrashCarTest, public ::testing::WithParamInterface<LaneCase> {};

TEST_P(LaneChange, EndsExactlyOnTheLane) {
  const LaneCase& c = GetParam();
  PlayAt(c.startX);
  Frames(1);
  // Starts the two coroutines directly, so the movement and the yaw are tested without the swipe
  // detection.
  player().StartCoroutine(c.right ? player().TurnRight() : player().TurnLeft());
  player().StartCoroutine(player().Rotate(c.right ? 15.0f : -15.0f));
  float maxYaw = RunTurn();
  // Compared without tolerance: the move has to finish on the lane's own value, or small errors
  // would add up over many changes.
  EXPECT_EQ(car().transform().position().x, c.endX);
  EXPECT_TRUE(player().finishTurn);
  if (c.yaws) {
    EXPECT_NEAR(maxYaw, 15, 2);
  } else {
    EXPECT_LT(maxYaw, 0.01f);
  }
  EXPECT_NEAR(car().transform().eulerAngles().y, 0, 0.01f);
}

// Lanes lie 4 apart from -8 to 8. A start between lanes is first rounded, a half going to the even
// number: 2.5 becomes 2 and ends at 6, while 3.5 becomes 4 and ends at 8. A change beyond an outer
// lane leaves the car where it is.
INSTANTIATE_TEST_SUITE_P(
    Lanes, LaneChange,
    ::testing::Values(LaneCase{"RightFromTheRightLaneStays", 8, true, 8, false},
                      LaneCase{"LeftFromTheLeftLaneStays", -8, false, -8, false},
                      LaneCase{"RightFromTheLeftLaneMovesWithoutYaw", -8, true, -4, false},
                      LaneCase{"RightFromTwoAndAHalfGoesFromTwoToSix", 2.5f, true, 6, true},
                      LaneCase{"RightFromThreeAndAHalfGoesFromFourToEight", 3.5f, true, 8, true},
                      LaneCase{"LeftFromTheMiddle", 0, false, -4, true}),
    [](const ::testing::TestParamInfo<LaneCase>& p) { return std::string(p.param.name); });

TEST_F(CrashCarTest, ASwipeShorterThanTheThresholdDoesNothing) {
  PlayAt(0);
  // The threshold is a tenth of the screen's width, so 0.09 stays just below it.
  Swipe(0.09f);
  Lift();
  RunTurn();
  EXPECT_EQ(car().transform().position().x, 0);
}

TEST_F(CrashCarTest, ARightSwipeOfTwoAndAHalfThresholdsChangesOneLaneThenHoldingOnChangesAgain) {
  PlayAt(0);
  // Two and a half thresholds in a single frame still give one lane, not two.
  Swipe(0.25f);
  RunTurn();
  EXPECT_EQ(car().transform().position().x, 4);
  // Still held: dragging on by more than the threshold changes lanes again.
  input().MoveTouch(0, {input().mousePosition().x + 0.11f * static_cast<float>(Screen::width()), 300});
  // The new drag of 0.11 is measured from where the finger was held, not from the first press. A
  // single touch can therefore change lanes repeatedly.
  Frames(1);
  Lift();
  RunTurn();
  EXPECT_EQ(car().transform().position().x, 8);
}

TEST_F(CrashCarTest, ALeftSwipeChangesToTheLeftLane) {
  PlayAt(0);
  // Four steps of 0.05 add up to twice the threshold, yet the car ends one lane over, at -4.
  Swipe(-0.2f, 4);
  Lift();
  RunTurn();
  EXPECT_EQ(car().transform().position().x, -4);
}

TEST_F(CrashCarTest, APressBeforePlayIsWhereTheSwipeIsMeasuredFrom) {
  Load();
  gm().carFrequency = 0;
  float w = static_cast<float>(Screen::width());
  input().BeginTouch(0, {w / 2, 300});
  Frames(1);
  gm().StartGame();
  // Only 0.05 of the width from the press, so nothing may happen although play has begun.
  input().MoveTouch(0, {w / 2 + 0.05f * w, 300});
  Frames(1);
  RunTurn();
  EXPECT_EQ(car().transform().position().x, 0);
  // Now 0.15 from the press and over the threshold. The press made before the start still serves
  // as the origin.
  input().MoveTouch(0, {w / 2 + 0.15f * w, 300});
  Frames(1);
  RunTurn();
  EXPECT_EQ(car().transform().position().x, 4);
}

TEST_F(CrashCarTest, TheFirstGameRunsAtTopSpeedAtOnce) {
  Load();
  EXPECT_FLOAT_EQ(player().currentSpeed, 60);
}

// A frame time and the speed expected after the first step from 40: 40 + 150 / 60 = 42.5, and 40 +
// 150 / 30 = 45.
struct RampCase {
  const char* name;
  double dt;
  float afterFirstStep;
};

class SpeedRamp : public CrashCarTest, public ::testing::WithParamInterface<RampCase> {};

TEST_P(SpeedRamp, GrowsByTheFactorTimesTheFrameTimeEveryHalfSecond) {
  PlayAt(0);
  // One frame of the tested length comes first, because the coroutine's first step uses the
  // current frame time as soon as it is started.
  engine->Frame(GetParam().dt);
  // Set back to 40, as the car is already at its top speed after loading and would have nothing to
  // gain.
  player().currentSpeed = 40;
  player().StartCoroutine(player().IncreaseCurrentSpeed());
  EXPECT_NEAR(player().currentSpeed, 40 + 150 * GetParam().dt, 0.01);
  EXPECT_NEAR(player().currentSpeed, GetParam().afterFirstStep, 0.01);
  float seen = 40;
  // Long enough in both cases: steps of 2.5 reach 60 after eight, 3.5 seconds after the first, and
  // steps of 5 after four. The remaining frames show that the speed stays at the limit.
  for (int i = 0; i < 300; ++i) {
    engine->Frame(GetParam().dt);
    EXPECT_GE(player().currentSpeed, seen);
    seen = player().currentSpeed;
  }
  EXPECT_FLOAT_EQ(player().currentSpeed, 60);
}

INSTANTIATE_TEST_SUITE_P(FrameRates, SpeedRamp,
                         ::testing::Values(RampCase{"SixtyFramesASecond", 1.0 / 60, 42.5f},
                                           RampCase{"ThirtyFramesASecond", 1.0 / 30, 45}),
                         [](const ::testing::TestParamInfo<RampCase>& p) { return std::string(p.param.name); });

TEST_F(CrashCarTest, AtTopSpeedTheFirstHitKills) {
  PlayAt(0);
  int died = 0;
  int id = PlayerController::PlayerDied.Subscribe([&] { died++; });
  GameObject& traffic = TrafficAt(car().transform().position() + Vector3(0, 0, 3));
  // An impulse of 0.5 is far below the sum of five that ends the game at lower speeds, so it is
  // the top speed that makes this hit deadly. The second hit checks that the death is reported
  // once.
  player().OnCollisionEnter(HitBy(traffic, {0, 0, 0.5f}));
  player().OnCollisionEnter(HitBy(traffic, {0, 0, 0.5f}));
  PlayerController::PlayerDied.Unsubscribe(id);
  EXPECT_EQ(died, 1);
  EXPECT_EQ(gm().gameState(), GameState::GameOver);
  EXPECT_TRUE(traffic.GetComponent<hypercasual2::TrafficCar>()->stop);
  // Both cars lose their constraints, so physics can throw and spin the wrecks freely.
  EXPECT_EQ(traffic.GetComponent<Rigidbody>()->constraints(), RigidbodyConstraints::None);
  EXPECT_EQ(car().GetComponent<Rigidbody>()->constraints(), RigidbodyConstraints::None);
  EXPECT_GT(camera().currentShakeDuration, 0);
}

// The strength of each of two equal hits, and whether both together end the game.
struct HealthCase {
  const char* name;
  float eachHit;
  bool dies;
};

class BelowTopSpeed : public CrashCarTest, public ::testing::WithParamInterface<HealthCase> {};

TEST_P(BelowTopSpeed, TheGameEndsWhenTheSummedImpulsesReachFive) {
  PlayAt(0);
  // Below the top speed of 60, where one hit does not kill by itself and the impulses are summed.
  player().currentSpeed = 50;
  int died = 0;
  int id = PlayerController::PlayerDied.Subscribe([&] { died++; });
  GameObject& traffic = TrafficAt(car().transform().position() + Vector3(0, 0, 3));
  player().OnCollisionEnter(HitBy(traffic, {0, GetParam().eachHit, 0}));
  EXPECT_EQ(died, 0);
  // The second impulse points along another axis, so what counts is the length of each impulse,
  // not one component.
  player().OnCollisionEnter(HitBy(traffic, {GetParam().eachHit, 0, 0}));
  PlayerController::PlayerDied.Unsubscribe(id);
  EXPECT_EQ(died, GetParam().dies ? 1 : 0);
  EXPECT_EQ(gm().gameState(), GetParam().dies ? GameState::GameOver : GameState::Playing);
}

// Two hits of 2.45 make 4.9 and the car survives; two of 2.5 make exactly 5 and it dies, so the
// limit itself belongs to the deadly side.
INSTANTIATE_TEST_SUITE_P(Impulses, BelowTopSpeed,
                         ::testing::Values(HealthCase{"FourPointNine", 2.45f, false}, HealthCase{"Five", 2.5f, true}),
                         [](const ::testing::TestParamInfo<HealthCase>& p) { return std::string(p.param.name); });

// How far the traffic stands to the side of the car, and the sideways push expected from it.
struct PushCase {
  const char* name;
  float trafficDx;
  float pushX;
};

class Push : public CrashCarTest, public ::testing::WithParamInterface<PushCase> {};

TEST_P(Push, ThrowsTheCarAwayFromTheTrafficAndOnByWhatItLacksOfTwoHundred) {
  PlayAt(0);
  player().currentSpeed = 50;
  GameObject& traffic = TrafficAt(car().transform().position() + Vector3(GetParam().trafficDx, 0, 3));
  auto* body = car().GetComponent<Rigidbody>();
  Vector3 before = body->velocity();
  player().OnCollisionEnter(HitBy(traffic, {0, 0, 1}));
  // The change of velocity times the mass gives back the impulse that was applied, whatever the
  // body's mass is.
  Vector3 change = (body->velocity() - before) * body->mass();
  EXPECT_NEAR(change.x, GetParam().pushX, 0.01f);
  EXPECT_NEAR(change.y, 0, 0.01f);
  // At speed 50 the car lacks 150 of 200, and twice that is a push of 300 along the road.
  EXPECT_NEAR(change.z, (200 - 50) * 2, 0.01f);
}

// Traffic to the right pushes left and traffic to the left pushes right. With both on one line
// there is no side to choose by, and the push goes left.
INSTANTIATE_TEST_SUITE_P(Sides, Push,
                         ::testing::Values(PushCase{"OnTheLine", 0, -40}, PushCase{"ToTheRight", 2, -40},
                                           PushCase{"ToTheLeft", -2, 40}),
                         [](const ::testing::TestParamInfo<PushCase>& p) { return std::string(p.param.name); });

TEST_F(CrashCarTest, TheSpinKeepsEachAxisSignAtTheLimitAndAZeroAxisStill) {
  // Only the sign of each axis matters: 0.3 becomes 25 and -2 becomes -25. In the last case even
  // -0.0001 gives a full -25, so just an exact zero stays still.
  EXPECT_EQ(PlayerController::SpinAtLimit({0.3f, -2, 0}, 25), Vector3(25, -25, 0));
  EXPECT_EQ(PlayerController::SpinAtLimit({0, 0, 0}, 25), Vector3(0, 0, 0));
  EXPECT_EQ(PlayerController::SpinAtLimit({-1e-4f, 0, 7}, 25), Vector3(-25, 0, 25));
}

TEST_F(CrashCarTest, GoldAddsACoinAndGoesBackToThePool) {
  PlayAt(0);
  auto& coins = *hypercasual2::CoinManager::Instance;
  GameObject& gold = coins.transform().GetChild(0)->gameObject();
  // Made active and taken out of the pool by hand, as a coin lying on the road would be.
  gold.SetActive(true);
  gold.transform().SetParent(nullptr);
  player().OnTriggerEnter(*gold.GetComponent<Collider>());
  EXPECT_EQ(coins.Coins(), 1);
  EXPECT_FALSE(gold.activeSelf());
  EXPECT_EQ(gold.transform().parent(), &coins.transform());
}
TEST_F(CrashCarTest, DrivingThroughGoldCollectsIt) {
  PlayAt(0);
  auto& coins = *hypercasual2::CoinManager::Instance;
  GameObject& gold = coins.transform().GetChild(0)->gameObject();
  gold.transform().SetParent(nullptr);
  gold.SetActive(true);
  Vector3 p = car().transform().position();
  // Twenty units ahead in the car's own lane. At the first game's speed of 60 the car gets there
  // in about a third of a second, so one second of frames is enough.
  gold.transform().SetPosition({0, 0.7f, p.z + 20});
  Seconds(1);
  // Exactly one coin, so the gold is counted once and not again while the car is still passing
  // through it.
  EXPECT_EQ(coins.Coins(), 1);
  EXPECT_FALSE(gold.activeSelf());
}
}  // namespace
