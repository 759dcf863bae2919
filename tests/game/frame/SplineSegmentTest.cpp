// A spline point tells once that it or a handle moved.
#include <gtest/gtest.h>

#include "game/frame/SplineSegment.h"
#include "platform/engine/GameObject.h"
#include "tests/support/EngineFixture.h"

namespace {

TEST_F(EngineTest, SplineSegmentReportsAMoveOnceAndClearsIt) {
  Ref<SplineSegment> segment;
  Ref<GameObject> handle;
  Boot([&] {
    GameObject* go = GameObject::Create("segment");
    segment = go->AddComponent<SplineSegment>();
    handle = GameObject::Create("H1", &go->transform());
    segment->H1.Origin = handle;  // H2 left empty
  });
  EXPECT_TRUE(segment->Changed());  // new objects count as moved
  EXPECT_FALSE(segment->Changed());
  handle->transform().SetLocalPosition({0, 1, 0});
  EXPECT_TRUE(segment->Changed());
  EXPECT_FALSE(segment->Changed());
  segment->transform().SetPosition({3, 0, 0});
  EXPECT_TRUE(segment->Changed());
  EXPECT_FALSE(segment->Changed());
}
}  // namespace
