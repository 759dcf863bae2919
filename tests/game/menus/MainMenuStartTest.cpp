// Starting a game from the menu: the 9 s loading bar into the open world, the casino and
// quick starts, the interstitial over the bar, the arcade shortcuts, and the guard that
// ignores a second start while one is under way.
#include <gtest/gtest.h>

#include <functional>

#include "game/menus/MainMenuManager.h"
#include "platform/engine/Device.h"
#include "platform/services/Advertising.h"
#include "platform/store/PlayerPrefs.h"
#include "tests/game/menus/MainMenuFixture.h"

namespace {

// Starts a game from the loaded menu, steps simulated frames and watches the active scene's name
// to see when the next scene takes over. Moments are pinned by looking shortly before and shortly
// after them. Menu() throws when no menu is loaded, so the bar, text and flags are read while the
// menu scene is still active. The parameterised suites build on this: one enters through the first
// scene to have advertising running, the other pairs two starts and expects the first to win.
class MainMenuStartTest : public MainMenuTest {
 protected:
  // The player's way to a free ride in the rain, ending on the garage's drive button.
  void StartFreeRideInTheRain() {
    // Needs a loaded menu: it opens the locks on the scene's buttons, without which the rain could
    // not be tapped.
    OpenTimedLocks();
    Tap("OnClickDrive");
    Tap("setmode(1)");
    Tap("OnClickEnvironment(Rainy)");
    Tap("OnClickDrive");
  }
  const std::string& LoadingText() { return Menu().loadingText->text; }
  float Fill() { return Menu().loadingBar->fillAmount(); }
};

TEST_F(MainMenuStartTest, TheBarFillsInNineSecondsAndTheWorldActivatesWhenItIsFull) {
  OpenMenu();
  StartFreeRideInTheRain();
  EXPECT_EQ(LoadingText(), "00%");
  EXPECT_FLOAT_EQ(Fill(), 0);
  Frames(1);
  EXPECT_EQ(LoadingText(), "00%");
  // One frame has run already, so this reaches 4.5 s, half of the nine. The text shows the fill
  // times 90, hence "45%" at a fill of 0.5.
  Seconds(4.5 - 1.0 / 60);
  EXPECT_NEAR(Fill(), 0.5f, 0.01f);
  EXPECT_EQ(LoadingText(), "45%");

  // Frame by frame up to the one that fills the bar; the world replaces the menu at its end.
  double started = Now() - 4.5;
  // The 12 s limit ends the loop if the world never activates. The scene is tested first, so
  // Menu() is not called after the menu has gone.
  while (SceneName() == "MainMenu" && Now() - started < 12) {
    EXPECT_TRUE(Menu().isLoading);
    Frames(1);
  }
  EXPECT_EQ(SceneName(), "GamePlay");
  EXPECT_NEAR(Now() - started, 9.0, 2.0 / 60);
  EXPECT_EQ(PlayerPrefs::GetInt("modeselected"), 1);
  EXPECT_EQ(PlayerPrefs::GetString("Environment"), "Rainy");
}

TEST_F(MainMenuStartTest, AFullBarReadsNinetyPerCentAndHoldsUntilASlowLoadIsReady) {
  // Counted in frames at 60 a second, and set before the start so that it applies to this load.
  engine->SetAsyncLoadFrames(60 * 12);  // the world needs 12 s to load
  OpenMenu();
  StartFreeRideInTheRain();
  Seconds(9.1);
  EXPECT_EQ(SceneName(), "MainMenu");
  EXPECT_FLOAT_EQ(Fill(), 1);
  EXPECT_EQ(LoadingText(), "90%");
  // The bar's own flag drops once it is full, while IsStarting stays true until the scene changes
  // and keeps further starts out.
  EXPECT_FALSE(Menu().isLoading);
  EXPECT_TRUE(Menu().asyncOperation->allowSceneActivation());
  EXPECT_TRUE(Menu().IsStarting());
  // Comes to 12.1 s in total, just past the slow load.
  Seconds(3);
  EXPECT_EQ(SceneName(), "GamePlay");
}

TEST_F(MainMenuStartTest, FourBackgroundPicturesAppearInTurn) {
  // The last picture is due at 9 s, when a quick load would already have replaced the menu.
  engine->SetAsyncLoadFrames(60 * 12);
  OpenMenu();
  StartFreeRideInTheRain();
  auto shownPictures = [this] {
    int n = 0;
    for (const auto& picture : Menu().bgimages) n += picture->activeSelf();
    return n;
  };
  double started = Now();
  Frames(1);
  EXPECT_EQ(shownPictures(), 1);
  EXPECT_TRUE(Menu().bgimages[0]->activeSelf());
  // Picture n at fill n/3, that is n x 3 s into the load.
  for (size_t picture = 1; picture < 4; ++picture) {
    // The wait is worked out from the start time, so rounding to whole frames does not add up.
    // Picture 1 is checked at 2.9 s and 3.1 s, picture 3 at 8.9 s and 9.1 s.
    Seconds(started + 3.0 * static_cast<double>(picture) - 0.1 - Now());
    EXPECT_FALSE(Menu().bgimages[picture]->activeSelf()) << picture;
    Seconds(0.2);
    EXPECT_TRUE(Menu().bgimages[picture]->activeSelf()) << picture;
  }
  EXPECT_EQ(shownPictures(), 4);
}

TEST_F(MainMenuStartTest, TheCasinoButtonStoresTheCasinoStartAndDrivesAtOnce) {
  OpenMenu();
  Tap("EnterToCasino");
  EXPECT_EQ(PlayerPrefs::GetInt("EnteredToGame"), 2);
  EXPECT_TRUE(Menu().isEnvironmentSelected);
  EXPECT_TRUE(Shown("loadingPanel"));
  EXPECT_EQ(Events("GoToCasinoFromMainMenu_"), 1);
  EXPECT_EQ(Events("GoToGamePlay_"), 1);
  Seconds(9.1);
  EXPECT_EQ(SceneName(), "GamePlay");
  EXPECT_EQ(PlayerPrefs::GetInt("EnteredToGame"), 2);
}

TEST_F(MainMenuStartTest, TheQuickStartStoresFreeRideInTheSunAndKeepsTheGarageFlag) {
  OpenMenu();
  Tap("DirectStart");
  EXPECT_EQ(PlayerPrefs::GetInt("modeselected"), 1);
  EXPECT_EQ(PlayerPrefs::GetString("Environment"), "Sunny");
  // Unlike the garage's drive button, which clears this flag, the quick start leaves it up while
  // the bar runs.
  EXPECT_TRUE(MainMenuManager::isGarageOn);
  EXPECT_EQ(Events("ModeSelected_OpenWorld"), 1);
  EXPECT_EQ(Events("GoToGamePlayDirectly_"), 1);
  EXPECT_EQ(Events("GoToGamePlay_"), 0);
  Seconds(8.9);
  EXPECT_EQ(SceneName(), "MainMenu");
  EXPECT_TRUE(MainMenuManager::isGarageOn);
  Seconds(0.2);
  EXPECT_EQ(SceneName(), "GamePlay");
}

TEST_F(MainMenuStartTest, OnlyAFreeRideStartSchedulesTheInterstitialFiveSecondsLater) {
  for (int mode = 0; mode < 4; ++mode) {
    OpenMenu();
    PlayerPrefs::SetInt("modeselected", mode);
    // Stands in for choosing a weather; without it the drive button would only open the mode
    // panel.
    Menu().isEnvironmentSelected = true;
    Menu().OnClickDrive();
    // Cleared by a start in any of the four modes, though mode 1 alone schedules the
    // advertisement.
    EXPECT_FALSE(Menu().ads);
    EXPECT_EQ(Menu().IsInvoking("showinstertial"), mode == 1) << mode;
    if (mode == 1) {
      Seconds(4.9);
      EXPECT_TRUE(Menu().IsInvoking("showinstertial"));
      Seconds(0.2);
      EXPECT_FALSE(Menu().IsInvoking("showinstertial"));  // it ran, once
    }
  }
}

TEST_F(MainMenuStartTest, ASecondStartFromTheSameMenuSchedulesNoInterstitial) {
  OpenMenu();
  PlayerPrefs::SetInt("modeselected", 1);
  Menu().ads = false;  // the world was started once from this menu already
  Menu().GameStart();
  EXPECT_FALSE(Menu().IsInvoking("showinstertial"));
}

// The whole game from its first scene, so that the advertising manager is up.
class InterstitialOverTheBar : public MainMenuStartTest, public ::testing::WithParamInterface<bool> {};

TEST_P(InterstitialOverTheBar, TheFirstFreeRideStartShowsOneWhenOnline) {
  bool online = GetParam();
  auto& ads = engine->Subsystem<AdvertisingService>();
  PlayerPrefs::SetInt("PrivacyAccepted", 1);
  engine->LoadSceneNow(0);
  // Long enough for the start-up scenes to lead into the menu.
  Seconds(16.1);
  ASSERT_EQ(SceneName(), "MainMenu");
  // Cut off only now, so that both cases come through the start-up in the same way.
  if (!online) Offline();
  Tap("DirectStart");
  Tap("DirectStart");  // ignored: no second interstitial either
  Seconds(4.9);
  EXPECT_EQ(ads.shows(AdFormat::Interstitial), 0);
  // Brings the time to 8.9 s, after the advertisement but still before the world takes over at 9
  // s.
  Seconds(4);  // the manager shows it shortly after the menu's call at 5 s
  EXPECT_EQ(SceneName(), "MainMenu");
  EXPECT_EQ(ads.shows(AdFormat::Interstitial), online ? 1 : 0);
  Seconds(0.3);
  EXPECT_EQ(SceneName(), "GamePlay");
  EXPECT_EQ(ads.shows(AdFormat::Interstitial), online ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Internet, InterstitialOverTheBar, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& param) {
                           return std::string(param.param ? "Online" : "Offline");
                         });

// A start while one is under way is ignored, whatever the two starts are.
struct DoubleStartCase {
  const char* name;
  std::function<void(MainMenuManager&)> first, second;
  const char* scene;  // where the player ends up
  // Expected sum of the two world-start events; 0 where the winning start sends neither.
  int worldStartEvents;
};

class DoubleStart : public MainMenuStartTest, public ::testing::WithParamInterface<DoubleStartCase> {};

TEST_P(DoubleStart, TheSecondStartIsIgnored) {
  const DoubleStartCase& c = GetParam();
  OpenMenu();
  // Mode 2 and Night are not what these starts write, so an effect of either start on the store
  // can be seen.
  PlayerPrefs::SetInt("modeselected", 2);
  PlayerPrefs::SetString("Environment", "Night");
  c.first(Menu());
  // Kept to compare with the menu's handle after the second start: a different one would mean that
  // a new load had begun.
  auto load = Menu().asyncOperation;
  std::string mode = std::to_string(PlayerPrefs::GetInt("modeselected"));
  std::string weather = PlayerPrefs::GetString("Environment");
  // Taken after the first start, so that the 2 stored by an accepted casino start would show up as
  // a change.
  int entered = PlayerPrefs::GetInt("EnteredToGame");

  c.second(Menu());
  EXPECT_TRUE(Logged("Start ignored: a scene is already loading"));
  EXPECT_EQ(Menu().asyncOperation, load) << "no second background load";
  EXPECT_EQ(std::to_string(PlayerPrefs::GetInt("modeselected")), mode);
  EXPECT_EQ(PlayerPrefs::GetString("Environment"), weather);
  EXPECT_EQ(PlayerPrefs::GetInt("EnteredToGame"), entered);

  // Covers the nine-second bar as well as the three-second wait of an arcade start.
  Seconds(9.2);
  EXPECT_EQ(SceneName(), c.scene);
  EXPECT_EQ(Events("GoToGamePlay_") + Events("GoToGamePlayDirectly_"), c.worldStartEvents);
}

void DriveInTheRain(MainMenuManager& m) {
  m.OnClickEnvironment("Rainy");
  m.OnClickDrive();
}
void Direct(MainMenuManager& m) { m.DirectStart(); }
// The drive button once a weather has been chosen.
void Drive(MainMenuManager& m) {
  // Set directly because going through OnClickEnvironment would itself store a weather and blur
  // what the drive button did.
  m.isEnvironmentSelected = true;
  m.OnClickDrive();
}
void Casino(MainMenuManager& m) { m.EnterToCasino(); }
void PickUp(MainMenuManager& m) { m.Scene(3); }
void Start(MainMenuManager& m) { m.GameStart(); }

// In every row the scene is the one the first start leads to, and the event count is also that of
// the first start alone.
INSTANTIATE_TEST_SUITE_P(
    Races, DoubleStart,
    ::testing::Values(DoubleStartCase{"DriveTwice", DriveInTheRain, Drive, "GamePlay", 1},
                      DoubleStartCase{"DirectAfterDrive", DriveInTheRain, Direct, "GamePlay", 1},
                      DoubleStartCase{"DriveAfterDirect", Direct, Drive, "GamePlay", 1},
                      DoubleStartCase{"CasinoAfterDirect", Direct, Casino, "GamePlay", 1},
                      DoubleStartCase{"StartTwice", Start, Start, "GamePlay", 0},
                      DoubleStartCase{"ArcadeAfterDrive", DriveInTheRain, PickUp, "GamePlay", 1},
                      DoubleStartCase{"DriveAfterArcade", PickUp, Drive, "CarPickMeUp", 0}),
    [](const ::testing::TestParamInfo<DoubleStartCase>& param) { return std::string(param.param.name); });

TEST_F(MainMenuStartTest, TheArcadeShortcutsTurnToPortraitAndLoadThreeSecondsLater) {
  struct Case {
    int scene;
    const char* name;
    const char* event;
  };
  for (Case c : {Case{3, "CarPickMeUp", "ModeSelected_PickMeUp"}, Case{4, "ParkingJamGame", "ModeSelected_Parkingjam"}}) {
    // The pass before left the screen in portrait, so without this the second shortcut would pass
    // without turning anything.
    Screen::SetOrientation(ScreenOrientation::LandscapeLeft);
    OpenMenu();
    Tap("Scene(" + std::to_string(c.scene) + ")");
    EXPECT_EQ(Menu().sceneNumber, c.scene);
    EXPECT_TRUE(Shown("blackscreenLoading"));
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::Portrait);
    EXPECT_EQ(Events(c.event), 1);
    Seconds(2.9);
    EXPECT_EQ(SceneName(), "MainMenu");
    Seconds(0.2);
    EXPECT_EQ(SceneName(), c.name);
  }
}

TEST_F(MainMenuStartTest, AnArcadeShortcutToAMissingSceneIsLoggedAndLeavesTheMenuUsable) {
  OpenMenu();
  Menu().Scene(99);
  Seconds(3.1);
  EXPECT_EQ(SceneName(), "MainMenu");
  EXPECT_TRUE(Logged("Scene with build index 99 couldn't be loaded because it is not in the build table."));
  // The failed load must release the guard, or later starts from this menu would be ignored.
  EXPECT_FALSE(Menu().IsStarting());
}

TEST_F(MainMenuStartTest, AMenuWithoutALoadingBarRefusesToStartWithAnError) {
  OpenMenu();
  // Removed after the menu has started, so that the missing bar is met by the start itself.
  Menu().loadingBar = nullptr;
  Menu().DirectStart();
  Frames(2);
  EXPECT_TRUE(Logged("MainMenuManager: no loading bar in the scene, the world cannot start"));
  EXPECT_FALSE(Menu().isLoading);
  // A refused start must not count as under way, or it would block the ones after it.
  EXPECT_FALSE(Menu().IsStarting());
}

}  // namespace
