// The static store face: kinds, defaults and deletes.
#include <gtest/gtest.h>

#include "platform/store/PlayerPrefs.h"
#include "tests/support/EngineFixture.h"

namespace {

TEST_F(EngineTest, AbsentKeysReadAsTheDefault) {
  EXPECT_EQ(PlayerPrefs::GetInt("k"), 0);
  EXPECT_EQ(PlayerPrefs::GetInt("k", 7), 7);
  EXPECT_EQ(PlayerPrefs::GetFloat("k"), 0.0f);
  EXPECT_EQ(PlayerPrefs::GetString("k"), "");
  EXPECT_EQ(PlayerPrefs::GetString("k", "x"), "x");
  EXPECT_FALSE(PlayerPrefs::HasKey("k"));
}

// The defaults differ from what a conversion would give: the string "4" read as an int must be -1
// and not 4, and the int 3 read as a float must be -1 and not 3.
TEST_F(EngineTest, ReadingAKeyAsAnotherKindReturnsTheDefault) {
  PlayerPrefs::SetInt("i", 3);
  PlayerPrefs::SetFloat("f", 2.5f);
  PlayerPrefs::SetString("s", "4");
  EXPECT_EQ(PlayerPrefs::GetFloat("i", -1), -1);
  EXPECT_EQ(PlayerPrefs::GetString("i", "d"), "d");
  EXPECT_EQ(PlayerPrefs::GetInt("f", -1), -1);
  EXPECT_EQ(PlayerPrefs::GetInt("s", -1), -1);
  // A key holds one kind at a time, so after this write the int is gone and reads as the default.
  PlayerPrefs::SetFloat("i", 1.5f);  // a write of another kind replaces the value
  EXPECT_EQ(PlayerPrefs::GetFloat("i"), 1.5f);
  EXPECT_EQ(PlayerPrefs::GetInt("i", -1), -1);
}

TEST_F(EngineTest, DeleteKeyAndDeleteAll) {
  PlayerPrefs::SetInt("a", 1);
  PlayerPrefs::SetInt("b", 2);
  PlayerPrefs::DeleteKey("a");
  EXPECT_FALSE(PlayerPrefs::HasKey("a"));
  EXPECT_TRUE(PlayerPrefs::HasKey("b"));
  // Deleting a key that does not exist must be harmless.
  PlayerPrefs::DeleteKey("never-there");
  PlayerPrefs::DeleteAll();
  EXPECT_FALSE(PlayerPrefs::HasKey("b"));
  // Saving must also work once the store is empty.
  PlayerPrefs::Save();
}

}  // namespace
