// The parking puzzle's screens: first-run grids, labels, time scales, the developer panel,
// and the arcade visit's entry advert.
#include "game/arcade/parking/GameUIController.h"

#include "game/frame/AdmobAdsManager.h"
#include "game/menus/MainMenuManager.h"
#include "scenes/SceneTable.h"
#include "tests/game/arcade/parking/ParkingFixture.h"
#include "tests/support/AdvertsFixture.h"

namespace {

// Calls the puzzle's screen handlers directly and reads the outcome from panels, PlayerPrefs, the
// time scale, the log and the active scene. Plain cases use ParkingTest, where unlock counts must
// be written before Open, because the scene takes them up as it starts. The arcade cases boot the
// advertising manager first and load the puzzle after it, so that the entry advert has something
// to show. Unlocked accepts a grid button only if it is interactable and its first child is
// active, so one sign without the other fails.
bool Unlocked(const Ref<GameObject>& button) {
  return button->GetComponent<Button>()->interactable && button->transform().GetChild(0)->gameObject().activeSelf();
}

TEST_F(ParkingTest, TheFirstRunUnlocksTheFirstButtonOfEachGridAndShowsTheNormalOne) {
  Open();
  EXPECT_EQ(PlayerPrefs::GetInt("Levels_ParkJam"), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("BossLevels_ParkJam"), 1);
  EXPECT_TRUE(Unlocked(Ui().LevelsBtn[0]));
  EXPECT_FALSE(Unlocked(Ui().LevelsBtn[1]));
  EXPECT_TRUE(Unlocked(Ui().BossLevelsBtn[0]));
  EXPECT_FALSE(Unlocked(Ui().BossLevelsBtn[1]));
  EXPECT_TRUE(Ui().LevelsBtn_Parent->activeSelf());
  EXPECT_FALSE(Ui().BossLevelsBtn_Parent->activeSelf());
  EXPECT_FALSE(Ui().devPanel->activeSelf());
}

TEST_F(ParkingTest, UnlockCountsPastTheGridStopAtItsEnd) {
  // 500 is more than the grid holds, so an unlock loop that ran to the stored count would index
  // past the last button during Open.
  PlayerPrefs::SetInt("Unlock_Levels_ParkJam", 500);
  PlayerPrefs::SetInt("Unlock_BossLevels_ParkJam", 500);
  Open();
  for (auto& b : Ui().LevelsBtn) EXPECT_TRUE(Unlocked(b));
}

TEST_F(ParkingTest, TheLevelLabelCountsLevelsOrBossLevels) {
  Open();
  // Levels count from 0 and the label from 1, so 14 reads LEVEL 15.
  const std::pair<int, const char*> normal[] = {{0, "LEVEL 1"}, {4, "LEVEL 5"}, {5, "LEVEL 6"}, {14, "LEVEL 15"}};
  for (auto [level, text] : normal) {
    Ui().SetLevelText(level);
    EXPECT_EQ(Ui().levelText->text, text);
  }
  Ui().ModeSelect(1);
  // Five levels share one boss label, level / 5 + 1 in whole numbers: 4 gives 0 + 1 and 14 gives 2
  // + 1.
  const std::pair<int, const char*> boss[] = {
      {0, "BOSS LEVEL 1"}, {4, "BOSS LEVEL 1"}, {5, "BOSS LEVEL 2"}, {14, "BOSS LEVEL 3"}};
  for (auto [level, text] : boss) {
    Ui().SetLevelText(level);
    EXPECT_EQ(Ui().levelText->text, text);
  }
  EXPECT_TRUE(Ui().BossLevelsBtn_Parent->activeSelf());
  EXPECT_FALSE(Ui().LevelsBtn_Parent->activeSelf());
}

TEST_F(ParkingTest, EachHandlerSetsItsTimeScale) {
  Open();
  Play(1);
  Ui().Pausebtn();
  EXPECT_FLOAT_EQ(Time::timeScale(), GameUIController::kPausedTimeScale);
  EXPECT_TRUE(Ui().Pause->activeSelf());
  EXPECT_FALSE(Ui().GamePlay->activeSelf());
  Ui().Resume();
  EXPECT_FLOAT_EQ(Time::timeScale(), 1);
  // The game is paused again before each further handler; otherwise the scale would already be 1
  // and the check would prove nothing.
  Ui().Pausebtn();
  Ui().ReplayButton();
  EXPECT_FLOAT_EQ(Time::timeScale(), 1);
  EXPECT_TRUE(Ui().GamePlay->activeSelf());
  Ui().Pausebtn();
  Ui().LevelSelect(1);
  EXPECT_FLOAT_EQ(Time::timeScale(), 1);
  Ui().Pausebtn();
  Ui().Home();
  EXPECT_FLOAT_EQ(Time::timeScale(), 1);
  Frames(1);
  EXPECT_EQ(engine->activeScene().name, "ParkingJamGame");
}

TEST_F(ParkingTest, DeveloperButtonsDoNothingOnTheWinPanel) {
  Open();
  Play(2);
  GameController::SkipLevel();
  // Stops here if the win state was not reached, since the buttons would then be free to change
  // the level.
  ASSERT_TRUE(GameController::WinStage);
  Ui().FirstLevelButton();
  Ui().PreviousLevel();
  Ui().NextLevelButton();
  EXPECT_EQ(GameController::CurrentLevelId(), 1);
  // A queued advance would change the level later, after the id had passed its check.
  EXPECT_FALSE(GameController::AdvancePending());
}

TEST_F(ParkingTest, DeveloperButtonsMoveBetweenLevelsDuringPlay) {
  Open();
  Play(2);
  Ui().NextLevelButton();
  Seconds(6);  // the level's interstitial first
  EXPECT_EQ(GameController::CurrentLevelId(), 2);
  Ui().PreviousLevel();
  EXPECT_EQ(GameController::CurrentLevelId(), 1);
  Ui().FirstLevelButton();
  EXPECT_EQ(GameController::CurrentLevelId(), 0);
  // The id alone could change without a new lot, so this also checks that the loaded level is the
  // database's own first object.
  EXPECT_EQ(LevelController::CurrentLevel(), GameController::LevelDatabase()->levels[0].get());
  Ui().HideButton();
  EXPECT_FALSE(Ui().devPanel->activeSelf());
}

TEST_F(ParkingTest, TheMenuWayOutGoesBackInLandscapeWithTheModeChoiceOpen) {
  Open();
  // Starting from portrait means the landscape found afterwards was set on the way out.
  Screen::SetOrientation(ScreenOrientation::Portrait);
  Ui().Modes();
  Frames(1);
  EXPECT_EQ(engine->activeScene().name, "MainMenu");
  EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeLeft);
  EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 0);
}

TEST_F(ParkingTest, TheQuitConfirmationSwitchesWithTheStartMenu) {
  Open();
  Ui().ExitBtn();
  EXPECT_TRUE(Ui().Exit->activeSelf());
  EXPECT_FALSE(Ui().MainMenu->activeSelf());
  Ui().Exit_No();
  EXPECT_FALSE(Ui().Exit->activeSelf());
  EXPECT_TRUE(Ui().MainMenu->activeSelf());
  Ui().Exit_Yes();
  // The quit shows up as a log line, so the test itself runs on.
  EXPECT_TRUE(Logged("[app] quit"));
}

// An arcade visit: the advertising manager from the start-up scene, the puzzle after it.
class ParkingArcadeTest : public AdvertsTest {
 protected:
  void Visit() {
    BootManager([](AdmobAdsManager& m) { m.Enable_SmallBanner = true; });
    Seconds(1);
    manager->LoadAllAds();  // as the start-up sequence asks
    Seconds(2);
    // Both scenes have to be registered before they are looked up by name; GamePlay is where
    // ExitGame leads.
    AddScene("GamePlay");
    AddScene("ParkingJamGame", scenes::BuildParkingJamGame);
    // Set before the load, so that the scene already finds itself in an arcade visit when it
    // starts.
    PlayerPrefs::SetInt("isAcradeGame", 1);
    engine->LoadSceneNow(engine->SceneIndex("ParkingJamGame"));
    Seconds(3);
  }
  // Call this only after Visit: the controller's instance comes with the scene.
  GameUIController& Ui() { return *GameUIController::instance.get(); }
};

TEST_F(ParkingArcadeTest, OneEntryInterstitialAcrossEnableLevelStartAndHome) {
  Visit();
  EXPECT_EQ(ads().shows(AdFormat::Interstitial), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("AcradeGameAds"), 1);
  // A level start and Home are two more chances for an advert; with the key already at 1 the count
  // must stay at 1.
  Ui().LevelSelect(1);
  Seconds(3);
  Ui().Home();
  Seconds(3);
  EXPECT_EQ(ads().shows(AdFormat::Interstitial), 1);
  EXPECT_GE(ads().shows(AdFormat::SmallBanner), 1);
  EXPECT_FALSE(GameObject::Find("Modes"));
  EXPECT_FALSE(GameObject::Find("ExitBtn"));
  EXPECT_TRUE(GameObject::Find("ExitGame"));
  EXPECT_FALSE(GameObject::Find("MoreGames"));
}

TEST_F(ParkingArcadeTest, TheArcadeExitClearsBothKeysAndGoesBackToTheWorld) {
  Visit();
  Ui().ExitGame();
  Frames(1);
  EXPECT_EQ(engine->activeScene().name, "GamePlay");
  // With both keys back at 0, nothing of this visit carries over into the next.
  EXPECT_EQ(PlayerPrefs::GetInt("isAcradeGame"), 0);
  EXPECT_EQ(PlayerPrefs::GetInt("AcradeGameAds"), 0);
  EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeLeft);
}

}  // namespace
