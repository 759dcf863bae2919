// The tween path mover: a walk along a path at a speed that may change, paused and
// resumed, from any waypoint, with its end raised as an event.
#include <gtest/gtest.h>

#include "platform/packages/tweening/Tween.h"
#include "platform/packages/waypoints/PathMover.h"
#include "tests/support/EngineFixture.h"

namespace {

// Walks an object along a straight row of waypoints and checks its x position against speed times
// time. Boot builds the path and the mover and returns the mover; the walk begins only when a test
// calls StartMove or hands over a path. The walk is driven by a tween, so the tests read its state
// through tween() and can stop it with the package's global pause.
class PathMoverTest : public EngineTest {
 protected:
  // A straight path of waypoints 10 units apart along x, and a mover on it.
  PathMover& Boot(int points = 4, float speed = 5) {
    // The qualified name is needed because this Boot hides the one in the base class.
    EngineTest::Boot([points, speed] {
      auto* path = GameObject::Create("Path")->AddComponent<WaypointPath>();
      for (int i = 0; i < points; ++i) path->points.push_back({10.0f * static_cast<float>(i), 0, 0});
      auto* mover = GameObject::Create("Walker")->AddComponent<PathMover>();
      mover->pathContainer = path;
      mover->speed = speed;
    });
    return *Object::FindObjectOfType<PathMover>();
  }
  float X(PathMover& m) { return m.transform().position().x; }
};

TEST_F(PathMoverTest, AWalkGoesAtItsSpeedAndCountsTheWaypointsReached) {
  PathMover& m = Boot();
  int ends = 0;
  m.movementEnd.AddListener([&ends] { ++ends; });
  m.StartMove();
  EXPECT_EQ(X(m), 0);
  Seconds(1);
  // At 5 units a second the walker is halfway to waypoint 1, and currentPoint stays at the last
  // waypoint reached, not the nearest one.
  EXPECT_NEAR(X(m), 5, 0.2f);
  EXPECT_EQ(m.currentPoint(), 0);
  Seconds(2);
  EXPECT_NEAR(X(m), 15, 0.2f);
  EXPECT_EQ(m.currentPoint(), 1);
  EXPECT_TRUE(m.tween().IsPlaying());
  // 30 units take 6 s; the extra 0.1 s makes sure the end has been passed.
  Seconds(3.1);
  EXPECT_EQ(X(m), 30);
  EXPECT_EQ(m.currentPoint(), 3);
  EXPECT_TRUE(m.tween().IsComplete());
  EXPECT_FALSE(m.tween().IsActive());
  EXPECT_EQ(ends, 1);
}

TEST_F(PathMoverTest, PausedItHoldsUntilResumedAndANewSpeedTakesOverOnTheWay) {
  PathMover& m = Boot();
  m.StartMove();
  Seconds(1);
  m.Pause();
  const float held = X(m);
  Seconds(2);
  EXPECT_EQ(X(m), held);
  EXPECT_TRUE(m.tween().IsActive());
  EXPECT_FALSE(m.tween().IsPlaying());
  m.Resume();
  // The new speed applies from where the walker stands: 10 units further after a second, with no
  // jump back to a waypoint.
  m.ChangeSpeed(10);
  EXPECT_EQ(m.Speed(), 10);
  Seconds(1);
  EXPECT_NEAR(X(m), held + 10, 0.3f);
  // A speed of zero holds the walker without pausing it, so the tween still reports that it is
  // playing.
  m.ChangeSpeed(0);
  const float stopped = X(m);
  Seconds(1);
  EXPECT_EQ(X(m), stopped);
  EXPECT_TRUE(m.tween().IsPlaying());
}

TEST_F(PathMoverTest, PausingEveryTweenStopsEveryMover) {
  PathMover& m = Boot();
  m.StartMove();
  Seconds(0.5);
  EXPECT_GE(Tweening::PauseAll(), 1);
  const float held = X(m);
  Seconds(1);
  EXPECT_EQ(X(m), held);
  // The mover's own Resume also lifts a pause that was set from outside through Tweening.
  m.Resume();
  Seconds(1);
  EXPECT_GT(X(m), held + 4);
}

TEST_F(PathMoverTest, GoingToAWaypointJumpsThereAndKeepsThePause) {
  PathMover& m = Boot();
  m.StartMove();
  m.Pause();
  // The jump is made at once, even while paused, but the walk does not go on until Resume.
  m.GoToWaypoint(2);
  EXPECT_EQ(X(m), 20);
  EXPECT_EQ(m.currentPoint(), 2);
  Seconds(1);
  EXPECT_EQ(X(m), 20);
  m.Resume();
  Seconds(1);
  EXPECT_NEAR(X(m), 25, 0.2f);
  // Valid indices are 0 to 3. A refused jump is logged and leaves the current walk running.
  m.GoToWaypoint(7);
  m.GoToWaypoint(-1);
  EXPECT_EQ(engine->log().Count("Path mover Walker: no waypoint"), 2);
  EXPECT_TRUE(m.tween().IsPlaying());
}

TEST_F(PathMoverTest, APathGivenAtRunTimeStartsTheWalkFromItsFirstWaypoint) {
  PathMover& m = Boot();
  auto* other = GameObject::Create("Other")->AddComponent<WaypointPath>();
  other->points = {{0, 5, 0}, {0, 15, 0}};
  m.SetPath(other);
  // SetPath places the object and starts the walk by itself; StartMove is not called here.
  EXPECT_EQ(m.transform().position(), (Vector3{0, 5, 0}));
  Seconds(1);
  EXPECT_NEAR(m.transform().position().y, 10, 0.2f);
}

TEST_F(PathMoverTest, WithoutAPathOrWithAStartOutsideItNothingMoves) {
  PathMover& m = Boot();
  // Both refusals, first a start index beyond the four points and then no path at all, must come
  // before a tween is made, so the handle stays empty.
  m.startPoint = 9;
  m.StartMove();
  m.pathContainer = nullptr;
  m.startPoint = 0;
  m.StartMove();
  EXPECT_EQ(engine->log().Count("Path mover Walker: no path or waypoint"), 2);
  EXPECT_FALSE(m.tween());
  EXPECT_EQ(m.currentPoint(), 0);
  Seconds(1);
  EXPECT_EQ(X(m), 0);
}

TEST_F(PathMoverTest, AOnePointPathEndsAtOnce) {
  PathMover& m = Boot(1);
  int ends = 0;
  m.movementEnd.AddListener([&ends] { ++ends; });
  // There is no distance to cover, yet the end event still has to be raised, and just once.
  m.StartMove();
  Frames(2);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(m.currentPoint(), 0);
}

TEST_F(EngineTest, ATweensTimeScaleSpeedsItUpOrHoldsIt) {
  Boot([] { GameObject::Create("Box"); });
  Transform& box = GameObject::Find("Box")->transform();
  // Scaled by 2, one second counts as two of the tween's ten, which is 2 of the 10 units.
  Tween t = Tweening::Move(box, {10, 0, 0}, 10).SetEase(Ease::Linear).SetTimeScale(2);
  Seconds(1);
  EXPECT_NEAR(box.position().x, 2, 0.1f);
  EXPECT_NEAR(t.Elapsed(), 2, 0.1f);
  t.SetTimeScale(0);
  Seconds(1);
  EXPECT_NEAR(box.position().x, 2, 0.1f);
  t.SetTimeScale(-3);  // no running backwards
  Seconds(1);
  EXPECT_NEAR(box.position().x, 2, 0.1f);
}

}  // namespace
