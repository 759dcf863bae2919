// The table simulation: collisions, cushions, cloth friction, spin and pockets.
#include "platform/packages/eightball/TableSolver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using eightball::Spin;
using eightball::TableConfig;
using eightball::TableSolver;
using eightball::Vec2;

namespace {
// Runs TableSolver on small layouts and compares the motion with what mechanics predicts. Balls
// are numbered in the order they are added, and ball 0 is the one that Launch and Strike set
// moving: Launch gives it a velocity and spin directly, Strike a direction in degrees and a tip
// height. StepUntil then advances the table until a condition holds, and report() tells what was
// hit and potted. This radius has to equal the solver's own, because the gaps and cushion limits
// below are worked out from it.
constexpr double kR = 0.15;

// The spin of a ball rolling without slipping at `v`.
Spin Rolling(Vec2 v) { return {-v.y / kR, v.x / kR, 0}; }

// Steps in substeps until `done` holds or `limit` seconds pass; false on the limit.
template <class Pred>
bool StepUntil(TableSolver& t, Pred done, double limit = 60) {
  // Advancing one substep at a time stops the table at the first substep where the condition
  // holds, before friction has changed the speeds much. The test comes before the step, so a
  // condition that is already true costs no time.
  for (double s = 0; s < limit; s += t.config().substep) {
    if (done()) return true;
    t.Step(t.config().substep);
  }
  return done();
}

TEST(TableSolver, HeadOnHitPassesTheSpeedOn) {
  TableSolver t;
  // The centres are 0.32 apart and contact is at 0.30, so the ball slides just 0.02 and loses
  // almost no speed before the hit.
  t.AddBall({-0.32, 0});
  t.AddBall({0, 0});
  t.Launch({4, 0}, Spin{});
  ASSERT_TRUE(StepUntil(t, [&] { return t.velocity(1).x > 0; }, 1));
  // Restitution 0.95 between equal balls: 97.5% goes on, 2.5% stays.
  EXPECT_NEAR(t.velocity(1).x, 0.975 * 4, 0.03);
  // (1 - 0.95) / 2 = 0.025, so about 0.1 of the 4 stays with the cue ball.
  EXPECT_NEAR(t.velocity(0).x, 0.025 * 4, 0.03);
  EXPECT_NEAR(t.velocity(1).y, 0, 1e-9);
  EXPECT_EQ(t.report().firstHit, 1);
}

// Two touching balls struck at the same instant share the hit equally, whichever of
// the two contacts comes first in the solver's lists.
TEST(TableSolver, SimultaneousContactsAreResolvedTogether) {
  for (bool swapped : {false, true}) {
    TableSolver t;
    t.AddBall({-1, 0});
    // Balls 1 and 2 sit 0.3 apart, just touching, and the cue ball comes down the middle to meet
    // both at once. Swapping the sign changes which of them has the lower index.
    double y = swapped ? -kR : kR;
    t.AddBall({0.5, y});
    t.AddBall({0.5, -y});
    t.Launch({4, 0}, Spin{});
    ASSERT_TRUE(StepUntil(t, [&] { return t.report().firstHit >= 0; }, 1));
    t.Step(0.01);
    // Handling one contact before the other would give the first ball more speed and push the cue
    // ball off its line; the mirror symmetry rules out both.
    EXPECT_NEAR(t.velocity(1).x, t.velocity(2).x, 1e-9);
    EXPECT_NEAR(t.velocity(1).y, -t.velocity(2).y, 1e-9);
    EXPECT_NEAR(t.velocity(0).y, 0, 1e-9);
  }
}

TEST(TableSolver, PlainRebound) {
  TableSolver t;
  t.AddBall({5.5, 0});
  // Starting in a true roll avoids sliding friction on the short way to the cushion, so the speed
  // ratio belongs to the bounce alone.
  t.Launch({3, 0}, Rolling({3, 0}));
  double before = 0;
  ASSERT_TRUE(StepUntil(t, [&] {
    // Overwritten at each substep while the ball still moves towards the cushion, so it ends as
    // the speed just before the bounce.
    if (t.velocity(0).x > 0) before = t.velocity(0).x;
    return t.velocity(0).x < 0;
  }, 1));
  EXPECT_NEAR(t.velocity(0).x / before, -0.75, 1e-3);
  EXPECT_NEAR(t.velocity(0).y, 0, 1e-9);
  EXPECT_LE(t.position(0).x, 6 - kR + 1e-9);
}

TEST(TableSolver, SideSpinBendsTheRebound) {
  TableSolver plain, spun;
  for (TableSolver* t : {&plain, &spun}) t->AddBall({5.5, 0});
  plain.Launch({3, 0}, Spin{});
  // The two tables differ in this 30 about the vertical axis and nothing else.
  spun.Launch({3, 0}, Spin{0, 0, 30});
  ASSERT_TRUE(StepUntil(plain, [&] { return plain.velocity(0).x < 0; }, 1));
  ASSERT_TRUE(StepUntil(spun, [&] { return spun.velocity(0).x < 0; }, 1));
  EXPECT_NEAR(plain.velocity(0).y, 0, 1e-9);
  // The cushion grips the spinning ball: it leaves sideways.
  EXPECT_GT(std::fabs(spun.velocity(0).y), 0.1);
}

TEST(TableSolver, RollingBallStopsAtItsFrictionDistance) {
  TableSolver t;
  const double v0 = 1;
  t.AddBall({-4, 0});
  t.Launch({v0, 0}, Rolling({v0, 0}));
  ASSERT_TRUE(StepUntil(t, [&] { return t.AtRest(); }));
  const TableConfig& c = t.config();
  // A rolling ball slows evenly at friction times gravity, so it stops after v^2 / (2 * friction *
  // gravity). The launch above uses Rolling because a sliding ball would lose speed faster at
  // first.
  double expected = v0 * v0 / (2 * c.rollingFriction * c.gravity);
  EXPECT_NEAR(t.position(0).x + 4, expected, 0.02 * expected);
}

// The cue ball strikes a ball 1.5 units ahead full on, with the given height of the tip.
struct SpinCase {
  std::string name;
  double height;
  int direction;  // of the cue ball's motion a second after the hit: -1 back, 1 on
};

class CueSpin : public ::testing::TestWithParam<SpinCase> {};

TEST_P(CueSpin, DecidesWhereTheCueBallGoesAfterTheHit) {
  TableSolver t;
  t.AddBall({-1.5, 0});
  t.AddBall({0, 0});
  t.Strike(0, 3, 0, GetParam().height);
  ASSERT_TRUE(StepUntil(t, [&] { return t.report().firstHit == 1; }, 5));
  double contact = t.position(0).x;
  // Right after a full hit the cue ball is almost still and keeps its spin. The cloth needs this
  // second to turn the spin into motion, back for a low hit and on for a high one.
  t.Step(1);
  EXPECT_EQ(t.velocity(0).x > 0 ? 1 : -1, GetParam().direction);
  // Multiplying by the direction makes travel the right way positive for both cases. It also
  // rejects a ball that merely stopped, which the line above would count as -1.
  EXPECT_GT((t.position(0).x - contact) * GetParam().direction, 0.2);
}

INSTANTIATE_TEST_SUITE_P(Shots, CueSpin,
                         ::testing::Values(SpinCase{"Draw", -0.5, -1}, SpinCase{"Follow", 0.5, 1}),
                         [](const auto& p) { return p.param.name; });

TEST(TableSolver, StunShotStopsTheCueBallDead) {
  TableSolver t;
  // The gap is just 0.2, so a ball struck at its centre arrives still sliding. Over a longer run
  // it would pick up roll and follow on after the hit.
  t.AddBall({-0.5, 0});
  t.AddBall({0, 0});
  t.Strike(0, 3, 0, 0);
  ASSERT_TRUE(StepUntil(t, [&] { return t.report().firstHit == 1; }, 5));
  double contact = t.position(0).x;
  t.Step(2);
  EXPECT_NEAR(t.position(0).x, contact, 0.1);
}

struct PocketCase {
  int pocket;
  Vec2 objectBall;
};

class Pocket : public ::testing::TestWithParam<PocketCase> {};

// The cue ball drives an object ball straight at the pocket from two units away.
TEST_P(Pocket, CatchesABallSentIntoIt) {
  TableSolver t;
  Vec2 target = t.PocketCentre(GetParam().pocket);
  Vec2 ball = GetParam().objectBall;
  Vec2 dir = (target - ball) * (1 / (target - ball).Length());
  // One unit behind the object ball on the same line, so the hit is full and sends that ball along
  // dir.
  t.AddBall(ball - dir * 1.0);
  t.AddBall(ball);
  // Strike wants degrees, hence the conversion. The low tip height gives backspin, which holds the
  // cue ball back from following into the pocket.
  t.Strike(std::atan2(dir.y, dir.x) * 180 / 3.14159265358979, 3, 0, -0.4);
  ASSERT_TRUE(StepUntil(t, [&] { return t.AtRest(); }));
  ASSERT_TRUE(t.report().Potted(1));
  EXPECT_EQ(t.report().pots.front().ball, 1);
  EXPECT_EQ(t.report().pots.front().pocket, GetParam().pocket);
  EXPECT_FALSE(t.onTable(1));
  EXPECT_EQ(t.report().firstHit, 1);
}

INSTANTIATE_TEST_SUITE_P(AllSix, Pocket,
                         ::testing::Values(PocketCase{0, {-4.5, 1.5}}, PocketCase{1, {0.5, 1.5}},
                                           PocketCase{2, {4.5, 1.5}}, PocketCase{3, {-4.5, -1.5}},
                                           PocketCase{4, {-0.5, -1.5}}, PocketCase{5, {4.5, -1.5}}),
                         [](const auto& p) { return "Pocket" + std::to_string(p.param.pocket); });

TEST(TableSolver, FullPowerBreakScattersAndSettles) {
  TableSolver t;
  t.Rack();
  const TableConfig& c = t.config();
  // The rack touches without overlapping.
  for (int i = 0; i < 16; ++i)
    for (int j = i + 1; j < 16; ++j) ASSERT_GE((t.position(i) - t.position(j)).Length(), 2 * kR);
  t.Strike(0, 14, 0, 0);
  double energy = t.Energy();
  double elapsed = 0;
  // The limit ends the loop if the balls never settle, and the assertion after it then reports the
  // time.
  while (!t.AtRest() && elapsed < 300) {
    t.Step(0.02);
    elapsed += 0.02;
    double now = t.Energy();
    // Collisions and friction can take energy away but not add it. Each step is compared with the
    // one before, so even a small gain in the middle of the break shows; 1e-9 allows for rounding.
    ASSERT_LE(now, energy + 1e-9) << "energy grew at " << elapsed << " s";
    energy = now;
  }
  ASSERT_TRUE(t.AtRest()) << "still moving after " << elapsed << " s";
  int moved = 0;
  for (int i = 0; i < 16; ++i) {
    // A potted ball has no place on the cloth, so the limits and distances below do not apply to
    // it.
    if (!t.onTable(i)) continue;
    Vec2 p = t.position(i);
    EXPECT_LE(std::fabs(p.x), c.halfLength - kR + 1e-6) << "ball " << i;
    EXPECT_LE(std::fabs(p.y), c.halfWidth - kR + 1e-6) << "ball " << i;
    for (int j = i + 1; j < 16; ++j) {
      if (t.onTable(j)) {
        EXPECT_GE((p - t.position(j)).Length(), 2 * kR - 1e-6) << i << " and " << j;
      }
    }
    // Counts object balls that came back more than 0.5 from the foot spot towards the head end.
    if (i > 0 && p.x < t.footSpot().x - 0.5) ++moved;
  }
  EXPECT_GE(moved, 3) << "the rack hardly opened";
}

TEST(TableSolver, FreePositionsAndReplacingABall) {
  TableSolver t;
  t.AddBall({0, 0});
  t.AddBall({1, 0});
  // The spot is 0.2 from ball 1, closer than the 0.3 that two balls need.
  EXPECT_FALSE(t.IsFree({1.2, 0}));
  // Naming ball 1 leaves it out of the check, so a ball being moved does not block its own
  // surroundings.
  EXPECT_TRUE(t.IsFree({1.2, 0}, 1));
  EXPECT_TRUE(t.IsFree({-2, 1}));
  EXPECT_FALSE(t.IsFree({6, 0}));  // in the cushion
  t.Launch({-20, 0}, Spin{});
  ASSERT_TRUE(StepUntil(t, [&] { return t.AtRest(); }));
  t.Place(0, t.headSpot());
  EXPECT_TRUE(t.onTable(0));
  EXPECT_NEAR(t.position(0).x, -3, 1e-12);
}

}  // namespace
