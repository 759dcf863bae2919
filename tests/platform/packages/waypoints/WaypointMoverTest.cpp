// The waypoint mover: set on a path from a start point, it carries its object along.
#include <gtest/gtest.h>

#include "platform/packages/waypoints/WaypointMover.h"
#include "tests/support/EngineFixture.h"

namespace {

// Sets a mover on a path through SetPath, which takes the path and the index of the starting
// waypoint, and checks both the walk that follows and the refusal of bad arguments.
TEST_F(EngineTest, AWaypointMoverRunsAlongItsPathFromTheStartPoint) {
  Boot([] {
    auto* path = GameObject::Create("Path")->AddComponent<WaypointPath>();
    path->points = {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}};
    GameObject::Create("Dummy")->AddComponent<WaypointMover>()->speed = 5;
  });
  auto* mover = Object::FindObjectOfType<WaypointMover>();
  auto* path = Object::FindObjectOfType<WaypointPath>();
  // Index 1 is the corner at (10, 0, 0). The object is put there at once, and the walk then heads
  // for the last point along z alone.
  mover->SetPath(path, 1);
  EXPECT_EQ(mover->transform().position(), (Vector3{10, 0, 0}));
  Seconds(1);
  EXPECT_NEAR(mover->transform().position().z, 5, 0.3f);
  EXPECT_NEAR(mover->transform().position().x, 10, 1e-3f);
}

TEST_F(EngineTest, AWaypointMoverRefusesAMissingPathOrAStartOutsideIt) {
  Boot([] {
    auto* path = GameObject::Create("Path")->AddComponent<WaypointPath>();
    path->points = {{0, 0, 0}};
    GameObject::Create("Dummy")->AddComponent<WaypointMover>();
  });
  auto* mover = Object::FindObjectOfType<WaypointMover>();
  mover->SetPath(nullptr, 0);
  // A path of one point has only index 0. Both refused calls leave the mover without a path.
  mover->SetPath(Object::FindObjectOfType<WaypointPath>(), 3);
  EXPECT_EQ(engine->log().Count("Waypoint mover: no path or start point"), 2);
  EXPECT_FALSE(mover->path);
}
}  // namespace
