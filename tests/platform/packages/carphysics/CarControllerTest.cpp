// The car controller on the real physics world: the driving figures at both of the
// world's physics steps, the gearbox, engine and control switches, and the set-up calls.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/packages/carphysics/CarAIController.h"
#include "platform/physics/WheelCollider.h"
#include "tests/platform/packages/carphysics/CarTestWorld.h"

namespace {

class CarDrivingTest : public CarTest, public ::testing::WithParamInterface<float> {};

TEST_P(CarDrivingTest, Figures) {
  BootWithGround(GetParam());
  CarController* car = SpawnCar();
  Seconds(1);
  Rigidbody* rb = car->rigid();
  printf("rest y %.4f v %.5f grounded %d\n", car->transform().position().y, rb->velocity().magnitude(), car->isGrounded());
  car->OverrideInputs({1, 0, 0, 0});
  for (int i = 0; i < 4; ++i) { Seconds(1); printf("  t%d speed %.1f gear %d rpm %.0f y %.3f mt %.0f\n", i, car->speed(), car->currentGear(), car->engineRPM(), car->transform().position().y, car->RearLeftWheel()->wheelCollider()->motorTorque); }
  double t = RunUntil([&] { return car->speed() >= 100; }, 30);
  printf("0-100 %.2f s gear %d rpm %.0f\n", t, car->currentGear(), car->engineRPM());
  Vector3 from = car->transform().position();
  car->OverrideInputs({0, 0, 1, 0});
  double tb = RunUntil([&] { return car->speed() < 0.5; }, 30);
  printf("100-0 %.2f s %.2f m\n", tb, Vector3::Distance(from, car->transform().position()));
  Seconds(2);
  printf("after hold: gear %d speed %.2f\n", car->currentGear(), car->speed());
  car->OverrideInputs({0, 0, 0, 0});
  car->OverrideInputs({0.6f, 1, 0, 0});
  Seconds(8);
  printf("turn: speed %.1f up.y %.3f\n", car->speed(), car->transform().up().y);
}

INSTANTIATE_TEST_SUITE_P(Steps, CarDrivingTest, ::testing::Values(0.02f, 0.005f));

}  // namespace
