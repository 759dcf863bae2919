// The physics world: bodies, forces, settings, the frame order of its callbacks, the
// layer matrix and ignored pairs, and membership changes made from inside callbacks.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/physics/PhysicsWorld.h"
#include "tests/platform/physics/PhysicsTestWorld.h"

namespace {

// Runs small scenes through the physics step and compares the outcome with plain mechanics or with
// the order of recorded callbacks. Objects are made in the boot callback; forces, settings and
// ignore rules are mostly applied after it, and then time advances. Steps moves one fixed step of
// 0.02 s per frame, which lets the tests work out expected values step by step. Tests that go
// through several cases build a new engine for each case.
TEST_F(PhysicsTest, ABodyFallsAndRestsOnTheGround) {
  Rigidbody* ball = nullptr;
  Boot([&] {
    Ground();
    ball = Ball("Ball", {0, 5, 0});
  });
  // Half a second of free fall covers about 1.2 m and reaches about 4.9 m/s.
  Steps(25);
  EXPECT_LT(ball->transform().position().y, 4.0f);
  EXPECT_LT(ball->velocity().y, -1.0f);
  Seconds(5);
  // At rest the centre is one radius above the ground.
  EXPECT_NEAR(ball->transform().position().y, 0.5f, 0.02f);
  EXPECT_LT(ball->velocity().magnitude(), 0.01f);
  EXPECT_TRUE(ball->IsSleeping());
  // A push wakes it.
  ball->AddForce({0, 0, 5}, ForceMode::VelocityChange);
  // The push has to wake the body at once, before any step, or the next step would pass it over.
  EXPECT_FALSE(ball->IsSleeping());
  Steps(1);
  EXPECT_GT(ball->transform().position().z, 0.05f);
}

TEST_F(PhysicsTest, CallbacksComeAfterFixedUpdateAndThePhysicsStepAndBeforeUpdate) {
  CallRecord record;
  Boot([&] {
    Ground();
    // The ball starts 0.1 m above the ground, so the first contact comes some steps into the run
    // and has earlier calls in front of it.
    Ball("Ball", {0, 0.6f, 0})->gameObject().AddComponent<ContactRecorder>(record, "ball");
  });
  Steps(30);
  int enter = record.IndexOf("ball.CollisionEnter Ground");
  // Asserted because the entry just before this one is read next.
  ASSERT_GT(enter, 0);
  // With one physics step per frame, the calls of a frame are FixedUpdate, the contact and Update,
  // so the neighbours in the record prove the order.
  EXPECT_EQ(record.calls[static_cast<size_t>(enter) - 1], "ball.FixedUpdate");
  EXPECT_EQ(record.calls[static_cast<size_t>(enter) + 1], "ball.Update");
  EXPECT_EQ(record.Count("ball.CollisionEnter Ground"), 1);
  // The ball lands after about eight of the thirty steps, which leaves more than fifteen with the
  // contact held.
  EXPECT_GT(record.Count("ball.CollisionStay Ground"), 15);
}

TEST_F(PhysicsTest, GlobalSettingsRoundTripExactly) {
  Boot();
  // A fresh engine starts from the defaults.
  EXPECT_EQ(Physics::gravity(), (Vector3{0, -9.81f, 0}));
  EXPECT_EQ(Physics::bounceThreshold(), 2.0f);
  EXPECT_EQ(Physics::sleepThreshold(), 0.005f);
  EXPECT_EQ(Physics::defaultContactOffset(), 0.01f);
  EXPECT_EQ(Physics::defaultSolverIterations(), 6);
  EXPECT_FALSE(Physics::autoSyncTransforms());
  EXPECT_TRUE(Physics::queriesHitTriggers());

  struct Values {
    Vector3 gravity;
    float bounce, sleep, offset;
    int iterations;
    bool sync;
    float step;
  };
  // This set repeats several defaults, gravity and bounce threshold among them, so it runs second:
  // coming first, it could not tell a working setter from one that does nothing.
  const Values world{{0, -9.81f, 0}, 2, 0.005f, 0.01f, 15, true, 0.02f};
  const Values billiards{{0, 0, 10}, 0.3f, 0.0001f, 0.001f, 40, false, 0.0025f};
  for (const Values& v : {billiards, world}) {
    Physics::SetGravity(v.gravity);
    Physics::SetBounceThreshold(v.bounce);
    Physics::SetSleepThreshold(v.sleep);
    Physics::SetDefaultContactOffset(v.offset);
    Physics::SetDefaultSolverIterations(v.iterations);
    Physics::SetAutoSyncTransforms(v.sync);
    Time::SetFixedDeltaTime(v.step);
    // Compared for equality, not nearness: a value must not be altered by a conversion on its way
    // in and out.
    EXPECT_EQ(Physics::gravity().x, v.gravity.x);
    EXPECT_EQ(Physics::gravity().y, v.gravity.y);
    EXPECT_EQ(Physics::gravity().z, v.gravity.z);
    EXPECT_EQ(Physics::bounceThreshold(), v.bounce);
    EXPECT_EQ(Physics::sleepThreshold(), v.sleep);
    EXPECT_EQ(Physics::defaultContactOffset(), v.offset);
    EXPECT_EQ(Physics::defaultSolverIterations(), v.iterations);
    EXPECT_EQ(Physics::autoSyncTransforms(), v.sync);
    EXPECT_EQ(Time::fixedDeltaTime(), v.step);
  }
}

TEST_F(PhysicsTest, GravityAndTheFixedStepDriveTheBodies) {
  Rigidbody* ball = nullptr;
  Boot([&] { ball = Ball("Ball", {0, 0, 0}); });
  Physics::SetGravity({0, 0, 10});
  Time::SetFixedDeltaTime(0.005f);
  // A second holds 200 steps of 0.005 s. Under 10 m/s² the body reaches 10 m/s and covers about 5
  // m along z; y stays at 0 because the new gravity replaces the old one.
  Seconds(1);
  EXPECT_NEAR(ball->velocity().z, 10, 0.2f);
  EXPECT_NEAR(ball->transform().position().z, 5, 0.2f);
  EXPECT_NEAR(ball->transform().position().y, 0, 1e-4f);
}

TEST_F(PhysicsTest, ForcesInEachModeChangeTheVelocityAsTheirModeSays) {
  struct Case {
    ForceMode mode;
    // Force gives 10 / 2 * 0.02 = 0.1 and Acceleration leaves out the mass: 10 * 0.02 = 0.2.
    // Impulse leaves out the time: 10 / 2 = 5. VelocityChange leaves out both.
    float expected;  // m/s after one 0.02 s step of 10 units on a 2 kg body
  } cases[] = {{ForceMode::Force, 0.1f}, {ForceMode::Acceleration, 0.2f}, {ForceMode::Impulse, 5}, {ForceMode::VelocityChange, 10}};
  for (const Case& c : cases) {
    // A new engine for each mode, so speed gained in one case cannot carry over into the next.
    engine.reset();
    engine = std::make_unique<Engine>();
    Rigidbody* ball = nullptr;
    Boot([&] { ball = Ball("Ball", {0, 10, 0}, 0.5f, 2); });
    ball->SetUseGravity(false);
    ball->AddForce({10, 0, 0}, c.mode);
    Steps(1);
    EXPECT_NEAR(ball->velocity().x, c.expected, 1e-4f) << static_cast<int>(c.mode);
  }
}

TEST_F(PhysicsTest, TorqueDragAndExplosionForce) {
  Rigidbody *spinner = nullptr, *near = nullptr, *far = nullptr;
  Boot([&] {
    spinner = Ball("Spinner", {0, 10, 0});
    near = Ball("Near", {2, 10, 0});
    far = Ball("Far", {20, 10, 0});
  });
  // Without gravity the velocities below come from the applied forces alone, which is what allows
  // the exact zero for the far body.
  for (Rigidbody* b : {spinner, near, far}) b->SetUseGravity(false);
  spinner->SetAngularDrag(0);
  spinner->AddTorque({0, 1, 0}, ForceMode::VelocityChange);
  // The blast is centred on the spinner with a radius of 5. At 2 m from the centre, 10 * (1 - 0.4)
  // = 6 m/s is left.
  near->AddExplosionForce(10, {0, 10, 0}, 5, 0, ForceMode::VelocityChange);
  far->AddExplosionForce(10, {0, 10, 0}, 5, 0, ForceMode::VelocityChange);
  Steps(1);
  EXPECT_NEAR(spinner->angularVelocity().y, 1, 1e-3f);
  EXPECT_NEAR(near->velocity().x, 10 * (1 - 2.0f / 5), 1e-3f);  // fades with distance
  EXPECT_EQ(far->velocity().magnitude(), 0.0f);                 // beyond the radius

  // Drag is set only now, so the blast speed above was measured without it.
  near->SetDrag(5);
  float before = near->velocity().x;
  Steps(1);
  // Drag divides the speed in each step: 6 / (1 + 0.02 * 5) is about 5.45.
  EXPECT_NEAR(near->velocity().x, before / (1 + 0.02f * 5), 1e-3f);
}

TEST_F(PhysicsTest, KinematicBodiesMoveToTheirGoalAndCarryVelocity) {
  Rigidbody* platform = nullptr;
  Boot([&] {
    GameObject* go = Box("Platform", {0, 0, 0}, {2, 0.2f, 2});
    platform = go->AddComponent<Rigidbody>();
    platform->SetIsKinematic(true);
  });
  platform->MovePosition({0.1f, 0, 0});
  EXPECT_EQ(platform->transform().position().x, 0.0f);  // takes effect in the step
  Steps(1);
  EXPECT_NEAR(platform->transform().position().x, 0.1f, 1e-5f);
  // The velocity follows from the move: 0.1 m in a step of 0.02 s is 5 m/s. Bodies pushed by the
  // platform depend on it.
  EXPECT_NEAR(platform->velocity().x, 5, 1e-3f);
  // No new goal was given, so the body stands still and its velocity must drop to zero instead of
  // keeping the last value.
  Steps(1);
  EXPECT_NEAR(platform->velocity().x, 0, 1e-3f);
}

TEST_F(PhysicsTest, ConstraintsFreezeAxes) {
  Rigidbody* ball = nullptr;
  Boot([&] { ball = Ball("Ball", {0, 5, 0}); });
  // Freezing y also holds the body up against gravity, while x stays free. The flags combine with
  // a bitwise or.
  ball->SetConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
  ball->AddForce({3, 0, 0}, ForceMode::VelocityChange);
  ball->AddTorque({0, 0, 5}, ForceMode::VelocityChange);
  // 3 m/s for 0.2 s is 0.6 m.
  Steps(10);
  EXPECT_NEAR(ball->transform().position().y, 5, 1e-4f);
  EXPECT_GT(ball->transform().position().x, 0.5f);
  EXPECT_NEAR(ball->angularVelocity().magnitude(), 0, 1e-4f);
}

TEST_F(PhysicsTest, TheLayerMatrixAndIgnoredPairsLetBodiesPassThrough) {
  struct Case {
    const char* name;
    bool ignoreLayers;
    bool ignorePair;
    bool fallsThrough;
  } cases[] = {{"collides", false, false, false}, {"layers", true, false, true}, {"pair", false, true, true}};
  for (const Case& c : cases) {
    // Ignore rules belong to the running engine, so each case starts with a new one.
    engine.reset();
    engine = std::make_unique<Engine>();
    Rigidbody* ball = nullptr;
    GameObject* ground = nullptr;
    Boot([&] {
      ground = Ground();
      ground->SetLayer(9);
      ball = Ball("Ball", {0, 1, 0});
      ball->gameObject().SetLayer(8);
    });
    if (c.ignoreLayers) Physics::IgnoreLayerCollision(8, 9);
    if (c.ignorePair) Physics::IgnoreCollision(*ball->GetComponent<Collider>(), *ground->GetComponent<Collider>());
    // Asked with the layers, and below with the colliders, in the opposite order: an ignore rule
    // holds both ways.
    EXPECT_EQ(Physics::GetIgnoreLayerCollision(9, 8), c.ignoreLayers) << c.name;
    EXPECT_EQ(Physics::GetIgnoreCollision(*ground->GetComponent<Collider>(), *ball->GetComponent<Collider>()),
              c.ignorePair)
        << c.name;
    // 1.5 s of free fall is about 11 m, so a ball that passes through ends far below -1, while one
    // that collides stays on top.
    Seconds(1.5);
    EXPECT_EQ(ball->transform().position().y < -1, c.fallsThrough) << c.name;
  }
}

TEST_F(PhysicsTest, IgnoringATouchingPairEndsItsContactAtOnce) {
  CallRecord record;
  Rigidbody* ball = nullptr;
  GameObject* ground = nullptr;
  Boot([&] {
    ground = Ground();
    ball = Ball("Ball", {0, 0.5f, 0});
    ball->gameObject().AddComponent<ContactRecorder>(record, "ball");
  });
  Steps(5);
  ASSERT_TRUE(record.Has("ball.CollisionEnter Ground"));
  // Set while the two are touching. The exit must still be raised, so that code counting contacts
  // is not left with one that never ends.
  Physics::IgnoreCollision(*ball->GetComponent<Collider>(), *ground->GetComponent<Collider>());
  Steps(1);
  EXPECT_EQ(record.Count("ball.CollisionExit Ground"), 1);
  // With the contact gone nothing holds the ball up, and it falls into the slab.
  Seconds(1);
  EXPECT_LT(ball->transform().position().y, -1);
}

TEST_F(PhysicsTest, CallbacksReachEveryBehaviourOnTheObjectAndTheBodyAboveEvenWhenDisabled) {
  CallRecord record;
  Boot([&] {
    Ground();
    GameObject* car = GameObject::Create("Car");
    car->transform().SetPosition({0, 1, 0});
    car->AddComponent<Rigidbody>();
    car->AddComponent<ContactRecorder>(record, "body");
    // The collider sits on the child and the body on the parent, so one contact has to be reported
    // to the behaviours of both objects.
    GameObject* bumper = GameObject::Create("Bumper", &car->transform());
    bumper->AddComponent<BoxCollider>();
    bumper->AddComponent<ContactRecorder>(record, "bumper");
    bumper->AddComponent<ContactRecorder>(record, "disabled")->SetEnabled(false);
  });
  Seconds(1);
  // One call per behaviour: the bumper's collider must not reach the same recorder twice.
  EXPECT_EQ(record.Count("body.CollisionEnter Ground"), 1);
  EXPECT_EQ(record.Count("bumper.CollisionEnter Ground"), 1);
  EXPECT_EQ(record.Count("disabled.CollisionEnter Ground"), 1);
  EXPECT_FALSE(record.Has("disabled.Update"));  // enabled only stops the update family
}

// Creates a trigger of its own when something enters, and destroys the visitor.
class Spawner : public Behaviour {
 public:
  explicit Spawner(CallRecord& record) : record_(record) {}
  void OnTriggerEnter(Collider& other) override {
    // Acts on the first visitor only; later calls would otherwise create more triggers.
    if (spawned) return;
    GameObject* go = GameObject::Create("Spawned");
    go->transform().SetPosition(transform().position());
    go->AddComponent<BoxCollider>()->SetIsTrigger(true);
    go->AddComponent<ContactRecorder>(record_, "spawned");
    spawned = go;
    // The count is taken while callbacks are still being dispatched, right after the new collider
    // was added, to show whether the world has already taken it in.
    record_.Add("colliders " + std::to_string(gameObject().engine().Subsystem<PhysicsWorld>().colliderCount()));
    Object::Destroy(&other.gameObject());
    // Asks for the object straight after Destroy; true means that it lives on until the frame is
    // done.
    visitorAlive = static_cast<bool>(Ref<GameObject>(&other.gameObject()));
  }
  // Also serves as the flag that the callback has run.
  Ref<GameObject> spawned;
  bool visitorAlive = false;

 private:
  CallRecord& record_;
};

TEST_F(PhysicsTest, ObjectsCreatedOrDestroyedInACallbackTakeEffectAfterDispatch) {
  CallRecord record;
  Spawner* spawner = nullptr;
  Rigidbody* visitor = nullptr;
  Boot([&] {
    GameObject* zone = Box("Zone", {0, 0, 0}, {2, 2, 2}, true);
    spawner = zone->AddComponent<Spawner>(record);
    visitor = Ball("Visitor", {0, 0, 0});
    visitor->SetUseGravity(false);
  });
  // Taken before the first step, with the zone and the visitor in the world. The callback's own
  // count is compared with it below.
  int before = engine->Subsystem<PhysicsWorld>().colliderCount();
  Steps(1);
  ASSERT_TRUE(spawner->spawned);
  // The new trigger was not yet in the world while the callbacks ran.
  EXPECT_TRUE(record.Has("colliders " + std::to_string(before)));
  EXPECT_TRUE(spawner->visitorAlive);  // destroyed at the end of the frame, not in the callback
  EXPECT_EQ(engine->Subsystem<PhysicsWorld>().colliderCount(), before);  // +1 spawned, -1 visitor
  // The visitor was gone before the new trigger joined the world, so the two never met, although
  // they were in the same place.
  EXPECT_FALSE(record.Has("spawned.TriggerEnter Visitor"));
}

TEST_F(PhysicsTest, AMovedTransformTeleportsItsBody) {
  Rigidbody* ball = nullptr;
  Boot([&] {
    Ground();
    ball = Ball("Ball", {0, 0.5f, 0});
  });
  Steps(5);
  // Setting the transform has to move the body too; otherwise the next step would write the old
  // position back.
  ball->transform().SetPosition({10, 3, 0});
  Steps(1);
  EXPECT_NEAR(ball->transform().position().x, 10, 1e-3f);
  // One step of falling takes only about 4 mm off the height: the body goes on from the new place
  // and has not been swept down to the ground.
  EXPECT_LT(ball->transform().position().y, 3);
  EXPECT_GT(ball->transform().position().y, 2.9f);
}

}  // namespace

namespace {
TEST_F(PhysicsTest, FastSmallBodiesAreSweptAndDoNotTunnelThroughThinWalls) {
  Rigidbody* bullet = nullptr;
  Boot([&] {
    // The near face is at z = 19.95. Steps would end at 19.0 and then 22.8, on either side of the
    // wall, so a check at the end of each step alone would miss it.
    Box("Wall", {0, 0, 20}, {10, 10, 0.1f});
    bullet = Ball("Bullet", {0, 0, 0}, 0.1f);
  });
  bullet->SetUseGravity(false);
  bullet->SetVelocity({0, 0, 190});  // 3.8 m per step: no step finds it inside the wall
  // Unhindered, the ball would be at z = 38 by then.
  Steps(10);
  EXPECT_LT(bullet->transform().position().z, 20);
}
}  // namespace

namespace {
TEST_F(PhysicsTest, NestedBodiesAndCollidersComeApartCleanly) {
  GameObject* root = nullptr;
  Boot([&] {
    Ground();
    root = GameObject::Create("Root");
    GameObject* body = GameObject::Create("Body", &root->transform());
    body->transform().SetLocalPosition({0, 2, 0});
    body->AddComponent<Rigidbody>();
    GameObject* part = GameObject::Create("Part", &body->transform());
    part->AddComponent<BoxCollider>();
    part->AddComponent<SphereCollider>()->SetIsTrigger(true);
    GameObject* inner = GameObject::Create("Inner", &part->transform());
    // A body below another body: colliders from here down belong to this one, not to the body
    // above.
    inner->AddComponent<Rigidbody>()->SetIsKinematic(true);
    inner->AddComponent<CapsuleCollider>();
  });
  Steps(5);
  PhysicsWorld& world = engine->Subsystem<PhysicsWorld>();
  // The bodies are Body and Inner. The four colliders are the ground, the box and sphere on Part,
  // and the capsule on Inner; two colliders on one object count separately.
  EXPECT_EQ(world.bodyCount(), 2);
  EXPECT_EQ(world.colliderCount(), 4);
  // Without its body the part's colliders stand still as statics.
  root->transform().Find("Body")->gameObject().GetComponent<Rigidbody>()->SetEnabled(false);
  // Only Inner is left. Disabling the body has to release its colliders at once, before any step,
  // so none of them still points to it.
  EXPECT_EQ(world.bodyCount(), 1);
  EXPECT_EQ(root->transform().Find("Body")->GetChild(0)->gameObject().GetComponent<BoxCollider>()->attachedRigidbody(),
            nullptr);
  // Steps the world with the regrouped colliders before it is taken down.
  Steps(2);
  // The objects are still nested here, so bodies, colliders and world have to come apart in
  // whatever order the engine ends them.
  engine.reset();  // the rest goes with the engine
}
}  // namespace
