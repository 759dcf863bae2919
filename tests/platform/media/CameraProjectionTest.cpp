// Camera projection between the world and the screen, for both kinds of camera.
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/Device.h"
#include "platform/media/Camera.h"
#include "tests/support/EngineFixture.h"

namespace {

// Checks that world, viewport and screen points convert into each other consistently. The
// parameterised tests run for perspective and orthographic cameras on two screen shapes, held both
// ways. Each one boots the engine, has the fixture build a camera from its case, and then projects
// points from that camera's tilted pose. A last test turns the screen under an existing camera to
// see that the view follows.
struct ProjectionCase {
  std::string name;
  bool orthographic;
  int width, height;
  ScreenOrientation orientation;
};

class CameraProjectionTest : public EngineTest, public ::testing::WithParamInterface<ProjectionCase> {
 protected:
  Camera* MakeCamera() {
    const ProjectionCase& c = GetParam();
    // The sizes are given in landscape; a Portrait case swaps them, so 1920 by 1080 is seen as
    // 1080 by 1920.
    engine->device().screenWidth = c.width;
    engine->device().screenHeight = c.height;
    Screen::SetOrientation(c.orientation);
    GameObject* go = GameObject::Create("Camera");
    go->transform().SetPosition({3, 4, -10});
    // Turned about two axes and placed off the origin, so a mixed-up axis or a wrong rotation
    // order cannot cancel out.
    go->transform().SetEulerAngles({20, 30, 0});
    Camera* cam = go->AddComponent<Camera>();
    cam->orthographic = c.orthographic;
    // Both lens settings are filled in for every case. The orthographic view uses the half height
    // of 6, the perspective one the vertical angle of 50 degrees.
    cam->orthographicSize = 6;
    cam->fieldOfView = 50;
    return cam;
  }
};

TEST_P(CameraProjectionTest, WorldToScreenToWorldAtTheSameDepthComesBack) {
  Boot();
  Camera* cam = MakeCamera();
  for (Vector3 p : {Vector3(0, 0, 0), Vector3(5, -2, 8), Vector3(-4, 6, 20)}) {
    Vector3 screen = cam->WorldToScreenPoint(p);
    EXPECT_GT(screen.z, 0) << "in front of the camera";
    // The z of a screen point is its depth in front of the camera. Without it the way back would
    // be ambiguous, since a whole line of points shares one pixel.
    Vector3 back = cam->ScreenToWorldPoint(screen);
    EXPECT_NEAR(back.x, p.x, 1e-3);
    EXPECT_NEAR(back.y, p.y, 1e-3);
    EXPECT_NEAR(back.z, p.z, 1e-3);
    Vector3 viewport = cam->WorldToViewportPoint(p);
    // Viewport coordinates run from 0 to 1 across the screen, so scaling by its size must give
    // pixels. The tolerance is wider here because these values reach into the thousands.
    EXPECT_NEAR(viewport.x * static_cast<float>(Screen::width()), screen.x, 1e-2);
    EXPECT_NEAR(viewport.y * static_cast<float>(Screen::height()), screen.y, 1e-2);
  }
}

TEST_P(CameraProjectionTest, TheRayThroughAScreenPointPassesTheWorldPointShownThere) {
  Boot();
  Camera* cam = MakeCamera();
  Vector3 p(5, -2, 8);
  Ray ray = cam->ScreenPointToRay(cam->WorldToScreenPoint(p));
  Vector3 toPoint = p - ray.origin;
  // With a direction of unit length, the dot product is the distance along the ray to the spot
  // nearest p. The ray passes through p if that spot is p itself.
  float along = Vector3::Dot(toPoint, ray.direction);
  EXPECT_GT(along, 0);
  EXPECT_NEAR((ray.GetPoint(along) - p).magnitude(), 0, 1e-3);
  // The ray starts on the near plane, not at the camera: its origin lies nearClipPlane ahead,
  // measured along forward.
  EXPECT_NEAR(Vector3::Dot(ray.origin - cam->transform().position(), cam->transform().forward()), cam->nearClipPlane,
              1e-4);
}

TEST_P(CameraProjectionTest, TheScreenCentreLooksAlongTheCameraAndTheEdgesSpanTheView) {
  Boot();
  Camera* cam = MakeCamera();
  const Transform& t = cam->transform();
  Vector3 ahead = t.position() + t.forward() * 10;
  Vector3 centre = cam->WorldToScreenPoint(ahead);
  EXPECT_NEAR(centre.x, Screen::width() / 2.0, 1e-2);
  EXPECT_NEAR(centre.y, Screen::height() / 2.0, 1e-2);
  EXPECT_NEAR(centre.z, 10, 1e-4);
  // The top edge at 10 units is half the view's height above the centre.
  float halfHeight = GetParam().orthographic ? 6 : 10 * std::tan(25 * Mathf::Deg2Rad);
  // Half of 50 degrees is 25, and 10 * tan(25°) is about 4.66 units. The orthographic half height
  // is 6 at any depth. Either way the point must land on the top edge, at viewport 1.
  Vector3 top = cam->WorldToViewportPoint(ahead + t.up() * halfHeight);
  EXPECT_NEAR(top.y, 1, 1e-4);
  // Half the width is half the height times the aspect, which fails if the aspect ignores the
  // turned screen.
  Vector3 right = cam->WorldToViewportPoint(ahead + t.right() * halfHeight * cam->aspect());
  EXPECT_NEAR(right.x, 1, 1e-4);
}

// Two projections, two screen shapes and two ways of holding them make eight cases. Their names
// become test names, so they must be unique and hold no spaces.
INSTANTIATE_TEST_SUITE_P(
    Cameras, CameraProjectionTest,
    ::testing::Values(ProjectionCase{"PerspectivePhoneLandscape", false, 1920, 1080, ScreenOrientation::LandscapeLeft},
                      ProjectionCase{"PerspectivePhonePortrait", false, 1920, 1080, ScreenOrientation::Portrait},
                      ProjectionCase{"PerspectiveTabletLandscape", false, 1024, 768, ScreenOrientation::LandscapeRight},
                      ProjectionCase{"PerspectiveTabletPortrait", false, 1024, 768, ScreenOrientation::Portrait},
                      ProjectionCase{"OrthographicPhoneLandscape", true, 1920, 1080, ScreenOrientation::LandscapeLeft},
                      ProjectionCase{"OrthographicPhonePortrait", true, 1920, 1080, ScreenOrientation::Portrait},
                      ProjectionCase{"OrthographicTabletLandscape", true, 1024, 768, ScreenOrientation::LandscapeRight},
                      ProjectionCase{"OrthographicTabletPortrait", true, 1024, 768, ScreenOrientation::Portrait}),
    [](const ::testing::TestParamInfo<ProjectionCase>& p) { return p.param.name; });

TEST_F(EngineTest, TurningThePhoneNarrowsTheView) {
  Boot();
  Camera* cam = GameObject::Create("Camera")->AddComponent<Camera>();
  Vector3 rightEdge = cam->ViewportToWorldPoint({1, 0.5f, 10});
  Screen::SetOrientation(ScreenOrientation::Portrait);
  EXPECT_FLOAT_EQ(cam->aspect(), 1080.0f / 1920);
  Vector3 seen = cam->WorldToViewportPoint(rightEdge);
  // The view's height stays the same while its aspect drops from 1.778 to 0.5625. The point's
  // offset from the centre grows by 1.778 squared, about 3.16, which puts x near 2.08.
  EXPECT_NEAR(seen.x, 0.5f + 0.5f * (1920.0f / 1080) * (1920.0f / 1080), 1e-3);  // now far off the right side
  // Still at mid-height, now half of 1920.
  EXPECT_NEAR(cam->WorldToScreenPoint(rightEdge).y, 960, 1e-2);
}

}  // namespace
