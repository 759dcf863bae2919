// The smoothing, angle, wrap and ping-pong helpers the cameras and props use.
#include <gtest/gtest.h>

#include "platform/engine/Math.h"

namespace {

// Pins down the numeric helpers by their results, mostly with small tolerances because the
// arithmetic is in floats. Smoothing is stepped frame by frame with a velocity the caller keeps
// between calls. Angles, ping-pong and wrapping are pure functions, checked at their ends, at
// negative input and at zero length.
TEST(SmoothDamp, ReachesTheTargetInAboutItsTimeWithoutOvershooting) {
  float value = 0, velocity = 0;
  float previous = value;
  for (int frame = 0; frame < 60; ++frame) {  // one second at 60 frames per second
    // The velocity is passed by reference and updated, so the same variable must go into each
    // step; resetting it would restart the easing every frame.
    value = Mathf::SmoothDamp(value, 10, velocity, 0.3f, 1.0f / 60);
    EXPECT_GE(value, previous);
    EXPECT_LE(value, 10);
    previous = value;
  }
  EXPECT_NEAR(value, 10, 0.1f);
  float down = 5, v = 0;
  down = Mathf::SmoothDamp(down, 1, v, 0.3f, 1.0f / 60);
  EXPECT_LT(down, 5);
  EXPECT_GT(down, 1);
  EXPECT_LT(v, 0);
}

TEST(SmoothDamp, AZeroFrameOrSmoothingTimeIsSafe) {
  float v = 0;
  EXPECT_FLOAT_EQ(Mathf::SmoothDamp(3, 7, v, 0.3f, 0), 3);
  v = 0;
  // A smoothing time of 0 would divide by zero if used as it is, and a NaN would then stay in the
  // value for good.
  float r = Mathf::SmoothDamp(3, 7, v, 0, 1.0f / 60);
  EXPECT_TRUE(std::isfinite(r));
  EXPECT_LE(r, 7);
}

TEST(VectorAngle, IsInDegreesFromZeroToHalfATurn) {
  EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::right(), Vector3::right()), 0);
  EXPECT_NEAR(Vector3::Angle(Vector3::right(), Vector3::up()), 90, 1e-4f);
  // The length of 3 must not matter, only the direction.
  EXPECT_NEAR(Vector3::Angle(Vector3::right(), Vector3::left() * 3), 180, 1e-3f);
  EXPECT_NEAR(Vector3::Angle({1, 1, 0}, Vector3::right()), 45, 1e-4f);
  // A zero vector has no direction; the answer is 0 rather than NaN.
  EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::zero(), Vector3::up()), 0);
}
}  // namespace

namespace {
struct PingPongCase {
  const char* name;
  float t, length, expected;
};
class PingPongTable : public ::testing::TestWithParam<PingPongCase> {};

TEST_P(PingPongTable, GoesBackAndForthBetweenZeroAndTheLength) {
  EXPECT_NEAR(Mathf::PingPong(GetParam().t, GetParam().length), GetParam().expected, 1e-5f);
}

// One full swing takes twice the length. With length 2, time 3 is 1 past the top, so 2 - 1 = 1,
// and time -1 wraps to 3 and also gives 1. A length of zero or less gives 0.
INSTANTIATE_TEST_SUITE_P(Values, PingPongTable,
                         ::testing::Values(PingPongCase{"Start", 0, 2, 0}, PingPongCase{"Rising", 1.5f, 2, 1.5f},
                                           PingPongCase{"AtTheTop", 2, 2, 2}, PingPongCase{"Falling", 3, 2, 1},
                                           PingPongCase{"BackAtZero", 4, 2, 0}, PingPongCase{"NextSwing", 5, 2, 1},
                                           PingPongCase{"NegativeTime", -1, 2, 1},
                                           PingPongCase{"ZeroLength", 3, 0, 0},
                                           PingPongCase{"NegativeLength", 3, -2, 0}),
                         [](const ::testing::TestParamInfo<PingPongCase>& p) { return std::string(p.param.name); });

TEST(Repeat, WrapsIntoTheLength) {
  EXPECT_NEAR(Mathf::Repeat(7, 3), 1, 1e-5f);
  // Wraps upwards, -1 + 3 = 2, where std::fmod would return -1.
  EXPECT_NEAR(Mathf::Repeat(-1, 3), 2, 1e-5f);
  EXPECT_FLOAT_EQ(Mathf::Repeat(5, 0), 0);
}
}  // namespace
