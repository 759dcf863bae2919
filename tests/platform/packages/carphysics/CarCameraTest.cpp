// The chase camera rig: its views, its pitch limits and how rigs are found.
#include <gtest/gtest.h>

#include "platform/packages/carphysics/CarCamera.h"
#include "tests/platform/packages/carphysics/CarTestWorld.h"

namespace {

// Steps a small physics world and compares a camera rig's transform with worked-out positions.
// Every test starts from a car at the origin facing +x and a rig aimed at it with zero pitch, so
// the chase offset lies along x and height alone. Tests change the rig or the car, run frames so
// that the rig can react, then read the result.
class CarCameraTest : public CarTest {
 protected:
  CarController* car = nullptr;
  CarCamera* rig = nullptr;
  void SetUp() override {
    BootWithGround(0.02f);
    car = SpawnCar({0, 0, 0});
    car->transform().SetRotation(Quaternion::Euler(0, 90, 0));  // facing +x
    rig = GameObject::Create("CarCamera")->AddComponent<CarCamera>();
    rig->SetTarget(car);
    rig->orbitPitch = 0;
  }
};

TEST_F(CarCameraTest, TheChaseViewSitsBehindAndAboveTheCarAndLooksAtIt) {
  rig->distance = 3.4f;
  rig->height = 0.15f;
  Frames(1);
  Vector3 p = rig->transform().position();
  EXPECT_NEAR(p.x, -3.4f, 0.05f);  // behind a car that faces +x
  EXPECT_NEAR(p.y, 0.15f, 0.05f);
  EXPECT_NEAR(p.z, 0, 0.05f);
  EXPECT_NEAR(rig->transform().forward().x, 1, 0.01f);

  // It follows smoothly: a car that moved on is caught up with over a few frames.
  car->transform().SetPosition({10, 0, 0});
  // One frame must not close a jump of 10 m: the settled place is 10 - 3.4 = 6.6, and the rig has
  // to be still short of 6.1.
  Frames(1);
  EXPECT_LT(rig->transform().position().x, 10 - 3.4f - 0.5f);
  Frames(60);
  EXPECT_NEAR(rig->transform().position().x, 10 - 3.4f, 0.1f);
}

TEST_F(CarCameraTest, OrbitPitchStaysWithinItsLimits) {
  rig->minimumPitch = 0;
  rig->maximumPitch = 75;
  rig->orbitPitch = 120;
  Frames(1);
  // The limit is written back to the field itself, so 120 reads 75 after a frame.
  EXPECT_EQ(rig->orbitPitch, 75);
  rig->minimumPitch = -10;
  rig->orbitPitch = -40;
  Frames(1);
  EXPECT_EQ(rig->orbitPitch, -10);
}

TEST_F(CarCameraTest, ChangeCameraCyclesChaseCockpitAndTopViews) {
  EXPECT_EQ(rig->lastMode(), CarCameraMode::TPS);
  rig->ChangeCamera();
  EXPECT_EQ(rig->lastMode(), CarCameraMode::FPS);
  Frames(1);
  // Exact after a single frame: the cockpit view is fixed to the car, without the chase view's
  // smoothing.
  EXPECT_EQ(rig->transform().position(), car->transform().TransformPoint(rig->cockpitOffset));
  rig->ChangeCamera();
  EXPECT_EQ(rig->lastMode(), CarCameraMode::TOP);
  Frames(1);
  EXPECT_NEAR(rig->transform().position().y, rig->topHeight, 0.05f);
  EXPECT_NEAR(rig->transform().forward().y, -1, 0.01f);
  rig->ChangeCamera();
  EXPECT_EQ(rig->lastMode(), CarCameraMode::TPS);
}

TEST_F(CarCameraTest, RigsAreFoundInactiveOnesIncludedWhenAsked) {
  GameObject* spare = GameObject::Create("SpareRig");
  spare->AddComponent<CarCamera>();
  spare->SetActive(false);
  EXPECT_EQ(CarCamera::FindRigs(false).size(), 1u);
  EXPECT_EQ(CarCamera::FindRigs(true).size(), 2u);
  // Without a target the rig stays where it is.
  rig->RemoveTarget();
  Vector3 before = rig->transform().position();
  car->transform().SetPosition({50, 0, 0});
  Frames(5);
  EXPECT_EQ(rig->transform().position(), before);
}

TEST_F(CarCameraTest, ARigGivenNoTargetFollowsTheCarThePlayerDrives) {
  car->gameObject().SetTag("Player");
  auto* own = GameObject::Create("OwnRig")->AddComponent<CarCamera>();
  own->distance = 3.4f;
  own->orbitPitch = 0;
  // One frame both finds the car and puts the rig in place, with no catching up from where it was
  // created.
  Frames(1);
  EXPECT_EQ(own->playerCar.get(), car);
  EXPECT_NEAR(own->transform().position().x, -3.4f, 0.1f);
}

}  // namespace
