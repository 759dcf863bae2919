// The open world's floor: a ball pushed under the ground comes back instead of falling
// for ever.
#include <gtest/gtest.h>

#include "game/world/CarFootball.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "tests/support/WorldFixture.h"

namespace {

TEST_F(WorldTest, TheFootballBelowTheGroundIsPutBackAtItsStart) {
  LoadAndStart();
  GameObject* ball = Named("Football");
  ASSERT_NE(ball, nullptr);
  // Without the pitch's own kick-off reset, which would catch it first as it leaves the pitch.
  Object::Destroy(ball->GetComponent<FootballController>());
  Frames(1);
  const Vector3 start = ball->transform().position();
  ball->transform().SetPosition({start.x, -10, start.z});  // under the ground, as inside a building
  Seconds(60);
  EXPECT_GT(ball->transform().position().y, Physics::floorHeight());
  EXPECT_EQ(engine->log().Count("'Football' fell below the floor"), 1);
}

}  // namespace
