#include <gtest/gtest.h>

#include "tests/game/menus/ShowroomFixture.h"

TEST_F(ShowroomTest, Debug) {
  PlayerPrefs::SetInt("Coins", 50000);
  OpenMenu();
  Menu().GoToGarage();
  Room().NextVehicle();
  Room().NextVehicle();
  EXPECT_EQ(CarsSelection::selectedIndex, 2);
  Room().PurchaseCharacter();
  for (auto& e : engine->log().entries()) std::cerr << e.message << "\n";
  EXPECT_EQ(PlayerPrefs::GetInt("Car2"), 1);
}
