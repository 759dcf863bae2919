// Levels of detail fitted to their renderers, and pixels read and written on a texture.
#include <gtest/gtest.h>

#include "platform/media/LODGroup.h"
#include "platform/media/Renderer.h"
#include "platform/media/Texture2D.h"
#include "tests/support/EngineFixture.h"

namespace {

// Covers two separate pieces: a detail group that fits its size and centre to the renderers of its
// levels, and a texture whose pixels are set and read by coordinates.
TEST_F(EngineTest, LodGroupBoundsCoverEveryLevelsRenderers) {
  Boot();
  GameObject* root = GameObject::Create("Prop");
  root->transform().SetPosition({10, 0, 0});
  auto* near = root->AddComponent<MeshRenderer>();
  near->bounds = {{10, 1, 0}, {2, 2, 2}};
  auto* far = GameObject::Create("Far", &root->transform())->AddComponent<MeshRenderer>();
  far->bounds = {{14, 1, 0}, {2, 6, 2}};
  auto* group = root->AddComponent<LODGroup>();
  group->SetLODs({LOD(0.5f, {near}), LOD(0.1f, {far})});
  group->RecalculateBounds();
  EXPECT_EQ(group->lodCount(), 2);
  // Centres and sizes give x 9..11 with 13..15, and y -2..4. The size is the longest side of the
  // joined box.
  EXPECT_FLOAT_EQ(group->size, 6);  // x spans 9..15, y -2..4
  // The joined centre is x = 12; taken relative to the object at 10, that is 2.
  EXPECT_NEAR(group->localReferencePoint.x, 2, 1e-4f);
  EXPECT_NEAR(group->localReferencePoint.y, 1, 1e-4f);
}

TEST_F(EngineTest, LodGroupWithoutRenderersKeepsItsBounds) {
  Boot();
  auto* group = GameObject::Create("Empty")->AddComponent<LODGroup>();
  group->SetLODs({LOD(0.5f, {})});
  group->RecalculateBounds();
  // With nothing to enclose, the default size of 1 stays.
  EXPECT_FLOAT_EQ(group->size, 1);
}

TEST(Texture2D, PixelsCountFromTheBottomLeftAndWrapRound) {
  Texture2D tex("picker", 4, 3);
  tex.SetPixel(1, 2, Color::red());
  tex.SetPixel(9, 9, Color::green());  // outside: ignored
  EXPECT_EQ(tex.GetPixel(1, 2), Color::red());
  // Reads wrap where writes do not: 5 mod 4 is 1, and -1 wraps to 2 in a height of 3.
  EXPECT_EQ(tex.GetPixel(5, -1), Color::red());  // wraps to (1, 2)
  EXPECT_EQ(tex.GetPixel(0, 0), Color::clear());
  EXPECT_EQ(tex.texture().width, 4);
  Texture2D empty("none", 0, -3);
  // Sizes below 1 are raised to 1, so wrapping never divides by zero.
  EXPECT_EQ(empty.width(), 1);
  EXPECT_EQ(empty.GetPixel(7, 7), Color::clear());
}
}  // namespace
