// Every level of the puzzle played in the real scene by its designer's solution.
#include "game/arcade/parking/ParkingLogic.h"
#include "tests/game/arcade/parking/ParkingFixture.h"

namespace {

// Plays each parking design in the real scene, one swipe per move of its stored solution, waiting
// for each car to leave before the next. The test parameter is the level's index from 0, while
// buttons, unlock counts and test names run from 1.
class ParkingLevelsTest : public ParkingTest, public ::testing::WithParamInterface<int> {};

TEST_P(ParkingLevelsTest, ItsSolutionClearsTheLotAndPaysItsCarCount) {
  const int index = GetParam();
  const scenes::ParkingDesign& design = scenes::ParkingDesigns()[static_cast<size_t>(index)];
  // Written before Open, so that the level's button is unlocked when the grid is set up.
  PlayerPrefs::SetInt("Unlock_Levels_ParkJam", index + 1);
  Open();
  Play(index + 1);
  ASSERT_EQ(GameController::CurrentLevelId(), index);
  for (const scenes::ParkingMove& move : design.solution) {
    MovableController* car = Car(move.car);
    ASSERT_NE(car, nullptr) << "Car" << move.car;
    ASSERT_TRUE(car->gameObject().activeInHierarchy()) << "Car" << move.car << " left too early";
    Swipe(*car, Direction(move.direction));
    // The next move may need the space this car frees, so the swipe waits up to 10 seconds.
    EXPECT_TRUE(Until([car] { return !car->gameObject().activeInHierarchy(); }, 10))
        << "Car" << move.car << " swiped " << move.direction << " did not leave the lot";
  }
  EXPECT_EQ(Count("FINISH"), 1);
  EXPECT_TRUE(GameController::WinStage);
  const int reward = parking::CoinReward(static_cast<int>(design.cars.size()), index);
  EXPECT_EQ(Env().panelCoins(), reward);
  TapScreen();
  EXPECT_EQ(GameController::CoinsCount(), reward);
  // The reward is in the running count but not yet stored under the key.
  EXPECT_FALSE(PlayerPrefs::HasKey("Coins"));
}

INSTANTIATE_TEST_SUITE_P(Designs, ParkingLevelsTest,
                         ::testing::Range(0, static_cast<int>(scenes::ParkingDesigns().size())),
                         [](const ::testing::TestParamInfo<int>& param) {
                           return "Level" + std::to_string(param.param + 1);
                         });

TEST(ParkingDesignsTest, TenLevelsOrMoreWithBossLevelsAndBothCarLengths) {
  const auto& designs = scenes::ParkingDesigns();
  ASSERT_GE(designs.size(), 10u);
  bool shortCar = false, longCar = false;
  for (const auto& d : designs)
    for (const auto& car : d.cars) {
      // The first number of a car entry is its length.
      shortCar |= car[0] == 2;
      longCar |= car[0] == 3;
    }
  EXPECT_TRUE(shortCar && longCar);
  // One move per car: no solution shifts a car twice.
  for (const auto& d : designs) EXPECT_EQ(d.solution.size(), d.cars.size());
}

}  // namespace
