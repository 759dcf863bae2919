// The profile panel in the real menu scene: the name's letters, the initials, the letter
// and badge pickers, and the places that show name and badge.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/menus/CarsSelection.h"
#include "game/menus/PlayerProfile.h"
#include "platform/store/PlayerPrefs.h"
#include "tests/game/menus/MainMenuFixture.h"

namespace {

// Adds to the menu fixture a way to open the profile panel and short readers for labels and
// sprites, which look objects up by name in the running scene.
class PlayerProfileTest : public MainMenuTest {
 protected:
  // Activates the panel and runs one frame so that its handler has filled the fields. Stored names
  // and badges must be set before this call.
  PlayerProfile_Handler& OpenProfile() {
    OpenMenu();
    Menu().Profilepanel->SetActive(true);
    Frames(1);
    return *Menu().Profilepanel->GetComponent<PlayerProfile_Handler>();
  }
  static std::vector<std::string> Letters(const PlayerProfile_Handler& p) {
    std::vector<std::string> out;
    for (const Ref<Text>& t : p.inputname) out.push_back(t->text);
    return out;
  }
  std::string Label(const std::string& name) { return GameObject::Find(name)->GetComponent<Text>()->text; }
  std::string Sprite(const std::string& name) { return GameObject::Find(name)->GetComponent<Image>()->sprite; }
};

struct NameCase {
  std::string label, stored;
  std::vector<std::string> letters;
  std::string saved, initials;
};

class ProfileNameTest : public PlayerProfileTest, public ::testing::WithParamInterface<NameCase> {};

TEST_P(ProfileNameTest, TheStoredNameFillsTheLettersAndIsSavedWithoutTrailingBlanks) {
  const NameCase c = GetParam();
  PlayerPrefs::SetString("PlayerName", c.stored);
  PlayerProfile_Handler& p = OpenProfile();
  EXPECT_EQ(Letters(p), c.letters);
  // The panel shows the letters with their blanks, so the expected text is all seven joined:
  // "PLAYER " for Player, although "PLAYER" without the blank is what gets saved.
  std::string joined;
  for (const std::string& l : c.letters) joined += l;
  EXPECT_EQ(p.showname->text, joined);
  EXPECT_EQ(Label("NumberPlate"), joined);
  EXPECT_EQ(p.displayLetters->text, c.initials);
  Tap("savedata");
  EXPECT_EQ(PlayerPrefs::GetString("PlayerName"), c.saved);
}

// The initials are the first and last letter of the stored name in its own case: Player gives
// "Pr", and the ten-letter name gives "aj" although only A to G are shown. An empty name falls
// back to "PL".
INSTANTIATE_TEST_SUITE_P(
    Names, ProfileNameTest,
    ::testing::Values(NameCase{"Player", "Player", {"P", "L", "A", "Y", "E", "R", " "}, "PLAYER", "Pr"},
                      NameCase{"TenLetters", "abcdefghij", {"A", "B", "C", "D", "E", "F", "G"}, "ABCDEFG", "aj"},
                      NameCase{"Empty", "", {" ", " ", " ", " ", " ", " ", " "}, "", "PL"}),
    [](const ::testing::TestParamInfo<NameCase>& p) { return p.param.label; });

TEST_F(PlayerProfileTest, ALongNameIsCutWithOneLogLineAndTheStoreKeepsIt) {
  PlayerPrefs::SetString("PlayerName", "abcdefghij");
  OpenProfile();
  EXPECT_TRUE(Logged("PlayerName \"abcdefghij\" is longer than 7 letters; the first 7 are shown."));
  // Opening the panel must not write the cut name back; in these tests the store changes only
  // after savedata is tapped.
  EXPECT_EQ(PlayerPrefs::GetString("PlayerName"), "abcdefghij");
  // A single letter is both first and last, so it appears twice.
  EXPECT_EQ(PlayerProfile_Handler::Initials("A"), "AA");
}

TEST_F(PlayerProfileTest, TheLetterPickersWrapAndSpellAShorterName) {
  PlayerProfile_Handler& p = OpenProfile();
  // Letters 1 to 3 are left alone and still spell LAY at the end, so the panel opened on Player.
  // Picker 0 nevertheless counts from the blank, not from the P on show.
  Tap("up(0)");  // from the blank back to Z
  EXPECT_EQ(p.inputname[0]->text, "Z");
  Tap("down(0)");  // from Z on to the blank
  EXPECT_EQ(p.inputname[0]->text, " ");
  Tap("down(0)");
  Tap("down(0)");
  EXPECT_EQ(p.inputname[0]->text, "B");
  // Letters 4 and 5 blanked: "BLAY" is saved, no stale letters after it.
  for (const char* picker : {"4", "5"}) {
    // These pickers also start at the blank while E and R are shown. One step down and one up
    // returns to the blank and writes it over the letter.
    Tap(std::string("down(") + picker + ")");
    Tap(std::string("up(") + picker + ")");
  }
  Frames(1);
  EXPECT_EQ(p.showname->text, "BLAY   ");
  Tap("savedata");
  EXPECT_EQ(PlayerPrefs::GetString("PlayerName"), "BLAY");
}

TEST_F(PlayerProfileTest, TheBadgeCyclerStartsFromBadgeZeroAndTheTopBarShowsTheStoredBadge) {
  PlayerPrefs::SetInt("PlayerPic", 3);
  OpenProfile();
  EXPECT_EQ(Sprite("BadgeImage"), "Badge 3");
  Tap("Up");  // the first Up shows badge 1, whatever was stored
  EXPECT_EQ(PlayerPrefs::GetInt("PlayerPic"), 1);
  EXPECT_EQ(Sprite("showimage"), "Badge 1");
  // The panel's own image follows the tap at once, but the top bar's badge is checked only after
  // another frame.
  Frames(1);
  EXPECT_EQ(Sprite("BadgeImage"), "Badge 1");
  Tap("Down");
  Tap("Down");  // from badge 0 to the last one
  EXPECT_EQ(PlayerPrefs::GetInt("PlayerPic"), 5);
  Tap("Up");  // and on from the last to the first
  EXPECT_EQ(PlayerPrefs::GetInt("PlayerPic"), 0);
}

// An unknown badge falls back to 0, not to the nearest valid one, which for 9 would be 5. The
// stored 9 stays as it is.
TEST_F(PlayerProfileTest, ABadgeOutsideTheListShowsBadgeZero) {
  PlayerPrefs::SetInt("PlayerPic", 9);
  OpenProfile();
  EXPECT_EQ(Sprite("BadgeImage"), "Badge 0");
  EXPECT_EQ(Sprite("showimage"), "Badge 0");
  EXPECT_TRUE(Logged("PlayerPic 9 is no badge; badge 0 is shown."));
  EXPECT_EQ(PlayerPrefs::GetInt("PlayerPic"), 9);
}

TEST_F(PlayerProfileTest, TheTopBarButtonsWorkOnlyWhileTheBarIsShown) {
  OpenMenu();
  GameObject* bar = Menu().uperbar.get();
  auto* buttons = bar->GetComponent<ProfileEnable>();
  Button* profile = buttons->profilebtn->GetComponent<Button>();
  Button* coins = buttons->coinBtn->GetComponent<Button>();
  EXPECT_TRUE(profile->interactable);
  bar->SetActive(false);
  EXPECT_FALSE(profile->interactable);
  EXPECT_FALSE(coins->interactable);
  // The index is moved off zero while the bar is hidden, so the 0 found below can only come from
  // showing the bar again.
  CarsSelection::selectedIndex = 4;
  bar->SetActive(true);
  EXPECT_TRUE(coins->interactable);
  EXPECT_EQ(CarsSelection::selectedIndex, 0);
  EXPECT_EQ(Label("Player_name"), "Player");
}

}  // namespace
