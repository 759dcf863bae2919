// Assets by path: what a scene registered loads; anything else is logged and empty.
#include <gtest/gtest.h>

#include "platform/engine/Resources.h"
#include "tests/support/EngineFixture.h"

namespace {

// Looks assets up by path after a scene has registered them while booting. A path that nobody
// registered gives an empty result and a log line instead of a failure.
class ResourcesTest : public EngineTest {};

TEST_F(ResourcesTest, LoadsRegisteredTexturesAndTemplates) {
  Boot([] {
    Resources::AddTexture("Textures/frame1", 64, 32);
    // The function runs on the new object when the template is instantiated, which is how the tag
    // checked below gets there.
    Resources::AddPrefab("chipstack", {"chipstack", [](GameObject& go) { go.SetTag("Stack"); }});
  });
  Texture t = Resources::LoadTexture("Textures/frame1");
  EXPECT_EQ(t.name, "Textures/frame1");
  EXPECT_EQ(t.width, 64);
  EXPECT_EQ(t.height, 32);
  Prefab p = Resources::LoadPrefab("chipstack");
  ASSERT_TRUE(p);
  EXPECT_EQ(Object::Instantiate(p)->tag(), "Stack");
}

TEST_F(ResourcesTest, AnUnknownPathIsLoggedAndLoadsNothing) {
  Boot();
  EXPECT_FALSE(Resources::LoadTexture("Textures/none"));
  // The other test registers this same path, so a registration must not outlive its own test's
  // engine.
  EXPECT_FALSE(Resources::LoadPrefab("chipstack"));
  EXPECT_TRUE(Logged("Resource not found: Textures/none"));
  EXPECT_TRUE(Logged("Resource not found: chipstack"));
}

TEST_F(ResourcesTest, TextsOfTheResourcesFolderAreBuiltInAndScenesCanChangeThem) {
  Boot();
  std::optional<std::string> names = Resources::LoadText("RacerNames");
  ASSERT_TRUE(names);
  // A line break is required because the text holds a list, not one name.
  EXPECT_NE(names->find('\n'), std::string::npos);
  Resources::AddText("Notes", "a\nb");
  EXPECT_EQ(Resources::LoadText("Notes"), "a\nb");
  Resources::RemoveText("Notes");
  EXPECT_FALSE(Resources::LoadText("Notes"));
  EXPECT_TRUE(Logged("Resource not found: Notes"));
}

}  // namespace
