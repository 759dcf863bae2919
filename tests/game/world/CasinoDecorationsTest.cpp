// The hall's moving decorations: the roulette wheel's spins, the snooker ball's nudges and
// returns, the dancer's hands on the pole.
#include <gtest/gtest.h>

#include "game/world/CasinoDecorations.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "tests/support/EngineFixture.h"

namespace {

// Runs each decoration alone in a bare scene and checks it against simulated time. The wheel and
// the ball are timer driven: tests advance the clock to just before and just after an expected
// change and read the component's public counters. The pole dancer has no timer, so a single frame
// is enough for its hands to follow the pole. Every test must boot its scene before using the
// fixture's pointers, which are null until then.
class RouletteSpinTest : public EngineTest {
 protected:
  RouletteSpin* wheel = nullptr;
  // Sets the deceleration time inside the boot callback, so the wheel has it before any simulated
  // time passes.
  void Make(float decelerationTime) {
    Boot([&] {
      wheel = GameObject::Create("RouletteWheel")->AddComponent<RouletteSpin>();
      wheel->decelerationTime = decelerationTime;
    });
  }
  float Angle() const { return wheel->transform().localEulerAngles().z; }
};

// With the default interval of 5 s the first spin starts at 5 s with a speed of 500 and loses 500
// / 5 = 100 each second. At 5.1 s about 490 is left; at 9.8 s the wheel still turns, and at 10.1 s
// it has stopped.
TEST_F(RouletteSpinTest, AWheelSpinsEveryIntervalAndSlowsToRestInItsDecelerationTime) {
  Make(5);
  Seconds(4.9);
  EXPECT_FALSE(wheel->isSpinning);
  Seconds(0.2);
  EXPECT_TRUE(wheel->isSpinning);
  EXPECT_NEAR(wheel->currentRotationSpeed, 500 - 100 * 0.1f, 5);
  Seconds(4.7);
  EXPECT_TRUE(wheel->isSpinning);
  Seconds(0.3);
  EXPECT_FALSE(wheel->isSpinning);
  // The speed is lowered in steps, so the last one may take it slightly below zero. The test
  // accepts that and does not ask for exactly 0.
  EXPECT_LE(wheel->currentRotationSpeed, 0);
  // About the Z axis by default; the other axes stay put.
  EXPECT_NEAR(wheel->transform().localEulerAngles().x, 0, 0.01f);
  EXPECT_NEAR(wheel->transform().localEulerAngles().y, 0, 0.01f);
}

TEST_F(RouletteSpinTest, ASpinStillRunningWhenTheIntervalPassesIsNotRestarted) {
  Make(12);  // a spin of 12 s outlasts the 5 s interval
  Seconds(10.1);
  EXPECT_TRUE(wheel->isSpinning);
  // The spin started at 5 s and loses 500 / 12, about 41.7, each second. After 5.1 s that leaves
  // about 287.5; a restart at 10 s would have put it back near 500.
  EXPECT_NEAR(wheel->currentRotationSpeed, 500 - 500.0f / 12 * 5.1f, 5);
  Seconds(7);  // the spin ends at 17 s; the check at 15 s found it spinning
  EXPECT_FALSE(wheel->isSpinning);
  Seconds(3);  // the check at 20 s starts the next one
  EXPECT_TRUE(wheel->isSpinning);
  EXPECT_GT(wheel->currentRotationSpeed, 490);
}

TEST_F(RouletteSpinTest, TheChosenAxisIsTheOneTurned) {
  Boot([&] {
    wheel = GameObject::Create("RouletteWheel")->AddComponent<RouletteSpin>();
    wheel->rotationAxis = RouletteSpin::RotationAxis::Y;
    wheel->spinInterval = 1;
  });
  Seconds(1.2);
  EXPECT_TRUE(wheel->isSpinning);
  Quaternion turned = wheel->transform().localRotation();
  // Following the forward vector tells the axes apart: a turn about Z would leave it unchanged and
  // one about X would tilt it up or down, so only a turn about Y meets both checks below.
  Vector3 forward = turned * Vector3::forward();
  EXPECT_NEAR(forward.y, 0, 1e-4f);  // turned in the horizontal plane
  EXPECT_GT(Vector3::Distance(forward, Vector3::forward()), 0.1f);
}

class SnookerBallTest : public EngineTest {
 protected:
  SnookerBallMovement* ball = nullptr;
  Rigidbody* body = nullptr;
  const Vector3 start{0, 1, 0};
  void SetUp() override {
    Boot([this] {
      GameObject* go = GameObject::Create("SnookerBall");
      go->transform().SetPosition(start);
      go->AddComponent<SphereCollider>()->SetRadius(0.03f);
      body = go->AddComponent<Rigidbody>();
      body->SetMass(0.5f);
      // With gravity off, any vertical speed would have to come from the nudge itself, which must
      // be horizontal.
      body->SetUseGravity(false);
      ball = go->AddComponent<SnookerBallMovement>();
    });
  }
  // Length of the vector in the XZ plane. The nudge's direction is random, so tests compare this
  // length and not the components.
  static float Horizontal(Vector3 v) { return std::sqrt(v.x * v.x + v.z * v.z); }
};

TEST_F(SnookerBallTest, EachSecondTheBallGetsAHorizontalImpulseOfItsForce) {
  Seconds(0.9);
  EXPECT_EQ(body->velocity(), Vector3::zero());
  Seconds(0.2);
  Vector3 v = body->velocity();
  EXPECT_NEAR(v.y, 0, 1e-4f);
  EXPECT_NEAR(Horizontal(v), 10 / 0.5f, 0.5f);  // impulse / mass
  // At 1.1 s the counter must have started again at the nudge; without that it would read about
  // 1.1.
  EXPECT_LT(ball->timeSinceLastForce, 0.25f);
  Vector3 first = v;
  Seconds(1);
  EXPECT_GT(Vector3::Distance(body->velocity(), first), 0.1f);  // a second, new direction
}

TEST_F(SnookerBallTest, EveryFiveSecondsTheBallIsPutBackAtRest) {
  Seconds(4.5);
  // Makes sure that the ball has really left its start, as otherwise the position check after the
  // reset would prove nothing.
  EXPECT_GT(Vector3::Distance(ball->transform().position(), start), 1);
  while (ball->timeSinceLastReset > 0.01f && Now() < 6) Frames(1);
  // The loop above stops on the frame of the reset, before another nudge can move the ball. Its
  // limit of 6 s only prevents an endless loop: if no reset came, the time check at the end would
  // fail.
  EXPECT_LT(Vector3::Distance(ball->transform().position(), start), 1e-3f);
  EXPECT_EQ(body->velocity(), Vector3::zero());
  EXPECT_EQ(body->angularVelocity(), Vector3::zero());
  EXPECT_NEAR(Now(), 5, 0.05);
}

TEST_F(SnookerBallTest, ABallWithoutABodyIsLoggedAndStaysPut) {
  // Boots a second scene over the one from SetUp. From here on ball refers to the new object,
  // while body still holds the pointer from the first scene and must not be used.
  Boot([this] { ball = GameObject::Create("LooseBall")->AddComponent<SnookerBallMovement>(); });
  Seconds(2);
  EXPECT_TRUE(Logged("SnookerBallMovement on LooseBall has no rigid body; the ball stays put."));
  EXPECT_EQ(ball->transform().position(), Vector3::zero());
}

class PoleDanceTest : public EngineTest {};

// The hands belong to the dancer and the two grip points to the pole, so no parent link carries
// the hands along. They match only because the component copies position and rotation across, and
// they must do so again after the pole has moved.
TEST_F(PoleDanceTest, TheDancersHandsKeepToThePole) {
  PoleDance* dance = nullptr;
  GameObject* pole = nullptr;
  Boot([&] {
    GameObject* dancer = GameObject::Create("PoleDancer");
    dance = dancer->AddComponent<PoleDance>();
    dance->leftHand = GameObject::Create("LeftHand", &dancer->transform());
    dance->rightHand = GameObject::Create("RightHand", &dancer->transform());
    pole = GameObject::Create("DancePole");
    dance->poleLeftHandPosition = GameObject::Create("poleLeftHandPosition", &pole->transform());
    dance->poleRightHandPosition = GameObject::Create("poleRightHandPosition", &pole->transform());
    dance->poleLeftHandPosition->transform().SetPosition({0, 1.7f, 0});
    dance->poleRightHandPosition->transform().SetPositionAndRotation({0, 1.3f, 0}, Quaternion::Euler(0, 45, 0));
  });
  Frames(1);
  EXPECT_EQ(dance->leftHand->transform().position(), (Vector3{0, 1.7f, 0}));
  EXPECT_LT(Vector3::Distance(dance->rightHand->transform().position(), {0, 1.3f, 0}), 1e-5f);
  EXPECT_TRUE(dance->rightHand->transform().rotation() == Quaternion::Euler(0, 45, 0));
  pole->transform().SetPosition({2, 0, 0});  // the pole moves (a tween, the scene): the hands follow
  Frames(1);
  EXPECT_LT(Vector3::Distance(dance->leftHand->transform().position(), {2, 1.7f, 0}), 1e-5f);
  dance->leftHand = nullptr;  // a missing bone is skipped
  // Nothing is checked after this frame: the test passes if the update gets through with the left
  // hand unset.
  Frames(1);
}

}  // namespace
