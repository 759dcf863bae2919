// Poses through the hierarchy.
#include <gtest/gtest.h>

#include <vector>

#include "tests/support/EngineFixture.h"

namespace {

void ExpectNear(Vector3 a, Vector3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST_F(EngineTest, ChildPosesComposeWithTheirParents) {
  Boot();
  GameObject* parent = GameObject::Create("Parent");
  GameObject* child = GameObject::Create("Child", &parent->transform());
  parent->transform().SetPosition({10, 0, 0});
  parent->transform().SetRotation(Quaternion::Euler(0, 90, 0));
  child->transform().SetLocalPosition({0, 0, 1});
  ExpectNear(child->transform().position(), {11, 0, 0});  // local forward is world right
  ExpectNear(child->transform().forward(), {1, 0, 0});
  ExpectNear(parent->transform().InverseTransformPoint({11, 0, 0}), {0, 0, 1});
  EXPECT_EQ(parent->transform().Find("Child"), &child->transform());
}

TEST_F(EngineTest, ReparentingKeepsTheWorldPoseAndRefusesCycles) {
  Boot();
  GameObject* a = GameObject::Create("A");
  GameObject* b = GameObject::Create("B");
  a->transform().SetPosition({5, 0, 0});
  b->transform().SetPosition({1, 2, 3});
  b->transform().SetParent(&a->transform());
  ExpectNear(b->transform().position(), {1, 2, 3});
  ExpectNear(b->transform().localPosition(), {-4, 2, 3});
  a->transform().SetParent(&b->transform());  // would be a cycle
  EXPECT_EQ(a->transform().parent(), nullptr);
}

TEST(MathTest, EulerAnglesRoundTrip) {
  for (Vector3 e : {Vector3(0, 90, 0), Vector3(30, 45, 0), Vector3(10, 200, 5)}) {
    Quaternion q = Quaternion::Euler(e);
    EXPECT_TRUE(Quaternion::Euler(q.eulerAngles()) == q) << e.x << "," << e.y << "," << e.z;
  }
  ExpectNear(Quaternion::LookRotation({1, 0, 0}) * Vector3::forward(), {1, 0, 0});
}

TEST_F(EngineTest, RotateAroundMovesAndTurnsAboutAWorldAxis) {
  Boot();
  GameObject* cam = GameObject::Create("Cam");
  cam->transform().SetPosition({10, 2, 0});
  cam->transform().RotateAround({5, 0, 0}, Vector3::up(), 90);
  ExpectNear(cam->transform().position(), {5, 2, -5});
  ExpectNear(cam->transform().forward(), {1, 0, 0});  // forward (0, 0, 1) turned a quarter about up
}

TEST_F(EngineTest, HasChangedRisesWithTheTransformOrAParentUntilCleared) {
  Boot();
  GameObject* parent = GameObject::Create("Parent");
  GameObject* child = GameObject::Create("Child", &parent->transform());
  EXPECT_TRUE(child->transform().hasChanged());  // new transforms count as changed
  child->transform().SetHasChanged(false);
  parent->transform().SetHasChanged(false);
  EXPECT_FALSE(child->transform().hasChanged());
  parent->transform().SetPosition({1, 0, 0});
  EXPECT_TRUE(child->transform().hasChanged());
  child->transform().SetHasChanged(false);
  EXPECT_FALSE(child->transform().hasChanged());
  EXPECT_TRUE(parent->transform().hasChanged());  // each keeps its own flag
  child->transform().SetHasChanged(true);
  EXPECT_TRUE(child->transform().hasChanged());
}

// The engine's list of watched transforms that moved: a set on a watched transform or on
// anything above it lists the transform set, once until the list is taken.
TEST_F(EngineTest, WatchedTransformsThatMoveAreListedOnceUntilTaken) {
  Boot();
  GameObject* top = GameObject::Create("Top");
  GameObject* middle = GameObject::Create("Middle", &top->transform());
  GameObject* leaf = GameObject::Create("Leaf", &middle->transform());
  GameObject* other = GameObject::Create("Other");
  Transform& t = top->transform();
  Transform& m = middle->transform();
  Transform& l = leaf->transform();
  Transform& o = other->transform();
  l.Watch();
  EXPECT_TRUE(l.watched());
  EXPECT_TRUE(t.watchedBelow());
  EXPECT_FALSE(t.watched());
  EXPECT_FALSE(o.watchedBelow());
  std::vector<Transform*> moved;
  engine->TakeMovedTransforms(moved);
  EXPECT_TRUE(moved.empty());

  o.SetPosition({1, 0, 0});  // nothing watched on that branch
  t.SetPosition({2, 0, 0});
  t.SetPosition({3, 0, 0});
  l.SetLocalPosition({0, 1, 0});
  engine->TakeMovedTransforms(moved);
  EXPECT_EQ(moved, (std::vector<Transform*>{&t, &l}));
  engine->TakeMovedTransforms(moved);
  EXPECT_TRUE(moved.empty());

  // The watch moves with a reparented branch.
  m.SetParent(&o);
  EXPECT_FALSE(t.watchedBelow());
  EXPECT_TRUE(o.watchedBelow());
  engine->TakeMovedTransforms(moved);
  EXPECT_EQ(moved, (std::vector<Transform*>{&m}));
  t.SetPosition({4, 0, 0});
  o.SetPosition({5, 0, 0});
  engine->TakeMovedTransforms(moved);
  EXPECT_EQ(moved, (std::vector<Transform*>{&o}));

  // A listed transform that is destroyed leaves the list; so does its watch.
  l.SetPosition({6, 0, 0});
  Object::Destroy(leaf);
  Frames(1);
  engine->TakeMovedTransforms(moved);
  EXPECT_TRUE(moved.empty());
  EXPECT_FALSE(o.watchedBelow());

  // Two watches on one transform: it stays watched until both are gone.
  m.Watch();
  m.Watch();
  m.Unwatch();
  EXPECT_TRUE(o.watchedBelow());
  m.Unwatch();
  EXPECT_FALSE(o.watchedBelow());
  m.Unwatch();  // one too many is ignored
  EXPECT_FALSE(m.watched());
  o.SetPosition({7, 0, 0});
  engine->TakeMovedTransforms(moved);
  EXPECT_TRUE(moved.empty());
}
}  // namespace
