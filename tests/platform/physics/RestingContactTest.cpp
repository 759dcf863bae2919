// Bodies at rest: a sleeping body keeps its contacts with what it rests on, step after step,
// exactly as they were; and the contacts follow at once when what it rests on, or the body
// itself, is moved.
#include <gtest/gtest.h>

#include <vector>

#include "tests/platform/physics/PhysicsTestWorld.h"

namespace {

// Keeps the contacts of every CollisionStay, and counts the trigger stays and exits.
class RestRecorder : public Behaviour {
 public:
  std::vector<ContactPoint> lastContacts;
  std::vector<std::vector<ContactPoint>> staysWhileAsleep;
  int collisionExits = 0, triggerStays = 0, triggerExits = 0;
  Rigidbody* body = nullptr;

  void OnCollisionStay(const Collision& c) override {
    lastContacts = c.contacts;
    if (body && body->IsSleeping()) staysWhileAsleep.push_back(c.contacts);
  }
  void OnCollisionExit(const Collision&) override { ++collisionExits; }
  void OnTriggerStay(Collider&) override { ++triggerStays; }
  void OnTriggerExit(Collider&) override { ++triggerExits; }
};

class RestingContactTest : public PhysicsTest {
 protected:
  GameObject* slab = nullptr;
  Rigidbody* ball = nullptr;
  RestRecorder* recorder = nullptr;

  // A ball dropped onto a slab, left until it sleeps.
  void Settle() {
    Boot([&] {
      slab = Box("Slab", {0, -1, 0}, {20, 2, 20});
      ball = Ball("Ball", {0, 0.6f, 0});
      recorder = ball->gameObject().AddComponent<RestRecorder>();
      recorder->body = ball;
    });
    Seconds(5);
    ASSERT_TRUE(ball->IsSleeping());
  }
};

TEST_F(RestingContactTest, ASleepingBodyKeepsTheSameContactEveryStep) {
  Settle();
  recorder->staysWhileAsleep.clear();
  Steps(50);
  ASSERT_EQ(recorder->staysWhileAsleep.size(), 50u);
  const std::vector<ContactPoint>& first = recorder->staysWhileAsleep.front();
  ASSERT_FALSE(first.empty());
  for (const auto& contacts : recorder->staysWhileAsleep) {
    ASSERT_EQ(contacts.size(), first.size());
    for (size_t i = 0; i < contacts.size(); ++i) {
      EXPECT_EQ(contacts[i].point, first[i].point);
      EXPECT_EQ(contacts[i].normal, first[i].normal);
      EXPECT_EQ(contacts[i].separation, first[i].separation);
    }
  }
  EXPECT_NEAR(first[0].normal.y, 1, 1e-3f);
  EXPECT_EQ(recorder->collisionExits, 0);
}

TEST_F(RestingContactTest, MovingWhatASleeperRestsOnEndsTheContactAtTheNextStep) {
  Settle();
  // The slab slides so that its edge passes just beside the ball, close enough for the two
  // to stay near each other; the ball sleeps on.
  slab->transform().SetPosition({10.3f, -1, 0});
  Steps(1);
  EXPECT_TRUE(ball->IsSleeping());
  EXPECT_EQ(recorder->collisionExits, 1);
  // Put back, the slab is met again.
  slab->transform().SetPosition({0, -1, 0});
  recorder->lastContacts.clear();
  Steps(2);
  EXPECT_FALSE(recorder->lastContacts.empty());
}

TEST_F(RestingContactTest, ASleeperMovedByItsTransformWakesAndLeavesTheSlab) {
  Settle();
  ball->transform().SetPosition({0, 3, 0});
  Steps(1);
  EXPECT_FALSE(ball->IsSleeping());
  EXPECT_EQ(recorder->collisionExits, 1);
  Seconds(5);
  EXPECT_NEAR(ball->transform().position().y, 0.5f, 0.02f);  // falls back and rests again
}

TEST_F(RestingContactTest, ASleeperInsideAStandingTriggerStaysUntilTheTriggerMoves) {
  Settle();
  GameObject* zone = Box("Zone", {0, 0.5f, 0}, {3, 3, 3}, true);
  Steps(10);
  ASSERT_TRUE(ball->IsSleeping());
  EXPECT_EQ(recorder->triggerStays, 9);  // the first step enters
  zone->transform().SetPosition({1.95f, 0.5f, 1.95f});  // a corner just beside the ball
  Steps(2);
  EXPECT_EQ(recorder->triggerExits, 1);
  EXPECT_EQ(recorder->triggerStays, 9);
}

}  // namespace
