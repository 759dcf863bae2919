// Animation curves: Hermite segments between keys, flat outside them, 0 without keys.
#include <gtest/gtest.h>

#include "platform/animation/AnimationCurve.h"

namespace {

// Checks an empty curve, a straight line, an ease and a curve with unsorted keys by the values
// they return.
TEST(AnimationCurveTest, EvaluatesBetweenAndBeyondItsKeys) {
  AnimationCurve none;
  EXPECT_EQ(none.Evaluate(0.5f), 0);
  EXPECT_EQ(none.lastKeyTime(), 0);

  AnimationCurve line = AnimationCurve::Linear(0, 0, 2, 70);
  struct Case {
    float t, value;
  };
  // The slope is 70 / 2 = 35 per second, so 0.5 gives 17.5; -1 and 5 take the end values.
  for (Case c : {Case{-1, 0}, Case{0, 0}, Case{0.5f, 17.5f}, Case{1, 35}, Case{2, 70}, Case{5, 70}})
    EXPECT_NEAR(line.Evaluate(c.t), c.value, 1e-4) << "t " << c.t;
  EXPECT_EQ(line.lastKeyTime(), 2);

  AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
  EXPECT_NEAR(ease.Evaluate(0.5f), 0.5f, 1e-5);
  EXPECT_LT(ease.Evaluate(0.1f), 0.1f);  // slow at the start

  // The constructor sorts by time, so the key given last ends up in the middle.
  AnimationCurve unordered({{1, 10, 0, 0}, {0, 0, 0, 0}, {0.5f, 5, 0, 0}});
  EXPECT_EQ(unordered.keys().front().time, 0);
  EXPECT_EQ(unordered.lastKeyTime(), 1);
  EXPECT_NEAR(unordered.Evaluate(0.5f), 5, 1e-5);
}

}  // namespace
