// Templates loaded by reference: the chosen one created once loaded, an index outside the
// list, a failing load, a loader gone before its load ends; the holder of one reference.
#include <gtest/gtest.h>

#include "game/frame/ReferencedTemplateLoader.h"
#include "platform/engine/GameObject.h"
#include "tests/support/EngineFixture.h"

namespace {

// Follows a loader from its selected index through a load lasting several frames to the created
// instance, and on to the release of the asset. Make fills the list with two templates and sets
// the index inside Boot, then the tests step frames and count objects by name. Load failures and
// load times are set on the engine's AssetLoader before Make, so that they already apply when the
// load begins.
Prefab Backdrop(const std::string& name) {
  return Prefab{name, [](GameObject& go) { GameObject::Create("Block", &go.transform()); }};
}

class TemplateLoaderTest : public EngineTest {
 protected:
  Ref<ReferencedTemplateLoader> loader;
  void Make(int index) {
    Boot([&] {
      auto* l = GameObject::Create("MenuBackdrop")->AddComponent<ReferencedTemplateLoader>();
      l->templateReferences.emplace_back(Backdrop("Day"));
      l->templateReferences.emplace_back(Backdrop("Night"));
      l->selectedTemplateIndex = index;
      loader = l;
    });
  }
  // Matches the whole name, so asking for "Night(Clone)" finds instances made from the template
  // and nothing that is merely called Night.
  static int Count(const std::string& name) {
    int n = 0;
    for (GameObject* go : Engine::Current().Objects()) n += go->name() == name ? 1 : 0;
    return n;
  }
};

TEST_F(TemplateLoaderTest, CreatesTheSelectedTemplateOnceLoaded) {
  Make(1);
  Frames(1);
  EXPECT_EQ(Count("Night(Clone)"), 0);  // still loading
  Frames(5);
  EXPECT_EQ(Count("Night(Clone)"), 1);
  EXPECT_EQ(Count("Day(Clone)"), 0);
  loader->SelectTemplate(0);
  Frames(5);
  EXPECT_EQ(Count("Day(Clone)"), 1);
  // The frame after Destroy lets the removal take effect before the counts are read. Both
  // templates were loaded by now, so the sum covers the earlier selection as well as the current
  // one.
  Object::Destroy(&loader->gameObject());
  Frames(1);
  AssetLoader& assets = AssetLoader::Of(*engine);
  EXPECT_EQ(assets.LoadedCount("Day") + assets.LoadedCount("Night"),
            0);  // released with the loader
}

class TemplateIndexOutside : public TemplateLoaderTest, public ::testing::WithParamInterface<int> {};

TEST_P(TemplateIndexOutside, LogsTheRangeAndLoadsNothing) {
  Make(GetParam());
  Frames(6);
  EXPECT_TRUE(Logged("Template index " + std::to_string(GetParam()) + " is out of range (2 templates)."));
  EXPECT_EQ(Count("Day(Clone)") + Count("Night(Clone)"), 0);
  EXPECT_EQ(AssetLoader::Of(*engine).LoadedCount("Day") + AssetLoader::Of(*engine).LoadedCount("Night"), 0);
}

// The values sit just outside the valid range 0 to 1 on either side. They get words as names
// because a test name may not contain a minus sign.
INSTANTIATE_TEST_SUITE_P(Indices, TemplateIndexOutside, ::testing::Values(-1, 2),
                         [](const ::testing::TestParamInfo<int>& p) {
                           return p.param < 0 ? std::string("MinusOne") : std::string("ListLength");
                         });

TEST_F(TemplateLoaderTest, AFailedLoadIsLoggedAndCreatesNothing) {
  AssetLoader::Of(*engine).SetFailing("Day", true);
  Make(0);
  Frames(6);
  EXPECT_TRUE(Logged("Failed to load template: The asset 'Day' could not be loaded."));
  EXPECT_EQ(Count("Day(Clone)"), 0);
}

// The load needs 10 frames and the loader is destroyed after 2. The 20 further frames carry the
// run well past the moment the load would end, when a late completion could still create the
// object.
TEST_F(TemplateLoaderTest, ALoadEndingAfterItsLoaderIsGoneCreatesNothing) {
  AssetLoader::Of(*engine).SetLoadFrames(10);
  Make(0);
  Frames(2);
  Object::Destroy(&loader->gameObject());
  Frames(20);
  EXPECT_EQ(Count("Day(Clone)"), 0);
}

// Both early calls return an invalid reference, yet the log holds one message. No frame runs after
// the holder is added, so it has to be reachable as soon as AddComponent returns.
TEST_F(EngineTest, TemplateHolderGivesItsReferenceAndLogsOnceWithoutOne) {
  Boot();
  EXPECT_FALSE(AssetRefTemplates::GetReferenceOfAsset().RuntimeKeyIsValid());
  EXPECT_FALSE(AssetRefTemplates::GetReferenceOfAsset().RuntimeKeyIsValid());
  EXPECT_EQ(engine->log().Count("AssetRefTemplates has no instance"), 1);
  auto* holder = GameObject::Create("templates")->AddComponent<AssetRefTemplates>();
  holder->Endless = AssetReference(Backdrop("EndlessRoad"));
  EXPECT_EQ(AssetRefTemplates::GetReferenceOfAsset().name(), "EndlessRoad");
}
}  // namespace
