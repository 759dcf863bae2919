// A car that leaves the open world anyway (dropped beyond a wall) falls onto the failure
// plane, which reports it; the harbour's water reports a car driven into it.
#include <gtest/gtest.h>

#include <string>

#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "tests/support/WorldFixture.h"

namespace {
struct Drop {
  const char* name;
  Vector3 at;
  const char* logged;
};

// In free ride there is no level to fail: the plane only hands the car back.
const char* const kPutBack = "Car fell on the failure plane: no level runs, the car is put back";

class WorldEdgeTest : public WorldTest, public ::testing::WithParamInterface<Drop> {};

TEST_P(WorldEdgeTest, ACarLeavingTheMapIsCaughtAndLogged) {
  PlayerPrefs::SetInt("modeselected", 1);
  LoadAndStart();
  GameObject* car = Car();
  ASSERT_NE(car, nullptr);
  car->transform().SetPosition(GetParam().at);
  car->GetComponent<Rigidbody>()->SetVelocity({});
  Physics::SyncTransforms();
  Seconds(5);
  EXPECT_TRUE(Logged(GetParam().logged));
}

INSTANTIATE_TEST_SUITE_P(
    World, WorldEdgeTest,
    ::testing::Values(Drop{"BeyondTheNorthWall", {0, 5, 450}, kPutBack},
                      Drop{"BeyondTheSouthWall", {0, 5, -450}, kPutBack},
                      Drop{"BeyondTheEastWall", {450, 5, -100}, kPutBack},
                      Drop{"BeyondTheWestWall", {-450, 5, 100}, kPutBack},
                      Drop{"IntoTheHarbour", {350, 2, 250}, "Car in the water: isWater True"}),
    [](const ::testing::TestParamInfo<Drop>& drop) { return std::string(drop.param.name); });
}  // namespace
