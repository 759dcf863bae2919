// Prop motion: the back-and-forth slide, per-frame turns, drifts, the walk to a target, the
// centre of mass on a marker and the two levels of detail.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/frame/MotionComponents.h"
#include "platform/engine/GameObject.h"
#include "platform/media/LODGroup.h"
#include "platform/media/Renderer.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "tests/support/EngineFixture.h"

namespace {

// The prop starts at y = 2, so low is always 2 and high is 2 plus the distance, as long as the
// distance is positive.
struct SwingCase {
  const char* name;
  float distance;
  float low, high;  // the range the coordinate keeps to
};
class ObjectMovementSwing : public EngineTest, public ::testing::WithParamInterface<SwingCase> {};

TEST_P(ObjectMovementSwing, SlidesBetweenMinAndMinPlusTheDistance) {
  Ref<GameObject> prop;
  Boot([&] {
    prop = GameObject::Create("buoy");
    prop->transform().SetPosition({4, 2, 7});
    auto* move = prop->AddComponent<ObjectMovement>();
    // Only y may change. The start values 4 and 7 on x and z differ from each other and from y, so
    // a slide on the wrong axis shows up in the checks in the loop.
    move->position = ObjectMovement::Axis::y;
    move->distance = GetParam().distance;
    move->speed = 1;
  });
  float lowest = 1e9f, highest = -1e9f;
  // The extremes are gathered over 300 frames, which must be long enough for the prop to reach the
  // far end. With fewer frames the highest value could fall short of the range.
  for (int i = 0; i < 300; ++i) {
    Frames(1);
    float y = prop->transform().position().y;
    lowest = std::min(lowest, y);
    highest = std::max(highest, y);
    EXPECT_EQ(prop->transform().position().x, 4);
    EXPECT_EQ(prop->transform().position().z, 7);
  }
  EXPECT_NEAR(lowest, GetParam().low, 0.05f);
  EXPECT_NEAR(highest, GetParam().high, 0.05f);
}

// A distance of zero or less means no slide at all. With -1 the prop has to stay at 2 and must not
// sink to 1.
INSTANTIATE_TEST_SUITE_P(Lengths, ObjectMovementSwing,
                         ::testing::Values(SwingCase{"TwoMetres", 2, 2, 4}, SwingCase{"ZeroStaysAtMin", 0, 2, 2},
                                           SwingCase{"NegativeStaysAtMin", -1, 2, 2}),
                         [](const ::testing::TestParamInfo<SwingCase>& p) { return std::string(p.param.name); });

// Ten frames at speed 2 give 10 * 2 = 20 degrees, although the last five frames are six times as
// long. A turn scaled by time would cover only about 0.58 s * 2, or 1.2 degrees.
TEST_F(EngineTest, RotateObjectTurnsTheSameEachFrameWhateverItsLength) {
  Ref<GameObject> prop;
  Boot([&] {
    prop = GameObject::Create("fan");
    auto* r = prop->AddComponent<Rotate_Object>();
    r->speed = 2;
    r->Direct = {0, 1, 0};
  });
  Frames(5, 1.0 / 60);
  Frames(5, 1.0 / 10);
  EXPECT_NEAR(prop->transform().localEulerAngles().y, 20, 1e-3f);
}

// Unlike the turn above, the drift is scaled by time: two seconds of (1, 0, -2) end at x = 2 and z
// = -4. The tolerance on z is twice as wide because one frame too many moves z twice as far.
TEST_F(EngineTest, MovementDriftsByItsVectorPerSecond) {
  Ref<GameObject> cloud;
  Boot([&] {
    cloud = GameObject::Create("cloud");
    cloud->AddComponent<Movement>()->movementVector = {1, 0, -2};
  });
  Seconds(2);
  EXPECT_NEAR(cloud->transform().position().x, 2, 0.05f);
  EXPECT_NEAR(cloud->transform().position().z, -4, 0.1f);
}

TEST_F(EngineTest, MoveToWalksItsAgentToTheTarget) {
  Ref<GameObject> walker;
  Boot([&] {
    GameObject* ground = GameObject::Create("Ground");
    ground->transform().SetPosition({0, -0.5f, 0});
    // The box is 1 high and centred at -0.5, so its top lies at y = 0, where the walker and the
    // target stand.
    ground->AddComponent<BoxCollider>()->SetSize({30, 1, 30});
    auto* volume = GameObject::Create("Volume")->AddComponent<NavMeshBakeVolume>();
    // The volume spans y from -1 to 3 and is 2 wider than the ground on both sides, so the whole
    // walkable surface falls inside it.
    volume->settings.center = {0, 1, 0};
    volume->settings.size = {32, 4, 32};
    GameObject* target = GameObject::Create("target");
    target->transform().SetPosition({8, 0, 0});
    walker = GameObject::Create("walker");
    walker->transform().SetPosition({-8, 0, 0});
    walker->AddComponent<NavMeshAgent>();
    walker->AddComponent<MoveTo>()->target = target;
  });
  // The way from -8 to 8 is 16 long, so the agent must average at least about 1.6 per second to
  // arrive in time.
  Seconds(10);
  EXPECT_NEAR(walker->transform().position().x, 8, 0.3f);
}

TEST_F(EngineTest, MoveToWithoutAnAgentOrTargetIsLogged) {
  Boot([&] { GameObject::Create("walker")->AddComponent<MoveTo>(); });
  Frames(1);
  EXPECT_TRUE(Logged("MoveTo on walker needs a navigation agent and a target."));
}

TEST_F(EngineTest, CentreOfMassFollowsTheMarkerInLocalSpace) {
  Ref<Rigidbody> body;
  Ref<GameObject> marker;
  Boot([&] {
    GameObject* car = GameObject::Create("car");
    car->transform().SetPosition({10, 0, 0});
    car->AddComponent<BoxCollider>();
    body = car->AddComponent<Rigidbody>();
    body->SetUseGravity(false);
    marker = GameObject::Create("com", &car->transform());
    marker->transform().SetLocalPosition({0, -0.4f, 0.2f});
    // The changer is a child of the car and is given only the marker, so it has to find the body
    // on its parent by itself.
    GameObject* changer = GameObject::Create("changer", &car->transform());
    changer->AddComponent<CenterOfMassRuntimeChanger>()->Target = marker;
  });
  Frames(1);
  EXPECT_NEAR(body->centerOfMass().y, -0.4f, 1e-4f);
  EXPECT_NEAR(body->centerOfMass().z, 0.2f, 1e-4f);
  // Moving the marker after the first check proves that it is read again while running, and not
  // just once at the start.
  marker->transform().SetLocalPosition({0, -0.6f, 0});
  Frames(1);
  EXPECT_NEAR(body->centerOfMass().y, -0.6f, 1e-4f);
}

TEST_F(EngineTest, CentreOfMassChangerWithoutABodyDoesNothing) {
  Boot([&] {
    GameObject* marker = GameObject::Create("com");
    GameObject::Create("changer")->AddComponent<CenterOfMassRuntimeChanger>()->Target = marker;
  });
  Frames(3);
  // The missing first letter makes the search match both "Error" and "error".
  EXPECT_FALSE(Logged("rror"));
}

// The group's size of 2 is the largest side in the renderer's bounds. The second object has no
// renderer, and for it a log line is expected instead of a group.
TEST_F(EngineTest, LodGroupGetsTwoLevelsOnTheObjectsRenderer) {
  Ref<GameObject> prop;
  Boot([&] {
    prop = GameObject::Create("buoy");
    prop->AddComponent<MeshRenderer>()->bounds = {{0, 0, 0}, {1, 2, 1}};
    prop->AddComponent<Create_LOD_Group>();
    GameObject::Create("bare")->AddComponent<Create_LOD_Group>();
  });
  Frames(1);
  auto* group = prop->GetComponent<LODGroup>();
  // These two checks have to stop the test, because the lines below read through the pointer and
  // index both levels.
  ASSERT_NE(group, nullptr);
  ASSERT_EQ(group->lodCount(), 2);
  EXPECT_FLOAT_EQ(group->GetLODs()[0].screenRelativeTransitionHeight, 1.0f / 30);
  EXPECT_FLOAT_EQ(group->GetLODs()[1].screenRelativeTransitionHeight, 1.0f / 33);
  // Both levels hold the same single renderer, so passing from one to the other does not change
  // what is drawn.
  for (const LOD& lod : group->GetLODs()) {
    ASSERT_EQ(lod.renderers.size(), 1u);
    EXPECT_EQ(lod.renderers[0].get(), prop->GetComponent<Renderer>());
  }
  EXPECT_FLOAT_EQ(group->size, 2);
  EXPECT_EQ(group->fadeMode, LODFadeMode::None);
  EXPECT_TRUE(Logged("Create_LOD_Group on bare has no renderer."));
}
}  // namespace
