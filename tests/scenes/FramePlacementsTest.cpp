// Where the frame's effects stand in play: the challenge markers' arrow hints, the broken
// box's short life, the world camera's cull distances, the harbour's buoys and the menu's
// backdrop loaded by reference.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/engine/Time.h"
#include "platform/media/Camera.h"
#include "platform/media/LODGroup.h"
#include "platform/media/Material.h"
#include "tests/support/WorldFixture.h"

namespace {

// Loads the real scenes and checks placed objects by letting game time pass and looking at the
// result. The world tests enter free ride first and then look up a marker, effect, camera or buoy;
// the menu test registers the scenes itself and loads the main menu. Timed checks sample between
// steps of simulated time, so their limits leave room for the sampling.
class WorldPlacementsTest : public WorldTest {};

TEST_F(WorldPlacementsTest, ChallengeMarkersLightTheirArrowsOneByOneOverAScrollingStrip) {
  StartFreeRide();
  GameObject* marker = Named("RacingMarker");
  ASSERT_NE(marker, nullptr);
  Transform* hint = marker->transform().Find("ArrowHint");
  ASSERT_NE(hint, nullptr);
  // Counts by each arrow's own active flag, whether or not the marker above it is active.
  auto lit = [&] {
    int n = 0;
    for (Transform* arrow : hint->children()) n += arrow->gameObject().activeSelf() ? 1 : 0;
    return n;
  };
  std::vector<int> seen;
  for (int i = 0; i < 5; ++i) {
    seen.push_back(lit());
    Seconds(0.3);
  }
  // The counts cycle 0, 1, 2, 3 and back to 0, one step every 0.3 s.
  int rises = 0;
  // Five samples give four steps, and a cycle of four counts wraps once in any four steps. From 2,
  // for example, the samples are 2, 3, 0, 1, 2, which is three rises.
  for (size_t i = 1; i < seen.size(); ++i) rises += seen[i] == seen[i - 1] + 1 ? 1 : 0;
  EXPECT_GE(rises, 3);
  EXPECT_EQ(hint->childCount(), 3);
  Vector2 offset = Material::Shared("ChallengeArrowStrip")->GetTextureOffset("_MainTex");
  // The strip scrolls by half a texture a second and the offset is not wrapped; 0.05 allows for
  // 0.1 s of difference.
  EXPECT_NEAR(offset.x, -Time::time() * 0.5f, 0.05f);
}

TEST_F(WorldPlacementsTest, ABrokenBoxsEffectIsGoneASecondLater) {
  StartFreeRide();
  ASSERT_NE(CarManager(), nullptr);
  // Held by Ref, which turns false once the object is destroyed, so it can still be tested after
  // 1.1 s.
  Ref<GameObject> effect = Object::Instantiate(CarManager()->woodbox, {150, 0.5f, -100}, Quaternion::identity());
  Seconds(0.9);
  EXPECT_TRUE(effect);
  Seconds(0.2);
  EXPECT_FALSE(effect);
}

TEST_F(WorldPlacementsTest, TheWorldCameraCullsPeopleAndStreetFurnitureEarly) {
  GamePlayManager& hub = StartFreeRide();
  Camera* cam = hub.maincam.get();
  ASSERT_NE(cam, nullptr);
  EXPECT_EQ(cam->layerCullDistances[10], 120);
  EXPECT_EQ(cam->layerCullDistances[28], 80);
  // Layer 9 is drawn right up to the far clip plane.
  EXPECT_EQ(cam->CullDistance(9), cam->farClipPlane);
}

TEST_F(WorldPlacementsTest, HarbourBuoysBobWithTwoLevelsOfDetail) {
  StartFreeRide();
  GameObject* buoy = Named("Buoy0");
  ASSERT_NE(buoy, nullptr);
  float start = buoy->transform().position().y;
  float lowest = start, highest = start;
  for (int i = 0; i < 40; ++i) {
    Seconds(0.1);
    lowest = std::min(lowest, buoy->transform().position().y);
    highest = std::max(highest, buoy->transform().position().y);
  }
  // Samples 0.1 s apart can miss the highest and lowest points, so a swing of 0.3 is enough, while
  // 0.4 is the most allowed, plus float rounding.
  EXPECT_GT(highest - lowest, 0.3f);
  EXPECT_LE(highest - lowest, 0.4f + 1e-4f);
  auto* lod = buoy->GetComponent<LODGroup>();
  ASSERT_NE(lod, nullptr);
  EXPECT_EQ(lod->lodCount(), 2);
}

class MenuPlacementsTest : public EngineTest {
 protected:
  // Scenes must be registered before the test can look up MainMenu by name.
  void SetUp() override { scenes::RegisterAll(*engine); }
};

TEST_F(MenuPlacementsTest, TheCityBackdropAppearsOnceLoaded) {
  engine->LoadSceneNow(engine->SceneIndex("MainMenu"));
  // The backdrop is loaded by reference and needs some frames to appear; the name carries the
  // (Clone) suffix of an instantiated copy.
  Frames(6);
  GameObject* backdrop = GameObject::Find("CitySkylineBackdrop(Clone)");
  ASSERT_NE(backdrop, nullptr);
  EXPECT_EQ(backdrop->transform().childCount(), 5);
}
}  // namespace
