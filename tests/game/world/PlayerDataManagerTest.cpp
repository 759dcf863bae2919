// The positions saved across an arcade visit: both, the character's alone, or none.
#include <gtest/gtest.h>

#include "game/world/PlayerDataManager.h"
#include "platform/engine/StaticState.h"
#include "tests/support/EngineFixture.h"

namespace {

// Checks that positions saved in static optional values are put back on the objects handed in.
// Saving both fills both values, saving the character alone empties the car's, and loading moves
// only an object that is present and has a saved value. Each test boots a small scene with a
// character and a car, but the saved values belong to no scene: a new Boot leaves them and only a
// reset of the static state or Clear empties them.
class PlayerDataManagerTest : public EngineTest {
 protected:
  GameObject* player = nullptr;
  GameObject* car = nullptr;
  void SetUp() override {
    Boot([this] {
      player = GameObject::Create("tpsPlayer");
      car = GameObject::Create("Car");
      // Turned away from the default, so that a restore which also wrote the rotation would be
      // noticed.
      car->transform().SetRotation(Quaternion::Euler(0, 90, 0));
    });
  }
};

TEST_F(PlayerDataManagerTest, BothPositionsAreRestoredAndRotationsLeftAsTheyAre) {
  PlayerDataManager::SavePositions(1, 2, 3, 4, 5, 6);
  PlayerDataManager::LoadPositions(player, car);
  EXPECT_EQ(player->transform().position(), (Vector3{1, 2, 3}));
  EXPECT_EQ(car->transform().position(), (Vector3{4, 5, 6}));
  EXPECT_TRUE(car->transform().rotation() == Quaternion::Euler(0, 90, 0));
}

TEST_F(PlayerDataManagerTest, WithoutACarOnlyTheCharacterIsSavedAndMoved) {
  PlayerDataManager::SavePositions(1, 2, 3, 4, 5, 6);
  // This has to drop the car's older value too, or the load below would move the car to 4, 5, 6.
  PlayerDataManager::SavePlayerPosition(7, 8, 9);  // a later visit without a car
  EXPECT_FALSE(PlayerDataManager::carPosition.has_value());
  car->transform().SetPosition({10, 0, 10});
  PlayerDataManager::LoadPositions(player, car);
  EXPECT_EQ(player->transform().position(), (Vector3{7, 8, 9}));
  EXPECT_EQ(car->transform().position(), (Vector3{10, 0, 10}));
}

TEST_F(PlayerDataManagerTest, MissingObjectsOrNothingSavedMoveNothing) {
  PlayerDataManager::SavePositions(1, 2, 3, 4, 5, 6);
  PlayerDataManager::LoadPositions(nullptr, nullptr);
  // A missing car must not keep the character from being moved.
  PlayerDataManager::LoadPositions(player, nullptr);
  EXPECT_EQ(player->transform().position(), (Vector3{1, 2, 3}));
  PlayerDataManager::Clear();
  // Moved off 1, 2, 3 first, so that a value surviving Clear would show.
  player->transform().SetPosition({0, 0, 0});
  PlayerDataManager::LoadPositions(player, car);
  EXPECT_EQ(player->transform().position(), Vector3::zero());
  EXPECT_EQ(car->transform().position(), Vector3::zero());
}

TEST_F(PlayerDataManagerTest, SavedPositionsOutliveSceneLoadsButNotARelaunch) {
  PlayerDataManager::SavePositions(1, 2, 3, 4, 5, 6);
  // Boots a second scene over the saved values, as a scene load would.
  Boot();
  EXPECT_TRUE(PlayerDataManager::playerPosition.has_value());
  StaticState::ResetAll();
  EXPECT_FALSE(PlayerDataManager::playerPosition.has_value());
  EXPECT_FALSE(PlayerDataManager::carPosition.has_value());
}

}  // namespace
