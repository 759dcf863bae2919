// Queries: each cast kind, closest and all hits into fixed buffers, overlaps, layer masks,
// trigger interaction, shapes overlapping at the start, and transform sync.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <array>
#include <set>

#include "tests/platform/physics/PhysicsTestWorld.h"

namespace {

// Each test boots a small scene, fires casts or overlaps at it, and compares names, distances and
// normals with values worked out from the geometry. Many tests share BuildLine, whose boxes have
// their near faces at x = 4.5, 9.5, 14.5, 19.5 and 24.5. The order of hits in a buffer is not
// relied on, so they are compared as sets of names or looked up by name. Tests that move or
// destroy objects run a step before querying again, except where they check what a query sees
// without one.
class QueryTest : public PhysicsTest {
 protected:
  // Three 1 m boxes along +x at 5, 10 and 15, a trigger at 20 and a box on layer 8 at 25.
  void BuildLine() {
    Boot([] {
      Box("A", {5, 0, 0}, {1, 1, 1});
      Box("B", {10, 0, 0}, {1, 1, 1});
      Box("C", {15, 0, 0}, {1, 1, 1});
      Box("Zone", {20, 0, 0}, {1, 1, 1}, true);
      Box("Far", {25, 0, 0}, {1, 1, 1})->SetLayer(8);
    });
  }
  // The set drops order and repeats, so a test that cares about repeated hits must check the
  // returned count as well. A hit without a collider shows up as "-".
  static std::set<std::string> Names(std::span<const RaycastHit> hits) {
    std::set<std::string> out;
    for (const RaycastHit& h : hits) out.insert(h.collider ? h.collider->name() : "-");
    return out;
  }
};

TEST_F(QueryTest, RaycastFindsTheClosestHit) {
  BuildLine();
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit));
  EXPECT_EQ(hit.collider->name(), "A");
  EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
  EXPECT_NEAR(hit.point.x, 4.5f, 1e-3f);
  EXPECT_NEAR(hit.normal.x, -1, 1e-3f);
  // Addresses are compared: the hit must give the collider's own transform, not a copy.
  EXPECT_EQ(hit.transform(), &hit.collider->transform());
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, 4));        // too short
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {-1, 0, 0}));          // nothing behind
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 0}, hit));      // no direction
}

TEST_F(QueryTest, AllHitsGoIntoTheCallersBufferWhichIsNeverOverrun) {
  BuildLine();
  std::array<RaycastHit, 8> hits;
  int n = Physics::RaycastNonAlloc({0, 0, 0}, {1, 0, 0}, hits);
  EXPECT_EQ(n, 5);  // A, B, C, the trigger and the far box
  // Only the first n slots were written by the call, so the span ends there.
  EXPECT_EQ(Names({hits.data(), static_cast<size_t>(n)}), (std::set<std::string>{"A", "B", "C", "Zone", "Far"}));

  // A buffer of two gets two hits, whichever they are; the slot after it stays untouched.
  std::array<RaycastHit, 3> small;
  // A marker no cast would report, so a write to this slot shows.
  small[2].distance = -42;
  // The span covers two of the three slots. An overrun would land in small[2], which the test owns
  // and can inspect.
  n = Physics::RaycastNonAlloc({0, 0, 0}, {1, 0, 0}, std::span<RaycastHit>(small.data(), 2));
  EXPECT_EQ(n, 2);
  EXPECT_EQ(small[2].distance, -42);
  EXPECT_TRUE(small[0].collider && small[1].collider);
  // Five colliders lie on this ray, but with no room for any of them the count is 0.
  EXPECT_EQ(Physics::RaycastNonAlloc({0, 0, 0}, {1, 0, 0}, std::span<RaycastHit>()), 0);
}

TEST_F(QueryTest, LayerMasksAndTriggerInteractionFilterHits) {
  BuildLine();
  std::array<RaycastHit, 8> hits;
  // A collider must pass both the layer mask and the trigger rule. The first row shows an explicit
  // Ignore winning over a global setting of true; the last two differ only in that global setting,
  // which alone decides whether Zone appears.
  struct Case {
    int mask;
    QueryTriggerInteraction triggers;
    bool globalHitsTriggers;
    std::set<std::string> expected;
  } cases[] = {
      {Physics::DefaultRaycastLayers, QueryTriggerInteraction::Ignore, true, {"A", "B", "C", "Far"}},
      {LayerMask::Of(0), QueryTriggerInteraction::Collide, true, {"A", "B", "C", "Zone"}},
      {LayerMask::Of(8), QueryTriggerInteraction::UseGlobal, true, {"Far"}},
      {Physics::AllLayers, QueryTriggerInteraction::UseGlobal, false, {"A", "B", "C", "Far"}},
      {Physics::AllLayers, QueryTriggerInteraction::UseGlobal, true, {"A", "B", "C", "Zone", "Far"}},
  };
  for (const Case& c : cases) {
    // The setting is shared state that outlasts a query, so each case sets it before casting.
    Physics::SetQueriesHitTriggers(c.globalHitsTriggers);
    int n = Physics::RaycastNonAlloc({0, 0, 0}, {1, 0, 0}, hits, Physics::Infinity, c.mask, c.triggers);
    EXPECT_EQ(Names({hits.data(), static_cast<size_t>(n)}), c.expected) << c.mask;
  }
}

TEST_F(QueryTest, ShapeCastsReportTheDistanceTheShapeTravels) {
  BuildLine();
  RaycastHit hit;
  ASSERT_TRUE(Physics::SphereCast({0, 0, 0}, 0.5f, {1, 0, 0}, hit));
  EXPECT_EQ(hit.collider->name(), "A");
  // The distance is how far the sphere's centre travels: the face at 4.5 less the radius 0.5 gives
  // 4. The point still lies on the face, at 4.5.
  EXPECT_NEAR(hit.distance, 4, 0.02f);
  EXPECT_NEAR(hit.point.x, 4.5f, 0.02f);

  // The box is given by half extents, so its front starts at x = 0.25 and travels 4.25 to the face
  // at 4.5.
  ASSERT_TRUE(Physics::BoxCast({0, 0, 0}, {0.25f, 0.25f, 0.25f}, {1, 0, 0}, hit));
  EXPECT_NEAR(hit.distance, 4.25f, 0.02f);

  // A capsule lying across the ray's path, from z -1 to 1.
  ASSERT_TRUE(Physics::CapsuleCast({0, 0, -1}, {0, 0, 1}, 0.3f, {1, 0, 0}, hit));
  // The capsule's length runs along z, so only its radius shortens the way: 4.5 - 0.3 = 4.2.
  EXPECT_NEAR(hit.distance, 4.2f, 0.02f);
  EXPECT_EQ(hit.collider->name(), "A");

  // Passing above everything.
  EXPECT_FALSE(Physics::SphereCast({0, 3, 0}, 0.5f, {1, 0, 0}, hit));
}

TEST_F(QueryTest, EachCastFillsItsBufferWithAllHits) {
  BuildLine();
  std::array<RaycastHit, 8> hits;
  auto mask = Physics::DefaultRaycastLayers;
  auto ignore = QueryTriggerInteraction::Ignore;
  EXPECT_EQ(Physics::SphereCastNonAlloc({0, 0, 0}, 0.3f, {1, 0, 0}, hits, 100, mask, ignore), 4);
  // A reach of 12 takes in A after 4.2 and B after 9.2. C would need 14.5 - 0.3 = 14.2.
  EXPECT_EQ(Physics::BoxCastNonAlloc({0, 0, 0}, {0.3f, 0.3f, 0.3f}, {1, 0, 0}, hits, Quaternion::identity(), 12, mask,
                                     ignore),
            2);
  EXPECT_EQ(Physics::CapsuleCastNonAlloc({0, -0.2f, 0}, {0, 0.2f, 0}, 0.2f, {1, 0, 0}, hits, 100, mask, ignore), 4);
  std::array<RaycastHit, 1> one;
  EXPECT_EQ(Physics::SphereCastNonAlloc({0, 0, 0}, 0.3f, {1, 0, 0}, one, 100, mask, ignore), 1);
}

TEST_F(QueryTest, AShapeOverlappingAtTheStartReportsDistanceZero) {
  BuildLine();
  RaycastHit hit;
  ASSERT_TRUE(Physics::SphereCast({5.4f, 0, 0}, 0.5f, {1, 0, 0}, hit));
  EXPECT_EQ(hit.collider->name(), "A");
  EXPECT_EQ(hit.distance, 0);
  // For an overlap at the start the point is a plain zero vector, not a place of contact; only
  // distance 0 tells the two apart.
  EXPECT_EQ(hit.point, Vector3::zero());
  // The normal is the cast direction reversed, not that of the nearest face: from x = 5.4 that
  // would be the face at 5.5, pointing to +x.
  EXPECT_NEAR(hit.normal.x, -1, 1e-5f);

  std::array<RaycastHit, 8> hits;
  // The box spans 4.4 to 5.6 and so encloses A, which spans 4.5 to 5.5.
  int n = Physics::BoxCastNonAlloc({5, 0, 0}, {0.6f, 0.6f, 0.6f}, {1, 0, 0}, hits, Quaternion::identity(), 100,
                                   Physics::DefaultRaycastLayers, QueryTriggerInteraction::Ignore);
  ASSERT_EQ(n, 4);
  int atStart = 0;
  for (int i = 0; i < n; ++i)
    if (hits[static_cast<size_t>(i)].collider->name() == "A") {
      EXPECT_EQ(hits[static_cast<size_t>(i)].distance, 0);
      ++atStart;
    } else {
      EXPECT_GT(hits[static_cast<size_t>(i)].distance, 0);
    }
  EXPECT_EQ(atStart, 1);  // reported once, not again by the sweep
}

TEST_F(QueryTest, OverlapsListTheCollidersTouchingTheShape) {
  BuildLine();
  std::array<Collider*, 8> found{};
  // The nearest faces, at 5.5 and 9.5, are both 2 m from the centre: a radius of 3 reaches A and
  // B, a radius of 1 neither.
  EXPECT_EQ(Physics::OverlapSphereNonAlloc({7.5f, 0, 0}, 3, found), 2);
  EXPECT_EQ(Physics::OverlapSphereNonAlloc({7.5f, 0, 0}, 1, found), 0);
  // Half extents again: x runs from 7.5 to 17.5, past A's end at 5.5 and short of the trigger's
  // start at 19.5.
  EXPECT_EQ(Physics::OverlapBoxNonAlloc({12.5f, 0, 0}, {5, 1, 1}, found), 2);  // B and C
  std::array<Collider*, 2> two{};
  // The box spans 3 to 27 and touches all five colliders, but the span offers one slot. The second
  // stays null from the initialiser.
  EXPECT_EQ(Physics::OverlapBoxNonAlloc({15, 0, 0}, {12, 1, 1}, std::span<Collider*>(two.data(), 1)), 1);
  EXPECT_EQ(two[1], nullptr);
  EXPECT_EQ(Physics::OverlapSphere({20, 0, 0}, 1).size(), 1u);  // the trigger, by the global setting
  EXPECT_TRUE(Physics::OverlapSphere({20, 0, 0}, 1, Physics::AllLayers, QueryTriggerInteraction::Ignore).empty());
  EXPECT_EQ(Physics::OverlapBox({25, 0, 0}, {1, 1, 1}, Quaternion::identity(), LayerMask::Of(8)).size(), 1u);
}

TEST_F(QueryTest, HitsNameTheChildColliderOfABody) {
  Rigidbody* body = nullptr;
  Boot([&] {
    GameObject* car = GameObject::Create("Car");
    car->transform().SetPosition({10, 0, 0});
    body = car->AddComponent<Rigidbody>();
    // Kinematic, so gravity does not pull the car out of the rays' way.
    body->SetIsKinematic(true);
    for (float z : {-2.0f, 2.0f}) {
      GameObject* part = GameObject::Create(z < 0 ? "Rear" : "Front", &car->transform());
      part->transform().SetLocalPosition({0, 0, z});
      part->AddComponent<BoxCollider>();
    }
  });
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 2}, {1, 0, 0}, hit));
  EXPECT_EQ(hit.collider->name(), "Front");
  // The collider is the child's, while the rigidbody is the one on the parent.
  EXPECT_EQ(hit.rigidbody(), body);
  ASSERT_TRUE(Physics::Raycast({0, 0, -2}, {1, 0, 0}, hit));
  EXPECT_EQ(hit.collider->name(), "Rear");
  // The car's origin lies on this ray, but only its parts have colliders, at z = -2 and 2, and the
  // ray passes between them.
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit));
}

TEST_F(QueryTest, QueriesSeeMovedTransformsAtOnceOnlyWithAutoSync) {
  GameObject* box = nullptr;
  Boot([&] { box = Box("Box", {5, 0, 0}, {1, 1, 1}); });
  box->transform().SetPosition({5, 10, 0});
  EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}));  // still where the last step saw it
  Physics::SetAutoSyncTransforms(true);
  // No step has run since the move, which was made before auto-sync was switched on; the query
  // must still pick it up.
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {1, 0, 0}));
  Physics::SetAutoSyncTransforms(false);
  box->transform().SetPosition({5, 0, 0});
  Steps(1);
  EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}));  // every step syncs
}

TEST_F(QueryTest, AStandingColliderFollowsWhatMovesItsParentsAtTheNextStep) {
  GameObject* rig = nullptr;
  GameObject* other = nullptr;
  GameObject* box = nullptr;
  Boot([&] {
    rig = GameObject::Create("Rig");
    other = GameObject::Create("Other");
    box = Box("Box", {5, 0, 0}, {1, 1, 1});
    box->transform().SetParent(&rig->transform());
  });
  Steps(1);
  auto hitAt = [](Vector3 from) {
    RaycastHit hit;
    // The collider is read only after the cast has succeeded.
    return Physics::Raycast(from, {0, 0, 1}, hit) && hit.collider->name() == "Box";
  };
  EXPECT_TRUE(hitAt({5, 0, -5}));
  rig->transform().SetPosition({0, 10, 0});  // the parent moves, the box itself is not touched
  Steps(1);
  EXPECT_FALSE(hitAt({5, 0, -5}));
  EXPECT_TRUE(hitAt({5, 10, -5}));
  // A new parent that moved long before still carries the box along from now on.
  other->transform().SetPosition({0, 20, 0});
  // Passing false keeps the local position (5, 0, 0), which puts the box at (5, 20, 0). Keeping
  // its world position would leave it at y = 10.
  box->transform().SetParent(&other->transform(), false);
  Steps(1);
  EXPECT_TRUE(hitAt({5, 20, -5}));
  other->transform().SetLocalRotation(Quaternion::Euler(0, 90, 0));  // the box swings to z = -5
  Steps(1);
  EXPECT_TRUE(hitAt({0, 20, -10}));
  EXPECT_FALSE(hitAt({5, 20, -5}));
}

TEST_F(QueryTest, RaysMeetTurnedBoxesOnTheirFacesAndNotFromInside) {
  Boot([] {
    GameObject* turned = Box("Turned", {10, 0, 0}, {2, 2, 2});
    turned->transform().SetRotation(Quaternion::Euler(0, 45, 0));
    // Its top face lies at y = 0 and it covers z from 20 to 40, clear of the rays aimed at the
    // turned box.
    Box("Wide", {0, -1, 30}, {20, 2, 20});
  });
  RaycastHit hit;
  // Along x the turned box shows its edge first, sqrt(2) before its centre.
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit));
  EXPECT_EQ(hit.collider->name(), "Turned");
  EXPECT_NEAR(hit.distance, 10 - std::sqrt(2.0f), 1e-3f);
  // Towards a face the normal is the face's own, turned with the box.
  ASSERT_TRUE(Physics::Raycast({10 - 3, 0, -3}, {1, 0, 1}, hit));
  // The direction (1, 0, 1) is not of unit length, yet the distance is in metres: 3 * sqrt(2) =
  // 4.243 to the centre, less the half side 1, gives 3.243.
  EXPECT_NEAR(hit.distance, 3 * std::sqrt(2.0f) - 1, 1e-3f);
  EXPECT_NEAR(hit.normal.x, -std::sqrt(0.5f), 1e-3f);
  EXPECT_NEAR(hit.normal.z, -std::sqrt(0.5f), 1e-3f);
  // From inside a box the ray does not meet it, only what lies beyond.
  EXPECT_FALSE(Physics::Raycast({10, 0, 0}, {1, 0, 0}, 5));
  // Starting at the box's centre, the ray leaves through the bottom face after 1 m, and that face
  // is not reported.
  EXPECT_FALSE(Physics::Raycast({0, -1, 30}, {0, -1, 0}, 5));
  ASSERT_TRUE(Physics::Raycast({0, 3, 30}, {0, -1, 0}, hit));
  EXPECT_NEAR(hit.distance, 3, 1e-3f);
  EXPECT_NEAR(hit.normal.y, 1, 1e-3f);
  // Grazing past a face misses.
  EXPECT_FALSE(Physics::Raycast({-20, 0.01f, 30}, {1, 0, 0}, 60, Physics::DefaultRaycastLayers));
}

TEST_F(QueryTest, ADestroyedColliderLeavesAnEmptyHit) {
  GameObject* box = nullptr;
  Boot([&] { box = Box("Box", {5, 0, 0}, {1, 1, 1}); });
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit));
  Object::Destroy(box);
  Steps(1);
  // The hit was filled while the box lived. Its collider now reads as empty, and the two accessors
  // below give null instead of a stale pointer.
  EXPECT_FALSE(hit.collider);
  EXPECT_EQ(hit.rigidbody(), nullptr);
  EXPECT_EQ(hit.transform(), nullptr);
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {1, 0, 0}));
}

TEST_F(QueryTest, TriangleMeshesAreHitAndMisusedMeshesAreReported) {
  GameObject* ramp = nullptr;
  Boot([&] {
    ramp = GameObject::Create("Ramp");
    auto mesh = std::make_shared<Mesh>();
    mesh->vertices = {{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}};
    // Both triangles are wound so that the cross product of their edges, (v2 - v0) x (v1 - v0) for
    // the first, points to +y, the side the ray and the ball come from.
    mesh->triangles = {0, 2, 1, 0, 3, 2};
    ramp->AddComponent<MeshCollider>()->SetSharedMesh(mesh);
    GameObject* empty = GameObject::Create("Empty");
    empty->AddComponent<MeshCollider>();
    GameObject* moving = GameObject::Create("Moving");
    // The body is added before the mesh collider, so the collider is already under a Rigidbody
    // when it gets its mesh.
    moving->AddComponent<Rigidbody>()->SetIsKinematic(true);
    moving->AddComponent<MeshCollider>()->SetSharedMesh(mesh);
  });
  EXPECT_TRUE(Logged("MeshCollider on 'Empty' has no valid triangles"));
  EXPECT_TRUE(Logged("MeshCollider on 'Moving' is under a Rigidbody"));
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({1, 3, 1}, {0, -1, 0}, hit));
  // Moving was given the same mesh, but the hit has to name Ramp.
  EXPECT_EQ(hit.collider->name(), "Ramp");
  EXPECT_NEAR(hit.distance, 3, 1e-3f);
  Rigidbody* ball = Ball("Ball", {0, 2, 0});
  Seconds(2);
  // The ball's centre comes to rest 0.5 above the mesh at y = 0, so the mesh holds up bodies as
  // well as stopping rays.
  EXPECT_NEAR(ball->transform().position().y, 0.5f, 0.05f);
}

}  // namespace
