// The car's anti-lock brakes ease a locking wheel; off, the brake pedal's torque goes to
// the wheels as it is.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/physics/WheelCollider.h"
#include "tests/platform/packages/carphysics/CarTestWorld.h"

namespace {

class CarAssistsTest : public CarTest, public ::testing::WithParamInterface<bool> {};

TEST_P(CarAssistsTest, AntiLockEasesALockingWheelOnlyWhenSwitchedOn) {
  BootWithGround(0.005f);
  CarSpec design;
  design.grip = 0.6f;  // the brakes lock such tyres
  CarController* car = SpawnCar({}, design);
  car->ABS = GetParam();
  Seconds(0.5);
  WheelCollider* front = car->FrontLeftWheel()->wheelCollider();
  car->OverrideInputs({1, 0, 0, 0, 0});
  Seconds(6);
  car->OverrideInputs({0, 0, 1, 0, 0});
  float leastBrake = 1e9f;
  for (int i = 0; i < 120; ++i) {
    Frames(1);
    if (car->speed() > 5) leastBrake = std::min(leastBrake, front->brakeTorque);
  }
  if (GetParam())
    EXPECT_LT(leastBrake, car->brakeTorque);
  else
    EXPECT_FLOAT_EQ(leastBrake, car->brakeTorque);
}

INSTANTIATE_TEST_SUITE_P(Switches, CarAssistsTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& p) { return p.param ? "On" : "Off"; });

}  // namespace
