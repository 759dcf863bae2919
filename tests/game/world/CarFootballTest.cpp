// Car football: the opponent's chase, its back-off manoeuvres and righting, the ball's
// kick-off, the ball release and the stadium's switch between street and stadium sets.
#include <gtest/gtest.h>

#include <cmath>

#include "game/world/CarFootball.h"
#include "platform/engine/Time.h"
#include "platform/packages/carphysics/CarBuilder.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"
#include "tests/support/EngineFixture.h"

namespace {

// Builds small scenes in code and checks the football classes by calling their collision and
// trigger handlers directly, so a contact can be tested without waiting for physics to produce
// one. The opponent's fixture puts a car at the origin, heading along +Z, with the ball 30 units
// ahead, and the parameterised suites reuse it with tables of cases. Timed tests let simulated
// seconds pass and sample shortly before and after an expected change. The ball, release and
// stadium tests boot scenes of their own and share no state with the opponent's.
class OpponentTest : public EngineTest {
 protected:
  void SetUp() override {
    Boot([this] {
      // The box is one unit thick and centred half a unit down, so its top face lies at y = 0,
      // where the car is placed.
      GameObject* ground = At("Ground", {0, -0.5f, 0});
      ground->AddComponent<BoxCollider>()->SetSize({200, 1, 200});
      ball = At("Ball", {0, 1, 30});
      ball->AddComponent<SphereCollider>()->SetRadius(1);
      ball->AddComponent<Rigidbody>()->SetMass(5);
      GameObject* car = At("Opponent", {0, 0, 0});
      // The chassis has to be built before the wheels are looked up, because the lambda below
      // finds them by name under the car and uses the result at once.
      BuildCarChassis(*car);
      ai = car->AddComponent<FootballCarAIController>();
      ai->target = ball;
      auto wheel = [car](const char* name) {
        return car->transform().Find(name)->gameObject().GetComponent<WheelCollider>();
      };
      ai->frontLeftWheel = wheel("FrontLeftWheel");
      ai->frontRightWheel = wheel("FrontRightWheel");
      ai->rearLeftWheel = wheel("RearLeftWheel");
      ai->rearRightWheel = wheel("RearRightWheel");
    });
    Frames(1);
  }
  // Reads the reference held by the controller itself, so it can be used only after SetUp has
  // booted the scene.
  Rigidbody* body() const { return ai->rb.get(); }
  // A contact with `other`, as the engine would report it.
  static Collision HitBy(GameObject& other) {
    Collision c;
    c.collider = other.GetComponent<Collider>();
    c.rigidbody = other.GetComponent<Rigidbody>();
    // One default contact, so a handler that reads the first entry finds one. Its point and normal
    // say nothing about where the two objects really are.
    c.contacts.push_back(ContactPoint{});
    return c;
  }
  GameObject* ball = nullptr;
  FootballCarAIController* ai = nullptr;
};

// One row of the chase table. Speed is in km/h and is converted by the test; steering runs from -1
// at full left to 1 at full right.
struct ChaseCase {
  std::string name;
  float targetAngle;  // degrees clockwise from the car's heading
  float speedKmh;
  float steering, throttle;
};

class ChaseTest : public OpponentTest, public ::testing::WithParamInterface<ChaseCase> {};

TEST_P(ChaseTest, SteersTowardsTheBallAndEasesOffTowardsTopSpeed) {
  const ChaseCase& c = GetParam();
  // With the car's rotation reset, its heading is +Z, so the sine goes to x and the cosine to z.
  // An angle of 90 degrees puts the ball 20 units to the right, and -150 puts it behind on the
  // left.
  float a = c.targetAngle * Mathf::Deg2Rad;
  Transform& car = ai->transform();
  car.SetRotation(Quaternion());
  ball->transform().SetPosition(car.position() + Vector3{20 * std::sin(a), 0, 20 * std::cos(a)});
  // Velocity is in units per second, hence the division: 50 km/h becomes about 13.9.
  body()->SetVelocity({0, 0, c.speedKmh / 3.6f});
  FootballCarAIController::Chase chase = ai->ChaseTarget();
  EXPECT_NEAR(chase.steering, c.steering, 1e-3f);
  EXPECT_NEAR(chase.throttle, c.throttle, 1e-3f);
}

// The steering rows fit the angle divided by 40 and held within -1 and 1: 20 degrees gives 0.5, 90
// gives 1. The throttle rows fit 1 - speed / 100 with a floor of 0: 25 km/h gives 0.75, while 130
// gives 0 rather than a negative, braking value.
INSTANTIATE_TEST_SUITE_P(Angles, ChaseTest,
                         ::testing::Values(ChaseCase{"StraightAheadFromRest", 0, 0, 0, 1},
                                           ChaseCase{"HalfLockRight", 20, 50, 0.5f, 0.5f},
                                           ChaseCase{"HalfLockLeft", -20, 50, -0.5f, 0.5f},
                                           ChaseCase{"FullLockBeyondTheMaximum", 90, 25, 1, 0.75f},
                                           ChaseCase{"BehindOnTheLeft", -150, 0, -1, 1},
                                           ChaseCase{"AtTopSpeed", 0, 100, 0, 0},
                                           ChaseCase{"BeyondTopSpeed", 0, 130, 0, 0}),
                         [](const ::testing::TestParamInfo<ChaseCase>& p) { return p.param.name; });

struct TorqueCase {
  std::string name;
  float speed;  // units per second
  float throttle;
  float torque;
};

class TorqueTest : public OpponentTest, public ::testing::WithParamInterface<TorqueCase> {};

TEST_P(TorqueTest, RearTorqueIsThrottleTimesAccelerationDoubledWhenSlow) {
  body()->SetVelocity({0, 0, GetParam().speed});
  EXPECT_FLOAT_EQ(ai->MotorTorque(GetParam().throttle), GetParam().torque);
}

// The rows fit a base torque of 1500 that doubles below 2 units per second. Half throttle gives
// 1500 at a speed of 1.9 but 750 at exactly 2, so the limit itself counts as fast. The last row
// shows that throttle is not clamped here: -50 x 3000 = -150000.
INSTANTIATE_TEST_SUITE_P(Speeds, TorqueTest,
                         ::testing::Values(TorqueCase{"AtRest", 0, 1, 3000}, TorqueCase{"JustBelowTwo", 1.9f, 0.5f, 1500},
                                           TorqueCase{"AtTwo", 2, 0.5f, 750}, TorqueCase{"Cruising", 10, 0.2f, 300},
                                           TorqueCase{"ReversingFromRest", 0, -50, -150000}),
                         [](const ::testing::TestParamInfo<TorqueCase>& p) { return p.param.name; });

// The reverse ends at 0.5 s and the turn at 0.9 s. The samples fall at 0.45, 0.55 and 0.95 s, each
// 0.05 s away from a change, which leaves room for the frame step.
TEST_F(OpponentTest, AContactBacksOffForHalfASecondThenTurnsForPointFour) {
  GameObject* post = At("Post", {5, 0.5f, 0});
  post->AddComponent<BoxCollider>();
  // Set by hand so that the later check on horizontalInput can tell a kept direction from a newly
  // picked one.
  ai->randomTurnDirection = -1;
  ai->OnCollisionEnter(HitBy(*post));
  EXPECT_TRUE(ai->isReversing);
  Seconds(0.45);
  EXPECT_TRUE(ai->isReversing);
  EXPECT_FLOAT_EQ(ai->verticalInput, ai->reverseSpeed);
  Seconds(0.1);
  EXPECT_FALSE(ai->isReversing);
  EXPECT_TRUE(ai->isTurningAfterReverse);
  // After a contact the turn keeps its direction.
  EXPECT_FLOAT_EQ(ai->horizontalInput, -1);
  Seconds(0.4);
  EXPECT_FALSE(ai->isTurningAfterReverse);
}

// A wall seen by a car that is not reversing starts a back-off of one second. Here the contact has
// already started its own half second, so at 0.55 s the car must be turning; had the wall check
// restarted the manoeuvre, it would still be reversing.
TEST_F(OpponentTest, AWallSeenWhileReversingDoesNotMakeItLonger) {
  GameObject* wall = At("Wall", {0, 1, 3}, "Climb");
  wall->AddComponent<BoxCollider>()->SetSize({10, 2, 1});
  ai->OnCollisionEnter(HitBy(*wall));
  Seconds(0.3);  // the wall check at 0.2 s sees it
  EXPECT_TRUE(Logged("Wall detected"));
  Seconds(0.25);
  EXPECT_FALSE(ai->isReversing);
  EXPECT_TRUE(ai->isTurningAfterReverse);
}

TEST_F(OpponentTest, AWallAheadBacksItOffForASecond) {
  GameObject* wall = At("Wall", {0, 1, 3}, "Climb");
  wall->AddComponent<BoxCollider>()->SetSize({10, 2, 1});
  ai->target = nullptr;  // standing: only the wall check acts
  Seconds(0.25);
  EXPECT_TRUE(Logged("Wall detected"));
  EXPECT_TRUE(ai->isReversing);
  Seconds(0.9);
  EXPECT_TRUE(ai->isReversing);
  Seconds(0.1);
  EXPECT_FALSE(ai->isReversing);
}

// The ball lies straight ahead on +Z, so the whole kick shows in z, 80 / 5 = 16, and x stays near
// zero.
TEST_F(OpponentTest, TheBallIsKickedAndNeverStartsAReverse) {
  ai->OnCollisionEnter(HitBy(*ball));
  EXPECT_FALSE(ai->isReversing);
  Rigidbody* b = ball->GetComponent<Rigidbody>();
  // An impulse of 80 on a 5 kg ball, from the car towards it.
  EXPECT_NEAR(b->velocity().z, 16, 0.5f);
  EXPECT_NEAR(b->velocity().x, 0, 0.01f);
}

TEST_F(OpponentTest, ACarStuckForLongerThanItsCheckTimeBacksOff) {
  // A kinematic body is not moved by forces, so the wheels can drive while the car makes no
  // headway, which is what being stuck means here.
  body()->SetIsKinematic(true);  // held where it is
  Seconds(0.7);
  EXPECT_FALSE(ai->isReversing);
  Seconds(0.2);
  EXPECT_TRUE(ai->isReversing);
  // The direction is picked at random, so only its size can be checked: it must be a full turn to
  // one side, never 0.
  EXPECT_EQ(std::abs(ai->randomTurnDirection), 1);
}

TEST_F(OpponentTest, ARolledCarIsPutUprightTwoUnitsHigherKeepingItsHeading) {
  Transform& t = ai->transform();
  // A roll of 80 degrees about Z with a heading of 30. Only the roll may be removed, and the
  // starting velocity is there to show that righting the car also stops it.
  t.SetPositionAndRotation({0, 1, 0}, Quaternion::Euler(0, 30, 80));
  body()->SetVelocity({1, 2, 3});
  Frames(1);
  EXPECT_LT(Vector3::Angle(t.up(), Vector3::up()), 1.0f);
  EXPECT_NEAR(t.eulerAngles().y, 30, 1);
  // The car starts at y = 1 and is lifted by 2. The limit of 2.5 rather than 3 allows for what it
  // falls within the frame.
  EXPECT_GT(t.position().y, 2.5f);
  EXPECT_LT(body()->velocity().magnitude(), 0.5f);
}

TEST_F(OpponentTest, WithoutATargetNothingMoves) {
  ai->target = nullptr;
  Seconds(1);
  EXPECT_FLOAT_EQ(ai->rearLeftWheel->motorTorque, 0);
  EXPECT_LT(body()->velocity().magnitude(), 0.5f);
}

// ---------------------------------------------------------------- ball, release, stadium

TEST_F(EngineTest, TheBallGoesBackToKickOffAFrameAfterAGoalOrLeavingTheBoundary) {
  GameObject *ball = nullptr, *goal = nullptr, *boundary = nullptr;
  Boot([&] {
    ball = At("Football", {3, 1, 40});
    ball->AddComponent<SphereCollider>();
    ball->AddComponent<Rigidbody>();
    ball->AddComponent<FootballController>()->resetPosition = At("KickOff", {0, 1, 0});
    goal = At("Goal", {0, 1, 40}, "Pot");
    goal->AddComponent<BoxCollider>()->SetIsTrigger(true);
    boundary = At("Boundary", {}, "BoundaryCol");
    boundary->AddComponent<BoxCollider>()->SetIsTrigger(true);
  });
  // Without gravity the ball does not fall between the steps, so its position and velocity change
  // only through the controller.
  Physics::SetGravity({});
  auto* football = ball->GetComponent<FootballController>();
  Rigidbody* body = ball->GetComponent<Rigidbody>();
  body->SetVelocity({0, 0, 5});
  football->OnTriggerEnter(*goal->GetComponent<Collider>());
  // The handler only asks for the reset: straight after the call the ball is still at z = 40, and
  // it has moved once the frames below have run.
  EXPECT_EQ(ball->transform().position().z, 40);
  Frames(2);
  EXPECT_NEAR(ball->transform().position().z, 0, 0.01f);
  EXPECT_LT(body->velocity().magnitude(), 0.01f);
  ball->transform().SetPosition({50, 1, 50});
  football->OnTriggerExit(*boundary->GetComponent<Collider>());
  Frames(2);
  EXPECT_NEAR(ball->transform().position().x, 0, 0.01f);
}

// The limit counts list entries, not balls. With the empty slot at index 1, the first four entries
// are ball 0, the gap, ball 1 and ball 2, so ball 3 stays held although only three were freed.
TEST_F(EngineTest, TheReleaseTriggerFreesItsFirstFourBalls) {
  footballs_lvl* release = nullptr;
  GameObject* player = nullptr;
  std::vector<Rigidbody*> balls;
  Boot([&] {
    release = At("Release", {})->AddComponent<footballs_lvl>();
    for (int i = 0; i < 5; ++i) {
      GameObject* b = At("Ball" + std::to_string(i), {i * 3.0f, 10, 0});
      b->AddComponent<SphereCollider>();
      balls.push_back(b->AddComponent<Rigidbody>());
      balls.back()->SetIsKinematic(true);
      release->footbals.emplace_back(balls.back());
    }
    release->footbals.insert(release->footbals.begin() + 1, Ref<Rigidbody>());  // an empty slot
    player = At("Car", {}, "Player");
    player->AddComponent<BoxCollider>();
  });
  release->OnTriggerEnter(*player->GetComponent<Collider>());
  EXPECT_FALSE(balls[0]->isKinematic());
  EXPECT_FALSE(balls[1]->isKinematic());
  EXPECT_FALSE(balls[2]->isKinematic());
  EXPECT_TRUE(balls[3]->isKinematic());  // fifth entry, after the empty slot
  EXPECT_TRUE(balls[4]->isKinematic());
}

// The stands are listed both as a stadium object and as a collider owner, so one object shows the
// two effects separately: it becomes active at once, while its mesh collider is enabled later. The
// empty entry in objectColliders must be skipped.
class StadiumTest : public EngineTest {
 protected:
  void SetUp() override {
    Boot([this] {
      entrance = At("Entrance", {})->AddComponent<StadiumManager>();
      stands = At("Stands", {});
      auto mesh = std::make_shared<Mesh>();
      mesh->vertices = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}};
      mesh->triangles = {0, 2, 1};
      stands->AddComponent<MeshCollider>()->SetSharedMesh(mesh);
      street = At("Street", {});
      entrance->objectColliders = {stands, Ref<GameObject>()};
      entrance->stadiumObjects = {stands};
      entrance->otherObjects = {street};
      player = At("Car", {}, "Player");
      player->AddComponent<BoxCollider>();
    });
    Frames(1);
  }
  // Reads the collider's own switch, which is separate from whether its object is active.
  bool CollidersOn() const { return stands->GetComponent<MeshCollider>()->enabled(); }
  StadiumManager* entrance = nullptr;
  GameObject *stands = nullptr, *street = nullptr, *player = nullptr;
};

TEST_F(StadiumTest, DrivingInShowsTheStadiumAndItsCollidersHalfASecondLater) {
  EXPECT_FALSE(stands->activeSelf());
  EXPECT_TRUE(street->activeSelf());
  EXPECT_FALSE(CollidersOn());
  entrance->OnTriggerEnter(*player->GetComponent<Collider>());
  EXPECT_TRUE(stands->activeSelf());
  EXPECT_FALSE(street->activeSelf());
  EXPECT_FALSE(CollidersOn());
  Seconds(0.55);
  EXPECT_TRUE(CollidersOn());
  EXPECT_TRUE(Logged("Mesh Collider True"));
  entrance->DisableColliders();
  EXPECT_FALSE(CollidersOn());
  EXPECT_FALSE(stands->activeSelf());
  EXPECT_TRUE(street->activeSelf());
}

// Leaving at 0.3 s must cancel the pending switch-on. The wait runs on to 1.3 s, well past the
// moment at 0.5 s when it would have fired, and the log shows that it never ran.
TEST_F(StadiumTest, LeavingWithinHalfASecondKeepsTheCollidersOff) {
  entrance->OnTriggerEnter(*player->GetComponent<Collider>());
  Seconds(0.3);
  entrance->DisableColliders();
  Seconds(1);
  EXPECT_FALSE(CollidersOn());
  EXPECT_FALSE(Logged("Mesh Collider True"));
}

}  // namespace
