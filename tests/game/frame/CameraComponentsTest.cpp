// The memory-chosen far plane, the zoom's bounds, the one-second rotator and the follower.
#include <gtest/gtest.h>

#include "game/frame/CameraComponents.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/media/Camera.h"
#include "tests/support/EngineFixture.h"

namespace {

struct FarCase {
  int megabytes;
  float farPlane;
};
class QualityCamFarTable : public EngineTest, public ::testing::WithParamInterface<FarCase> {};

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

INSTANTIATE_TEST_SUITE_P(Memory, QualityCamFarTable,
                         ::testing::Values(FarCase{1024, 100}, FarCase{3071, 100}, FarCase{3072, 300},
                                           FarCase{3073, 160}, FarCase{4095, 160}, FarCase{4096, 300},
                                           FarCase{4097, 230}, FarCase{7095, 230}, FarCase{7096, 300}),
                         [](const ::testing::TestParamInfo<FarCase>& p) {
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
  for (float amount : {100.0f, -100.0f, 0.01f, 1e6f}) {
    zoom->Zoom(amount, zoom->zoomSpeed);
    EXPECT_GE(cam->fieldOfView, 7);
    EXPECT_LE(cam->fieldOfView, 14);
  }
  zoom->Zoom(-1e6f, 40);
  EXPECT_EQ(cam->fieldOfView, 7);
}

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
  float turned = prop->transform().localEulerAngles().y;
  EXPECT_NEAR(turned, 30, 1);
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
  Seconds(1);
  EXPECT_EQ(engine->log().Count("FollowTarget needs a target to be assigned"), 1);
  EXPECT_FALSE(follower->enable);
  EXPECT_EQ(follower->transform().position().x, 1);
}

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

}  // namespace
