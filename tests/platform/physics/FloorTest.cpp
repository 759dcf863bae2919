// The scene's floor: no dynamic body falls below it for ever.
#include <gtest/gtest.h>

#include <limits>

#include "tests/platform/physics/PhysicsTestWorld.h"

namespace {

using FloorTest = PhysicsTest;

TEST_F(FloorTest, ABodyThatFallsThroughTheWorldIsPutBackAtItsStartAndSaidSoOnce) {
  Rigidbody* ball = nullptr;
  Rigidbody* inHole = nullptr;
  Boot([&] {
    Physics::SetFloorHeight(-20);
    ball = Ball("Football", {3, 1, 4});  // nothing under it
    inHole = Ball("Deep", {0, -30, 0});  // starts below the floor itself
  });
  float lowest = 0;
  for (int i = 0; i < 60 * 50; ++i) {  // a minute
    Steps(1);
    lowest = std::min(lowest, ball->transform().position().y);
  }
  EXPECT_GT(lowest, -21.0f);
  EXPECT_GT(inHole->transform().position().y, -20.5f);
  EXPECT_LT(inHole->velocity().magnitude(), 1.0f);
  EXPECT_EQ(engine->log().Count("'Football' fell below the floor (-20.0 m); put back at its start"), 1);
  EXPECT_EQ(engine->log().Count("'Deep' fell below the floor (-20.0 m); put to rest at the floor"), 1);

  // Put back means at its start, at rest: the next step falls from there again.
  ball->transform().SetPosition({3, -19.9f, 4});
  ball->SetVelocity({0, -30, 0});
  Steps(1);
  EXPECT_FLOAT_EQ(ball->transform().position().x, 3);
  EXPECT_NEAR(ball->transform().position().y, 1, 0.01f);
  EXPECT_FLOAT_EQ(ball->transform().position().z, 4);
  EXPECT_EQ(ball->velocity(), Vector3());
}

TEST_F(FloorTest, WithoutAFloorBodiesFallAndTheFloorEndsWithItsScene) {
  Rigidbody* ball = nullptr;
  Boot([&] {
    Physics::SetFloorHeight(-5);
    ball = Ball("Ball", {0, 0, 0});
  });
  EXPECT_EQ(Physics::floorHeight(), -5);
  Boot([&] { ball = Ball("Ball", {0, 0, 0}); });
  EXPECT_EQ(Physics::floorHeight(), -std::numeric_limits<float>::infinity());
  Steps(100);
  EXPECT_LT(ball->transform().position().y, -15);
  EXPECT_FALSE(engine->log().Contains("fell below the floor"));
}

}  // namespace
