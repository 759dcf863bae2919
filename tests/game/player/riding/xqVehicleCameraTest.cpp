// The riding module's vehicle camera once it has a target: the checks of its set-up, the
// change of view and the cockpit's head offset.
#include "game/player/riding/xqVehicleCamera.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/media/Camera.h"
#include "tests/support/EngineFixture.h"

namespace {
using namespace com::kestrun::games;

// The fixture boots a scene with a vehicle, two pivots as its children and a camera object, then
// runs one frame before the test body. Tests attach the camera through Set or SetMainTarget, let
// frames run, and read back cameraMode, the camera's parent and its local position. A pivot view
// shows as the camera being a child of that pivot. Orbit and no view both show as no parent, so
// the mode must be read as well to tell them apart. The mode data is shared with the camera, so a
// test can switch a view off after attaching.
class VehicleCameraTest : public EngineTest {
 public:
  void SetUp() override {
    Boot([this] {
      vehicle = GameObject::Create("Vehicle");
      inside = GameObject::Create("InsidePivot", &vehicle->transform());
      inside->transform().SetLocalPosition({-0.4f, 1.2f, 0.3f});
      outside = GameObject::Create("OutsidePivot", &vehicle->transform());
      outside->transform().SetLocalPosition({0, 2, -5});
      GameObject* go = GameObject::Create("VehicleCamera");
      cam = go->AddComponent<xqVehicleCamera>();
      // The Camera is handed over by hand inside the boot callback, ahead of the first Frames(1).
      cam->localCamera = go->AddComponent<Camera>();
    });
    Frames(1);
  }
  // Both pivots are always passed and the flags drop only the data, so a view made unusable here
  // lacks its data, never its pivot.
  void Set(VehicleCameraMode mode, bool withInside = true, bool withOutside = true, bool withOrbit = true) {
    cam->SetMainTarget(&vehicle->transform(), mode, &inside->transform(), &outside->transform(),
                       withInside ? insideData : nullptr, withOutside ? outsideData : nullptr,
                       withOrbit ? orbitData : nullptr);
  }
  // The key is down for one frame and up for the next, so two calls in a row count as two presses
  // and not as one held key.
  void PressC() {
    InputState& keys = engine->Subsystem<InputState>();
    keys.SetKey(KeyCode::C, true);
    Frames(1);
    keys.SetKey(KeyCode::C, false);
    Frames(1);
  }
  Transform* Parent() const { return cam->transform().parent(); }

  GameObject *vehicle = nullptr, *inside = nullptr, *outside = nullptr;
  xqVehicleCamera* cam = nullptr;
  // GoogleTest builds a new fixture for each test, so a useMode switched off in one test does not
  // reach the next.
  std::shared_ptr<xqInsideModeData> insideData = std::make_shared<xqInsideModeData>();
  std::shared_ptr<xqOutsideModeData> outsideData = std::make_shared<xqOutsideModeData>();
  std::shared_ptr<xqOrbitModeData> orbitData = std::make_shared<xqOrbitModeData>();
};

// One call of SetMainTarget: the view asked for, which of the five optional arguments are given,
// and the view and message that must result.
struct TargetCase {
  const char* name;
  VehicleCameraMode mode;
  bool insidePivot, insideData, outsidePivot, outsideData, orbitData;
  VehicleCameraMode expected;
  const char* error;  // empty on success
};

class SetMainTargetTest : public VehicleCameraTest, public ::testing::WithParamInterface<TargetCase> {};

// Each case runs twice on the same camera, so the second pass also covers setting a target over
// the state left by the first.
TEST_P(SetMainTargetTest, AttachesToTheDefaultViewOrRefusesWithItsMessage) {
  const TargetCase& c = GetParam();
  for (bool debug : {false, true}) {
    SCOPED_TRACE(debug ? "debug" : "quiet");
    cam->debugMode = debug;
    // A non-zero look shows that a successful set-up resets it; for a refused one the look is not
    // checked.
    cam->look = {10, 10};
    cam->SetMainTarget(&vehicle->transform(), c.mode, c.insidePivot ? &inside->transform() : nullptr,
                       c.outsidePivot ? &outside->transform() : nullptr, c.insideData ? insideData : nullptr,
                       c.outsideData ? outsideData : nullptr, c.orbitData ? orbitData : nullptr);
    EXPECT_EQ(cam->cameraMode, c.expected);
    if (*c.error) {
      EXPECT_EQ(Parent(), nullptr);
      // A refusal behaves the same in both passes, but its message is written only in debug mode.
      // The quiet pass runs first, so a message kept from the debug pass cannot spoil it.
      EXPECT_EQ(Logged(c.error), debug);
      continue;
    }
    // Orbit has no pivot, so its expected parent is null and there is no local position to
    // compare.
    Transform* pivot = c.expected == VehicleCameraMode::Inside    ? &inside->transform()
                       : c.expected == VehicleCameraMode::Outside ? &outside->transform()
                                                                  : nullptr;
    EXPECT_EQ(Parent(), pivot);
    if (pivot) {
      EXPECT_EQ(cam->transform().localPosition(), Vector3::zero());
    }
    EXPECT_EQ(cam->look.x, 0);
    EXPECT_EQ(cam->look.y, 0);
  }
}

// The general message needs all three data arguments missing; with any data present, the message
// names the view asked for. A refused request does not fall back to another view:
// OutsideWithoutPivot has a complete inside view and still ends in None.
INSTANTIATE_TEST_SUITE_P(
    Cases, SetMainTargetTest,
    ::testing::Values(
        TargetCase{"NoData", VehicleCameraMode::Inside, true, false, true, false, false, VehicleCameraMode::None,
                   "All camera modes are not available. Please set at least one!"},
        TargetCase{"OrbitWithoutData", VehicleCameraMode::Orbit, true, true, true, true, false,
                   VehicleCameraMode::None, "Camera OrbitModeData is null"},
        TargetCase{"OutsideWithoutPivot", VehicleCameraMode::Outside, true, true, false, true, true,
                   VehicleCameraMode::None, "Camera OutsidePivot or OutsideModeData is null"},
        TargetCase{"OutsideWithoutData", VehicleCameraMode::Outside, true, true, true, false, true,
                   VehicleCameraMode::None, "Camera OutsidePivot or OutsideModeData is null"},
        TargetCase{"InsideWithoutData", VehicleCameraMode::Inside, true, false, true, true, true,
                   VehicleCameraMode::None, "Camera InsidePivot or InsideModeData is null"},
        TargetCase{"InsideWithoutPivot", VehicleCameraMode::Inside, false, true, true, true, true,
                   VehicleCameraMode::None, "Camera InsidePivot or InsideModeData is null"},
        TargetCase{"Inside", VehicleCameraMode::Inside, true, true, false, false, false, VehicleCameraMode::Inside,
                   ""},
        TargetCase{"Outside", VehicleCameraMode::Outside, false, false, true, true, false,
                   VehicleCameraMode::Outside, ""},
        TargetCase{"Orbit", VehicleCameraMode::Orbit, false, false, false, false, true, VehicleCameraMode::Orbit,
                   ""}),
    [](const ::testing::TestParamInfo<TargetCase>& p) { return std::string(p.param.name); });

TEST_F(VehicleCameraTest, OrbitStartsHalfwayLessTheNearPlaneAndClearingDetaches) {
  Set(VehicleCameraMode::Inside);
  // The orbit distance is prepared even though the inside view is the one attached. A near plane
  // at 0.3, for example, would give 6.7.
  EXPECT_FLOAT_EQ(orbitData->distance.now, 7 - cam->localCamera->nearClipPlane);
  // A null target clears the camera whatever mode is passed with it, and must not be reported as a
  // usable inside view.
  cam->SetMainTarget(nullptr, VehicleCameraMode::Inside, nullptr, nullptr, nullptr, nullptr, nullptr);
  EXPECT_EQ(cam->cameraMode, VehicleCameraMode::None);
  EXPECT_EQ(Parent(), nullptr);
}

TEST_F(VehicleCameraTest, TheViewCyclesThroughTheUsableViews) {
  Set(VehicleCameraMode::Inside);
  PressC();
  EXPECT_EQ(cam->cameraMode, VehicleCameraMode::Outside);
  EXPECT_EQ(Parent(), &outside->transform());
  PressC();
  EXPECT_EQ(cam->cameraMode, VehicleCameraMode::Orbit);
  EXPECT_EQ(Parent(), nullptr);
  PressC();
  EXPECT_EQ(cam->cameraMode, VehicleCameraMode::Inside);
  EXPECT_EQ(Parent(), &inside->transform());
  // A view switched off is skipped.
  outsideData->useMode = false;
  PressC();
  EXPECT_EQ(cam->cameraMode, VehicleCameraMode::Orbit);
  // With the outside view off, an unlocked press would go from orbit to inside, so staying in
  // orbit shows that the lock works.
  cam->lockCameraInput = true;
  PressC();
  EXPECT_EQ(cam->cameraMode, VehicleCameraMode::Orbit);
}

TEST_F(VehicleCameraTest, WithOnlyTheOrbitUsableTheViewChangeDoesNothing) {
  // The two other views are unusable for different reasons: the inside one has data but is
  // switched off, the outside one has no data.
  insideData->useMode = false;
  Set(VehicleCameraMode::Orbit, true, false, true);
  PressC();
  EXPECT_EQ(cam->cameraMode, VehicleCameraMode::Orbit);
  EXPECT_EQ(Parent(), nullptr);
}

TEST_F(VehicleCameraTest, TheOrbitFollowsTheVehicleAtItsDistance) {
  Set(VehicleCameraMode::Orbit);
  vehicle->transform().SetPosition({50, 0, 20});
  // The vehicle jumps after the camera is attached, so the camera needs time to catch up before
  // its distance is measured.
  Seconds(5);
  // The orbit's centre is one unit above the vehicle's origin, so measuring from the origin itself
  // would give a wrong distance.
  Vector3 offset = cam->transform().position() - (vehicle->transform().position() + Vector3{0, 1, 0});
  EXPECT_NEAR(offset.magnitude(), orbitData->distance.now, 0.05f);
}

// How far the cockpit head moves up for a look upwards of so many degrees.
struct HeadCase {
  const char* name;
  float lookUp;
  bool moves;
};

class HeadOffsetTest : public VehicleCameraTest, public ::testing::WithParamInterface<HeadCase> {};

TEST_P(HeadOffsetTest, TheHeadMovesUpOnlyPastTheDeadRange) {
  Set(VehicleCameraMode::Inside);
  // The axis is fed for a single frame and then zeroed, so the look turns by lookUp once instead
  // of growing every frame.
  MobileInputs::Current().SetAxis("Mouse Y", -GetParam().lookUp);  // the vertical axis is inverted
  Frames(1);
  MobileInputs::Current().SetAxis("Mouse Y", 0);
  Seconds(2);
  // A look of 75 degrees is the full range and maps to 30: 70 gives 28 and 75 gives 30. The edge
  // case of 62.5 would give 25 but must stay at 0, so the dead range includes its end.
  float expectedY = GetParam().lookUp / 75 * 30;
  // The proportion follows the look inside the dead range too; only the head's offset is held
  // back.
  EXPECT_NEAR(cam->yMaxLimitProportion, GetParam().lookUp / 75, 1e-4f);
  Vector3 local = cam->transform().localPosition();
  if (GetParam().moves) {
    EXPECT_NEAR(local.y, expectedY, 0.01f);
    // The forward offset does not scale with the look: it is 0.3 for both 70 and 75 degrees.
    EXPECT_NEAR(local.z, 0.3f, 0.01f);
  } else {
    EXPECT_NEAR(local.y, 0, 1e-4f);
    EXPECT_NEAR(local.z, 0, 1e-4f);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, HeadOffsetTest,
                         ::testing::Values(HeadCase{"Level", 0, false}, HeadCase{"BelowTheDeadRange", 60, false},
                                           HeadCase{"AtTheDeadRange", 62.5f, false},
                                           HeadCase{"PastTheDeadRange", 70, true},
                                           HeadCase{"AtTheTop", 75, true}),
                         [](const ::testing::TestParamInfo<HeadCase>& p) { return std::string(p.param.name); });

}  // namespace
