// Navigation meshes: what a bake takes in, the queries on the open world's mesh, and an
// agent walking it.
#include <gtest/gtest.h>

#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavigationWorld.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "tests/support/WorldFixture.h"

namespace {

// A 20 x 20 yard with a solid crate, a trigger pad and a loose box standing on it.
struct YardTest : EngineTest {
  void Build(bool withGround = true) {
    Boot([withGround] {
      auto box = [](const char* name, Vector3 at, Vector3 size) {
        GameObject* go = GameObject::Create(name);
        go->transform().SetPosition(at);
        auto* c = go->AddComponent<BoxCollider>();
        c->SetSize(size);
        return go;
      };
      if (withGround) box("Ground", {0, -0.5f, 0}, {20, 1, 20});
      box("Crate", {0, 1, 0}, {2, 2, 2});
      box("Stage", {-6, 1, 6}, {5, 2, 5});
      box("Pad", {5, 1, 5}, {2, 2, 2})->GetComponent<BoxCollider>()->SetIsTrigger(true);
      box("Loose", {-5, 1, -5}, {2, 2, 2})->AddComponent<Rigidbody>();
      GameObject* hidden = box("Hidden", {5, 1, -5}, {2, 2, 2});
      hidden->SetActive(false);
      GameObject* ball = GameObject::Create("Boulder");
      ball->transform().SetPosition({6, 1, 0});
      ball->AddComponent<SphereCollider>()->SetRadius(1);
      // A deck of two triangles (and one broken one) three metres up.
      auto deck = std::make_shared<Mesh>();
      deck->vertices = {{2, 3, -9}, {6, 3, -9}, {6, 3, -6}, {2, 3, -6}};
      deck->triangles = {0, 1, 2, 0, 2, 3, 0, 1, 7};
      GameObject::Create("Deck")->AddComponent<MeshCollider>()->SetSharedMesh(deck);
      auto* volume = GameObject::Create("Volume")->AddComponent<NavMeshBakeVolume>();
      volume->settings.center = {0, 2, 0};
      volume->settings.size = {24, 8, 24};
      volume->settings.cellSize = 0.2f;
      volume->settings.agentRadius = 0.3f;
      volume->settings.agentHeight = 1.8f;
    });
  }
  static bool OnMesh(Vector3 p, float within = 0.5f) {
    NavMeshHit hit;
    return NavMesh::SamplePosition(p, hit, within, NavMesh::AllAreas);
  }
};

TEST_F(YardTest, OnlyStaticSolidActiveCollidersBlockTheWay) {
  Build();
  EXPECT_TRUE(OnMesh({3, 0, 0}));
  EXPECT_FALSE(OnMesh({0, 0, 0}));   // under the crate
  EXPECT_TRUE(OnMesh({5, 0, 5}));    // a trigger is no obstacle
  EXPECT_TRUE(OnMesh({-5, 0, -5}));  // nor is a body that may move
  EXPECT_TRUE(OnMesh({5, 0, -5}));   // nor an inactive object
  EXPECT_TRUE(OnMesh({-6, 2, 6}));   // the stage's top is walkable too
  EXPECT_FALSE(OnMesh({-6, 0, 6}));  // but not the floor inside it
  EXPECT_FALSE(OnMesh({6, 0, 0}));   // under a round obstacle
  EXPECT_TRUE(OnMesh({4, 3, -7.5f}));  // a mesh counts from above
  NavMeshPath path;
  ASSERT_TRUE(NavMesh::CalculatePath({-3, 0, 0}, {3, 0, 0}, NavMesh::AllAreas, path));
  EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
  EXPECT_GE(path.corners.size(), 3u);  // around the crate
  // From the stage's top the yard cannot be reached: the path ends as near as it gets.
  ASSERT_TRUE(NavMesh::CalculatePath({-6, 2, 6}, {3, 0, 0}, NavMesh::AllAreas, path));
  EXPECT_EQ(path.status, NavMeshPathStatus::PathPartial);
}

TEST_F(YardTest, WithoutAnythingToBakeQueriesFailWithOneLogLine) {
  Build(false);
  EXPECT_TRUE(OnMesh({-6, 2, 6}));  // only the stage's top
  EXPECT_FALSE(OnMesh({3, 0, 0}));

  auto empty = std::make_unique<Engine>();
  EngineTest::engine.swap(empty);
  Boot([] { GameObject::Create("Volume")->AddComponent<NavMeshBakeVolume>(); });
  NavMeshPath path;
  path.corners = {Vector3{1, 2, 3}};
  EXPECT_FALSE(NavMesh::CalculatePath({0, 0, 0}, {1, 0, 0}, NavMesh::AllAreas, path));
  EXPECT_TRUE(path.corners.empty());
  EXPECT_EQ(path.status, NavMeshPathStatus::PathInvalid);
  EXPECT_FALSE(OnMesh({0, 0, 0}));
  EXPECT_EQ(engine->log().Count("no navigation mesh is baked"), 1);
  engine.reset();
}

struct OpenWorldNavigationTest : WorldTest {
  void SetUp() override { Load(); }
  static NavMeshPath Path(Vector3 from, Vector3 to) {
    NavMeshPath path;
    NavMesh::CalculatePath(from, to, NavMesh::AllAreas, path);
    return path;
  }
  static Vector3 At(const std::string& name) { return Named(name)->transform().position(); }
};

TEST_F(OpenWorldNavigationTest, RoadsAreOnTheMeshAndBuildingsAreNot) {
  NavMeshHit hit;
  ASSERT_TRUE(NavMesh::SamplePosition({100, 0.5f, -20}, hit, 1, NavMesh::AllAreas));  // a spawn point on the road
  EXPECT_NEAR(hit.position.y, 0, 0.25f);
  EXPECT_TRUE(hit.hit);
  EXPECT_FALSE(NavMesh::SamplePosition({50, 1, 50}, hit, 1, NavMesh::AllAreas));  // inside a block
  EXPECT_FALSE(hit.hit);
}

TEST_F(OpenWorldNavigationTest, TheVillaToTheCasinoIsOneCompletePathOnTheMesh) {
  NavMeshPath path = Path(At("villaPlayerPosition"), At("casinoPlayerPosition"));
  ASSERT_EQ(path.status, NavMeshPathStatus::PathComplete);
  ASSERT_GE(path.corners.size(), 2u);
  EXPECT_LT(Vector3::Distance(path.corners.back(), At("casinoPlayerPosition")), 0.5f);
  for (Vector3 corner : path.corners) {
    NavMeshHit hit;
    EXPECT_TRUE(NavMesh::SamplePosition(corner, hit, 0.1f, NavMesh::AllAreas));
  }
  NavMeshPath blocked = Path(At("villaPlayerPosition"), {50, 1, 50});
  EXPECT_NE(blocked.status, NavMeshPathStatus::PathComplete);
}

TEST_F(OpenWorldNavigationTest, AnAgentWalksToARoadPointAndStopsWithinItsStoppingDistance) {
  GameObject* walker = GameObject::Create("Walker");
  walker->transform().SetPosition(At("villaPlayerPosition"));
  auto* agent = walker->AddComponent<NavMeshAgent>();
  agent->stoppingDistance = 1;
  ASSERT_TRUE(agent->isOnNavMesh());
  const Vector3 target{30, 0, 0};
  ASSERT_TRUE(agent->SetDestination(target));
  EXPECT_TRUE(agent->pathPending());
  EXPECT_TRUE(std::isinf(agent->remainingDistance()));
  Frames(1);
  EXPECT_FALSE(agent->pathPending());
  EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathComplete);
  EXPECT_GT(agent->remainingDistance(), 30);
  Seconds(3);
  EXPECT_NEAR(agent->velocity().magnitude(), agent->speed, 0.01f);
  Seconds(15);
  float left = Vector3::Distance(walker->transform().position(), target);
  EXPECT_LE(left, 1.05f);
  EXPECT_GE(left, 0.95f);
  EXPECT_EQ(agent->velocity().magnitude(), 0);
  EXPECT_EQ(agent->path().corners.front(), walker->transform().position());

  agent->SetEnabled(false);
  EXPECT_FALSE(agent->SetDestination(target));
  EXPECT_TRUE(Logged("can only be called on an active agent that has been placed on a NavMesh."));
}

}  // namespace
