// Queries with auto-sync see every transform edit made since the last step, however it was
// made: on the collider, on a parent far up, through a reparenting, with objects destroyed,
// deactivated or added in between; and queries in a row with nothing set between them see
// the same world. Each case runs alone and among many standing colliders: a sync looks only
// at what moved when little of the world did, and walks everything when much did.
#include <gtest/gtest.h>

#include <string>

#include "tests/platform/physics/PhysicsTestWorld.h"

namespace {

class TransformSyncTest : public PhysicsTest, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    Boot([crowd = GetParam()] {
      for (int i = 0; i < crowd; ++i) Box("Standing", {1000.0f + 3.0f * static_cast<float>(i), 0, 1000}, {1, 1, 1});
    });
    Physics::SetAutoSyncTransforms(true);
  }
  // The name of the first collider a ray straight down from 50 m above (x, z) meets.
  static std::string Below(float x, float z) {
    RaycastHit hit;
    if (!Physics::Raycast({x, 50, z}, {0, -1, 0}, hit, 100)) return "-";
    return hit.collider ? hit.collider->name() : "?";
  }
};

TEST_P(TransformSyncTest, AMovedAncestorCarriesItsCollidersAlongAtOnce) {
  GameObject* top = GameObject::Create("Top");
  GameObject* middle = GameObject::Create("Middle");
  middle->transform().SetParent(&top->transform());
  GameObject* box = Box("Box", {0, 0, 0}, {1, 1, 1});
  box->transform().SetParent(&middle->transform());
  Steps(1);
  EXPECT_EQ(Below(0, 0), "Box");
  top->transform().SetPosition({10, 0, 0});
  EXPECT_EQ(Below(0, 0), "-");
  EXPECT_EQ(Below(10, 0), "Box");
  EXPECT_EQ(Below(10, 0), "Box");  // a second query with nothing set between
  middle->transform().SetLocalPosition({0, 0, 5});
  EXPECT_EQ(Below(10, 0), "-");
  EXPECT_EQ(Below(10, 5), "Box");
  // Turning the top swings the box about it.
  top->transform().SetRotation(Quaternion::Euler(0, 90, 0));
  EXPECT_EQ(Below(15, 0), "Box");
}

TEST_P(TransformSyncTest, AReparentedColliderFollowsItsNewParentOnly) {
  GameObject* oldParent = GameObject::Create("Old");
  GameObject* newParent = GameObject::Create("New");
  GameObject* box = Box("Box", {0, 0, 0}, {1, 1, 1});
  box->transform().SetParent(&oldParent->transform());
  Steps(1);
  box->transform().SetParent(&newParent->transform());
  oldParent->transform().SetPosition({-20, 0, 0});
  EXPECT_EQ(Below(0, 0), "Box");
  newParent->transform().SetPosition({20, 0, 0});
  EXPECT_EQ(Below(0, 0), "-");
  EXPECT_EQ(Below(20, 0), "Box");
  // Back to the top of the hierarchy: neither parent moves it any more.
  box->transform().SetParent(nullptr);
  newParent->transform().SetPosition({40, 0, 0});
  oldParent->transform().SetPosition({40, 0, 0});
  EXPECT_EQ(Below(20, 0), "Box");
}

TEST_P(TransformSyncTest, ABodyAndTheTriggerRidingOnItFollowItsObject) {
  GameObject* cart = Box("Cart", {0, 0, 0}, {2, 1, 2});
  cart->AddComponent<Rigidbody>()->SetIsKinematic(true);
  GameObject* sensor = Box("Sensor", {0, 0, 6}, {1, 1, 1}, true);
  sensor->transform().SetParent(&cart->transform());
  Steps(1);
  cart->transform().SetPosition({30, 0, 0});
  EXPECT_EQ(Below(30, 0), "Cart");
  EXPECT_EQ(Below(30, 6), "Sensor");
  EXPECT_EQ(Below(0, 6), "-");
}

// Moves its object in its Update and destroys it there: the object goes at the end of the
// frame, while its move still waits for a sync.
class MoveAndVanish : public Behaviour {
 public:
  void Update() override {
    transform().SetPosition({0, 0, 40});
    Object::Destroy(&gameObject());
  }
};

TEST_P(TransformSyncTest, CollidersDestroyedOrDeactivatedAfterMovingAreGone) {
  GameObject* parent = GameObject::Create("Parent");
  GameObject* sleeper = Box("Sleeper", {5, 0, 0}, {1, 1, 1});
  sleeper->transform().SetParent(&parent->transform());
  Box("Doomed", {0, 0, 0}, {1, 1, 1})->AddComponent<MoveAndVanish>();
  Steps(1);
  EXPECT_EQ(Below(0, 40), "-");
  EXPECT_EQ(Below(0, 0), "-");
  // Moved with its parent, then deactivated before any query looked.
  parent->transform().SetPosition({0, 0, 10});
  sleeper->SetActive(false);
  EXPECT_EQ(Below(5, 10), "-");
  EXPECT_EQ(Below(5, 0), "-");
  // Woken after its parent moved on, it stands where its parent now puts it.
  parent->transform().SetPosition({0, 0, 20});
  sleeper->SetActive(true);
  EXPECT_EQ(Below(5, 20), "Sleeper");
  // A parent destroyed right after its children moved takes them along.
  GameObject* child = Box("Child", {0, 0, 0}, {1, 1, 1});
  child->transform().SetParent(&parent->transform());
  child->transform().SetLocalPosition({-10, 0, 0});
  EXPECT_EQ(Below(-10, 20), "Child");
  parent->transform().SetPosition({0, 0, 30});
  Object::Destroy(parent);
  Steps(1);
  for (float x : {5.0f, -10.0f})
    for (float z : {20.0f, 30.0f}) EXPECT_EQ(Below(x, z), "-") << x << " " << z;
  // What stands elsewhere is still met after all that.
  Box("Survivor", {50, 0, 0}, {1, 1, 1});
  EXPECT_EQ(Below(50, 0), "Survivor");
}

TEST_P(TransformSyncTest, AColliderAddedBetweenQueriesIsMetWhereItWasPut) {
  GameObject* mover = Box("Mover", {0, 0, 0}, {1, 1, 1});
  Steps(1);
  mover->transform().SetPosition({3, 0, 0});
  EXPECT_EQ(Below(3, 0), "Mover");
  GameObject* late = GameObject::Create("LateRig");
  late->transform().SetPosition({-3, 0, 0});
  GameObject* box = Box("Late", {-3, 0, 0}, {1, 1, 1});
  box->transform().SetParent(&late->transform());
  EXPECT_EQ(Below(-3, 0), "Late");
  late->transform().SetPosition({-3, 0, 8});
  EXPECT_EQ(Below(-3, 8), "Late");
  EXPECT_EQ(Below(3, 0), "Mover");
}

// A collider standing alone has a Bullet object of its own; riding on a body it has none
// (or, a trigger, one that rides along). Each change of footing must leave it followed.
TEST_P(TransformSyncTest, ACollidersMovesAreFollowedAsItJoinsAndLeavesABody) {
  GameObject* crate = Box("Crate", {0, 0, 0}, {1, 1, 1});
  GameObject* tag = Box("Tag", {0, 0, 4}, {1, 1, 1}, true);
  tag->transform().SetParent(&crate->transform());
  Box("Marker", {-40, 0, 0}, {1, 1, 1});  // stands alone throughout
  Steps(1);
  crate->AddComponent<Rigidbody>()->SetIsKinematic(true);
  Steps(1);
  crate->transform().SetPosition({10, 0, 0});
  EXPECT_EQ(Below(10, 0), "Crate");
  EXPECT_EQ(Below(10, 4), "Tag");
  Object::Destroy(crate->GetComponent<Rigidbody>());
  Steps(1);
  crate->transform().SetPosition({20, 0, 0});
  EXPECT_EQ(Below(10, 0), "-");
  EXPECT_EQ(Below(20, 0), "Crate");
  EXPECT_EQ(Below(20, 4), "Tag");
  // Off the body, the trigger alone moves on its own.
  tag->transform().SetLocalPosition({0, 0, 8});
  EXPECT_EQ(Below(20, 4), "-");
  EXPECT_EQ(Below(20, 8), "Tag");
  EXPECT_EQ(Below(-40, 0), "Marker");
}

TEST_P(TransformSyncTest, WithoutAutoSyncEditsWaitForTheStepButAreNotLost) {
  GameObject* top = GameObject::Create("Top");
  GameObject* box = Box("Box", {0, 0, 0}, {1, 1, 1});
  box->transform().SetParent(&top->transform());
  Steps(1);
  Physics::SetAutoSyncTransforms(false);
  top->transform().SetPosition({0, 0, 12});
  EXPECT_EQ(Below(0, 0), "Box");  // the world as the last step left it
  EXPECT_EQ(Below(0, 12), "-");
  Steps(1);
  EXPECT_EQ(Below(0, 12), "Box");
  top->transform().SetPosition({0, 0, 24});
  Physics::SyncTransforms();
  EXPECT_EQ(Below(0, 24), "Box");
}

INSTANTIATE_TEST_SUITE_P(Worlds, TransformSyncTest, ::testing::Values(0, 400),
                         [](const auto& p) { return p.param == 0 ? std::string("Alone") : std::string("InACrowd"); });

}  // namespace
