/*
 * Checks how the parking game's data records answer when they are empty or asked for an entry they
 * do not have. A lookup outside a list gives an empty entry or white instead of failing, and the
 * tests read the engine's log for the message that goes with it. The last test pins the numbering
 * of the easing curves, since stored data refers to a curve by its index.
 */
#include "game/arcade/parking/ParkingRecords.h"

#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/packages/tweening/Ease.h"

namespace {

TEST(ParkingRecordsTest, ANewLevelIsAnEmptyFifteenByFifteenLot) {
  Level level;
  EXPECT_EQ(level.Size(), (Vector2Int{15, 15}));
  EXPECT_EQ(level.ObstaclesCount(), 0);
  EXPECT_EQ(level.MovableObjectsCount(), 0);
}

TEST(ParkingRecordsTest, EntriesOutsideTheListAreLoggedAndEmpty) {
  Engine engine;
  Level level;
  level.movableObjects.push_back({std::make_shared<MovableObject>(), {3, 5}, 90});
  EXPECT_EQ(level.GetMovableObject(0).position, (Vector2Int{3, 5}));
  EXPECT_EQ(level.GetMovableObject(0).angle, 90);
  // The list holds one entry, so 1 is the first index past the end and -1 the nearest before the
  // start.
  EXPECT_EQ(level.GetMovableObject(1).movableObject, nullptr);
  EXPECT_EQ(level.GetMovableObject(-1).movableObject, nullptr);
  EXPECT_EQ(level.GetObstacle(0).obstacle, nullptr);
  EXPECT_TRUE(engine.log().Contains("Level: no obstacle 0 among 0"));
  EXPECT_EQ(level.ObstacleAt(3).prefab, nullptr);  // what the template reads of it
}

TEST(ParkingRecordsTest, BodyColoursOutsideTheListOrFromNoneAreWhite) {
  Engine engine;
  GameConfigurations config;
  EXPECT_EQ(config.GetRandomMovableBodyColor(), Color::white());
  EXPECT_TRUE(engine.log().Contains("GameConfigurations: no body colours"));
  config.bodyColors = {Color::red(), Color::blue()};
  EXPECT_EQ(config.ColorsCount(), 2);
  EXPECT_EQ(config.GetMovableBodyColor(1), Color::blue());
  EXPECT_EQ(config.GetMovableBodyColor(-1), Color::white());
  // ColorsCount() is 2 here and the valid indices are 0 and 1, so the count itself is already
  // outside.
  EXPECT_EQ(config.GetMovableBodyColor(config.ColorsCount()), Color::white());
  // Checks only that a draw stays within the list, not that both colours turn up.
  for (int i = 0; i < 20; ++i) {
    Color c = config.GetRandomMovableBodyColor();
    EXPECT_TRUE(c == Color::red() || c == Color::blue());
  }
}

TEST(ParkingRecordsTest, TiltStepsStoreTheirCurveAsItsIndexInTheTemplatesOrder) {
  // Designer data keeps the index: quad "out-in" sits before the cubic curves.
  EXPECT_EQ(kEaseCount, 31);
  EXPECT_EQ(EaseFromIndex(0), Ease::Linear);
  EXPECT_EQ(EaseFromIndex(3), Ease::OutInQuad);
  EXPECT_EQ(EaseFromIndex(15), Ease::InOutSine);
  EXPECT_EQ(EaseFromIndex(30), Ease::InOutBounce);
  // The 31 curves have the indices 0 to 30, so 31 gives an empty optional rather than some default
  // curve.
  EXPECT_FALSE(EaseFromIndex(31).has_value());
  CollisionData step{Ease::OutBack, 0.2f, 6};
  EXPECT_EQ(step.EaseFunction(), Ease::OutBack);
  EXPECT_FLOAT_EQ(step.Duration(), 0.2f);
  EXPECT_FLOAT_EQ(step.Offset(), 6);
}

}  // namespace
