// The look camera holds still while time stands; the orbit camera turns once idle.
#include <gtest/gtest.h>

#include "game/player/SmoothCameras.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Time.h"
#include "tests/support/EngineFixture.h"

namespace {
class SmoothCamerasTest : public EngineTest {};

TEST_F(SmoothCamerasTest, AtTimeScaleZeroTheLookCameraFreesTheCursorAndDoesNotTurn) {
  SmoothMouseLook* look = nullptr;
  InputControl* control = nullptr;
  Boot([&] {
    GameObject* cam = GameObject::Create("LookCamera");
    control = cam->AddComponent<InputControl>();
    look = cam->AddComponent<SmoothMouseLook>();
  });
  // One frame at normal speed comes first, so the look camera is already running when time stops.
  Frames(1);
  Cursor::SetLocked(true);
  Cursor::SetVisible(false);
  control->lookX = 5;
  Time::SetTimeScale(0);
  // The look input stays at 5 through all five stopped frames, yet nothing may be added to the
  // rotation.
  Frames(5);
  EXPECT_FALSE(Cursor::locked());
  EXPECT_TRUE(Cursor::visible());
  EXPECT_FLOAT_EQ(look->rotationX, 0);
  Time::SetTimeScale(1);
  Frames(1);
  // One running frame turns the input of 5 into 20 degrees, a factor of four. Had the stopped
  // frames been saved up, the rotation would be larger than this one step.
  EXPECT_FLOAT_EQ(look->rotationX, 20);
  EXPECT_FLOAT_EQ(look->horizontalDelta, 20);
}

TEST_F(SmoothCamerasTest, TheOrbitTurnsByItselfAfterAboutFiftyFramesAndEasesToFullSpeed) {
  RotateArround* orbit = nullptr;
  Boot([&] {
    GameObject* target = GameObject::Create("Car");
    orbit = GameObject::Create("OrbitCamera")->AddComponent<RotateArround>();
    orbit->target = target;
  });
  // Frame 50 still leaves the angle at 0 and frame 51 is the first to turn it, which fixes the
  // length of the idle wait.
  Frames(50);
  EXPECT_FLOAT_EQ(orbit->xDeg, 0);
  Frames(1);
  EXPECT_LT(orbit->xDeg, 0);
  Frames(400);
  EXPECT_FLOAT_EQ(orbit->idleSmooth, 1);
  float before = orbit->xDeg;
  Frames(1);
  // With the easing at 1, each further frame turns the orbit by a full step of -0.2 degrees.
  EXPECT_NEAR(orbit->xDeg - before, -0.2f, 1e-4f);
  // Without a wheel it settles at the nearest distance.
  EXPECT_NEAR(orbit->currentDistance, orbit->minDistance, 0.01f);
}
}  // namespace
