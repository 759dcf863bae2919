// The main menu's start (first-run defaults, what every start clears and applies) and
// its panel, mode and weather flows with what they store.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "game/menus/MainMenuManager.h"
#include "game/world/GamePlayManager.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Device.h"
#include "platform/media/AudioSource.h"
#include "platform/packages/dailyreward/DailyRewardInterface.h"
#include "platform/store/PlayerPrefs.h"
#include "tests/game/menus/MainMenuFixture.h"

namespace {

// ---------------------------------------------------------------- first run

struct TierCase {
  // Memory the simulated device reports, in megabytes.
  int memoryMB;
  // Expected "Graphics" value, from 0 for the lowest tier to 3 for ULTRA.
  int graphics;
};

class FirstRunTiers : public MainMenuTest, public ::testing::WithParamInterface<TierCase> {};

TEST_P(FirstRunTiers, GraphicsFollowsTheMemoryTableGapsIncluded) {
  // Set before the menu opens, because the tier is chosen and stored during that first start.
  engine->device().systemMemoryMB = GetParam().memoryMB;
  OpenMenu();
  // The fallback is -1 because 0 is a real tier: a missing key must not pass for the lowest one.
  EXPECT_EQ(PlayerPrefs::GetInt("Graphics", -1), GetParam().graphics);
}

// 3072 and 4096 exactly fall through every test and get ULTRA, as the table is written.
INSTANTIATE_TEST_SUITE_P(Boundaries, FirstRunTiers,
                         ::testing::Values(TierCase{1024, 0}, TierCase{3071, 0}, TierCase{3072, 3}, TierCase{3073, 1},
                                           TierCase{4095, 1}, TierCase{4096, 3}, TierCase{4097, 2}, TierCase{7167, 2},
                                           TierCase{7168, 3}, TierCase{16384, 3}),
                         [](const auto& p) { return "Memory" + std::to_string(p.param.memoryMB) + "MB"; });

TEST_F(MainMenuTest, AFreshStoreGetsEveryDefaultInOrderWithTheFlagLast) {
  auto store = std::make_unique<RecordingStore>();
  // Taken before the move. The engine then owns the store, but the object stays where it is, so
  // the reference can still read the recorded writes.
  RecordingStore& written = *store;
  engine->SetStore(std::move(store));
  OpenMenu();

  EXPECT_EQ(PlayerPrefs::GetString("PlayerName"), "Player");
  EXPECT_EQ(PlayerPrefs::GetInt("Nitro"), 2);
  struct FloatDefault {
    const char* key;
    float value;
  };
  // None of the defaults is -1, so a key that was not written fails the comparison.
  for (FloatDefault d : {FloatDefault{"CarDamageValue", 1}, {"NosValue", 1}, {"MusicVolume", 0.5f},
                         {"CarVolume", 0.35f}})
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat(d.key, -1), d.value) << d.key;  // stored as floats
  // The timers have counted down for the menu's first frame.
  for (FloatDefault d : {FloatDefault{"UnlockTimer", 1200}, {"UnlockTimer_DrivingSchool", 600},
                         {"UnlockTimer_Rain", 600}, {"UnlockTimer_Snow", 900}, {"UnlockTimer_Night", 1200}})
    EXPECT_NEAR(PlayerPrefs::GetFloat(d.key, -1), d.value, 0.02f) << d.key;
  EXPECT_EQ(PlayerPrefs::GetInt("FirstTimePlayed"), 1);

  // With the flag at the end, its presence means that the twelve values before it have been
  // stored.
  const std::vector<std::string> order = {"Graphics",
                                          "PlayerName",
                                          "Nitro",
                                          "CarDamageValue",
                                          "NosValue",
                                          "MusicVolume",
                                          "CarVolume",
                                          "UnlockTimer",
                                          "UnlockTimer_DrivingSchool",
                                          "UnlockTimer_Rain",
                                          "UnlockTimer_Snow",
                                          "UnlockTimer_Night",
                                          "FirstTimePlayed"};
  // Guards the iterator arithmetic below, which would run past the end of a shorter list.
  ASSERT_GE(written.writes.size(), order.size());
  // Only the first thirteen writes are compared, since the start and its first frame go on to
  // write other keys, such as the counted-down timers.
  EXPECT_EQ(std::vector<std::string>(written.writes.begin(), written.writes.begin() + order.size()), order);
}

// A name alone in the store does not make this a later start: the first-run flag is absent, so the
// defaults are written and only the name is spared.
TEST_F(MainMenuTest, AStoredPlayerNameSurvivesTheDefaultsWhileEverythingElseIsOverwritten) {
  PlayerPrefs::SetString("PlayerName", "Ana");
  PlayerPrefs::SetFloat("MusicVolume", 0.9f);
  PlayerPrefs::SetInt("Nitro", 0);
  // Far from the default of 1200, so the check below can tell a reset timer from one that merely
  // counted on.
  PlayerPrefs::SetFloat("UnlockTimer", 12);
  OpenMenu();
  EXPECT_EQ(PlayerPrefs::GetString("PlayerName"), "Ana");
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("MusicVolume"), 0.5f);
  EXPECT_EQ(PlayerPrefs::GetInt("Nitro"), 2);
  // One frame of 1/60 s takes about 0.017 off the timer, just inside the tolerance of 0.02.
  EXPECT_NEAR(PlayerPrefs::GetFloat("UnlockTimer"), 1200, 0.02f);
}

TEST_F(MainMenuTest, TheDefaultsAreWrittenOnceAndLaterStartsKeepThePlayersValues) {
  OpenMenu();
  // The volumes and the nitro count are set to values other than their defaults of 0.5, 0.35 and
  // 2, so a second round of defaults would show.
  PlayerPrefs::SetFloat("MusicVolume", 0.8f);
  PlayerPrefs::SetFloat("CarVolume", 0.1f);
  PlayerPrefs::SetInt("Nitro", 0);
  PlayerPrefs::SetInt("Graphics", 1);
  // Takes UnlockTimer_Snow from 900 to about 898. The second start must carry on from there.
  Seconds(2);
  OpenMenu();
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("MusicVolume"), 0.8f);
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("CarVolume"), 0.1f);
  // The timers count on from where they stood, not from their first-run values.
  EXPECT_NEAR(PlayerPrefs::GetFloat("UnlockTimer_Snow"), 898, 0.1f);
  EXPECT_EQ(PlayerPrefs::GetInt("Nitro"), 0);
  EXPECT_EQ(PlayerPrefs::GetInt("Graphics"), 1);
  // The new-user panel belongs to the first run, and this is the second start on the same store.
  EXPECT_FALSE(Shown("newUserPanel"));
}

TEST_F(MainMenuTest, TheTutorialKeyPicksTheFirstRunPanelAndItsParticles) {
  struct Case {
    // Empty means that the key is absent, a case kept apart from a stored 0 although both lead to
    // the new-user panel.
    std::optional<int> tutorial;
    bool newUser, touchPad;
  };
  for (Case c : {Case{std::nullopt, true, false}, Case{0, true, false}, Case{1, false, true}, Case{2, false, false}}) {
    // Wipes the first-run flag too, so that each pass is a first start again.
    engine->store().DeleteAll();
    if (c.tutorial) PlayerPrefs::SetInt("Tutorial", *c.tutorial);
    OpenMenu();
    // The message prints -1 for the case with no key.
    EXPECT_EQ(Shown("newUserPanel"), c.newUser) << c.tutorial.value_or(-1);
    EXPECT_EQ(Shown("touchPadPanel"), c.touchPad) << c.tutorial.value_or(-1);
    // The particles are due 2 s after the start, so they are looked for at about 1.9 s and again
    // at 2.1 s.
    Seconds(1.9);
    EXPECT_FALSE(Shown("newuserParticles"));
    Seconds(0.2);
    EXPECT_EQ(Shown("newuserParticles"), c.newUser) << c.tutorial.value_or(-1);
  }
}

// ---------------------------------------------------------------- every start

TEST_F(MainMenuTest, TheDailyRewardIsHiddenOnTheFirstStartAndShownFromTheSecond) {
  OpenMenu();
  EXPECT_FALSE(Shown("dailyreward"));
  EXPECT_EQ(PlayerPrefs::GetInt("DailyReward"), 1);
  // The store is kept this time: the 1 left in DailyReward by the first start is what lets the
  // window show.
  OpenMenu();
  EXPECT_TRUE(Shown("dailyreward"));
}

TEST_F(MainMenuTest, EveryStartClearsTheHandOverKeysAndResetsTime) {
  // Stores one key more than the start clears. Cars 0 to 19 must go and 20 must stay, which pins
  // the end of the range.
  for (int i = 0; i <= 20; ++i) PlayerPrefs::SetInt("ShowroomCar" + std::to_string(i), 1);
  PlayerPrefs::SetString("SelectedChallange", "PoliceChase");
  // Both differ from the normal 1 and 0.02, so the checks below fail if the start leaves time
  // alone.
  Time::SetTimeScale(0.001f);
  Time::SetFixedDeltaTime(0.005f);
  OpenMenu();
  for (int i = 0; i < 20; ++i) EXPECT_FALSE(PlayerPrefs::HasKey("ShowroomCar" + std::to_string(i))) << i;
  EXPECT_TRUE(PlayerPrefs::HasKey("ShowroomCar20"));
  EXPECT_TRUE(PlayerPrefs::HasKey("SelectedChallange"));
  // The fallback "unset" tells an empty stored string from a missing key: the start blanks the
  // value and does not delete it.
  EXPECT_EQ(PlayerPrefs::GetString("SelectedChallange", "unset"), "");
  EXPECT_FLOAT_EQ(Time::timeScale(), 1);
  EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
}

TEST_F(MainMenuTest, EveryStartEndsAnArcadeVisitThatAKilledGameLeftOpen) {
  PlayerPrefs::SetInt("isAcradeGame", 1);
  PlayerPrefs::SetInt("AcradeGameAds", 1);
  OpenMenu();
  // Reading with -1 as the fallback demands a stored 0; deleting the key would not be enough.
  EXPECT_EQ(PlayerPrefs::GetInt("isAcradeGame", -1), 0);
  EXPECT_EQ(PlayerPrefs::GetInt("AcradeGameAds", -1), 0);
}

TEST_F(MainMenuTest, TheRateUsButtonHidesOnlyWhenCarElevenIsOwned) {
  struct Case {
    std::optional<int> car11;
    bool shown;
  };
  // Exactly 1 counts as owned. A stored 2 leaves the button showing, just like 0 or no key.
  for (Case c : {Case{std::nullopt, true}, Case{0, true}, Case{1, false}, Case{2, true}}) {
    engine->store().DeleteAll();
    if (c.car11) PlayerPrefs::SetInt("Car11", *c.car11);
    OpenMenu();
    EXPECT_EQ(Shown("rateUsButton"), c.shown) << c.car11.value_or(-1);
  }
}

TEST_F(MainMenuTest, TheStoredVolumesReachTheMenuSourcesAtStart) {
  OpenMenu();
  EXPECT_FLOAT_EQ(Menu().mainMenuMusic->volume(), 0.5f);
  EXPECT_FLOAT_EQ(Menu().carMusic->volume(), 0.35f);
  // The labels show the volume times 100: 0.5 reads "50" and 0.35 reads "35".
  EXPECT_EQ(Menu().musicValue->text, "50");
  EXPECT_EQ(Menu().carVolumeValue->text, "35");
}

TEST_F(MainMenuTest, AStartWithTheGarageFlagOpensTheGarage) {
  struct Case {
    bool online;
    int events;
  };
  for (Case c : {Case{true, 1}, Case{false, 0}}) {
    // Events counts over the whole log, so the event of the online pass would otherwise be counted
    // again in the offline one.
    engine->log().Clear();
    engine->device().reachability =
        c.online ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
    // A static, set before the scene loads because the start reads it to choose between garage and
    // main panel.
    MainMenuManager::isGarageOn = true;
    OpenMenu();
    EXPECT_TRUE(Shown("garagePanel"));
    EXPECT_FALSE(Shown("mainPanel"));
    EXPECT_TRUE(Menu().MaincameraAnimator->GetBool("IsGarage"));
    EXPECT_EQ(Events("CarSelection_Garage"), c.events);
  }
  // The static outlives the scene, so it must be cleared by hand before the ordinary start is
  // checked.
  MainMenuManager::isGarageOn = false;
  OpenMenu();
  EXPECT_TRUE(Shown("mainPanel"));
  EXPECT_FALSE(Shown("garagePanel"));
  EXPECT_FALSE(Menu().MaincameraAnimator->GetBool("IsGarage"));
}

// ---------------------------------------------------------------- modes and weather

TEST_F(MainMenuTest, EachModeIsStoredLoggedAndSentUnderItsEventName) {
  OpenMenu();
  const char* const names[] = {"ModeSelected_Mission", "ModeSelected_OpenWorld", "ModeSelected_Parking",
                               "ModeSelected_Racing"};
  for (int x = 0; x < 4; ++x) {
    // The count so far is kept because the sound source is shared by all four passes; each call
    // has to add exactly one.
    int clicks = Menu().clickSound->playCount();
    Menu().setmode(x);
    EXPECT_EQ(PlayerPrefs::GetInt("modeselected", -1), x);
    EXPECT_EQ(Events(names[x]), 1);
    // One call to setmode writes this line to the log twice.
    EXPECT_EQ(engine->log().Count("mODE " + std::to_string(x)), 2);
    EXPECT_TRUE(Logged("modeselected Mainmeni" + std::to_string(x)));
    EXPECT_EQ(Menu().clickSound->playCount(), clicks + 1);
  }
  // Without a live open world there is no challenge flag to set.
  EXPECT_FALSE(GamePlayManager::challangeMode);
  EXPECT_FALSE(Logged("Challange Mode"));
}

TEST_F(MainMenuTest, MissionAndRacingSetTheChallengeFlagOfALiveOpenWorld) {
  OpenMenu();
  PlayerPrefs::SetInt("modeselected", 1);  // the hub sets the flag itself for 0 and 3
  // Created after the menu is up, so that setmode finds a live instance; the previous test covers
  // the menu without one.
  GameObject::Create("GamePlayManager")->AddComponent<GamePlayManager>();
  ASSERT_TRUE(GamePlayManager::Instance);
  ASSERT_FALSE(GamePlayManager::challangeMode);
  struct Case {
    int mode;
    bool flag;
  };
  for (Case c : {Case{1, false}, Case{2, false}, Case{0, true}, Case{3, true}}) {
    // Mode 0 raises the flag, so without this reset mode 3 would pass on what was left over.
    GamePlayManager::challangeMode = false;
    // For the same reason the log is emptied, or the line written for mode 0 would satisfy the
    // check for mode 3.
    engine->log().Clear();
    Menu().setmode(c.mode);
    EXPECT_EQ(GamePlayManager::challangeMode, c.flag) << c.mode;
    EXPECT_EQ(Logged("Challange Mode True"), c.flag) << c.mode;
  }
}

TEST_F(MainMenuTest, TheLevelGridModeIsKeptInTheStatic) {
  OpenMenu();
  Menu().OnClickModes(5);
  // The level grid builds its store keys from this number, such as "3UnlockedLevel" for mode 3.
  EXPECT_EQ(MainMenuManager::selectedMode, 5);
}

TEST_F(MainMenuTest, ThePlayerGoesFromDriveThroughModeAndWeatherIntoTheGarage) {
  OpenMenu();
  // The rain button is under a count-down lock, and Tap fails on a button that cannot be pressed.
  OpenTimedLocks();
  Tap("OnClickDrive");
  EXPECT_TRUE(Shown("modeSelectionPanel"));
  EXPECT_FALSE(Shown("mainPanel"));
  EXPECT_FALSE(Shown("loadingPanel"));  // no weather yet: no start
  Tap("setmode(1)");
  EXPECT_EQ(PlayerPrefs::GetInt("modeselected"), 1);
  EXPECT_TRUE(Shown("environmentPanel"));
  Tap("OnClickEnvironment(Rainy)");
  EXPECT_EQ(PlayerPrefs::GetString("Environment"), "Rainy");
  // From here the garage flag is up, and the drive button pressed in the garage takes it down
  // again as the load begins.
  EXPECT_TRUE(MainMenuManager::isGarageOn);
  EXPECT_TRUE(Menu().isEnvironmentSelected);
  EXPECT_EQ(Events("EnvSelected_Rainy"), 1);
  EXPECT_EQ(Events("ModeSelectionGarage_"), 1);
  EXPECT_TRUE(Shown("garagePanel"));
  // The same button name as at the beginning, with another result: now that a weather is chosen,
  // it starts the load instead of asking for a mode.
  Tap("OnClickDrive");
  EXPECT_TRUE(Shown("loadingPanel"));
  EXPECT_FALSE(MainMenuManager::isGarageOn);
  EXPECT_EQ(Events("GoToGamePlay_"), 1);
}

TEST_F(MainMenuTest, TheWayBackLeadsToTheWeatherChoiceThenToTheMainPanel) {
  OpenMenu();
  OpenTimedLocks();
  Tap("OnClickDrive");
  Tap("setmode(1)");
  Tap("OnClickEnvironment(Snow)");
  // Customisation on and the animator off are put there by hand, so that the way back has
  // something to undo.
  Menu().MaincameraAnimator->SetBool("CustomizationOn", true);
  Menu().MaincameraAnimator->SetEnabled(false);

  Tap("OnBackToMain");
  EXPECT_TRUE(Shown("environmentPanel"));
  EXPECT_FALSE(Shown("garagePanel"));
  // Dropping the weather choice is what makes the next press of the back button go on to the main
  // panel.
  EXPECT_FALSE(Menu().isEnvironmentSelected);
  EXPECT_FALSE(MainMenuManager::isGarageOn);
  EXPECT_TRUE(Logged(" 2 "));
  EXPECT_TRUE(Menu().MaincameraAnimator->enabled());
  EXPECT_FALSE(Menu().MaincameraAnimator->GetBool("CustomizationOn"));
  EXPECT_EQ(Menu().MaincameraAnimator->currentState(), "Cam1");

  // The second press finds no weather chosen and takes the other branch; the logged " 2 " and " 1
  // " tell the two apart.
  Tap("OnBackToMain");
  EXPECT_TRUE(Shown("mainPanel"));
  EXPECT_TRUE(Logged(" 1 "));
  // The weather is forgotten: the drive button asks for a mode again.
  Tap("OnClickDrive");
  EXPECT_TRUE(Shown("modeSelectionPanel"));
  EXPECT_FALSE(Shown("loadingPanel"));
}

TEST_F(MainMenuTest, CustomisationOpensTheGarageAndItsWayBackFollowsTheGarageFlag) {
  OpenMenu();
  Menu().OnClickCustomization();
  EXPECT_TRUE(MainMenuManager::isGarageOn);
  EXPECT_TRUE(Shown("garagePanel"));
  EXPECT_FALSE(Shown("mainPanel"));
  EXPECT_TRUE(Menu().MaincameraAnimator->GetBool("IsGarage"));
  // The panel is the same as after a start with the garage flag, but that start's event must not
  // be sent from here.
  EXPECT_EQ(Events("CarSelection_Garage"), 0);

  struct Case {
    bool garageOn;
    const char* back;
    const char* other;
  };
  for (Case c : {Case{true, "garagePanel", "mainPanel"}, Case{false, "mainPanel", "garagePanel"}}) {
    // The panels are set by hand so that customisation alone is open and the garage flag decides
    // where the way back leads.
    Menu().mainPanel->SetActive(false);
    Menu().garagePanel->SetActive(false);
    Menu().customizationPanel->SetActive(true);
    MainMenuManager::isGarageOn = c.garageOn;
    Menu().OnBackCustomization();
    EXPECT_FALSE(Shown("customizationPanel"));
    EXPECT_TRUE(Shown(c.back));
    EXPECT_FALSE(Shown(c.other));
  }
}

// ---------------------------------------------------------------- invitations and notices

TEST_F(MainMenuTest, TheMainPanelOpeningShowsTheUpdateNoticeOncePerNewVersionAndAsksForASave) {
  struct Case {
    std::optional<std::string> seen;
    bool shown;
  };
  for (Case c : {Case{std::nullopt, true}, Case{"0.9", true}, Case{"1.0", false}}) {
    // A new store per case brings the save counter back to zero and removes the version stored by
    // the case before.
    auto store = std::make_unique<RecordingStore>();
    RecordingStore& written = *store;
    engine->SetStore(std::move(store));
    if (c.seen) PlayerPrefs::SetString("GameVersion", *c.seen);
    OpenMenu();  // the main panel opens with the menu
    // Put into the opposite of the expected state, so the menu must really switch the panel: on
    // for a new version, and off for one already seen.
    Menu().updatePanel->SetActive(!c.shown);
    Seconds(0.4);
    EXPECT_EQ(Shown("updatePanel"), !c.shown) << "nothing before 0.5 s";
    Seconds(0.2);
    EXPECT_EQ(Shown("updatePanel"), c.shown) << c.seen.value_or("absent");
    // Holds for a version already seen as well; the save counted below is asked for only when the
    // notice was shown.
    EXPECT_EQ(PlayerPrefs::GetString("GameVersion"), Application::version());
    EXPECT_EQ(written.saves, c.shown ? 1 : 0);
  }
}

TEST_F(MainMenuTest, TheMainPanelOpeningShowsTheCasinoInvitationAfterAWorldVisit) {
  struct Case {
    std::optional<int> entered;
    bool shown;
  };
  // The casino start stores 2 here, and that value brings no invitation; a stored 1 does.
  for (Case c : {Case{std::nullopt, false}, Case{1, true}, Case{2, false}}) {
    engine->store().DeleteAll();
    if (c.entered) PlayerPrefs::SetInt("EnteredToGame", *c.entered);
    OpenMenu();  // the main panel opens with the menu
    // The invitation comes about 0.5 s after the panel opens, so it is checked shortly before and
    // shortly after that.
    Seconds(0.4);
    EXPECT_FALSE(Shown("casinoPanel"));
    Seconds(0.2);
    EXPECT_EQ(Shown("casinoPanel"), c.shown) << c.entered.value_or(-1);
  }
}

TEST_F(MainMenuTest, TheUnlockAnimationEndsOnTheProfileSixSecondsLater) {
  OpenMenu();
  Tap("UnlockedAnimation");
  EXPECT_FALSE(Shown("mainPanel"));
  EXPECT_FALSE(Shown("uperbar"));
  EXPECT_FALSE(Shown("maincamera"));
  EXPECT_TRUE(Shown("fadeInOutPanel"));
  EXPECT_TRUE(Shown("unlockCamAnimation"));
  // Checked at 5.9 s and 6.1 s, either side of the six-second switch.
  Seconds(5.9);
  EXPECT_FALSE(Shown("Profilepanel"));
  Seconds(0.2);
  EXPECT_TRUE(Shown("Profilepanel"));
  EXPECT_TRUE(Shown("uperbar"));
  EXPECT_TRUE(Shown("maincamera"));
  EXPECT_FALSE(Shown("unlockCamAnimation"));
  // The profile takes the main panel's place here, whereas the same animation after RateUs ends on
  // the main panel.
  EXPECT_FALSE(Shown("mainPanel"));
  EXPECT_TRUE(Menu().MaincameraAnimator->GetBool("BackView"));
  EXPECT_EQ(Events("MainMenuProfile_"), 1);
}

TEST_F(MainMenuTest, RateUsOpensTheStorePageAndReturnsToTheMainPanel) {
  OpenMenu();
  Tap("RateUs");
  // Compared with the menu's own field, so a changed address needs no change in the test.
  EXPECT_TRUE(Logged("[browser] open " + Menu().rateUsAddress));
  EXPECT_EQ(Events("MainMenuRateus_"), 1);
  EXPECT_FALSE(Shown("mainPanel"));
  EXPECT_TRUE(Shown("unlockCamAnimation"));
  Seconds(6.1);
  EXPECT_TRUE(Shown("mainPanel"));
  EXPECT_TRUE(Shown("maincamera"));
  EXPECT_FALSE(Shown("unlockCamAnimation"));
  EXPECT_FALSE(Shown("Profilepanel"));
}

TEST_F(MainMenuTest, TheRewardButtonOpensTheDailyRewardWindowOnItsCalendar) {
  OpenMenu();  // first start: the window stays hidden
  ASSERT_FALSE(Shown("dailyreward"));
  // The first press brings the hidden window up so that its Instance can be used below.
  Tap("CheckReward");
  DailyRewardInterface* window = DailyRewardInterface::Instance.get();
  ASSERT_NE(window, nullptr);
  // Leaves the window in the wrong state, canvas off and reward panel on, so that the second press
  // has to put both right.
  window->canvas->gameObject().SetActive(false);
  window->rewardPanel->SetActive(true);
  int clicks = Menu().clickSound->playCount();
  Tap("CheckReward");
  EXPECT_TRUE(Shown("dailyreward"));
  EXPECT_TRUE(window->canvas->gameObject().activeInHierarchy());
  EXPECT_FALSE(window->rewardPanel->activeSelf());
  EXPECT_EQ(Menu().clickSound->playCount(), clicks + 1);
}

// ---------------------------------------------------------------- small buttons

TEST_F(MainMenuTest, AnalyticsGoOutOnlyWhileTheInternetIsReachable) {
  OpenMenu();
  // The name and the number are joined without a separator: "Level" and 3 become "Level3".
  Menu().analyticsstart("Level", 3);
  Menu().AnalyticsEvents("Shop_");
  EXPECT_EQ(Events("Level3"), 1);
  EXPECT_EQ(Events("Shop_"), 1);

  Offline();
  // Cleared once the device is offline, because the two events sent above would match the
  // "[analytics]" search.
  engine->log().Clear();
  Menu().analyticsstart("Level", 4);
  Menu().setmode(0);
  Menu().OnClickEnvironment("Night");
  Menu().GoToGarage();
  Menu().RateUs();
  EXPECT_FALSE(Logged("[analytics]"));
  EXPECT_EQ(PlayerPrefs::GetString("Environment"), "Night");  // the rest goes on
}

TEST_F(MainMenuTest, ExitLogsAndQuits) {
  OpenMenu();
  Tap("OnExit");
  EXPECT_TRUE(Logged("Quit"));
  // The simulated application records the quit in the log and the test runs on, which is why it
  // can still be checked.
  EXPECT_TRUE(Logged("[app] quit"));
}

}  // namespace
