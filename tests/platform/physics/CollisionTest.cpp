// Collisions: what each side is told (the other object, its body, the relative velocity,
// impulse and contacts), and when collisions are raised at all.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/platform/physics/PhysicsTestWorld.h"

namespace {

// Drops, pushes and bounces simple bodies and compares what the recorders on them were told.
// Scenes are built in the boot callback and time then runs in physics steps. A ContactRecorder
// keeps the callbacks as text for counting and ordering, and keeps the Collision objects of enter
// calls for checking their values.
class CollisionTest : public PhysicsTest {};

TEST_F(CollisionTest, EnterReportsTheOtherObjectItsTagAndTheRelativeVelocity) {
  CallRecord record;
  ContactRecorder *ballSide = nullptr, *groundSide = nullptr;
  Rigidbody* ball = nullptr;
  Boot([&] {
    GameObject* ground = Ground();
    ground->SetTag("Road");
    groundSide = ground->AddComponent<ContactRecorder>(record, "ground");
    // With a radius of 0.5 the lowest point starts 5 m above the ground, the height used for the
    // expected speed below.
    ball = Ball("Ball", {0, 5.5f, 0}, 0.5f, 3);
    ball->gameObject().SetTag("Player");
    ballSide = ball->gameObject().AddComponent<ContactRecorder>(record, "ball");
  });
  Seconds(2);
  // Asserted because the first entries are read below. One entry also shows that lying on the
  // ground does not raise enter again.
  ASSERT_EQ(ballSide->collisions.size(), 1u);
  ASSERT_EQ(groundSide->collisions.size(), 1u);
  const Collision& seenByBall = ballSide->collisions[0];
  EXPECT_EQ(seenByBall.gameObject().tag(), "Road");
  // The ground has a collider but no Rigidbody, so the ball is told of no body.
  EXPECT_EQ(seenByBall.rigidbody.get(), nullptr);
  // A 5 m fall: about 9.9 m/s downwards, seen as the ground coming up.
  EXPECT_NEAR(seenByBall.relativeVelocity.y, std::sqrt(2 * 9.81f * 5), 0.3f);
  ASSERT_GT(seenByBall.contactCount(), 0);
  EXPECT_NEAR(seenByBall.GetContact(0).normal.y, 1, 1e-3f);  // from the ground towards the ball
  EXPECT_NEAR(seenByBall.GetContact(0).point.y, 0, 0.3f);
  EXPECT_EQ(seenByBall.GetContact(0).thisCollider.get(), ball->GetComponent<Collider>());
  EXPECT_GT(seenByBall.impulse.y, 0);

  const Collision& seenByGround = groundSide->collisions[0];
  EXPECT_EQ(seenByGround.gameObject().tag(), "Player");
  EXPECT_EQ(seenByGround.rigidbody.get(), ball);
  // Each side gets the same contact from its own point of view, so velocity and normal change
  // sign.
  EXPECT_NEAR(seenByGround.relativeVelocity.y, -seenByBall.relativeVelocity.y, 1e-4f);
  EXPECT_NEAR(seenByGround.GetContact(0).normal.y, -1, 1e-3f);
}

TEST_F(CollisionTest, ExitFollowsWhenTheBodiesPart) {
  CallRecord record;
  Rigidbody* ball = nullptr;
  Boot([&] {
    Ground();
    // The centre is one radius above the ground, so the ball touches it from the start.
    ball = Ball("Ball", {0, 0.5f, 0});
    ball->gameObject().AddComponent<ContactRecorder>(record, "ball");
  });
  Steps(5);
  // 8 m/s upwards lifts the ball well over a metre in the ten steps that follow, enough to end the
  // contact without it falling back.
  ball->AddForce({0, 8, 0}, ForceMode::VelocityChange);
  Steps(10);
  EXPECT_EQ(record.Count("ball.CollisionEnter Ground"), 1);
  EXPECT_EQ(record.Count("ball.CollisionExit Ground"), 1);
  EXPECT_LT(record.IndexOf("ball.CollisionEnter Ground"), record.IndexOf("ball.CollisionExit Ground"));
}

TEST_F(CollisionTest, KinematicAgainstStaticRaisesNothingButPushesDynamicBodies) {
  CallRecord record;
  Rigidbody *pusher = nullptr, *ball = nullptr;
  Boot([&] {
    GameObject* wall = Box("Wall", {0, 0, 0}, {1, 1, 1});
    wall->AddComponent<ContactRecorder>(record, "wall");
    // Placed right inside the wall, so the two overlap and only the kinematic-static rule keeps
    // the callback away.
    GameObject* go = Box("Pusher", {0, 0, 0}, {1, 1, 1});
    pusher = go->AddComponent<Rigidbody>();
    pusher->SetIsKinematic(true);
    go->AddComponent<ContactRecorder>(record, "pusher");
    ball = Ball("Ball", {5, 0, 0});
    ball->SetUseGravity(false);
  });
  Steps(3);
  EXPECT_FALSE(record.Has("wall.CollisionEnter Pusher"));
  // The pusher moves 0.15 m a step and ends at x = 6. It meets the ball when its centre reaches 4,
  // half a box and one radius short of 5.
  for (int i = 1; i <= 40; ++i) {
    pusher->MovePosition({0.15f * static_cast<float>(i), 0, 0});
    Steps(1);
  }
  EXPECT_TRUE(record.Has("pusher.CollisionEnter Ball"));
  EXPECT_GT(ball->transform().position().x, 5.5f);
}

TEST_F(CollisionTest, ABouncyBallBouncesOnlyAboveTheBounceThreshold) {
  struct Case {
    float threshold;
    bool bounces;
  } cases[] = {{2, true}, {50, false}};
  for (const Case& c : cases) {
    // Resetting first ends the old engine before the new one is built; a plain assignment would
    // have both alive for a moment.
    engine.reset();
    engine = std::make_unique<Engine>();
    Rigidbody* ball = nullptr;
    Boot([&] {
      Ground()->GetComponent<Collider>()->SetMaterial({0.5f, 0.5f, 1});
      ball = Ball("Ball", {0, 3, 0});
      ball->GetComponent<Collider>()->SetMaterial({0.5f, 0.5f, 1});
    });
    // A fall of 2.5 m lands at about 7 m/s, which is above a threshold of 2 and below one of 50.
    Physics::SetBounceThreshold(c.threshold);
    float highestAfterImpact = 0;
    bool landed = false;
    for (int i = 0; i < 100; ++i) {
      Steps(1);
      float y = ball->transform().position().y;
      // Heights count only from the first landing; otherwise the starting height of 3 would pass
      // for a bounce.
      if (y < 0.6f) landed = true;
      if (landed) highestAfterImpact = std::max(highestAfterImpact, y);
    }
    EXPECT_EQ(highestAfterImpact > 1.5f, c.bounces) << c.threshold;
  }
}

}  // namespace
