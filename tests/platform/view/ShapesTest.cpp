// The shapes renderers draw: primitives closed and facing outwards, meshes as given, and a
// renderer without a shape of its own drawn as its collider.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/physics/Collider.h"
#include "platform/view/CanvasDrawer.h"
#include "platform/view/Shapes.h"
#include "tests/support/EngineFixture.h"

namespace {
using Kind = RenderShape::Kind;

struct PrimitiveCase {
  std::string name;
  Kind kind;
  Vector3 size;
  Vector3 half;  // the extent its corners reach from the centre
};

class PrimitiveShapes : public ::testing::TestWithParam<PrimitiveCase> {};

TEST_P(PrimitiveShapes, FillTheirSizeAroundTheirCentreAndFaceOutwards) {
  const PrimitiveCase& c = GetParam();
  const Vector3 centre{1, 2, 3};
  std::vector<Vector3> t = ShapeTriangles(RenderShape::Primitive(c.kind, c.size, centre));
  ASSERT_FALSE(t.empty());
  ASSERT_EQ(t.size() % 3, 0u);
  Vector3 most;
  for (const Vector3& v : t) {
    Vector3 d = v - centre;
    most = {std::fmax(most.x, std::fabs(d.x)), std::fmax(most.y, std::fabs(d.y)), std::fmax(most.z, std::fabs(d.z))};
  }
  EXPECT_NEAR(most.x, c.half.x, 1e-3f);
  EXPECT_NEAR(most.y, c.half.y, 1e-3f);
  EXPECT_NEAR(most.z, c.half.z, 1e-3f);
  if (c.kind == Kind::Plane) return;
  // Wound outwards: seen from outside, each face turns counter-clockwise (a positive volume).
  double volume = 0;
  for (size_t i = 0; i < t.size(); i += 3)
    volume += Vector3::Dot(t[i] - centre, Vector3::Cross(t[i + 1] - centre, t[i + 2] - centre)) / 6.0;
  EXPECT_GT(volume, 0) << "faces turn inwards";
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, PrimitiveShapes,
    ::testing::Values(PrimitiveCase{"Box", Kind::Box, {2, 4, 6}, {1, 2, 3}},
                      PrimitiveCase{"Sphere", Kind::Sphere, {2, 2, 2}, {1, 1, 1}},
                      PrimitiveCase{"Capsule", Kind::Capsule, {1, 3, 1}, {0.5f, 1.5f, 0.5f}},
                      PrimitiveCase{"Cylinder", Kind::Cylinder, {2, 1, 2}, {1, 0.5f, 1}},
                      PrimitiveCase{"Plane", Kind::Plane, {10, 0, 4}, {5, 0, 2}}),
    [](const ::testing::TestParamInfo<PrimitiveCase>& p) { return p.param.name; });

TEST(MeshShape, DrawsItsTrianglesAndSkipsIndicesOutOfRange) {
  auto mesh = std::make_shared<Mesh>();
  mesh->vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
  mesh->triangles = {0, 1, 2, 0, 1, 7, 2, -1, 0, 2, 1};  // one good, two bad, a stray index
  std::vector<Vector3> t = ShapeTriangles(RenderShape::Triangles(mesh));
  EXPECT_EQ(t, (std::vector<Vector3>{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}));
  EXPECT_TRUE(ShapeTriangles(RenderShape::Triangles(nullptr)).empty());
}

class DrawnShapes : public EngineTest {};

TEST_F(DrawnShapes, ARendererWithoutAShapeDrawsItsCollider) {
  GameObject* go = GameObject::Create("Crate");
  auto* box = go->AddComponent<BoxCollider>();
  box->SetSize({2, 1, 3});
  box->SetCenter({0, 0.5f, 0});
  auto* renderer = go->AddComponent<MeshRenderer>();
  RenderShape drawn = DrawnShape(*renderer);
  EXPECT_EQ(drawn.kind, Kind::Box);
  EXPECT_EQ(drawn.size, Vector3(2, 1, 3));
  EXPECT_EQ(drawn.center, Vector3(0, 0.5f, 0));

  // Its own shape comes first.
  renderer->shape = RenderShape::Primitive(Kind::Sphere, {1, 1, 1});
  EXPECT_EQ(DrawnShape(*renderer).kind, Kind::Sphere);

  // Neither: nothing to draw.
  GameObject* bare = GameObject::Create("Bare");
  EXPECT_EQ(DrawnShape(*bare->AddComponent<MeshRenderer>()).kind, Kind::None);

  GameObject* ball = GameObject::Create("Ball");
  ball->AddComponent<SphereCollider>()->SetRadius(0.25f);
  RenderShape sphere = DrawnShape(*ball->AddComponent<MeshRenderer>());
  EXPECT_EQ(sphere.kind, Kind::Sphere);
  EXPECT_FLOAT_EQ(sphere.size.x, 0.5f);
}

TEST(CanvasColumn, LabelsShareThePanelAbovePlacedControls) {
  const Rect panel{0, 0, 400, 300};
  // Controls in the lower 40%: two labels share the 180 pixels above them, top first.
  std::vector<Rect> rows = CanvasDrawer::Column(panel, {{0, 0, 200, 120}, {200, 0, 200, 120}}, 2);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0], (Rect{0, 210, 400, 90}));
  EXPECT_EQ(rows[1], (Rect{0, 120, 400, 90}));
  EXPECT_FALSE(rows[1].Overlaps({0, 0, 200, 120}));
  // Controls filling the panel leave no room above: the labels share the whole panel.
  rows = CanvasDrawer::Column(panel, {{0, 0, 400, 300}}, 3);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0], (Rect{0, 200, 400, 100}));
  EXPECT_TRUE(CanvasDrawer::Column(panel, {}, 0).empty());
}

}  // namespace
