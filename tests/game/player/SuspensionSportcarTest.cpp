// The sports car's visible suspension follows its wheel colliders.
#include <gtest/gtest.h>

#include "game/player/SuspensionSportcar.h"
#include "platform/packages/carphysics/CarBuilder.h"
#include "platform/physics/Collider.h"
#include "tests/support/EngineFixture.h"

namespace {

TEST_F(EngineTest, SpringsShortenAsTheWheelsCompressAndTheRimsFollowTheirColliders) {
  SuspensionSportcar* suspension = nullptr;
  GameObject* car = nullptr;
  Boot([&] {
    GameObject* ground = GameObject::Create("Ground");
    // The box is 1 high and centred at -0.5, so its top lies at y = 0. The car starts 0.3 above it
    // and has a second to settle on its wheels.
    ground->transform().SetPosition({0, -0.5f, 0});
    ground->AddComponent<BoxCollider>()->SetSize({50, 1, 50});
    car = GameObject::Create("Supercar");
    car->transform().SetPosition({0, 0.3f, 0});
    BuildCar(*car);
    suspension = car->AddComponent<SuspensionSportcar>();
    // The entry is filled completely before it is pushed, because the list keeps a copy and later
    // changes to this local would be lost.
    FrontWheel w;
    w.wheelCollider = car->transform().Find("FrontLeftWheel")->gameObject().GetComponent<WheelCollider>();
    w.Wheel = GameObject::Create("Rim", &car->transform());
    w.Spring = GameObject::Create("Spring", &car->transform());
    w.AbsorberCap = GameObject::Create("AbsorberCap", &car->transform());
    suspension->frontWheels.push_back(w);
    suspension->other.SteeringWheel = GameObject::Create("SteeringWheel", &car->transform());
  });
  Seconds(1);
  // A reference into the component's own list, so the compression and the default height are the
  // ones it has worked out.
  const FrontWheel& w = suspension->frontWheels[0];
  EXPECT_FLOAT_EQ(w.SpringDefHeight, 1);
  ASSERT_TRUE(w.Grounded);
  EXPECT_GT(w.Compression, 0);
  EXPECT_LT(w.Spring->transform().localScale().y, 1);
  // The spring loses half of the compression from its height of 1: a compression of 0.2 would give
  // a scale of 0.9.
  EXPECT_NEAR(w.Spring->transform().localScale().y, 1 - 0.5f * w.Compression, 1e-4f);
  Vector3 pose;
  Quaternion spin;
  w.wheelCollider->GetWorldPose(pose, spin);
  EXPECT_LT(Vector3::Distance(w.Wheel->transform().position(), pose), 0.05f);
  // The steering wheel turns with the front wheels' lock.
  w.wheelCollider->steerAngle = 10;
  // Called by hand, so the new steering angle is read at once. A lock of 10 degrees gives 140 at
  // the steering wheel, a ratio of 14.
  suspension->FixedUpdate();
  EXPECT_NEAR(suspension->other.SteeringWheelAngleFloat, 140, 1e-3f);
}

}  // namespace
