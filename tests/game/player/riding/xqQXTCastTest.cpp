// The riding module's probes on a small physics world: nearest valid hit, back-off,
// the 8-hit buffer, rounding, the switch, filters and tags, and overlaps.
#include <gtest/gtest.h>

#include "game/player/riding/QXTUtilities.h"
#include "game/player/riding/xqQXTCast.h"
#include "tests/platform/physics/PhysicsTestWorld.h"

namespace com::kestrun::games {
namespace {

// Skips one named collider, as a rider skips its own body.
class SkipNamed : public IQXTColliderFilter {
 public:
  explicit SkipNamed(std::string name) : name_(std::move(name)) {}
  bool FilterCollider(Collider* c) override { return c && c->name() == name_; }

 private:
  std::string name_;
};

struct ProbeTest : PhysicsTest {
  GameObject* probe = nullptr;
  void SetUp() override {
    Boot();
    probe = GameObject::Create("Probe");
  }
  // A wall across the +X direction whose near face is at x = nearX.
  static GameObject* Wall(const std::string& name, float nearX, int layer = 0, const std::string& tag = "Untagged") {
    GameObject* w = Box(name, {nearX + 0.05f, 0, 0}, {0.1f, 4, 4});
    w->SetLayer(layer);
    w->SetTag(tag);
    return w;
  }
  void Settle() { Steps(1); }
};

TEST_F(ProbeTest, TheNearestValidHitIsReportedRoundedWithTheShapesRadius) {
  Wall("Near", 1.2345f);
  Wall("Far", 3);
  Settle();
  xqQXTSphereCast sphere({0, 0, 0}, 0.1f, 5);
  sphere.Cast(probe->transform(), Vector3::right(), Physics::AllLayers, QTI::Ignore);
  ASSERT_TRUE(sphere.isDetected);
  EXPECT_EQ(sphere.hit.collider->name(), "Near");
  // The sphere touches the wall 0.1 early; its reported distance adds the radius back.
  EXPECT_FLOAT_EQ(sphere.distance, 1.23f);
  xqQXTRayCast ray({0, 0, 0}, 5);
  ray.Cast(probe->transform(), Vector3::right(), Physics::AllLayers, QTI::Ignore);
  EXPECT_FLOAT_EQ(ray.distance, 1.23f);

  // 1.2345 + 0.1 on a sphere that touches at 1.2345.
  xqQXTSphereCast wide({-0.1f, 0, 0}, 0.1f, 5);
  wide.Cast(probe->transform(), Vector3::right(), Physics::AllLayers, QTI::Ignore);
  EXPECT_FLOAT_EQ(wide.distance, 1.33f);
}

TEST_F(ProbeTest, AStartInsideIsDroppedAndBackOffFindsItAgain) {
  Box("Crate", {0, 0, 0}, {1, 1, 1});
  Settle();
  xqQXTSphereCast sphere({0, 0, 0}, 0.1f, 5);
  sphere.Cast(probe->transform(), Vector3::right(), Physics::AllLayers, QTI::Ignore);
  EXPECT_FALSE(sphere.isDetected);  // overlapping at the start: distance 0
  EXPECT_EQ(sphere.distance, 0);
  xqQXTBoxCast box({0, 0, 0}, {0.1f, 0.1f, 0.1f}, 5);
  box.Cast(probe->transform(), Vector3::right(), Quaternion::identity(), Physics::AllLayers, QTI::Ignore);
  EXPECT_FALSE(box.isDetected);

  // Starting 2 units behind, the crate's back face is 1.5 away: 1.5 - 2 reported.
  xqQXTRayCast backed({0, 0, 0}, 5, 2);
  backed.Cast(probe->transform(), Vector3::left(), Physics::AllLayers, QTI::Ignore);
  ASSERT_TRUE(backed.isDetected);
  EXPECT_FLOAT_EQ(backed.distance, QXTMath::Round(1.5f - 2, 2));
}

TEST_F(ProbeTest, OnlyEightHitsCountAndTheSwitchTurnsTheProbeOff) {
  for (int i = 0; i < 9; ++i) Wall("Wall" + std::to_string(i), 1.0f + static_cast<float>(8 - i) * 0.5f);
  Settle();
  xqQXTRayCast ray({0, 0, 0}, 10);
  ray.Cast(probe->transform(), Vector3::right(), Physics::AllLayers, QTI::Ignore);
  ASSERT_TRUE(ray.isDetected);
  int valid = ray.GetClosestHit(9, nullptr, ray.hits, ray.hit);
  EXPECT_EQ(valid, 8);

  ray.useCast = false;
  ray.Cast(probe->transform(), Vector3::right(), Physics::AllLayers, QTI::Ignore);
  EXPECT_FALSE(ray.isDetected);
  EXPECT_EQ(ray.distance, 0);
  EXPECT_TRUE(ray.hit.collider);  // the old hit stays
  ray.ClearResult();
  EXPECT_FALSE(ray.hit.collider);
}

TEST_F(ProbeTest, FiltersAndIgnoredTagsDropHits) {
  Wall("Own", 1);
  Wall("Tagged", 2, 0, "Player");
  Wall("Door", 3, 29);
  Settle();
  SkipNamed skipOwn("Own");
  xqQXTCapsuleCast capsule({0, -0.5f, 0}, {0, 0.5f, 0}, 0.2f, 5);
  capsule.Cast(probe->transform(), Vector3::right(), Physics::AllLayers, QTI::Ignore, &skipOwn);
  ASSERT_TRUE(capsule.isDetected);
  EXPECT_EQ(capsule.hit.collider->name(), "Tagged");
  capsule.Cast(probe->transform(), xqTagList{"Player"}, Vector3::right(), Physics::AllLayers, QTI::Ignore, &skipOwn);
  ASSERT_TRUE(capsule.isDetected);
  EXPECT_EQ(capsule.hit.collider->name(), "Door");
  EXPECT_FLOAT_EQ(capsule.distance, 3);
  capsule.Cast(probe->transform(), Vector3::right(), LayerMask::Of(5), QTI::Ignore);
  EXPECT_FALSE(capsule.isDetected);

  // A single sphere cast is blocked by the nearest object even off the target layer.
  xqQXTSphereCast door({0, 0, 0}, 0.1f, 5);
  door.CastOnly(probe->transform(), Vector3::right(), LayerMask::Of(29));
  EXPECT_FALSE(door.isDetected);
  door.CastOnlyExcept(probe->transform(), Vector3::right(), LayerMask::Of(0));
  ASSERT_TRUE(door.isDetected);
  EXPECT_EQ(door.hit.collider->name(), "Door");
}

TEST_F(ProbeTest, OverlapsMakeANewListPerCallLessFilteredAndTagged) {
  Box("Own", {0, 0, 0}, {0.5f, 0.5f, 0.5f});
  Box("Post", {0.5f, 0, 0}, {0.2f, 2, 0.2f})->SetTag("Player");
  Box("Bin", {-0.5f, 0, 0}, {0.2f, 1, 0.2f});
  Settle();
  SkipNamed skipOwn("Own");
  xqQXTOverlapSphere overlap({0, 0, 0}, 1, 8);
  overlap.Overlap(probe->transform(), Physics::AllLayers, QTI::Ignore, &skipOwn);
  EXPECT_TRUE(overlap.isDetected);
  EXPECT_EQ(overlap.resultList.size(), 2u);
  overlap.Overlap(probe->transform(), xqTagList{"Player"}, Physics::AllLayers, QTI::Ignore, &skipOwn);
  ASSERT_EQ(overlap.resultList.size(), 1u);
  EXPECT_EQ(overlap.resultList[0]->name(), "Bin");
  EXPECT_EQ(overlap.distance, 0);
  overlap.useCast = false;
  overlap.Overlap(probe->transform(), Physics::AllLayers, QTI::Ignore);
  EXPECT_FALSE(overlap.isDetected);
  overlap.ClearResult();
  EXPECT_TRUE(overlap.resultList.empty());
}

}  // namespace
}  // namespace com::kestrun::games
