// The key table's conventions: composite keys, colour texts and flags.
#include <gtest/gtest.h>

#include "game/frame/PlayerPrefKeys.h"
#include "platform/store/PlayerPrefs.h"
#include "tests/support/EngineFixture.h"

namespace {

// The parts are simply strung together: "Car", 3, "UnlockedRim" and 2 become "Car3UnlockedRim2".
// Saved games are looked up by these exact texts, so a change of format would lose what players
// already own.
TEST(PrefKeyTest, CompositeKeysJoinWithoutSeparators) {
  EXPECT_EQ(PrefKey::CarOwned(3), "Car3");
  EXPECT_EQ(PrefKey::CarPart(3, "UnlockedRim", 2), "Car3UnlockedRim2");
  EXPECT_EQ(PrefKey::CarPart(12, "UnlockedLicensePlates", 0), "Car12UnlockedLicensePlates0");
  EXPECT_EQ(PrefKey::ColorOwned("Car_1", "OwnedColor", Color(1, 0, 0, 1)),
            "Car_1OwnedColorRGBA(1.000, 0.000, 0.000, 1.000)");
}

// The colour is part of the key as text with three decimals. 0.12341 and 0.12349 both print as
// 0.123 and share a key, while 0.123 and 0.124 stay apart.
TEST(PrefKeyTest, ColoursEqualToThreeDecimalsShareOneOwnershipKey) {
  EXPECT_EQ(PrefKey::ColorOwned("Car_1", "OwnedRimColor", Color(0.12341f, 0.5f, 0, 1)),
            PrefKey::ColorOwned("Car_1", "OwnedRimColor", Color(0.12349f, 0.5f, 0, 1)));
  EXPECT_NE(PrefKey::ColorOwned("Car_1", "OwnedRimColor", Color(0.123f, 0.5f, 0, 1)),
            PrefKey::ColorOwned("Car_1", "OwnedRimColor", Color(0.124f, 0.5f, 0, 1)));
}

TEST_F(EngineTest, AFreshStoreOwnsNothingAndOnlyOneIsAYesFlag) {
  EXPECT_EQ(PlayerPrefs::GetInt(PlayerPrefKeys::CoinsKey), 0);
  EXPECT_EQ(PlayerPrefs::GetInt(PlayerPrefKeys::SelectedVehicleKey), 0);
  EXPECT_FALSE(PrefKey::Flag(PrefKey::CarOwned(0)));
  struct Case {
    int stored;
    bool yes;
  };
  // A flag means exactly 1. The rows with 2 and -1 rule out a test for any value other than zero.
  for (Case c : {Case{0, false}, Case{1, true}, Case{2, false}, Case{-1, false}}) {
    PlayerPrefs::SetInt("Car5", c.stored);
    EXPECT_EQ(PrefKey::Flag("Car5"), c.yes) << c.stored;
  }
  PlayerPrefs::SetString("Car6", "1");
  EXPECT_FALSE(PrefKey::Flag("Car6"));  // a text is not an integer flag
}

TEST_F(EngineTest, PassThroughsUseTheirOwnDefaults) {
  // The default for a missing text is a single space, so a caller cannot detect a missing key by
  // testing for an empty string.
  EXPECT_EQ(PlayerPrefKeys::GetStringKeyValue("Missing"), " ");
  EXPECT_EQ(PlayerPrefKeys::GetIntegerKeyValue("Missing"), 0);
  EXPECT_EQ(PlayerPrefKeys::GetFloatKeyValue("Missing"), 0.0f);
  PlayerPrefKeys::SetIntegerKeyValue("I", 7);
  PlayerPrefKeys::SetFloatKeyValue("F", 0.25f);
  PlayerPrefKeys::SetStringKeyValue("S", "name");
  EXPECT_EQ(PlayerPrefKeys::GetIntegerKeyValue("I"), 7);
  EXPECT_EQ(PlayerPrefKeys::GetFloatKeyValue("F"), 0.25f);
  EXPECT_EQ(PlayerPrefKeys::GetStringKeyValue("S"), "name");
}

// The next scene is empty, so a table found after the load can only be the one made before it.
TEST_F(EngineTest, TheKeyTableIsKeptAcrossLoads) {
  int next = AddScene("Next");
  Boot([] { GameObject::Create("PlayerPrefKeys")->AddComponent<PlayerPrefKeys>(); });
  engine->LoadSceneNow(next);
  EXPECT_NE(Object::FindObjectOfType<PlayerPrefKeys>(), nullptr);
}

}  // namespace
