// The memory-chosen far plane, per-layer cull distances, the zoom's bounds, the follow, orbit
// and button-driven cameras, the one-second rotator and the follower.
#include <gtest/gtest.h>

#include <cmath>

#include "game/frame/CameraComponents.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/media/Camera.h"
#include "tests/support/EngineFixture.h"

namespace {

// One row of the table below. The far plane is compared with EXPECT_EQ, so a row must hold the
// precise value and not an approximation.
struct FarCase {
  int megabytes;
  float farPlane;
};
class QualityCamFarTable : public EngineTest, public ::testing::WithParamInterface<FarCase> {};

// The expectation is read straight after Boot with no frame run, so the far plane has to be chosen
// during start-up. The memory size is therefore set before Boot; set later, it would come too late
// to affect the choice.
TEST_P(QualityCamFarTable, FarPlaneByMemory) {
  engine->device().systemMemoryMB = GetParam().megabytes;
  Ref<Camera> cam;
  Boot([&] {
    GameObject* go = GameObject::Create("maincamera");
    cam = go->AddComponent<Camera>();
    go->AddComponent<QualityCamFar>();
  });
  EXPECT_EQ(cam->farClipPlane, GetParam().farPlane);
}

// The rows sit on both sides of each limit: 3071 gives 100 and 3073 gives 160, 4095 gives 160 and
// 4097 gives 230, 7095 gives 230 and 7096 gives 300. Exactly 3072 and exactly 4096 expect 300,
// which differs from both neighbours, so changing a strict comparison to an inclusive one fails
// here.
INSTANTIATE_TEST_SUITE_P(Memory, QualityCamFarTable,
                         ::testing::Values(FarCase{1024, 100}, FarCase{3071, 100}, FarCase{3072, 300},
                                           FarCase{3073, 160}, FarCase{4095, 160}, FarCase{4096, 300},
                                           FarCase{4097, 230}, FarCase{7095, 230}, FarCase{7096, 300}),
                         [](const ::testing::TestParamInfo<FarCase>& p) {
                           // The size doubles as the test name, as in 3072MB, so two rows with the
                           // same size would clash.
                           return std::to_string(p.param.megabytes) + "MB";
                         });

TEST_F(EngineTest, ZoomStaysWithinItsBounds) {
  Ref<CameraZoom> zoom;
  Ref<Camera> cam;
  Boot([&] {
    GameObject* go = GameObject::Create("cam");
    cam = go->AddComponent<Camera>();
    zoom = go->AddComponent<CameraZoom>();
  });
  // The camera is not reset between amounts, so each zoom starts from where the last one ended.
  for (float amount : {100.0f, -100.0f, 0.01f, 1e6f}) {
    zoom->Zoom(amount, zoom->zoomSpeed);
    EXPECT_GE(cam->fieldOfView, 7);
    EXPECT_LE(cam->fieldOfView, 14);
  }
  // A huge negative amount must land on the lower bound itself, not merely somewhere inside the
  // range.
  zoom->Zoom(-1e6f, 40);
  EXPECT_EQ(cam->fieldOfView, 7);
}

// The second press comes at 0.5 s and the check at 1.05 s. A press that restarted the second would
// still be turning then, and one that added a second turn would overshoot 30 degrees.
TEST_F(EngineTest, RotatorPressedTwiceTurnsForOneSecondOnly) {
  Ref<ObjectRotator> rotator;
  Ref<GameObject> prop;
  Boot([&] {
    prop = GameObject::Create("prop");
    auto* r = GameObject::Create("rotator")->AddComponent<ObjectRotator>();
    r->targetObject = prop;
    r->rotationSpeed = 30;
    rotator = r;
  });
  rotator->RotateObject();
  Seconds(0.5);
  rotator->RotateObject();
  Seconds(0.55);
  EXPECT_FALSE(rotator->isRotating);
  // 30 degrees per second for one second gives 30; the tolerance of 1 allows for the turn being
  // made in whole frames.
  float turned = prop->transform().localEulerAngles().y;
  EXPECT_NEAR(turned, 30, 1);
  // A further second must add nothing, hence the exact comparison with the angle already reached.
  Seconds(1);
  EXPECT_EQ(prop->transform().localEulerAngles().y, turned);
}

TEST_F(EngineTest, FollowerWithoutATargetOrCameraLogsOnceAndStaysPut) {
  Ref<FollowTarget> follower;
  Boot([&] {
    GameObject* go = GameObject::Create("follower");
    go->transform().SetPosition({1, 2, 3});
    follower = go->AddComponent<FollowTarget>();
  });
  // A full second of frames separates a message logged once from one repeated on each update.
  Seconds(1);
  EXPECT_EQ(engine->log().Count("FollowTarget needs a target to be assigned"), 1);
  EXPECT_FALSE(follower->enable);
  EXPECT_EQ(follower->transform().position().x, 1);
}

// The offset is (4, 5, 0) minus (10, 0, 0), so (-6, 5, 0). With the car at x 20 the follower
// belongs at 14. An offset taken again after the jump would be -16 and leave it at 4.
TEST_F(EngineTest, FollowerKeepsItsOffsetToTheTarget) {
  Ref<FollowTarget> follower;
  Ref<GameObject> car;
  Boot([&] {
    car = GameObject::Create("car");
    car->transform().SetPosition({10, 0, 0});
    GameObject* go = GameObject::Create("follower");
    go->transform().SetPosition({4, 5, 0});
    auto* f = go->AddComponent<FollowTarget>();
    f->target = car;
    follower = f;
  });
  Frames(1);
  car->transform().SetPosition({20, 0, 0});
  Frames(1);
  EXPECT_TRUE(follower->enable);
  EXPECT_EQ(follower->transform().position().x, 14);
  EXPECT_EQ(follower->transform().position().y, 5);
}

TEST_F(EngineTest, ClippingGivesItsCameraTheLayerDistancesAndLogsWithoutOne) {
  Ref<Camera> cam;
  Boot([&] {
    GameObject* go = GameObject::Create("maincam");
    cam = go->AddComponent<Camera>();
    auto* clip = go->AddComponent<CameraClipping>();
    // The index is the layer number. 31 checks a high slot, while layer 0 is left unset to show
    // that a distance of 0 falls back to the far plane.
    clip->layerClipDistances[10] = {"Pedestrians", 120};
    clip->layerClipDistances[31] = {"Far", 50};
    // This object has no Camera and a table of three entries, and the expected message names the
    // object and the absent camera.
    auto* shortTable = GameObject::Create("short")->AddComponent<CameraClipping>();
    shortTable->layerClipDistances.resize(3);
  });
  Frames(1);
  EXPECT_EQ(cam->layerCullDistances[10], 120);
  EXPECT_EQ(cam->layerCullDistances[31], 50);
  EXPECT_EQ(cam->layerCullDistances[0], 0);
  EXPECT_EQ(cam->CullDistance(0), cam->farClipPlane);
  EXPECT_TRUE(Logged("CameraClipping on short has no camera."));
}

TEST_F(EngineTest, ClippingResetSetsEveryLayerToTheDefault) {
  Ref<CameraClipping> clip;
  Boot([&] { clip = GameObject::Create("cam")->AddComponent<CameraClipping>(); });
  // The default changes after Boot, so the reset has to use the current value. Layer 4 gets its
  // own distance first, to prove that edited entries are overwritten too.
  clip->defaultClipDistance = 200;
  clip->layerClipDistances[4].clipDistance = 30;
  clip->ResetDefaults();
  for (const LayerClipDistance& entry : clip->layerClipDistances) EXPECT_EQ(entry.clipDistance, 200);
}

struct PaceCase {
  const char* name;
  float maximumDistance;
  bool moves;
};
class AnimationCameraPace : public EngineTest, public ::testing::WithParamInterface<PaceCase> {};

// The camera starts at (0, 8, 0) and should settle near (15, 8, 10). Its height is compared
// exactly in all three cases, since the follow may not touch y.
TEST_P(AnimationCameraPace, ClosesInOnTheGroundPlaneOrStaysWithoutADistance) {
  Ref<GameObject> camera, player;
  Boot([&] {
    player = GameObject::Create("player");
    player->transform().SetPosition({20, 0, 10});
    camera = GameObject::Create("camera");
    camera->transform().SetPosition({0, 8, 0});
    auto* follow = camera->AddComponent<CameraController_Animation>();
    follow->player = player;
    follow->maximumDistance = GetParam().maximumDistance;
  });
  Seconds(5);
  Vector3 at = camera->transform().position();
  EXPECT_EQ(at.y, 8);
  if (GetParam().moves) {
    EXPECT_NEAR(at.x, 15, 0.1f);  // the player's x plus the offset of -5
    EXPECT_NEAR(at.z, 10, 0.1f);
  } else {
    // A maximum distance of zero or below must cause no movement at all, so these checks carry no
    // tolerance.
    EXPECT_EQ(at.x, 0);
    EXPECT_EQ(at.z, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Distances, AnimationCameraPace,
                         ::testing::Values(PaceCase{"Two", 2, true}, PaceCase{"Zero", 0, false},
                                           PaceCase{"Negative", -1, false}),
                         [](const ::testing::TestParamInfo<PaceCase>& p) { return std::string(p.param.name); });

// A yaw of 90 degrees turns the local offset (0, 2, -5) into (-5, 2, 0), which puts the camera at
// (5, 2, 0). Looking back at the car gives the direction (5, -2, 0) of length sqrt(29), the source
// of the expected forward x.
TEST_F(EngineTest, FollowRotateTakesTheOffsetInTheTargetsSpaceAndFacesIt) {
  Ref<GameObject> camera, car;
  Ref<CameraFollowRotate> follow;
  Boot([&] {
    car = GameObject::Create("car");
    car->transform().SetPosition({10, 0, 0});
    car->transform().SetRotation(Quaternion::Euler(0, 90, 0));
    camera = GameObject::Create("camera");
    follow = camera->AddComponent<CameraFollowRotate>();
    follow->target = car;
    follow->offsetPosition = {0, 2, -5};
  });
  Frames(1);
  Vector3 at = camera->transform().position();
  EXPECT_NEAR(at.x, 5, 1e-4f);  // behind the car, which faces world right
  EXPECT_NEAR(at.y, 2, 1e-4f);
  EXPECT_NEAR(camera->transform().forward().x, 5 / std::sqrt(29.0f), 1e-4f);

  // In world space the same offset is added unrotated, giving (10, 2, -5). With lookAt off the
  // camera takes the car's rotation instead of facing it.
  follow->offsetPositionSpace = CameraFollowRotate::Space::World;
  follow->lookAt = false;
  Frames(1);
  at = camera->transform().position();
  EXPECT_NEAR(at.x, 10, 1e-4f);
  EXPECT_NEAR(at.z, -5, 1e-4f);
  EXPECT_EQ(camera->transform().rotation(), car->transform().rotation());

  Object::Destroy(car.get());
  Frames(2);
  // At least one message is required; how often it repeats is left open.
  EXPECT_GE(engine->log().Count("Missing target ref !"), 1);
}

TEST_F(EngineTest, OrbitCameraTurnsAboutTheTargetOnlyWhileDragged) {
  Ref<GameObject> camera;
  Boot([&] {
    GameObject* car = GameObject::Create("car");
    camera = GameObject::Create("camera");
    camera->transform().SetPosition({0, 2, -10});
    auto* orbit = camera->AddComponent<CameraScript>();
    orbit->RotateTarget = car;
  });
  InputState& input = engine->Subsystem<InputState>();
  input.touchSupported = false;
  input.SetMousePosition({500, 500});
  Frames(1);
  input.SetMousePosition({600, 500});  // moved without the button: no orbit
  Frames(1);
  EXPECT_NEAR(camera->transform().position().z, -10, 1e-4f);
  // The button goes down and a frame runs before the pointer moves, so the earlier travel to x 600
  // is not counted in the drag.
  input.SetMouseButton(0, true);
  Frames(1);
  input.SetMousePosition({700, 500});  // 100 px: "Mouse X" 10, times 5 degrees
  Frames(1);
  Vector3 at = camera->transform().position();
  // An orbit keeps the ground distance of 10 and the height of 2. The angle is measured from the
  // starting direction and is unsigned, so it does not fix which way the camera turns.
  EXPECT_NEAR(std::sqrt(at.x * at.x + at.z * at.z), 10, 1e-3f);
  EXPECT_NEAR(at.y, 2, 1e-4f);
  EXPECT_NEAR(Vector3::Angle({at.x, 0, at.z}, {0, 0, -1}), 50, 0.1f);
  input.SetMouseButton(0, false);
  Frames(1);
  // These 200 px would add another 100 degrees if the release were ignored.
  input.SetMousePosition({900, 500});
  Frames(1);
  EXPECT_NEAR(Vector3::Angle({camera->transform().position().x, 0, camera->transform().position().z}, {0, 0, -1}),
              50, 0.1f);
}

TEST_F(EngineTest, ButtonCameraMovesAlongItsOwnAxesForEachFlag) {
  Ref<cammove1> mover;
  Boot([&] {
    GameObject* go = GameObject::Create("cam");
    go->transform().SetRotation(Quaternion::Euler(0, 90, 0));  // its forward is world right
    mover = go->AddComponent<cammove1>();
    mover->speed = 2;
  });
  // Both flags act together at full speed: 2 units along x and 2 along y. Scaling the diagonal to
  // length 2 would give about 1.41 on each.
  mover->forward = true;
  mover->up = true;
  Seconds(1);
  Vector3 at = mover->transform().position();
  EXPECT_NEAR(at.x, 2, 0.05f);
  EXPECT_NEAR(at.y, 2, 0.05f);
  EXPECT_NEAR(at.z, 0, 1e-4f);
  // Forward stays set, so the two directions must sum to zero rather than one taking precedence.
  mover->back = true;  // cancels forward
  mover->up = false;
  Seconds(1);
  EXPECT_NEAR(mover->transform().position().x, at.x, 1e-3f);
}

}  // namespace
