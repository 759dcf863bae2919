// Every scene's controls have rectangles on the screen, and no two of them overlap.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/packages/carphysics/CarMobileControls.h"
#include "platform/ui/Ui.h"
#include "scenes/SceneTable.h"
#include "tests/support/EngineFixture.h"

namespace {

struct SceneCase {
  // Only labels the test instance; the scene is loaded by buildIndex alone, so a mismatched pair
  // would test another scene under this name.
  std::string name;
  int buildIndex;
};

class SceneLayoutTest : public EngineTest, public ::testing::WithParamInterface<SceneCase> {};

TEST_P(SceneLayoutTest, EveryControlHasItsOwnPlaceOnTheScreen) {
  scenes::RegisterAll(*engine);
  // Set before the load, since what a scene shows can depend on the device's memory.
  engine->device().systemMemoryMB = 6144;
  ASSERT_TRUE(engine->LoadSceneNow(GetParam().buildIndex));
  Frames(4);
  // A canvas of its own (the race's) is another screen, shown while the world's is hidden.
  auto rootCanvas = [](GameObject* go) {
    Canvas* root = nullptr;
    // The climb doesn't stop at the first canvas, so the outermost one wins; without any, the
    // result is null.
    for (Transform* t = &go->transform(); t; t = t->parent())
      if (auto* c = t->gameObject().GetComponent<Canvas>()) root = c;
    return root;
  };
  struct Placed {
    std::string name;
    Rect rect;
    Canvas* canvas;
  };
  std::vector<Placed> placed;
  for (GameObject* go : engine->Objects()) {
    // There is no check for active objects here, so controls on hidden panels are measured too.
    if (!go->GetComponent<Selectable>() && !go->GetComponent<CarUIButton>()) continue;
    auto* rt = go->GetComponent<RectTransform>();
    ASSERT_NE(rt, nullptr) << go->name() << " has no rectangle";
    Rect r;
    ASSERT_TRUE(rt->ScreenRect(r)) << go->name();
    EXPECT_GT(r.width, 20) << go->name();
    EXPECT_GT(r.height, 20) << go->name();
    // Touching an edge passes: x 1800 with width 120 ends at exactly 1920.
    EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.width <= 1920 && r.y + r.height <= 1080) << go->name();
    placed.push_back({go->name(), r, rootCanvas(go)});
  }
  // With an empty list the pair loop below would pass without checking anything.
  EXPECT_FALSE(placed.empty());
  // Starting j at i + 1 compares each pair once and no control with itself: three controls give
  // 0-1, 0-2 and 1-2.
  for (size_t i = 0; i < placed.size(); ++i)
    for (size_t j = i + 1; j < placed.size(); ++j)
      if (placed[i].canvas == placed[j].canvas) {
        EXPECT_FALSE(placed[i].rect.Overlaps(placed[j].rect)) << placed[i].name << " and " << placed[j].name;
      }
}

INSTANTIATE_TEST_SUITE_P(Scenes, SceneLayoutTest,
                         ::testing::Values(SceneCase{"Privacy_Policy", 0}, SceneCase{"MainMenu", 1},
                                           SceneCase{"GamePlay", 2}),
                         [](const ::testing::TestParamInfo<SceneCase>& p) { return p.param.name; });

}  // namespace
