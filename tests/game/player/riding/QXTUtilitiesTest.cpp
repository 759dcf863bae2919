// The riding module's math, node, layer and vector helpers, and the seat spline.
#include <gtest/gtest.h>

#include "game/player/riding/QXTUtilities.h"
#include "game/player/riding/xqCatmullRom.h"
#include "platform/engine/GameObject.h"
#include "tests/support/EngineFixture.h"

namespace com::kestrun::games {
namespace {

// The zero test has an open limit: a value of exactly 0.0001 on either side no longer counts as
// zero, while 0.00009 does.
TEST(QXTMathTest, ZeroRoundingRemapAndLayers) {
  EXPECT_FALSE(QXTMath::IsCircaZero(0.0001f));
  EXPECT_FALSE(QXTMath::IsCircaZero(-0.0001f));
  EXPECT_TRUE(QXTMath::IsCircaZero(0.00009f));
  EXPECT_TRUE(QXTMath::IsCircaZero(-0.00009f));

  // The other ties follow the same rule: 0.375 goes up to 0.38, 2.5 down to 2 and 3.5 up to 4. The
  // negative tie mirrors the positive one, so the sign does not change which way a tie goes.
  struct Case {
    float value;
    int digits;
    float expected;
  };
  // 2.345f lies just above 2.345; 0.125 is an exact tie and goes to even.
  for (Case c : {Case{2.345f, 2, 2.35f}, Case{0.125f, 2, 0.12f}, Case{0.375f, 2, 0.38f},
                 Case{-0.125f, 2, -0.12f}, Case{2.5f, 0, 2}, Case{3.5f, 0, 4}})
    EXPECT_FLOAT_EQ(QXTMath::Round(c.value, c.digits), c.expected) << c.value << " to " << c.digits;

  EXPECT_FLOAT_EQ(QXTMath::Remap(0.5f, 0, 1, 0, 40), 20);
  EXPECT_FLOAT_EQ(QXTMath::Remap(2, 0, 1, 0, 40), 80);  // not clamped
  // -1 lies a quarter of the way from -2 to 2, and a quarter of the way from 10 to 20 is 12.5.
  EXPECT_FLOAT_EQ(QXTMath::Remap(-1, -2, 2, 10, 20), 12.5f);

  // 17 is 10001 in binary, so the mask holds layers 0 and 4 and not 3.
  EXPECT_TRUE(QXTEngine::LayerMaskContains(17, 4));
  EXPECT_TRUE(QXTEngine::LayerMaskContains(17, 0));
  EXPECT_FALSE(QXTEngine::LayerMaskContains(17, 3));
  // -1 has all 32 bits set, so even the highest layer, the sign bit, is found. Layer 40 below lies
  // outside those bits and has to be refused before any shift, since shifting by more than the
  // width is undefined.
  EXPECT_TRUE(QXTEngine::LayerMaskContains(-1, 31));
  EXPECT_FALSE(QXTEngine::LayerMaskContains(17, 40));  // no such layer

  xqFloatOrigin threshold(30);
  EXPECT_EQ(threshold.origin, 30);
  EXPECT_EQ(threshold.now, 30);
}

TEST(QXTVectorTest, UpAngleLiftsEveryHeadingAlike) {
  struct Case {
    const char* heading;
    Vector3 forward;
  };
  for (Case c : {Case{"north", {0, 0, 1}}, Case{"east", {1, 0, 0}}, Case{"south-west", {-3, 0, -3}},
                 Case{"climbing", {0, 1, 1}}}) {
    // The angle is added to the pitch the vector already has: the climbing case starts at 45
    // degrees and ends at 75, the level ones go from 0 to 30. A rotation about a fixed world axis
    // would pass for some headings and fail for others.
    Vector3 lifted = QXTVector::UpAngleDirection(30, c.forward);
    float flatBefore = std::hypot(c.forward.x, c.forward.z);
    float pitchBefore = std::atan2(c.forward.y, flatBefore) * Mathf::Rad2Deg;
    float pitchAfter = std::atan2(lifted.y, std::hypot(lifted.x, lifted.z)) * Mathf::Rad2Deg;
    EXPECT_NEAR(pitchAfter - pitchBefore, 30, 1e-3) << c.heading;
    // The length is kept, so the lift is a pure turn; south-west goes in and comes out with a
    // length of about 4.24.
    EXPECT_NEAR(lifted.magnitude(), c.forward.magnitude(), 1e-4) << c.heading;
    // The heading itself is kept.
    EXPECT_NEAR(lifted.x * c.forward.z - lifted.z * c.forward.x, 0, 1e-4) << c.heading;
  }
  // A vector pointing straight up has no heading to be lifted along, so it comes back unchanged.
  // An angle of 0 also returns its input exactly, hence the comparison without a tolerance.
  EXPECT_EQ(QXTVector::UpAngleDirection(30, {0, 2, 0}), Vector3(0, 2, 0));
  EXPECT_EQ(QXTVector::UpAngleDirection(0, {0, 0, 5}), Vector3(0, 0, 5));
}

struct QXTTransformTest : EngineTest {};

TEST_F(QXTTransformTest, SetLocalParentResetsTheLocalPose) {
  Boot();
  GameObject* seat = GameObject::Create("Seat");
  // Seat and rider start with different poses, and the rider with a scale of 2, so that a part of
  // the pose that was not reset would show. With a local position of zero the rider's world
  // position is the seat's.
  seat->transform().SetPosition({3, 1, 2});
  seat->transform().SetRotation(Quaternion::Euler(0, 90, 0));
  GameObject* rider = GameObject::Create("Rider");
  rider->transform().SetPosition({-5, 0, 0});
  rider->transform().SetLocalScale({2, 2, 2});
  QXTTransform::SetLocalParent(rider->transform(), &seat->transform());
  EXPECT_EQ(rider->transform().parent(), &seat->transform());
  EXPECT_EQ(rider->transform().position(), Vector3(3, 1, 2));
  EXPECT_TRUE(rider->transform().localRotation() == Quaternion::identity());
  EXPECT_EQ(rider->transform().localScale(), Vector3::one());
}

TEST(xqCatmullRomTest, SamplesOfAnOpenCurve) {
  xqCatmullRom spline;
  // Five control points make four segments of 20 samples each, which gives the 80. The three
  // points set below make two segments and 40 samples.
  EXPECT_EQ(spline.controlPoints.size(), 5u);
  EXPECT_EQ(spline.splinePoints.size(), 80u);
  spline.controlPoints = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}};
  spline.GenerateSplinePoints();
  ASSERT_EQ(spline.splinePoints.size(), 40u);
  EXPECT_EQ(spline.splinePoints[0].position, Vector3(0, 0, 0));
  // Sample 20 opens the second segment, so it lies on the middle control point. The last sample,
  // 39, lies on the last control point itself and not one step short of it.
  EXPECT_EQ(spline.splinePoints[20].position, Vector3(1, 0, 0));
  EXPECT_EQ(spline.splinePoints[39].position, Vector3(2, 0, 0));
  EXPECT_EQ(spline.splinePoints[10].tangent, Vector3(1, 0, 0));
  EXPECT_EQ(spline.splinePoints[10].normal, Vector3(0, 0, 0.5f));  // tangent x up, halved

  struct Case {
    float t;
    int sample;
  };
  // The pairs fit t times 40, cut down to a whole number and held between 0 and 39: 0.5 gives 20,
  // 0.999 gives 39.96 and so 39, and 1 gives 40, which is held at 39. Values outside 0 to 1 end at
  // the nearest end of the curve.
  for (Case c : {Case{0, 0}, Case{0.5f, 20}, Case{0.999f, 39}, Case{1, 39}, Case{-0.5f, 0}, Case{7, 39}})
    EXPECT_EQ(spline.GetPoint(c.t), spline.splinePoints[static_cast<size_t>(c.sample)].position) << "t " << c.t;
}

TEST(xqCatmullRomTest, ClosedLoopsIdenticalPointsAndTooFewPoints) {
  xqCatmullRom loop;
  loop.closedLoop = true;
  loop.controlPoints = {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}};
  loop.GenerateSplinePoints();
  // Closing adds a segment from the last point to the first, so three points give 60 samples
  // instead of 40.
  ASSERT_EQ(loop.splinePoints.size(), 60u);
  EXPECT_EQ(loop.splinePoints.back().position, Vector3(0, 0, 0));  // back at the start

  // Left at its default control points, which produce one and the same position throughout. The
  // tangent of such a curve must come out as zero; a division by its length would give NaN and
  // fail the comparison.
  xqCatmullRom still;
  for (const CatmullRomPoint& p : still.splinePoints) {
    EXPECT_EQ(p.position, Vector3(0, 1, 0));
    EXPECT_EQ(p.tangent, Vector3::zero());
  }

  xqCatmullRom one;
  one.controlPoints = {{4, 5, 6}};
  one.GenerateSplinePoints();
  EXPECT_TRUE(one.splinePoints.empty());
  // Without samples GetPoint falls back on the control points: a single one is returned as it is,
  // and with none the answer is the zero vector.
  EXPECT_EQ(one.GetPoint(0.5f), Vector3(4, 5, 6));
  one.controlPoints.clear();
  one.GenerateSplinePoints();
  EXPECT_EQ(one.GetPoint(0.5f), Vector3::zero());
  xqCatmullRom twoClosed;
  // A loop needs at least three points: the three above gave 60 samples, two give none.
  twoClosed.closedLoop = true;
  twoClosed.controlPoints = {{0, 0, 0}, {1, 0, 0}};
  twoClosed.GenerateSplinePoints();
  EXPECT_TRUE(twoClosed.splinePoints.empty());
}

}  // namespace
}  // namespace com::kestrun::games
