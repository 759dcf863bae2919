// Route lines on a small baked yard: the agent's path line, the once-a-second path and
// the waypoint line.
#include <gtest/gtest.h>

#include "game/world/RouteLines.h"
#include "platform/physics/Collider.h"
#include "tests/support/EngineFixture.h"

namespace {

// Fixture that boots one small scene and bakes a walkable mesh over it. Each test puts a line
// renderer and one route component on an object, lets time run, then reads the line's points back.
// The ground box is centred at y = -0.5 and is 1 high, so its top is y = 0, the height at which
// the tests place objects.
struct RouteLinesTest : EngineTest {
  Material* lineMaterial = nullptr;
  void SetUp() override {
    Boot([] {
      GameObject* ground = GameObject::Create("Ground");
      ground->transform().SetPosition({0, -0.5f, 0});
      ground->AddComponent<BoxCollider>()->SetSize({30, 1, 30});
      GameObject* block = GameObject::Create("Block");  // a closed building in the corner
      // With 8 by 4 by 8 around this centre, the block covers x and z from 6 to 14 and y from 0 to
      // 4. A route along z = -10 passes clear of it, while {10, 0, 10} lies inside it.
      block->transform().SetPosition({10, 2, 10});
      block->AddComponent<BoxCollider>()->SetSize({8, 4, 8});
      auto* volume = GameObject::Create("Volume")->AddComponent<NavMeshBakeVolume>();
      volume->settings.center = {0, 2, 0};
      volume->settings.size = {32, 8, 32};
      volume->settings.cellSize = 0.25f;
      volume->settings.agentRadius = 0.3f;
      volume->settings.agentHeight = 1.8f;
    });
    lineMaterial = Material::Shared("RouteArrow");
  }
  LineRenderer* Line(GameObject* go, LineAlignment alignment = LineAlignment::View) {
    auto* line = go->AddComponent<LineRenderer>();
    line->sharedMaterials = {lineMaterial};
    line->alignment = alignment;
    return line;
  }
  static GameObject* At(const std::string& name, Vector3 p) {
    GameObject* go = GameObject::Create(name);
    go->transform().SetPosition(p);
    return go;
  }
};

TEST_F(RouteLinesTest, ShowPathDrawsFromItselfAndScrollsItsOwnMaterial) {
  GameObject* go = At("Guide", {-10, 0, -10});
  LineRenderer* line = Line(go, LineAlignment::TransformZ);
  auto* show = go->AddComponent<ShowPath>();
  show->target = At("Goal", {10, 0, -10});
  show->doAnimation = true;
  Frames(1);
  ASSERT_GE(line->positionCount(), 2);
  EXPECT_EQ(line->GetPosition(0), go->transform().position());
  EXPECT_LT(Vector3::Distance(line->GetPosition(line->positionCount() - 1), {10, 0, -10}), 0.5f);
  EXPECT_TRUE(go->transform().rotation() == Quaternion::Euler(90, 0, 0));  // lies flat
  EXPECT_EQ(line->startWidth, 1);
  Seconds(2);
  // The scroll is tied to the engine's total time, not to the component's age: half a unit per
  // second, so about -1 after two seconds. It is read from the renderer's own material instance,
  // and the shared one must stay at zero.
  Vector2 offset = line->material()->GetTextureOffset("_MainTex");
  EXPECT_NEAR(offset.x, -0.5f * static_cast<float>(Now()), 0.02f);
  EXPECT_EQ(lineMaterial->GetTextureOffset("_MainTex"), Vector2(0, 0));  // the shared asset is untouched

  // The target moves inside the building: the next query finds no path and no point is drawn.
  show->target->transform().SetPosition({10, 0, 10});
  // Longer than the one-second interval between queries, so at least one query sees the new
  // target.
  Seconds(1.1);
  EXPECT_EQ(line->positionCount(), 0);
  EXPECT_FALSE(Logged("outside the line"));
}

TEST_F(RouteLinesTest, TheWaypointLineIsLaidOncePerEnabling) {
  GameObject* go = At("Arrows", {0, 0, 0});
  // The object stays inactive while it is put together, because the line is laid at the moment of
  // enabling; the waypoints and distance must be set by then.
  go->SetActive(false);
  LineRenderer* line = Line(go);
  auto* arrows = go->AddComponent<UserNevigationArrowHandler>();
  arrows->distance = 2;
  arrows->Waypoints = {At("W0", {1, 0, 0}), At("W1", {2, 0, 3}), At("W2", {5, 0, 3})};
  go->SetActive(true);
  ASSERT_EQ(line->positionCount(), 3);
  EXPECT_EQ(line->GetPosition(0), Vector3(1, 0, 0));
  EXPECT_EQ(line->GetPosition(2), Vector3(5, 0, 3));
  EXPECT_EQ(line->textureMode, LineTextureMode::Tile);
  EXPECT_EQ(line->alignment, LineAlignment::TransformZ);
  // The tiling fits 3 waypoints times a distance of 2. With the list emptied below, the same
  // product gives 0.
  EXPECT_EQ(line->material()->GetTextureScale("_MainTex"), Vector2(6, 1));
  arrows->Waypoints[2]->transform().SetPosition({9, 9, 9});
  Frames(2);
  EXPECT_EQ(line->GetPosition(2), Vector3(5, 0, 3));  // moving a waypoint later changes nothing

  go->SetActive(false);
  // Emptied while inactive, so the second enabling lays a line of no points over the old one of
  // three.
  arrows->Waypoints.clear();
  go->SetActive(true);
  EXPECT_EQ(line->positionCount(), 0);
  EXPECT_EQ(line->material()->GetTextureScale("_MainTex"), Vector2(0, 1));
  EXPECT_FALSE(Logged("outside the line"));

  GameObject* bare = At("Bare", {0, 0, 0});
  bare->AddComponent<UserNevigationArrowHandler>();
  EXPECT_TRUE(Logged("No Line Renderer Attached"));
}

TEST_F(RouteLinesTest, TheAgentLineFollowsItsPathAndTheResetLoopRunsOnEveryEnabling) {
  GameObject* go = At("Runner", {-10, 0, -10});
  LineRenderer* line = Line(go);
  go->AddComponent<NavMeshAgent>();
  auto* nav = go->AddComponent<NavPath::NavMeshPath>();
  nav->target = At("Goal", {10, 0, -10});
  Frames(2);
  EXPECT_TRUE(Logged("Set Destination"));
  EXPECT_GE(line->positionCount(), 2);
  EXPECT_EQ(line->startWidth, 1);
  Seconds(3.05);  // 1 s, then the first 2 s wait
  EXPECT_EQ(engine->log().Count("Reset NavAgent"), 1);
  nav->SetEnabled(false);
  nav->SetEnabled(true);  // a further loop; the first goes on
  // The first loop repeats every 2 s and logs once more in this span; the new loop logs once after
  // its own 1 s and 2 s. With the earlier entry that makes 1 + 1 + 1 = 3.
  Seconds(3.05);
  EXPECT_EQ(engine->log().Count("Reset NavAgent"), 3);
}

}  // namespace
