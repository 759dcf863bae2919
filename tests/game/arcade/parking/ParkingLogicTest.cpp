/*
 * Checks the parking game's free functions by value: the coins a level pays, the snapping of a yaw
 * to quarter turns, the rule for one car waiting for another and the draw of the next level. The
 * coin and waiting rules run as tables of cases, where a row holds the inputs with the expected
 * answer and a name printer labels it. Nothing carries over from one test to the next, and only
 * the random draw sets up an Engine first.
 */
#include "game/arcade/parking/ParkingLogic.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/Random.h"

namespace {

struct RewardCase {
  int cars, levelId, coins;
};

class CoinRewardTest : public ::testing::TestWithParam<RewardCase> {};

TEST_P(CoinRewardTest, PaysTwicePerCarBetweenItsEnds) {
  EXPECT_EQ(parking::CoinReward(GetParam().cars, GetParam().levelId), GetParam().coins);
}

// Up to 7 cars the pay stays at 14 and from 13 cars at 24, plus 1 for an odd level id. From 8 to
// 12 it is twice the cars and the id does not count, so 12 cars on level 7 pay 24.
INSTANTIATE_TEST_SUITE_P(Table, CoinRewardTest,
                         ::testing::Values(RewardCase{0, 0, 14}, RewardCase{0, 1, 15}, RewardCase{5, 2, 14},
                                           RewardCase{5, 3, 15}, RewardCase{7, 0, 14}, RewardCase{7, 1, 15},
                                           RewardCase{8, 0, 16}, RewardCase{8, 1, 16}, RewardCase{10, 4, 20},
                                           RewardCase{12, 7, 24}, RewardCase{13, 8, 24}, RewardCase{13, 9, 25},
                                           RewardCase{20, 10, 24}, RewardCase{20, 11, 25}),
                         [](const ::testing::TestParamInfo<RewardCase>& p) {
                           // Names must be unique within a suite. No car count appears twice with
                           // the same parity of id, so the two together are enough.
                           return std::to_string(p.param.cars) + "Cars" +
                                  (p.param.levelId % 2 ? "OddId" : "EvenId");
                         });

TEST(GridYawTest, BringsAnyReadBackYawOntoTheGridsQuarterTurns) {
  EXPECT_EQ(parking::GridYaw(0), 0);
  EXPECT_EQ(parking::GridYaw(89.99999f), 90);
  EXPECT_EQ(parking::GridYaw(90.00001f), 90);
  EXPECT_EQ(parking::GridYaw(-90), 270);
  EXPECT_EQ(parking::GridYaw(-180), 180);
  // This rounds to 360, which has to wrap to 0 because the results stay within 0 to 270.
  EXPECT_EQ(parking::GridYaw(359.9999f), 0);
  EXPECT_EQ(parking::GridYaw(450), 90);
  EXPECT_EQ(parking::GridYaw(-270), 90);
}

struct RoadCase {
  std::string name;
  Vector3 current;
  Vector3 other;
  int otherLength;
  bool waits;
};

class RoadCheckTest : public ::testing::TestWithParam<RoadCase> {};

// Both on the north road of a lot, its finish 10 units east of x = 20.
TEST_P(RoadCheckTest, WaitsOnlyForACloseCarThatIsNotWellAhead) {
  const RoadCase& c = GetParam();
  const Vector3 finish(30, 0, 12.5f);
  EXPECT_EQ(parking::MustWaitFor(c.current, 2, c.other, c.otherLength, finish), c.waits);
}

INSTANTIATE_TEST_SUITE_P(
    Table, RoadCheckTest,
    ::testing::Values(
        // Ahead by more than its length: it drives away from us.
        RoadCase{"OtherWellAhead", {2, 0, 10}, {6, 0, 12.5f}, 2, false},
        // Behind us and close: it would run into us.
        RoadCase{"OtherCloseBehind", {4, 0, 10}, {1, 0, 12.5f}, 2, true},
        // Level with us but far: (2 + 2) / 2 + 10 = 12 is the reach.
        RoadCase{"OtherJustInside", {12, 0, 10}, {0.1f, 0, 10}, 2, true},
        RoadCase{"OtherJustOutside", {12, 0, 10}, {-0.1f, 0, 10}, 2, false},
        // Halved with integer division: (2 + 3) / 2 + 10 = 12, not 12.5.
        RoadCase{"OddLengthsHalveDown", {12.2f, 0, 10}, {0, 0, 10}, 3, false}),
    [](const ::testing::TestParamInfo<RoadCase>& p) { return p.param.name; });

TEST(RandomOtherLevelTest, NeverRepeatsAndNeverHangs) {
  Engine engine;
  EXPECT_EQ(parking::RandomOtherLevel(0, 0), -1);
  // With a single level there is no other to pick, so the repeat is accepted; redrawing until the
  // pick differs would never end.
  EXPECT_EQ(parking::RandomOtherLevel(1, 0), 0);
  std::set<int> seen;
  for (int i = 0; i < 200; ++i) {
    int pick = parking::RandomOtherLevel(4, 2);
    EXPECT_NE(pick, 2);
    EXPECT_GE(pick, 0);
    EXPECT_LT(pick, 4);
    seen.insert(pick);
  }
  EXPECT_EQ(seen.size(), 3u);
  // A previous level outside the list: any level will do.
  int pick = parking::RandomOtherLevel(3, 7);
  EXPECT_GE(pick, 0);
  EXPECT_LT(pick, 3);
}

}  // namespace
