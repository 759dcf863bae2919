// The pick-up drive's manager on its real scene: level texts and locations, the progress
// bar, the outcome that ends a level once, the cash wallet and garage, rewarded videos,
// the continue across a reload, the loading panel and the ways out.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/menus/MainMenuManager.h"
#include "platform/engine/Device.h"
#include "platform/media/AudioSource.h"
#include "platform/ui/Ui.h"
#include "tests/game/arcade/pickup/PickUpFixture.h"

namespace {

// One stored level number with what the menu and the scene must make of it. The number counts from
// 0, while the texts count from 1.
struct LevelTextCase {
  const char* name;
  int stored;
  const char* title;
  const char* location;
  const char* note;
  int shown;  // the level object that plays
};

std::string LevelTextName(const ::testing::TestParamInfo<LevelTextCase>& info) { return info.param.name; }

class LevelTextTest : public PickUpTest, public ::testing::WithParamInterface<LevelTextCase> {};

TEST_P(LevelTextTest, TheStoredLevelNamesItsTitleAndLocationAndPlaysItsLevelWrapped) {
  const LevelTextCase& c = GetParam();
  Prepare(false);
  // Has to be stored before Load(), because the manager takes its level from the preferences as
  // the scene comes up.
  PlayerPrefs::SetInt("Level_PickEmUp", c.stored);
  Manger_Pickemup& m = Load();
  EXPECT_EQ(TextOf(m.Main_LvlProgressText[0]), c.title);
  EXPECT_EQ(TextOf(m.Main_LvlProgressText[1]), c.location);
  EXPECT_EQ(TextOf(m.Main_LvlProgressText[2]), c.note);
  EXPECT_EQ(TextOf(m.GP_CurrentLvl_Text), std::to_string(c.stored + 1));
  EXPECT_EQ(TextOf(m.GP_NextLvl_Text), std::to_string(c.stored + 2));
  // Exactly one level object may be visible. Numbers outside the list wrap round its 6 entries: 14
  // plays 14 - 12 = 2, 40 plays 40 - 36 = 4, and -1 plays 5 rather than a negative index.
  for (size_t i = 0; i < m.Levels.size(); ++i) EXPECT_EQ(Shown(m.Levels[i]), static_cast<int>(i) == c.shown) << i;
  // Wrapping is logged once and names the level that plays; a number inside the list must log
  // nothing.
  const bool outside = c.stored < 0 || c.stored >= static_cast<int>(m.Levels.size());
  EXPECT_EQ(engine->log().Count("is outside the 6 levels: playing level " + std::to_string(c.shown)), outside ? 1 : 0);
  EXPECT_TRUE(Shown(m.Ground));
}

// The rows sit on both sides of each change of location: 0 to 5 is London, 6 to 10 New York, 11 to
// 14 Venice, and from 15 on there is no further location to announce. A negative number counts as
// London.
INSTANTIATE_TEST_SUITE_P(
    PickUp, LevelTextTest,
    ::testing::Values(LevelTextCase{"First", 0, "LEVEL 1", "LONDON", "NEXT LOCATION ON LEVEL 5", 0},
                      LevelTextCase{"LastOfLondon", 5, "LEVEL 6", "LONDON", "NEXT LOCATION ON LEVEL 5", 5},
                      LevelTextCase{"FirstOfNewYork", 6, "LEVEL 7", "New York", "NEXT LOCATION ON LEVEL 10", 0},
                      LevelTextCase{"LastOfNewYork", 10, "LEVEL 11", "New York", "NEXT LOCATION ON LEVEL 10", 4},
                      LevelTextCase{"FirstOfVenice", 11, "LEVEL 12", "Venice", "NEXT LOCATION ON LEVEL 15", 5},
                      LevelTextCase{"LastOfVenice", 14, "LEVEL 15", "Venice", "NEXT LOCATION ON LEVEL 15", 2},
                      LevelTextCase{"PastTheLocations", 15, "LEVEL 16", "PARIS", "MORE LOCATIONS SOON", 3},
                      LevelTextCase{"FarPastTheList", 40, "LEVEL 41", "PARIS", "MORE LOCATIONS SOON", 4},
                      LevelTextCase{"Negative", -1, "LEVEL 0", "LONDON", "NEXT LOCATION ON LEVEL 5", 5}),
    LevelTextName);

// A passenger takes two triggers, one to pick up and one to drop, so 2, 4 and 6 triggers select
// the bars 0, 1 and 2. Any other count in the table selects none.
struct BarCase {
  const char* name;
  int triggers;
  int bar;  // -1: none
};

std::string BarName(const ::testing::TestParamInfo<BarCase>& info) { return info.param.name; }

class ProgressBarTest : public PickUpTest, public ::testing::WithParamInterface<BarCase> {};

TEST_P(ProgressBarTest, TheTriggerCountPicksTheBarOfOneTwoOrThreePassengers) {
  Prepare(false);
  Manger_Pickemup& m = Load();
  GameObject* triggers = GameObject::Find("Triggers");
  ASSERT_TRUE(triggers);
  // The manager counts the triggers when it is enabled. Switching it off, changing the scene and
  // switching it on again makes it count anew without a reload.
  m.SetEnabled(false);
  // Only adds children up to the wanted number and never removes one, so the scene's own level
  // must not start with more than the smallest case, 2.
  for (int i = triggers->transform().childCount(); i < GetParam().triggers; ++i)
    GameObject::Create("Extra", &triggers->transform());
  // Loading has already switched on the bar of the scene's own level. Unless it is hidden first,
  // it would still show in the cases that expect another bar or none.
  for (auto& image : m.Gamplay_Image) image->transform().parent()->gameObject().SetActive(false);
  m.SetEnabled(true);
  EXPECT_EQ(m.passengers, GetParam().triggers);
  for (int bar = 0; bar < 3; ++bar)
    EXPECT_EQ(m.Gamplay_Image[static_cast<size_t>(bar)]->transform().parent()->gameObject().activeSelf(),
              bar == GetParam().bar)
        << bar;
}

INSTANTIATE_TEST_SUITE_P(PickUp, ProgressBarTest,
                         ::testing::Values(BarCase{"Two", 2, 0}, BarCase{"Three", 3, -1}, BarCase{"Four", 4, 1},
                                           BarCase{"Six", 6, 2}, BarCase{"Eight", 8, -1}),
                         BarName);

TEST_F(PickUpTest, ALevelWithoutTriggersShowsNoBarAndSaysSo) {
  Prepare(false);
  Manger_Pickemup& m = Load();
  m.SetEnabled(false);
  // The manager looks the object up by name, so renaming it is enough to make the level appear to
  // have no triggers.
  GameObject::Find("Triggers")->SetName("Elsewhere");
  for (auto& image : m.Gamplay_Image) image->transform().parent()->gameObject().SetActive(false);
  m.SetEnabled(true);
  EXPECT_EQ(m.passengers, 0);
  EXPECT_TRUE(Logged("Pick-up level has no \"Triggers\" object: no progress bar"));
  for (auto& image : m.Gamplay_Image) EXPECT_FALSE(image->transform().parent()->gameObject().activeSelf());
}

// The first outcome of a level is final, whichever comes first.
TEST_F(PickUpTest, ACrashThenTheLastDropIsAFailOnly) {
  Prepare(false);
  Manger_Pickemup& m = Load();
  m.StartCoroutine(m.Failed());
  // The fail panel comes up 2 s after the crash; the extra tenth keeps the check clear of that
  // moment.
  Seconds(2.1);
  const int cash = PlayerPrefs::GetInt("Cash_Earned");
  EXPECT_GE(cash, 0);
  // Even a failed level pays a little, 0 to 9. The amount is random, so the later checks compare
  // with the value read here.
  EXPECT_LE(cash, 9);
  EXPECT_EQ(TextOf(m.CashEarned_Text[1]), "$ " + std::to_string(cash));
  EXPECT_TRUE(Shown(m.Fail_Panel));
  EXPECT_FALSE(Shown(m.MainPlayBtn));
  EXPECT_FALSE(Shown(m.Gamplay_Level_Progres));
  // The level has already ended, so this must neither pay, nor advance the stored level, nor open
  // the win panel.
  m.StartCoroutine(m.Completed());
  Frames(2);
  EXPECT_FALSE(Shown(m.Win_Reward_Panel));
  EXPECT_EQ(PlayerPrefs::GetInt("Level_PickEmUp"), 0);
  EXPECT_EQ(PlayerPrefs::GetInt("Cash_Earned"), cash);
}

TEST_F(PickUpTest, TheLastDropThenACrashIsAWinOnlyAndTwoWinsCountOnce) {
  Prepare(false);
  // A waypoint left from an earlier crash; the win has to clear it, or the next level would start
  // part of the way along its path.
  PlayerPrefs::SetInt("WayPoint", 4);
  Manger_Pickemup& m = Load();
  m.StartCoroutine(m.Completed());
  // Two drops may report the win in the same frame. A second payment would show: a win pays 30 to
  // 49, so two would give at least 60, and the stored level would be 2.
  m.StartCoroutine(m.Completed());
  Frames(2);
  const int cash = PlayerPrefs::GetInt("Cash_Earned");
  EXPECT_GE(cash, 30);
  EXPECT_LE(cash, 49);
  EXPECT_EQ(m.userreward, cash);
  EXPECT_EQ(TextOf(m.CashEarned_Text[2]), "$ " + std::to_string(cash));
  EXPECT_EQ(PlayerPrefs::GetInt("Level_PickEmUp"), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("WayPoint"), 0);
  // The panel names the level just won and the one after it, although the stored number has
  // already moved on to 1.
  EXPECT_EQ(TextOf(m.CurrentLvl_Text), "1");
  EXPECT_EQ(TextOf(m.NextLvl_Text), "2");
  EXPECT_TRUE(Shown(m.Win_Reward_Panel));
  EXPECT_TRUE(Shown(m.TopBar_Cash_Keys));
  m.StartCoroutine(m.Failed());
  // Waits past the 2 s that a failure takes to show its panel, so a late one would be caught.
  Seconds(2.1);
  EXPECT_FALSE(Shown(m.Fail_Panel));
  EXPECT_EQ(PlayerPrefs::GetInt("Cash_Earned"), cash);
}

TEST_F(PickUpTest, TheContinueBarEmptiesInTenSecondsAndThenOffersTheRestart) {
  Prepare(false);
  Manger_Pickemup& m = Load();
  m.StartCoroutine(m.Failed());
  Seconds(2);
  // One more frame lets the coroutine go on after its 2 s wait, so the ten seconds of the bar are
  // measured from here.
  Frames(1);
  ASSERT_TRUE(Shown(m.Fail_Panel));
  Seconds(5);
  EXPECT_NEAR(m.ContnueFillImage->fillAmount(), 0.5f, 0.01f);
  EXPECT_FALSE(Shown(m.Failed_Restart));
  Seconds(5.1);
  EXPECT_EQ(m.ContnueFillImage->fillAmount(), 0);
  EXPECT_FALSE(Shown(m.Fail_Panel));
  EXPECT_TRUE(Shown(m.Failed_Restart));
}

struct PurchaseCase {
  const char* name;
  int wallet;
  bool bought;
};

std::string PurchaseName(const ::testing::TestParamInfo<PurchaseCase>& info) { return info.param.name; }

class CarPurchaseTest : public PickUpTest, public ::testing::WithParamInterface<PurchaseCase> {};

// The price must stay below the wallet.
TEST_P(CarPurchaseTest, CarOneCostsAThousandAndNeedsMoreInTheWallet) {
  Prepare(false);
  PlayerPrefs::SetInt("Cash_Earned", GetParam().wallet);
  Manger_Pickemup& m = Load();
  m.CarSelect(1);
  EXPECT_EQ(TextOf(m.CarPrice), "1000");
  EXPECT_TRUE(Shown(m.CarBuy_Btn));
  EXPECT_TRUE(Shown(m.CarImages[1]));
  EXPECT_TRUE(Shown(m.MainPlayerCar[0]));  // the driven car stays until the bought one is chosen
  m.CarBuy();
  // A car's ownership is stored under the key prefix followed by its number, with 1 for owned.
  EXPECT_EQ(PlayerPrefs::GetInt("Car_PickEmUp1"), GetParam().bought ? 1 : 0);
  EXPECT_EQ(PlayerPrefs::GetInt("Cash_Earned"), GetParam().wallet - (GetParam().bought ? 1000 : 0));
  EXPECT_EQ(TextOf(m.CashEarned_Text[0]), std::to_string(PlayerPrefs::GetInt("Cash_Earned")));
  EXPECT_EQ(Shown(m.LowCash), !GetParam().bought);
  EXPECT_EQ(Shown(m.CarUnlockImages[1]), !GetParam().bought);
  // The low-cash notice takes itself away after about a second.
  Seconds(1.1);
  EXPECT_FALSE(Shown(m.LowCash));
  // The same call as before now depends on ownership: only a bought car is stored as the selected
  // one and replaces the driven car.
  m.CarSelect(1);
  EXPECT_EQ(PlayerPrefs::GetInt("CarSelect_PickEmUp"), GetParam().bought ? 1 : 0);
  EXPECT_EQ(Shown(m.MainPlayerCar[1]), GetParam().bought);
}

// The comparison is strict: a wallet of 1000 is refused, while 1001 buys the car and keeps 1.
INSTANTIATE_TEST_SUITE_P(PickUp, CarPurchaseTest,
                         ::testing::Values(PurchaseCase{"ExactlyThePrice", 1000, false},
                                           PurchaseCase{"OneMore", 1001, true}),
                         PurchaseName);

TEST_F(PickUpTest, TheRandomUnlockNeedsMoreThanTwoThousandAndDrawsOnlyUnownedCars) {
  Prepare(false);
  // Exactly the price of 2000 is refused here as well; one more is needed.
  PlayerPrefs::SetInt("Cash_Earned", 2000);
  Manger_Pickemup& m = Load();
  m.UnlockRandomCar();
  EXPECT_EQ(PlayerPrefs::GetInt("Cash_Earned"), 2000);
  for (int car = 2; car < 8; ++car) EXPECT_EQ(PlayerPrefs::GetInt("Car_PickEmUp" + std::to_string(car)), 0);

  PlayerPrefs::SetInt("Cash_Earned", 2001);
  m.UnlockRandomCar();
  EXPECT_EQ(PlayerPrefs::GetInt("Cash_Earned"), 1);
  // The drawn car is also selected at once, so the selection tells which one was won. Cars 0 and 1
  // are never drawn.
  const int won = PlayerPrefs::GetInt("CarSelect_PickEmUp");
  EXPECT_GE(won, 2);
  EXPECT_LE(won, 7);
  EXPECT_EQ(PlayerPrefs::GetInt("Car_PickEmUp" + std::to_string(won)), 1);
  EXPECT_FALSE(Shown(m.CarUnlockImages[static_cast<size_t>(won)]));

  // Each further unlock finds a car not yet owned; with all owned nothing is sold.
  PlayerPrefs::SetInt("Cash_Earned", 100000);
  // One car of the six from 2 to 7 is already owned, so five more draws must find the remaining
  // five without paying for a repeat.
  for (int i = 0; i < 5; ++i) m.UnlockRandomCar();
  EXPECT_EQ(PlayerPrefs::GetInt("Cash_Earned"), 100000 - 5 * 2000);
  for (int car = 2; car < 8; ++car) EXPECT_EQ(PlayerPrefs::GetInt("Car_PickEmUp" + std::to_string(car)), 1) << car;
  // Nothing is left to draw, so the call must end without taking the 2000 although the wallet
  // could pay.
  m.UnlockRandomCar();
  EXPECT_EQ(PlayerPrefs::GetInt("Cash_Earned"), 100000 - 5 * 2000);
}

TEST_F(PickUpTest, AStoredCarOutsideTheGarageDrivesCarZero) {
  Prepare(false);
  // The garage holds the cars 0 to 7. The bad number is also replaced in the preferences, so it
  // does not come back at the next start.
  PlayerPrefs::SetInt("CarSelect_PickEmUp", 12);
  Manger_Pickemup& m = Load();
  EXPECT_EQ(m.carselect, 0);
  EXPECT_EQ(PlayerPrefs::GetInt("CarSelect_PickEmUp"), 0);
  EXPECT_TRUE(Shown(m.MainPlayerCar[0]));
  EXPECT_EQ(engine->log().Count("Pick-up garage: car 12 is outside the 8 cars: car 0"), 1);
}

TEST_F(PickUpTest, TheContinueVideoReloadsTheMenusSceneAndTheCarGoesOnFromTheCrashWaypoint) {
  Prepare(true);
  PlayerPrefs::SetInt("isAcradeGame", 1);
  Manger_Pickemup& m = Load(kArcadePickUp);
  Seconds(6);  // the entry interstitial closes
  m.ShowVideoRestart1();
  EXPECT_TRUE(Shown(m.LoadingAds_Panel));
  // Stands for the point that a crash stores. It is set while the video is on its way, so the
  // reload has to carry it over.
  PlayerPrefs::SetInt("WayPoint", 3);
  // The drive left from the arcade's scene, yet the reload goes to the menu's one.
  Until([this] { return ActiveScene() == kPickUp; }, 20);
  ASSERT_EQ(ActiveScene(), kPickUp);
  Frames(1);
  // The reload destroyed the first manager, so `m` must not be used from here on.
  Manger_Pickemup& again = pickUp();
  EXPECT_FALSE(Shown(again.MainMenu_Panel));
  // The flag that skips the start menu is used up by the reload, while the waypoint is kept until
  // the car has read it about a second later.
  EXPECT_EQ(PlayerPrefs::GetInt("VideoRestart"), 0);
  EXPECT_EQ(PlayerPrefs::GetInt("WayPoint"), 3);
  Seconds(1.1);
  EXPECT_TRUE(Logged("WayPoint3"));
  // Cleared once used, so that a later plain restart begins at the start of the path.
  EXPECT_EQ(PlayerPrefs::GetInt("WayPoint"), 0);
  EXPECT_EQ(car().transform().position(), (Vector3{0, 30, 0}));
  EXPECT_EQ(carMover().currentPoint(), 3);
}

TEST_F(PickUpTest, TheMultiplyVideoPaysThirtySixUntilACashVideoClearsIt) {
  Prepare(true);
  Manger_Pickemup& m = Load();
  m.ShowRewardedVideo_Multply(6);
  // Waits for the payment itself rather than a fixed time, since the reward arrives only when the
  // video has run.
  Until([] { return PlayerPrefs::GetInt("Cash_Earned") > 0; }, 20);
  EXPECT_EQ(PlayerPrefs::GetInt("Cash_Earned"), 36);
  EXPECT_EQ(m.userreward, 36);
  EXPECT_EQ(TextOf(m.CashEarned_Text[2]), "$ 36");
  Seconds(2);
  // A rewarded advert can be shown once, so another has to be loaded before the second video.
  manager->LoadAllAds();
  Seconds(1);
  m.ShowRewardedVideo_RewardAdd(50);
  // The multiplier is cleared as the cash video is requested, before it pays. The second reward is
  // therefore the plain 50: 36 + 50 = 86.
  EXPECT_EQ(m.rewardmultiple1, 0);
  Until([] { return PlayerPrefs::GetInt("Cash_Earned") > 36; }, 20);
  EXPECT_EQ(PlayerPrefs::GetInt("Cash_Earned"), 86);
  EXPECT_EQ(TextOf(m.CashEarned_Text[0]), "86");
}

TEST_F(PickUpTest, WithoutTheAdvertisingManagerVideosAndArcadeAdvertsAreSkipped) {
  Prepare(false);
  PlayerPrefs::SetInt("isAcradeGame", 1);
  Manger_Pickemup& m = Load(kArcadePickUp);
  EXPECT_TRUE(Logged("Pick-up drive: no advertising manager, the arcade adverts are skipped"));
  // Skipped adverts are not recorded as shown, so the flag stays 0.
  EXPECT_EQ(PlayerPrefs::GetInt("AcradeGameAds"), 0);
  EXPECT_FALSE(Shown(m.MainMenu_Panel));
  EXPECT_TRUE(Shown(m.exitBtn));
  m.ShowRewardedVideo_RewardAdd(50);
  Frames(2);
  // The request ends before the loading panel opens; with no video to close it, the panel would
  // otherwise cover the game.
  EXPECT_FALSE(Shown(m.LoadingAds_Panel));
  EXPECT_TRUE(Logged("Pick-up drive: no advertising manager, no rewarded video"));
  EXPECT_EQ(PlayerPrefs::GetInt("Cash_Earned"), 0);
}

TEST_F(PickUpTest, TheArcadeVisitShowsOneInterstitialTheTopBannerAndTheArcadesButtons) {
  Prepare(true);
  PlayerPrefs::SetInt("isAcradeGame", 1);
  // Marks the place in the log, so that only adverts from this visit are counted.
  size_t from = LogSize();
  Manger_Pickemup& m = Load(kArcadePickUp);
  Seconds(1.5);
  std::vector<std::string> lines = AdsLines(from);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "show interstitial"), 1);
  EXPECT_NE(std::find(lines.begin(), lines.end(), "position small-banner top"), lines.end());
  EXPECT_EQ(PlayerPrefs::GetInt("AcradeGameAds"), 1);
  // Both end panels hold two sets of buttons, child 0 for the arcade and child 1 for the menu's
  // drive, and just one set may be active.
  for (GameObject* panel : {m.Win_Reward_Panel.get(), m.Failed_Restart.get()}) {
    EXPECT_TRUE(panel->transform().GetChild(0)->gameObject().activeSelf());
    EXPECT_FALSE(panel->transform().GetChild(1)->gameObject().activeSelf());
  }
  Seconds(5);
  // A restart loads the same scene again but belongs to the same visit. The stored flag keeps it
  // from showing a second interstitial, so the count from the same mark stays at 1.
  m.ArcadeRestart();
  Seconds(2);
  EXPECT_EQ(ActiveScene(), kArcadePickUp);
  std::vector<std::string> after = AdsLines(from);
  EXPECT_EQ(std::count(after.begin(), after.end(), "show interstitial"), 1);
}

TEST_F(PickUpTest, TheLoadingPanelGivesWayToTheBottomBannerAfterThreeSeconds) {
  Prepare(true);
  size_t from = LogSize();
  Load();
  GameObject* panel = Named("loadingPanel");
  EXPECT_TRUE(panel->activeSelf());
  // The checks at 2.9 s and 3.1 s lie on either side of the change, and the banner must not be
  // placed while the panel is still up.
  Seconds(2.9);
  EXPECT_TRUE(panel->activeSelf());
  std::vector<std::string> early = AdsLines(from);
  EXPECT_EQ(std::find(early.begin(), early.end(), "position adaptive-banner bottom"), early.end());
  Seconds(0.2);
  EXPECT_FALSE(panel->activeSelf());
  std::vector<std::string> lines = AdsLines(from);
  EXPECT_NE(std::find(lines.begin(), lines.end(), "position adaptive-banner bottom"), lines.end());
}

TEST_F(PickUpTest, BothWaysOutResumeTheAudioFirst) {
  Prepare(false);
  PlayerPrefs::SetInt("isAcradeGame", 1);
  // Set beforehand so that the exit can be seen to clear it; the next arcade visit may then show
  // its advert again.
  PlayerPrefs::SetInt("AcradeGameAds", 1);
  Manger_Pickemup& m = Load(kArcadePickUp);
  m.Sound_Value(true);
  // The pause belongs to the listener and not to the scene, so leaving without lifting it would
  // keep the next scene silent.
  EXPECT_TRUE(AudioListener::pause());
  m.ExitGame();
  Frames(1);
  EXPECT_FALSE(AudioListener::pause());
  EXPECT_EQ(ActiveScene(), kWorld);
  EXPECT_EQ(PlayerPrefs::GetInt("isAcradeGame"), 0);
  EXPECT_EQ(PlayerPrefs::GetInt("AcradeGameAds"), 0);
  EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeLeft);

  // A static flag survives scene loads and tests alike. It is reset here to prove that MainMenu()
  // sets it, and again at the end so that it does not reach other tests.
  MainMenuManager::isModeSelection = false;
  Manger_Pickemup& menu = Load();
  EXPECT_EQ(Screen::orientation(), ScreenOrientation::Portrait);
  menu.Sound_Value(true);
  menu.MainMenu();
  Frames(1);
  EXPECT_FALSE(AudioListener::pause());
  EXPECT_EQ(SceneManager::GetActiveScene().name, "MainMenu");
  EXPECT_TRUE(MainMenuManager::isModeSelection);
  EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeLeft);
  MainMenuManager::isModeSelection = false;
}

TEST_F(PickUpTest, TheTestSwitchFillsTheWalletAndSetsTheLevel) {
  Prepare(false);
  // The switch has to be set while the scene is being built, because the manager reads it as the
  // scene starts; setting it after Load() would be too late.
  AddScene("Switched", [] {
    scenes::BuildCarPickMeUp();
    auto* m = Object::FindObjectOfType<Manger_Pickemup>();
    m->TesingLevels_Bool = true;
    m->Tesing_Levels = 4;
  });
  // AddScene appends to the table, so the new scene has the last index.
  engine->LoadSceneNow(static_cast<int>(engine->sceneTable().size()) - 1);
  EXPECT_EQ(PlayerPrefs::GetInt("Cash_Earned"), 100000);
  EXPECT_EQ(PlayerPrefs::GetInt("Level_PickEmUp"), 4);
  EXPECT_EQ(TextOf(pickUp().Main_LvlProgressText[0]), "LEVEL 5");
  EXPECT_EQ(PlayerPrefs::GetInt("Car_PickEmUp0"), 1);
}

}  // namespace

namespace {

// A second pop-up within 2 s goes when the first one's time is up.
TEST_F(PickUpTest, APopUpShowsForTwoSecondsAndASecondOneEndsWithTheFirst) {
  Prepare(false);
  Manger_Pickemup& m = Load();
  m.Pop_Up("GREAT!");
  EXPECT_TRUE(Shown(m.Pick_PopUp));
  EXPECT_EQ(TextOf(m.Pick_PopUp_Text), "GREAT!");
  Seconds(1.5);
  m.Pop_Up("THANK YOU!");
  EXPECT_EQ(TextOf(m.Pick_PopUp_Text), "THANK YOU!");
  // Now 2.1 s after the first pop-up and only 0.6 s after the second: the first one's timer hides
  // both.
  Seconds(0.6);
  EXPECT_FALSE(Shown(m.Pick_PopUp));
  Seconds(2);
  // The second call must not leave a timer behind that would cut a later pop-up short.
  EXPECT_FALSE(m.IsInvoking("Pop_Up_Off"));
}

}  // namespace
