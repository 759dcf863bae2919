// The crash racer's camera: the follow, the sideways moves, the shake and the death zoom.
#include <gtest/gtest.h>

#include "platform/media/Camera.h"
#include "tests/support/CrashRacerFixture.h"

namespace {

class CrashCameraTest : public CrashRacerTest {
 protected:
  Camera& cam() { return *camera().GetComponent<Camera>(); }
  Transform& view() { return camera().transform(); }
};

TEST_F(CrashCameraTest, TheDeathZoomFromSixtyDegreesTakesTenFrames) {
  Load();
  gm().carFrequency = 0;
  gm().StartGame();
  ASSERT_FLOAT_EQ(cam().fieldOfView, 60);
  camera().OnPlayerDie();
  int frames = 0;
  while (cam().fieldOfView > 40 && frames < 100) {
    Frames(1);
    frames++;
  }
  // Ten steps of 2 degrees, one a frame: the first as the car dies, nine frames after it.
  EXPECT_FLOAT_EQ(cam().fieldOfView, 40);
  EXPECT_EQ(frames, 9);
}

TEST_F(CrashCameraTest, PlayingAgainRestoresTheViewAndAngles) {
  Load();
  Vector3 angles = view().localEulerAngles();
  cam().fieldOfView = 44;
  view().SetLocalEulerAngles({35, 0, 0});
  gm().SetGameState(GameState::GameOver);
  EXPECT_FLOAT_EQ(cam().fieldOfView, 44);
  gm().SetGameState(GameState::Playing);
  EXPECT_FLOAT_EQ(cam().fieldOfView, 60);
  EXPECT_NEAR(view().localEulerAngles().x, angles.x, 1e-3f);
}

TEST_F(CrashCameraTest, SidewaysMovesStopAtTheSideLanes) {
  Load();
  gm().carFrequency = 0;
  gm().StartGame();
  camera().playerTransform.reset();  // no follow: only the sideways move moves it
  Vector3 p = view().position();
  view().SetPosition({8, p.y, p.z});
  camera().MoveRight();
  Seconds(0.5);
  EXPECT_FLOAT_EQ(view().position().x, 8);
  camera().MoveLeft();
  Seconds(0.5);
  EXPECT_NEAR(view().position().x, 4, 0.3f);
  view().SetPosition({-8, p.y, p.z});
  camera().MoveLeft();
  Seconds(0.5);
  EXPECT_FLOAT_EQ(view().position().x, -8);
}

TEST_F(CrashCameraTest, TheShakeLastsAThirdOfASecond) {
  Load();
  camera().playerTransform.reset();
  camera().ShakeCamera();
  Seconds(0.3);
  EXPECT_GT(camera().currentShakeDuration, 0);
  Seconds(0.05);
  EXPECT_FLOAT_EQ(camera().currentShakeDuration, 0);
  Vector3 settled = view().position();
  Frames(3);
  EXPECT_EQ(view().position(), settled);
}

TEST_F(CrashCameraTest, FollowsTheCarAtItsStartingOffset) {
  Load();
  gm().carFrequency = 0;
  Vector3 offset = view().position() - car().transform().position();
  EXPECT_EQ(camera().originalDistance, offset);
  gm().StartGame();
  Seconds(2);
  Vector3 now = view().position() - car().transform().position();
  EXPECT_NEAR(now.x, offset.x, 0.1f);
  EXPECT_NEAR(now.y, offset.y, 0.5f);
  // 60 units a second with a tenth of a second of smoothing: a few units behind.
  EXPECT_NEAR(now.z, offset.z, 8);
  EXPECT_GT(view().position().z, 100);
}
}  // namespace
