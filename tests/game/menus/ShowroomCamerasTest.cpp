// The garage camera's presets, angle limits, idle turn and pinch zoom, and the press that
// freezes it; driven by the real menu camera and fed touches.
#include <gtest/gtest.h>

#include "game/menus/ShowroomCameras.h"
#include "platform/engine/Input.h"
#include "tests/game/menus/ShowroomFixture.h"

namespace {

// Drives the garage camera through the real menu: a test opens the menu, calls one of the
// showroom's click handlers, steps frames or moves simulated touches, then reads the camera's
// public state. A touch is normally followed by a frame, because the camera reacts to input only
// when a frame runs. The last fixture leaves the menu out and puts a plain orbit camera with one
// target into a bare scene.
class GarageCameraTest : public ShowroomTest {
 protected:
  // Looked up again at each call, so it still finds the right camera after a test opens the menu a
  // second time. The menu must be open first: Room() throws when the showroom is not loaded.
  CameraRotationModified& Cam() { return *Room().mainCamera->GetComponent<CameraRotationModified>(); }
  InputState& In() { return engine->Subsystem<InputState>(); }
};

// Rows are filled by position, and the order switches midway: the angles go x then y, but the
// limits go y then x. A row that swaps the limit pairs still compiles.
struct PresetCase {
  std::string name;
  void (CarsSelection::*open)();
  int target;
  float speed, xDeg, yDeg;
  int ymin, ymax, xmin, xmax;
  float distance, zoomMin, zoomMax;
};

class GaragePresetTest : public GarageCameraTest, public ::testing::WithParamInterface<PresetCase> {};

TEST_P(GaragePresetTest, FramesItsPointWithItsAnglesAndLimits) {
  const PresetCase& c = GetParam();
  OpenMenu();
  // A marker value. The check of zoomDampening further down expects the same 7, which shows that a
  // preset takes its dampening from camMovingSpeed and not from a constant of its own.
  Cam().camMovingSpeed = 7;
  (Room().*c.open)();
  CameraRotationModified& cam = Cam();
  EXPECT_TRUE(cam.enabled());
  EXPECT_EQ(cam.currentTargetIndex, c.target);
  EXPECT_FLOAT_EQ(cam.distanceSpeed, c.speed);
  EXPECT_FLOAT_EQ(cam.xDeg, c.xDeg);
  EXPECT_FLOAT_EQ(cam.yDeg, c.yDeg);
  EXPECT_EQ(cam.yMinLimit, c.ymin);
  EXPECT_EQ(cam.yMaxLimit, c.ymax);
  EXPECT_EQ(cam.xMinLimit, c.xmin);
  EXPECT_EQ(cam.xMaxLimit, c.xmax);
  EXPECT_FLOAT_EQ(cam.desiredDistance, c.distance);
  EXPECT_FLOAT_EQ(cam.minZoom, c.zoomMin);
  EXPECT_FLOAT_EQ(cam.maxZoom, c.zoomMax);
  EXPECT_FLOAT_EQ(cam.zoomDampening, 7);
  // Both side buttons have to be off in each of the presets, whatever part is being changed.
  EXPECT_FALSE(Active(Room().leftBtn));
  EXPECT_FALSE(Active(Room().rightBtn));
}

using CS = CarsSelection;
// Rims and RimsPaint share point, limits and zoom and differ only in the starting angles, 127/7
// against 90/15. NeonLight differs from BodyPaint in its point, its speed and a farthest zoom of 7
// instead of 6. The lambda turns the name into the test's suffix, so names must be unique and free
// of spaces.
INSTANTIATE_TEST_SUITE_P(
    Kinds, GaragePresetTest,
    ::testing::Values(PresetCase{"Rims", &CS::OnClickRims, 1, 3, 127, 7, 3, 30, 40, 140, 4, 2, 4},
                      PresetCase{"RimsPaint", &CS::OnClickRimsPaint, 1, 3, 90, 15, 3, 30, 40, 140, 4, 2, 4},
                      PresetCase{"Spoiler", &CS::OnClickSpoiler, 2, 2, 25, 35, 15, 60, -60, 60, 5, 3, 7},
                      PresetCase{"BodyPaint", &CS::OnClickBodyPaint, 0, 4, 145, 10, 10, 60, -360, 360, 6, 4, 6},
                      PresetCase{"Tint", &CS::OnClickTint, 4, 2, 30, 25, 15, 45, -360, 360, 5, 3, 7},
                      PresetCase{"LicensePlate", &CS::OnClickLicensePlate, 3, 6, 0, 15, 15, 20, -30, 30, 3, 1, 4},
                      PresetCase{"NeonLight", &CS::OnClickNeonLight, 5, 6, 145, 10, 10, 60, -360, 360, 6, 4, 7},
                      PresetCase{"SuspensionIsTheBodyView", &CS::OnClickSuspension, 0, 4, 145, 10, 10, 60, -360, 360,
                                 6, 4, 6}),
    [](const ::testing::TestParamInfo<PresetCase>& p) { return p.param.name; });

TEST(GarageCameraAngles, FoldOnceThenClampToTheLimits) {
  // One turn is added or taken off before the limits apply: -400 + 360 = -40, and 370 - 360 = 10.
  // With limits 40 to 140 that same 10 is then raised to 40, while 200 needs no fold and is cut to
  // 140.
  EXPECT_FLOAT_EQ(TouchOrbit::ClampAngle(-400, -360, 360), -40);
  EXPECT_FLOAT_EQ(TouchOrbit::ClampAngle(370, -360, 360), 10);
  EXPECT_FLOAT_EQ(TouchOrbit::ClampAngle(370, 40, 140), 40);
  EXPECT_FLOAT_EQ(TouchOrbit::ClampAngle(200, 40, 140), 140);
  EXPECT_FLOAT_EQ(TouchOrbit::ClampAngle(90, 40, 140), 90);
}

// The rims view starts at 127 degrees, so only 13 degrees are left up to the limit of 140. Thirty
// moves of 60 px push far beyond that, and the yaw is checked after each one so that a brief
// overshoot would also fail.
TEST_F(GarageCameraTest, DraggingCannotTurnTheRimViewOutsideItsYawLimits) {
  OpenMenu();
  Room().OnClickRims();
  In().BeginTouch(0, {900, 500});
  Frames(1);
  for (int k = 1; k <= 30; ++k) {
    In().MoveTouch(0, {900.0f + 60 * k, 500});
    Frames(1);
    EXPECT_LE(Cam().xDeg, 140);
  }
  // Reaching the limit exactly proves that the drag did turn the camera; the checks in the loop
  // alone would pass for one that never moved.
  EXPECT_FLOAT_EQ(Cam().xDeg, 140);
  EXPECT_FLOAT_EQ(Cam().idleTimer, 0);
  In().EndTouch(0, {2700, 500});
  Frames(1);
}

// The idle turn counts frames of 0.02, so it starts after the same number of frames at
// any frame rate.
TEST_F(GarageCameraTest, TheIdleTurnStartsAfterFiftyFramesAtAnyFrameRate) {
  // Fifty frames last about 1.67 s at 30 frames a second and 0.42 s at 120. A timer that counted
  // real time would fail one of the two runs.
  for (double dt : {1.0 / 30, 1.0 / 120}) {
    SCOPED_TRACE(dt);
    OpenMenu();
    Room().OnClickBodyPaint();
    Cam().rotateOnOff = 1;
    // The count has to begin here, so whatever the earlier frames added is cleared.
    Cam().idleTimer = 0;
    Cam().idleSmooth = 0;
    float start = Cam().xDeg;
    // 49 x 0.02 = 0.98 is still below the idle time of 1. Three more frames make 1.04, which
    // leaves room for rounding around frame 50.
    Frames(49, dt);
    EXPECT_FLOAT_EQ(Cam().xDeg, start);
    Frames(3, dt);
    EXPECT_GT(Cam().xDeg, start);
  }
}

TEST_F(GarageCameraTest, WithoutAnIdleTimeTheCameraNeverTurnsByItself) {
  OpenMenu();
  Room().OnClickBodyPaint();
  Cam().rotateOnOff = 0;
  float start = Cam().xDeg;
  // Frames of 0.02 add up to 6 here, so an idle time of 0 must mean off and not turn at once.
  Frames(300);
  EXPECT_FLOAT_EQ(Cam().xDeg, start);
}

TEST_F(GarageCameraTest, PinchingApartZoomsInWithinTheLimits) {
  OpenMenu();
  Room().OnClickSpoiler();  // distance 5, zoom 3 to 7
  In().BeginTouch(0, {800, 500});
  In().BeginTouch(1, {1000, 500});
  // This frame records the fingers 200 px apart. Zoom comes from the change between two frames, so
  // without it the later move would have no earlier gap to compare with.
  Frames(1);
  In().MoveTouch(0, {790, 500});
  In().MoveTouch(1, {1010, 500});
  Frames(1);
  // 5 + 5 x (200 - 220) x 0.05 = 0, then held at the nearest zoom of 3.
  EXPECT_FLOAT_EQ(Cam().desiredDistance, 3);
  In().EndTouch(0, {790, 500});
  In().EndTouch(1, {1010, 500});
  Frames(1);
}

TEST_F(GarageCameraTest, APressedSliderFreezesTheCameraUntilTheGarageButton) {
  OpenMenu();
  Room().OnClickBodyPaint();
  // At 0.02 a frame this idle time is over after about 5 frames, so the 60 frames below would turn
  // the camera if the press did not hold it.
  Cam().rotateOnOff = 0.1f;
  Room().OnPress(true);
  Vector3 at = Cam().transform().position();
  float yaw = Cam().xDeg;
  Frames(60);
  EXPECT_EQ(Cam().transform().position(), at);
  EXPECT_FLOAT_EQ(Cam().xDeg, yaw);
  Room().OnClickGarage();
  EXPECT_FALSE(Room().isPressed);
  EXPECT_FALSE(Cam().enabled());
}

TEST_F(GarageCameraTest, APresetWithoutItsFramingPointIsIgnored) {
  OpenMenu();
  // Leaves points 0 to 2, so the tint preset's point 4 is out of range. The preset must then
  // change nothing, and the target stays 0.
  Cam().targetObjects.resize(3);
  Room().OnClickTint();  // point 4
  EXPECT_TRUE(Logged("Camera preset ignored: framing point 4 is not among the 3 points."));
  EXPECT_EQ(Cam().currentTargetIndex, 0);
  Cam().targetObjects.clear();
  // Switching the camera off and on runs its enable step again, which is where an empty target
  // list is reported.
  Cam().SetEnabled(false);
  Cam().SetEnabled(true);
  EXPECT_TRUE(Logged("No target objects assigned."));
  Frames(2);  // nothing moves, nothing breaks
}
}  // namespace

namespace {
class PlainOrbitTest : public EngineTest {
 protected:
  InputState& In() { return engine->Subsystem<InputState>(); }
};

TEST_F(PlainOrbitTest, TurnsWithOneFingerZoomsWithTwoAndKeepsItsBox) {
  NewCameraRotationZoom* cam = nullptr;
  Boot([&] {
    GameObject* target = GameObject::Create("target");
    cam = GameObject::Create("cam")->AddComponent<NewCameraRotationZoom>();
    // The target is assigned inside Boot, before the first frame runs, so the camera has something
    // to follow from the start.
    cam->target = target;
  });
  Frames(1);
  // Behind the target at the zoom distance, looking at it.
  EXPECT_NEAR(cam->transform().position().z, -5, 1e-4f);
  In().BeginTouch(0, {900, 500});
  Frames(1);
  In().MoveTouch(0, {1080, 500});  // 180 px at 0.5 degrees each
  Frames(1);
  EXPECT_NEAR(cam->currentRotationX, 90, 1e-3f);
  // Turned a quarter, the camera stands at -5 on x, inside the box of -10 to 10.
  EXPECT_NEAR(cam->transform().position().x, -5, 1e-3f);
  // 900 px x 0.5 = 450 degrees on top of 90 makes 540, and taking off one turn leaves 180.
  In().MoveTouch(0, {1980, 500});  // another 450 degrees: wrapped to 180
  Frames(1);
  EXPECT_NEAR(cam->currentRotationX, 180, 1e-3f);
  In().EndTouch(0, {1980, 500});
  Frames(1);
  // The box is narrowed after the finger is lifted, so only the angle set by hand counts. At 90
  // degrees the camera wants x = -5 and is held at -1.
  cam->minX = -1;
  cam->maxX = 1;
  cam->currentRotationX = 90;
  Frames(1);
  EXPECT_NEAR(cam->transform().position().x, -1, 1e-3f);
}
}  // namespace
