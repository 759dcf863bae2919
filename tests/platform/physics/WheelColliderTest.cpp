// Wheel colliders on a plain body: suspension, grounding, drive and brake torques, the
// wheel's pose, and the friction curve.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/physics/WheelCollider.h"
#include "tests/platform/physics/PhysicsTestWorld.h"

namespace {

// BuildCart fills wheels with x as the outer loop and z as the inner one, so wheels[0] is at
// (-0.7, -1.2), wheels[1] at (-0.7, 1.2), and the last two repeat that at x = 0.7.
class WheelColliderTest : public PhysicsTest {
 protected:
  static constexpr float kMass = 800;
  Rigidbody* body = nullptr;
  std::vector<WheelCollider*> wheels;

  // A box body with four wheels whose mounts sit inside the box, 0.45 m above its base.
  void BuildCart(Vector3 at) {
    GameObject* cart = Box("Cart", at, {1.6f, 0.6f, 3});
    cart->GetComponent<BoxCollider>()->SetCenter({0, 0.7f, 0});
    body = cart->AddComponent<Rigidbody>();
    body->SetMass(kMass);
    for (float x : {-0.7f, 0.7f})
      for (float z : {-1.2f, 1.2f}) {
        GameObject* go = GameObject::Create("Wheel", &cart->transform());
        go->transform().SetLocalPosition({x, 0.45f, z});
        auto* w = go->AddComponent<WheelCollider>();
        w->radius = 0.3f;
        w->suspensionDistance = 0.3f;
        w->suspensionSpring = {40000, 4000};
        wheels.push_back(w);
      }
  }
};

TEST_F(WheelColliderTest, TheSuspensionCarriesTheBodyAtRestWithoutJitter) {
  Boot([&] {
    Ground();
    BuildCart({0, 0.5f, 0});
  });
  Seconds(3);
  // 800 kg times 9.81 is 7848 N, so each wheel carries 1962 N, and at 40000 N/m that compresses
  // its spring by about 0.049 m.
  float expected = kMass * 9.81f / 4 / 40000;  // compression where the springs carry the weight
  for (WheelCollider* w : wheels) {
    EXPECT_TRUE(w->isGrounded());
    EXPECT_NEAR(w->compression(), expected, 0.005f);
    WheelHit hit;
    ASSERT_TRUE(w->GetGroundHit(hit));
    EXPECT_EQ(hit.collider->name(), "Ground");  // never its own body
    EXPECT_NEAR(hit.normal.y, 1, 1e-3f);
    EXPECT_NEAR(hit.force, kMass * 9.81f / 4, 30);
    Vector3 p;
    Quaternion r;
    w->GetWorldPose(p, r);
    EXPECT_NEAR(p.y, w->radius, 0.01f);  // the wheel stands on the ground
  }
  // After three seconds the body should have settled. One more second may move it by less than 0.1
  // mm, which catches a slow creep as well as a visible shake.
  Vector3 rest = body->transform().position();
  Seconds(1);
  EXPECT_LT(Vector3::Distance(rest, body->transform().position()), 1e-4f);
}

TEST_F(WheelColliderTest, WheelsInTheAirAreNotGroundedAndSpinFreely) {
  Boot([&] { BuildCart({0, 5, 0}); });
  body->SetUseGravity(false);
  wheels[0]->motorTorque = 50;
  Steps(10);
  WheelHit hit;
  EXPECT_FALSE(wheels[0]->isGrounded());
  EXPECT_FALSE(wheels[0]->GetGroundHit(hit));
  EXPECT_EQ(wheels[0]->compression(), 0);
  EXPECT_GT(wheels[0]->rpm(), 10);
  // Only wheels[0] got a torque, so a turning wheels[1] would mean that torque leaks from one
  // wheel to another.
  EXPECT_EQ(wheels[1]->rpm(), 0);
}

TEST_F(WheelColliderTest, MotorTorqueDrivesBrakesStopAndSteeringTurns) {
  Boot([&] {
    Ground();
    BuildCart({0, 0.3f, 0});
  });
  Seconds(1);
  for (WheelCollider* w : wheels) w->motorTorque = 300;
  Seconds(2);
  EXPECT_GT(body->velocity().z, 2);
  EXPECT_GT(wheels[0]->rpm(), 0);
  // Speed over circumference gives turns per second. At 2 m/s that is 2 / 1.885 = 1.06 turns, or
  // about 64 rpm. Staying within 2 percent of this shows that the driven wheels roll and hardly
  // slip.
  float rolling = body->velocity().z / (2 * Mathf::PI * 0.3f) * 60;  // the rpm of a wheel that rolls
  EXPECT_NEAR(wheels[0]->rpm(), rolling, rolling * 0.02f);
  for (WheelCollider* w : wheels) {
    w->motorTorque = 0;
    w->brakeTorque = 3000;
  }
  Seconds(2);
  EXPECT_LT(body->velocity().magnitude(), 0.01f);

  for (WheelCollider* w : wheels) {
    w->brakeTorque = 0;
    w->motorTorque = 200;
    if (w->transform().localPosition().z > 0) w->steerAngle = 20;  // front wheels, to the right
  }
  Seconds(3);
  EXPECT_GT(body->transform().eulerAngles().y, 20);
  EXPECT_GT(body->transform().position().x, 0.5f);
}

TEST_F(WheelColliderTest, TheFrictionCurveRisesToItsExtremumAndSettlesOnItsAsymptote) {
  // In the order given: slip and value at the extremum, slip and value at the asymptote, then a
  // stiffness that scales the result. Slip 0.1 is halfway up, so 0.5 * 2 = 1, and slip 0.35 is
  // halfway down from 1 to 0.75, so 0.875 * 2 = 1.75. The sign of the slip is dropped, and beyond
  // 0.5 the value stays at 1.5.
  WheelFrictionCurve curve{0.2f, 1, 0.5f, 0.75f, 2};
  struct Case {
    float slip, value;
  } cases[] = {{0, 0}, {0.1f, 1}, {0.2f, 2}, {-0.2f, 2}, {0.35f, 1.75f}, {0.5f, 1.5f}, {3, 1.5f}};
  for (const Case& c : cases) EXPECT_NEAR(curve.Evaluate(c.slip), c.value, 1e-5f) << c.slip;
}

}  // namespace
