// The mission and level pickers in the real menu scene: which level buttons the stored
// unlock counts open, the choices they store, and the generic racing grid.
#include <gtest/gtest.h>

#include <string>

#include "game/menus/LevelPickers.h"
#include "platform/store/PlayerPrefs.h"
#include "tests/game/menus/MainMenuFixture.h"

namespace {

// Seeds the store, opens a picker panel in the loaded menu scene and compares its buttons with the
// seeded value. The mission tests reach their panel through OpenKind, which taps the player's own
// chain of buttons, while the grid tests switch their panel on directly. Handler or OpenGrid then
// hands back the component on the open panel, whose button lists the tests read. Unlock values go
// into PlayerPrefs before the panel opens, because the buttons are judged right after that
// opening. Taps on a level then check the stored choice and the move to the weather panel.
class LevelPickersTest : public MainMenuTest {
 protected:
  // The mission mode's kind panel, opened as the player would.
  void OpenKind(int kind) {
    OpenMenu();
    Tap("OnClickDrive");
    Tap("setmode(0)");
    EXPECT_TRUE(Shown("MissionPanel"));
    // Buttons are named after the call they make, argument included, so kind 2 taps
    // "MissionSelect(2)".
    Tap("MissionSelect(" + std::to_string(kind) + ")");
    Frames(1);
  }
  Levelselectionhandler& Handler(const std::string& panel) {
    // The panel must be showing, because Find returns null for a hidden object; Shown relies on
    // the same thing.
    return *GameObject::Find(panel)->GetComponent<Levelselectionhandler>();
  }
  // Child 1 of a mission button is its lock. Lock and usability are compared here as well, so a
  // usable button that still shows its lock fails whatever the caller expected.
  static bool Open(const Ref<GameObject>& button) {
    bool locked = button->transform().GetChild(1)->gameObject().activeSelf();
    bool usable = button->GetComponent<Button>()->interactable;
    EXPECT_EQ(usable, !locked) << button->name();
    return usable;
  }
};

struct UnlockCase {
  std::string label;
  // Index from 0 to 3 into both the kinds and the lists arrays of the test.
  int kind;
  int count;  // -1: absent
  int open;
};

class MissionUnlockTest : public LevelPickersTest, public ::testing::WithParamInterface<UnlockCase> {};

TEST_P(MissionUnlockTest, TheStoredCountOpensTheFirstLevelsOfTheKind) {
  const UnlockCase c = GetParam();
  // Must stay in the order of lists below. The name builds the store key and the panel name too:
  // kind 2 gives "MegaRampLevelunlock" and "MegaRampLevelPanel".
  const char* kinds[] = {"Checkpoint", "Destruction", "MegaRamp", "Parkour"};
  if (c.count >= 0) PlayerPrefs::SetInt(std::string(kinds[c.kind]) + "Levelunlock", c.count);
  OpenKind(c.kind);
  EXPECT_EQ(PlayerPrefs::GetInt("Misson"), c.kind);
  Levelselectionhandler& h = Handler(std::string(kinds[c.kind]) + "LevelPanel");
  const Levelselectionhandler::Buttons* lists[] = {&h.Checkpoint_Level, &h.Destruction_Level, &h.MegaRamp_Level,
                                                   &h.Parkour_Levels};
  const auto& buttons = *lists[c.kind];
  ASSERT_EQ(buttons.size(), 10u);
  // With open at 3, buttons 0 to 2 must be usable and 3 to 9 locked.
  for (int k = 0; k < 10; ++k) EXPECT_EQ(Open(buttons[k]), k < c.open) << "level " << k;
}

INSTANTIATE_TEST_SUITE_P(Counts, MissionUnlockTest,
                         ::testing::Values(UnlockCase{"MegaRampThree", 2, 3, 3},
                                           // Absent: the code opens none; the scene leaves level 1 open.
                                           UnlockCase{"CheckpointAbsent", 0, -1, 1},
                                           UnlockCase{"DestructionAboveTheList", 1, 25, 10},
                                           UnlockCase{"ParkourNegative", 3, -4, 1}),
                         [](const ::testing::TestParamInfo<UnlockCase>& p) { return p.param.label; });

TEST_F(LevelPickersTest, ACountOutsideTheListIsLoggedAndTheStoreKept) {
  PlayerPrefs::SetInt("DestructionLevelunlock", 25);
  OpenKind(1);
  EXPECT_TRUE(Logged("DestructionLevelunlock 25 is outside 0 to 10; 10 levels are open."));
  // The limit of 10 applies to the buttons; the stored 25 is not written back as 10.
  EXPECT_EQ(PlayerPrefs::GetInt("DestructionLevelunlock"), 25);
}

TEST_F(LevelPickersTest, AKindOpensItsPanelAndALevelGoesOnToTheWeathers) {
  PlayerPrefs::SetInt("MegaRampLevelunlock", 3);
  OpenKind(2);
  EXPECT_FALSE(Shown("MissionPanel"));
  EXPECT_TRUE(Shown("MegaRampLevelPanel"));
  EXPECT_EQ(Events("ModeMission_MegaRamp"), 1);
  Tap("SetMegaRampLevel(2)");
  EXPECT_EQ(PlayerPrefs::GetInt("MegaRampLevel"), 2);
  EXPECT_EQ(Events("MegaRampLevel2"), 1);
  EXPECT_FALSE(Shown("MegaRampLevelPanel"));
  EXPECT_TRUE(Shown("environmentPanel"));
}

TEST_F(LevelPickersTest, AKindOutsideTheFourIsOnlyStored) {
  OpenMenu();
  Tap("OnClickDrive");
  Tap("setmode(0)");
  // Called on the component with a kind beyond 0 to 3: the number is stored, yet the mission panel
  // stays up.
  GameObject::Find("MissionPanel")->GetComponent<MissionHandle>()->MissionSelect(7);
  EXPECT_EQ(PlayerPrefs::GetInt("Misson"), 7);
  EXPECT_TRUE(Shown("MissionPanel"));
  Offline();
  Tap("MissionSelect(0)");
  EXPECT_EQ(Events("ModeMission_CheckPoint"), 0);
  EXPECT_TRUE(Shown("CheckpointLevelPanel"));
}

TEST_F(LevelPickersTest, TheDrivingSchoolButtonOpensItsLevelsOnceItsTimerRanOut) {
  OpenMenu();
  // Has to follow OpenMenu, whose first-run defaults would write the timers back to their full
  // length.
  OpenTimedLocks();
  Tap("OnClickDrive");
  Tap("setmode(2)");
  EXPECT_TRUE(Shown("DrivingSchoolLevelPanel"));
  Tap("SetDrivingSchoolLevel(4)");
  EXPECT_EQ(PlayerPrefs::GetInt("DrivingSchoolLevel"), 4);
  EXPECT_TRUE(Shown("environmentPanel"));
}

// ---- the generic grid

class LevelGridTest : public LevelPickersTest {
 protected:
  LevelSelectionHandler& OpenGrid(int unlocked) {
    OpenMenu();
    // The static mode is the prefix of the store key, here "3UnlockedLevel", so it is set before
    // the panel is switched on.
    MainMenuManager::selectedMode = 3;
    if (unlocked >= 0) PlayerPrefs::SetInt("3UnlockedLevel", unlocked);
    // The panel is still hidden, so it is looked up through the canvas's transform instead of
    // GameObject::Find.
    Transform* found = GameObject::Find("Canvas")->transform().Find("RacingLevelPanel");
    EXPECT_NE(found, nullptr);
    GameObject* panel = &found->gameObject();
    panel->SetActive(true);
    Frames(1);
    return *panel->GetComponent<LevelSelectionHandler>();
  }
  // On a grid button child 1 is the highlight, not a lock as in Open.
  static bool Highlighted(const Ref<GameObject>& b) { return b->transform().GetChild(1)->gameObject().activeSelf(); }
};

TEST_F(LevelGridTest, WithNoStoredLevelOnlyTheFirstIsOpenAndHighlighted) {
  LevelSelectionHandler& grid = OpenGrid(-1);
  for (int k = 0; k < 10; ++k) {
    EXPECT_EQ(grid.levelsBtn[k]->GetComponent<Button>()->interactable, k == 0);
    EXPECT_EQ(Highlighted(grid.levelsBtn[k]), k == 0);
    EXPECT_EQ(grid.levelsBtn[k]->transform().GetChild(0)->gameObject().GetComponent<Text>()->text,
              "Level " + std::to_string(k + 1));
  }
  EXPECT_TRUE(Logged("Mode 3Levels 0"));
}

TEST_F(LevelGridTest, ReopenedTwiceTheGridStillRunsOneHandlerPerClick) {
  LevelSelectionHandler& grid = OpenGrid(2);
  GameObject* panel = &grid.gameObject();
  // With the opening in OpenGrid the panel is enabled three times; a handler added at each would
  // log one press three times.
  for (int i = 0; i < 2; ++i) {
    panel->SetActive(false);
    panel->SetActive(true);
  }
  // The grid's stored value is the index of the last open level, not a count: 2 opens buttons 0, 1
  // and 2.
  EXPECT_TRUE(grid.levelsBtn[2]->GetComponent<Button>()->interactable);
  EXPECT_FALSE(grid.levelsBtn[3]->GetComponent<Button>()->interactable);
  ASSERT_TRUE(grid.levelsBtn[1]->GetComponent<Button>()->Press());
  int clicks = 0;
  for (const LogEntry& e : engine->log().entries()) clicks += e.message == "Level No 1";
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(PlayerPrefs::GetInt("3SelectedLevel"), 1);
  EXPECT_TRUE(Highlighted(grid.levelsBtn[1]));
  EXPECT_FALSE(Highlighted(grid.levelsBtn[2]));
  EXPECT_TRUE(Shown("environmentPanel"));  // the designer's own action stays
}

TEST_F(LevelGridTest, AStoredLevelPastTheButtonsOpensAllAndHighlightsNone) {
  // The last button has index 9, so 12 opens all ten but matches none to highlight.
  LevelSelectionHandler& grid = OpenGrid(12);
  for (int k = 0; k < 10; ++k) {
    EXPECT_TRUE(grid.levelsBtn[k]->GetComponent<Button>()->interactable);
    EXPECT_FALSE(Highlighted(grid.levelsBtn[k]));
  }
}

}  // namespace
