// The advertising manager: wake, consent, the start check and its retry, LoadAllAds, the
// show operations on- and offline, the three show routines in real time, the resume
// advert, the app-open expiry and the reward slot.
#include <gtest/gtest.h>

#include <tuple>

#include "game/frame/AdmobAdsManager.h"
#include "tests/support/AdvertsFixture.h"

namespace {

using Lines = std::vector<std::string>;

// Drives the manager through wake, start, load and show, and judges it by its public fields, the
// service's counters and the times of log lines. The network and script() decide how the service
// behaves. Settings that affect the start or consent must be made before boot, because both begin
// when the manager wakes. Adverts are requested by LoadAllAds or by a late or retried start, and
// the show calls then use what has been loaded.
class ManagerTest : public AdvertsTest {
 protected:
  // Started in the menu with every enabled advert loaded.
  void BootLoaded(std::function<void(AdmobAdsManager&)> configure = {}) {
    // The configure callback is handed on to the boot, so its flags and script settings are in
    // place before anything is requested. The second after LoadAllAds gives the loads time to
    // finish.
    BootStartedInMenu(std::move(configure));
    manager->LoadAllAds();
    Seconds(1);
  }
  Lines Requests(size_t from = 0) const {
    Lines out;
    // rfind with position 0 is a starts-with test. Cutting 8 characters turns "request rewarded"
    // into "rewarded". The order of the log is kept, so callers can compare the order of requests.
    for (const std::string& l : AdsLines(from))
      if (l.rfind("request ", 0) == 0) out.push_back(l.substr(8));
    return out;
  }
  // For messages whose end varies. Gives the time of the first match, or -1 if there is none.
  double TimeOfPrefix(const std::string& prefix) const {
    for (const auto& e : engine->log().entries())
      if (e.message.rfind(prefix, 0) == 0) return e.time;
    return -1;
  }
};

// ---------------------------------------------------------------- wake and consent

TEST_F(ManagerTest, WakeStartsTheServiceAndAsksForConsentWithTheDebugSettings) {
  BootManager([](AdmobAdsManager& m) { m.TestDeviceHashedIds = {"HASH-1"}; });
  EXPECT_EQ(AdmobAdsManager::Instance.get(), manager.get());
  EXPECT_EQ(Screen::sleepTimeout(), SleepTimeout::NeverSleep);
  EXPECT_TRUE(ads().raisesEventsOnMainThread());
  const ConsentRequestParameters& asked = ads().lastConsentRequest();
  EXPECT_FALSE(asked.tagForUnderAgeOfConsent);
  EXPECT_EQ(asked.consentDebugSettings.debugGeography, DebugGeography::EEA);
  EXPECT_EQ(asked.consentDebugSettings.testDeviceHashedIds, Lines{"HASH-1"});
  EXPECT_EQ(ads().starts(), 1);
  // The start is counted at once but completes later, so the flag is still down right after boot.
  EXPECT_FALSE(manager->SDK_Intialized);
  Seconds(1);
  EXPECT_TRUE(manager->SDK_Intialized);
  EXPECT_TRUE(Requests().empty()) << "the first start requests nothing by itself";

  engine->LoadSceneNow(1);
  // The reference tests false once its object is destroyed, so this shows that the same manager
  // lived through the scene change.
  ASSERT_TRUE(manager) << "the manager survives the load";
  EXPECT_TRUE(GameObject::Find("AdmobAdsManager"));
}

TEST_F(ManagerTest, StartWhileOfflineLeavesTheServiceDown) {
  // Must come before boot, as the manager starts the service when it wakes.
  Offline();
  BootManager();
  Seconds(1);
  EXPECT_TRUE(ads().started());
  // The service reports itself started, but the manager does not count a start that completed
  // without a network.
  EXPECT_FALSE(manager->SDK_Intialized);
}

TEST_F(ManagerTest, UnitIdsFollowTheTestSetting) {
  for (bool test : {false, true}) {
    SCOPED_TRACE(test);
    // The old engine is destroyed first. Assigning the new one directly would construct it while
    // the old one still existed.
    engine.reset();
    engine = std::make_unique<Engine>();
    BootManager([test](AdmobAdsManager& m) { m.isTest = test; });
    EXPECT_EQ(manager->BannerId, test ? manager->TestBannerId : "main/banner");
    // The medium banner uses the same unit as the other banner id, in both modes.
    EXPECT_EQ(manager->MediumBannerId, test ? manager->TestBannerId : "main/banner");
    EXPECT_EQ(manager->InterstitialID, test ? manager->TestInterstitialID : "main/interstitial");
    EXPECT_EQ(manager->RewardedId, test ? manager->TestRewardedId : "main/rewarded");
    EXPECT_EQ(manager->RewardedInterstitialId,
              test ? manager->TestRewardedInterstitialId : "main/rewarded-interstitial");
    EXPECT_EQ(manager->AdOpenId, test ? manager->TestAdOpenId : "main/app-open");
  }
}

struct ConsentCase {
  const char* name;
  bool online;
  bool required;
  // The full list of consent lines in order, so an extra step fails the case just as a missing one
  // does.
  Lines lines;
  bool errorLogged;
};

class ConsentFlow : public ManagerTest, public ::testing::WithParamInterface<ConsentCase> {};

TEST_P(ConsentFlow, UpdateThenLoadThenShowWhileRequired) {
  const ConsentCase& c = GetParam();
  // The network and the consent answer are set before boot because the update is sent on wake.
  if (!c.online) Offline();
  script().consentRequired = c.required;
  BootManager();
  Seconds(10);
  Lines consent;
  for (const std::string& l : AdsLines())
    if (l.rfind("consent", 0) == 0) consent.push_back(l);
  EXPECT_EQ(consent, c.lines);
  bool error = false;
  // Both the type and the text must match; the same words logged as a plain message do not count.
  for (const auto& e : engine->log().entries())
    error |= e.type == LogType::Error && e.message == "No internet connection.";
  EXPECT_EQ(error, c.errorLogged);
  // Online a form is held at the end even after one was shown, because another is loaded after the
  // dismissal. Offline the update fails and no form is ever loaded.
  EXPECT_EQ(manager->_consentForm != nullptr, c.online);
  // The service start does not wait for consent.
  EXPECT_EQ(AdsLines()[1], "start");
}

// Required consent shows the form and loads the next one after its dismissal. When it is not
// required the flow stops with a loaded form, and offline it ends at the update with an error.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConsentFlow,
    ::testing::Values(ConsentCase{"Required",
                                  true,
                                  true,
                                  {"consent update", "consent form load", "consent form show", "consent form dismissed",
                                   "consent form load"},
                                  false},
                      ConsentCase{"NotRequired", true, false, {"consent update", "consent form load"}, false},
                      ConsentCase{"Offline", false, true, {"consent update"}, true}),
    [](const auto& p) { return std::string(p.param.name); });

// ---------------------------------------------------------------- the start check

TEST_F(ManagerTest, StartCheckIsIdleInTheStartupScene) {
  // The start fails, so a running check would have a reason to retry. After 60 s the only start is
  // still the one from the wake.
  script().startSucceeds = false;
  BootManager();
  Seconds(60);
  EXPECT_EQ(ads().starts(), 1);
  EXPECT_FALSE(Logged("Intilize Call "));
  EXPECT_FALSE(Logged("SDK_Intialized with Ads"));
}

// Two causes with the same effect on the manager: the start itself fails, or it completes without
// a network.
enum class Down { StartFails, Offline };

class StartRetry : public ManagerTest, public ::testing::WithParamInterface<Down> {};

// The clock runs from boot. Checks come at 20 and 25 s while the service is down, the one at 30 s
// succeeds, and the one at 35 s sees that and ends the repetition.
TEST_P(StartRetry, EveryFiveSecondsFromTwentyUntilAStartCompletesOnline) {
  bool offline = GetParam() == Down::Offline;
  if (offline)
    Offline();
  else
    script().startSucceeds = false;
  BootManager();
  engine->LoadSceneNow(1);
  Seconds(19.9);
  EXPECT_EQ(ads().starts(), 1);
  Seconds(7);  // checks at 20 and 25
  EXPECT_EQ(CountLines("Intilize Call "), 2);
  EXPECT_NEAR(TimeOf("Intilize Call "), 20, 0.05);
  // One start from the wake and one from each of the two checks.
  EXPECT_EQ(ads().starts(), 3);
  EXPECT_FALSE(manager->SDK_Intialized);
  EXPECT_TRUE(Requests().empty());

  // Only the cause under test is removed; the next check has to recover by itself.
  if (offline)
    Online();
  else
    script().startSucceeds = true;
  Seconds(4);  // the check at 30 starts again; that start completes at 30.5
  EXPECT_TRUE(manager->SDK_Intialized);
  EXPECT_NEAR(TimeOf("Load All Ads"), 30.5, 0.05);
  // The test never calls LoadAllAds. The completed retry asks for the adverts by itself.
  EXPECT_EQ(Requests(), (Lines{"adaptive-banner", "medium-banner", "rewarded", "app-open", "interstitial"}));
  EXPECT_TRUE(manager->canshow_AppOpenAd);

  Seconds(20);  // the check at 35 finds it up and stops
  EXPECT_EQ(CountLines("SDK_Intialized with Ads"), 1);
  EXPECT_EQ(CountLines("Intilize Call "), 3);
  // The wake's start plus the retries at 20, 25 and 30 s. The check at 35 s adds none.
  EXPECT_EQ(ads().starts(), 4);
  EXPECT_FALSE(manager->IsInvoking("checkIntilize"));
}

INSTANTIATE_TEST_SUITE_P(Causes, StartRetry, ::testing::Values(Down::StartFails, Down::Offline),
                         [](const auto& p) { return p.param == Down::Offline ? "Offline" : "StartFails"; });

// A start that completes after the start-up sequence asked for adverts requests them then,
// instead of leaving the whole session without adverts.
TEST_F(ManagerTest, LateFirstStartRequestsTheAdvertsAskedForBeforeIt) {
  // The start takes 12 s, so the request at 1 s comes far too early and has to be remembered.
  script().startSeconds = 12;
  BootManager();
  Seconds(1);
  manager->LoadAllAds();
  EXPECT_TRUE(Requests().empty());
  EXPECT_TRUE(manager->canshow_AppOpenAd);
  // Reaches 11.5 s, half a second before the start completes; the next second passes it.
  Seconds(10.5);
  EXPECT_TRUE(Requests().empty());
  Seconds(1);
  EXPECT_TRUE(manager->SDK_Intialized);
  EXPECT_EQ(Requests(), (Lines{"adaptive-banner", "medium-banner", "rewarded", "app-open", "interstitial"}));
  EXPECT_NEAR(TimeOf("Load All Ads"), 12, 0.05);

  // The start check then finds the service up and asks for nothing more.
  engine->LoadSceneNow(1);
  // Long enough for the start check to run in the menu; a second round of requests would show in
  // the line count.
  Seconds(30);
  EXPECT_EQ(CountLines("Load All Ads"), 1);
  EXPECT_EQ(CountLines("SDK_Intialized with Ads"), 1);
}

TEST_F(ManagerTest, FirstStartWithoutAnEarlierAskRequestsNothing) {
  // The counterpart of the late start: nobody asked for adverts before the start completed, so its
  // completion requests none.
  BootManager();
  Seconds(5);
  EXPECT_TRUE(manager->SDK_Intialized);
  EXPECT_TRUE(Requests().empty());
}

// ---------------------------------------------------------------- LoadAllAds

struct LoadAllCase {
  const char* name;
  std::function<void(AdmobAdsManager&)> enable;
  Lines requests;
};

class LoadAllOrder : public ManagerTest, public ::testing::WithParamInterface<LoadAllCase> {};

TEST_P(LoadAllOrder, EnabledKindsInOrderThenTheInterstitial) {
  BootStartedInMenu(GetParam().enable);
  // Cleared first, so the true value below can only come from LoadAllAds.
  manager->canshow_AppOpenAd = false;
  manager->LoadAllAds();
  EXPECT_TRUE(Logged("Load All Ads"));
  // No frame has run since the call, so the requests are made within it and in this order.
  EXPECT_EQ(Requests(), GetParam().requests);
  EXPECT_TRUE(manager->canshow_AppOpenAd);
}

// By default the small banner and the rewarded interstitial are off. The interstitial comes last
// and is requested even with the other kinds turned off.
INSTANTIATE_TEST_SUITE_P(Flags, LoadAllOrder,
                         ::testing::Values(LoadAllCase{"Defaults",
                                                       [](AdmobAdsManager&) {},
                                                       {"adaptive-banner", "medium-banner", "rewarded", "app-open",
                                                        "interstitial"}},
                                           LoadAllCase{"Everything",
                                                       [](AdmobAdsManager& m) {
                                                         m.Enable_SmallBanner = true;
                                                         m.Enable_Admob_RewardedInterstitial = true;
                                                       },
                                                       {"adaptive-banner", "small-banner", "medium-banner", "rewarded",
                                                        "rewarded-interstitial", "app-open", "interstitial"}},
                                           LoadAllCase{"Nothing",
                                                       [](AdmobAdsManager& m) {
                                                         m.Enable_AdaptiveBanner = m.Enable_MediumBanner =
                                                             m.Enable_AppOpen = false;
                                                         m.Enable_Admob_RewardedVideo = false;
                                                       },
                                                       {"interstitial"}}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(ManagerTest, LoadAllAdsRequestsNothingOfflineOrBeforeTheStartButAllowsTheResumeAdvert) {
  // Either cause alone must stop the requests. The permission for the resume advert is given all
  // the same.
  for (bool offline : {true, false}) {
    SCOPED_TRACE(offline ? "offline" : "not started");
    engine.reset();
    engine = std::make_unique<Engine>();
    if (offline)
      Offline();
    else
      script().startSucceeds = false;
    BootStartedInMenu();
    manager->LoadAllAds();
    Seconds(2);
    EXPECT_FALSE(Logged("Load All Ads"));
    EXPECT_TRUE(Requests().empty());
    EXPECT_TRUE(manager->canshow_AppOpenAd);
  }
}

TEST_F(ManagerTest, RequestDebugLinesOnlyWithDebugOn) {
  for (bool debug : {false, true}) {
    SCOPED_TRACE(debug);
    engine.reset();
    engine = std::make_unique<Engine>();
    BootStartedInMenu([debug](AdmobAdsManager& m) { m.Debug_On = debug; });
    manager->LoadAllAds();
    EXPECT_EQ(Logged("--> Request Adaptive Banner"), debug);
    EXPECT_EQ(Logged("--> Request Interstitial"), debug);
    // The loading line does not depend on the debug setting, which shows that the request was made
    // in both rounds.
    EXPECT_TRUE(Logged("Loading the interstitial ad."));
  }
}

// ---------------------------------------------------------------- show operations

struct ShowCase {
  const char* name;
  std::function<void(AdmobAdsManager&)> show;
  AdFormat shown;
  // Whether the loading overlay is expected: true for the full-screen kinds, false for the
  // banners.
  bool overlay;
};

class ShowOperations : public ManagerTest, public ::testing::WithParamInterface<std::tuple<ShowCase, bool>> {};

TEST_P(ShowOperations, ShowOnlineAndNothingOffline) {
  const auto& [c, online] = GetParam();
  BootLoaded([](AdmobAdsManager& m) { m.Enable_SmallBanner = true; });
  // The network goes only after the adverts are loaded, so being offline is the one thing that can
  // stop the show.
  if (!online) Offline();
  size_t from = LogSize();
  c.show(*manager);
  bool overlaySeen = false;
  for (int i = 0; i < 180; ++i) {
    // Sampled before each frame, so an overlay raised by the call itself is seen even if it is
    // soon gone.
    overlaySeen |= LoadingShown();
    Frames(1);
  }
  EXPECT_EQ(ads().shows(c.shown), online ? 1 : 0);
  EXPECT_EQ(overlaySeen, online && c.overlay);
  if (!online) {
    // Not even another kind may be shown, so the text of each new advert line is checked as well
    // as the count.
    for (const std::string& l : AdsLines(from)) EXPECT_EQ(l.rfind("show", 0), std::string::npos) << l;
  }
}

// Six operations, each online and offline, make twelve cases.
INSTANTIATE_TEST_SUITE_P(
    Operations, ShowOperations,
    ::testing::Combine(
        ::testing::Values(
            ShowCase{"Interstitial", [](AdmobAdsManager& m) { m.ShowInterstitial(); }, AdFormat::Interstitial, true},
            ShowCase{"Rewarded", [](AdmobAdsManager& m) { m.ShowRewardedVideo(AdmobAdsManager::RewardUserDelegate{}); },
                     AdFormat::Rewarded, true},
            ShowCase{"AppOpen", [](AdmobAdsManager& m) { m.ShowAppOpenAd(); }, AdFormat::AppOpen, true},
            ShowCase{"AdaptiveBanner", [](AdmobAdsManager& m) { m.ShowAdaptiveBanner(AdPosition::Bottom); },
                     AdFormat::AdaptiveBanner, false},
            ShowCase{"SmallBanner", [](AdmobAdsManager& m) { m.ShowSmallBanner(AdPosition::Top); },
                     AdFormat::SmallBanner, false},
            ShowCase{"MediumBanner", [](AdmobAdsManager& m) { m.ShowMediumBanner(AdPosition::BottomLeft); },
                     AdFormat::MediumBanner, false}),
        ::testing::Bool()),
    [](const auto& p) {
      return std::string(std::get<0>(p.param).name) + (std::get<1>(p.param) ? "Online" : "Offline");
    });

TEST_F(ManagerTest, InterstitialAndRewardedRequestsAlwaysBlockTheResumeAdvert) {
  BootLoaded();
  for (bool online : {true, false}) {
    if (!online) Offline();
    // Set again before each call, because the previous one has cleared it.
    manager->canshow_AppOpenAd = true;
    manager->ShowInterstitial();
    EXPECT_FALSE(manager->canshow_AppOpenAd);
    manager->canshow_AppOpenAd = true;
    manager->ShowRewardedVideo(AdmobAdsManager::RewardUserDelegate{});
    EXPECT_FALSE(manager->canshow_AppOpenAd);
  }
  // Both rounds reach the second step, but only the online one goes on to the third.
  EXPECT_EQ(CountLines("Show Rewarded 2"), 2);
  EXPECT_EQ(CountLines("Show Rewarded 3"), 1);
}

TEST_F(ManagerTest, BannerShowsMoveAndHidesFollowTheServiceState) {
  BootLoaded([](AdmobAdsManager& m) { m.Enable_SmallBanner = true; });
  manager->ShowAdaptiveBanner(AdPosition::Bottom);
  manager->ShowSmallBanner(AdPosition::TopRight);
  manager->ShowMediumBanner(AdPosition::Center);
  EXPECT_TRUE(Logged("[ads] position adaptive-banner bottom"));
  EXPECT_EQ(manager->SmallBanner->position(), AdPosition::TopRight);
  EXPECT_TRUE(manager->MediumBanner->visible());

  manager->Enable_MediumBanner = false;  // HideAllBanners leaves a kind that is not enabled
  manager->HideAllBanners();
  EXPECT_FALSE(manager->AdaptiveBanner->visible());
  EXPECT_FALSE(manager->SmallBanner->visible());
  EXPECT_TRUE(manager->MediumBanner->visible());
  // Hiding the medium banner directly works although its kind is no longer enabled; only
  // HideAllBanners looks at that flag.
  manager->HideMediumBanner();
  EXPECT_FALSE(manager->MediumBanner->visible());

  // Shown again first, so that there is a visible banner for the blocked hides to leave alone.
  manager->ShowAdaptiveBanner(AdPosition::Top);
  manager->SDK_Intialized = false;  // hides need a started service
  manager->HideAdaptiveBanner();
  manager->HideAllBanners();
  EXPECT_TRUE(manager->AdaptiveBanner->visible());
}

TEST_F(ManagerTest, BannerKindsNeverRequestedAreNoOps) {
  // LoadAllAds is not called, so no banner object exists and each call has to cope with that.
  BootStartedInMenu();
  size_t from = LogSize();
  manager->ShowSmallBanner(AdPosition::Top);
  manager->HideSmallBanner();
  manager->HideAllBanners();
  EXPECT_TRUE(AdsLines(from).empty());
}

// ---------------------------------------------------------------- routines in real time

struct TimelineCase {
  const char* name;
  bool rewarded;  // else the interstitial
  bool fill;
  double shownAt;     // seconds after the call; < 0: never
  double overlayOff;  // seconds after the call
};

class RoutineTimeline : public ManagerTest, public ::testing::WithParamInterface<std::tuple<TimelineCase, float>> {};

// Each case runs at normal speed and at a scale of 0.001 and expects the same times, so none of
// the waits may use scaled time.
TEST_P(RoutineTimeline, RealTimeWhateverTheTimeScale) {
  const auto& [c, scale] = GetParam();
  // A structured binding cannot be captured by a lambda before C++20, hence the plain copy. The
  // fill is set during boot so that it applies to the first loads.
  bool fill = c.fill;
  BootLoaded([fill, this](AdmobAdsManager&) { script().fill = fill; });
  Time::SetTimeScale(scale);
  int paid = 0;
  // The callback is tied to a live component, because a reward for a destroyed one is dropped.
  struct Target : Behaviour {};
  auto* target = GameObject::Create("Target")->AddComponent<Target>();
  AdFormat kind = c.rewarded ? AdFormat::Rewarded : AdFormat::Interstitial;
  double start = Now();
  if (c.rewarded)
    manager->ShowRewardedVideo(AdmobAdsManager::RewardUserDelegate(target, [&paid] { ++paid; }));
  else
    manager->ShowInterstitial();
  // The overlay appears within the call, before any frame has run.
  EXPECT_TRUE(LoadingShown());
  double shownAt = -1, overlayOff = -1;
  while (Now() - start < 15) {
    Frames(1);
    // Keeps the first frame at which each event is seen. An event that never comes leaves -1,
    // which the "never" cases check for.
    if (shownAt < 0 && ads().shows(kind) > 0) shownAt = Now() - start;
    if (overlayOff < 0 && !LoadingShown()) overlayOff = Now() - start;
  }
  if (c.shownAt < 0)
    EXPECT_LT(shownAt, 0);
  else
    EXPECT_NEAR(shownAt, c.shownAt, 0.05);
  EXPECT_NEAR(overlayOff, c.overlayOff, 0.05);
  // A filled rewarded advert pays exactly once; without a fill there is nothing to earn.
  EXPECT_EQ(paid, c.rewarded && c.fill ? 1 : 0);
}

// With a fill the advert shows at 1 s and the overlay goes at 6 s. Without one the overlay stays
// until 11 s.
INSTANTIATE_TEST_SUITE_P(Cases, RoutineTimeline,
                         ::testing::Combine(::testing::Values(TimelineCase{"RewardedFills", true, true, 1, 6},
                                                              TimelineCase{"RewardedNoFill", true, false, -1, 11},
                                                              TimelineCase{"InterstitialFills", false, true, 1, 6},
                                                              TimelineCase{"InterstitialNoFill", false, false, -1, 11}),
                                            ::testing::Values(1.0f, 0.001f)),
                         [](const auto& p) {
                           return std::string(std::get<0>(p.param).name) + (std::get<1>(p.param) < 1 ? "Paused" : "");
                         });

TEST_F(ManagerTest, RewardedOnDemandWaitsEightSecondsUntilAFirstAttemptEarns) {
  // Turned off so that LoadAllAds leaves the rewarded advert unloaded and the show call has to
  // request it.
  BootLoaded([](AdmobAdsManager& m) { m.Enable_Admob_RewardedVideo = false; });
  EXPECT_FALSE(manager->rewardedAd);
  double start = Now();
  manager->ShowRewardedVideo(AdmobAdsManager::RewardUserDelegate{});
  Until([&] { return ads().shows(AdFormat::Rewarded) > 0; }, 15);
  // One second before the load is asked for, then eight seconds of waiting: 1 + 8 = 9.
  EXPECT_NEAR(Now() - start, 9, 0.05);
  EXPECT_NEAR(TimeOf("Loading the rewarded ad.") - start, 1, 0.05);
  EXPECT_TRUE(Logged("Loading rewarded interstitial ad.")) << "its unit is set, so it is asked for too";
  Seconds(6);
  EXPECT_TRUE(manager->RewardedAdLoaded);

  // The close asked for the next one; later requests skip the on-demand load.
  Seconds(1);
  start = Now();
  manager->ShowRewardedVideo(AdmobAdsManager::RewardUserDelegate{});
  Until([&] { return ads().shows(AdFormat::Rewarded) > 1; }, 15);
  // No eight-second wait this time: the flag is set and an advert is ready, so only the first
  // second remains.
  EXPECT_NEAR(Now() - start, 1, 0.05);
}

TEST_F(ManagerTest, RewardedInterstitialStandsInWhenNoRewardedAdvertIsReady) {
  BootLoaded([](AdmobAdsManager& m) {
    // Only the rewarded interstitial is loaded, so it is the one advert that can pay.
    m.Enable_Admob_RewardedVideo = false;
    m.Enable_Admob_RewardedInterstitial = true;
    m.RewardedAdLoaded = true;  // no on-demand load
  });
  int paid = 0;
  struct Target : Behaviour {};
  auto* target = GameObject::Create("Target")->AddComponent<Target>();
  manager->ShowRewardedVideo(AdmobAdsManager::RewardUserDelegate(target, [&paid] { ++paid; }));
  Seconds(7);
  EXPECT_EQ(ads().shows(AdFormat::RewardedInterstitial), 1);
  EXPECT_EQ(paid, 1);
  EXPECT_TRUE(Logged("Rewarded interstitial ad full screen content closed."));
}

TEST_F(ManagerTest, InterstitialLoadedBetweenTheAttemptsIsShownOnTheSecond) {
  BootLoaded([this](AdmobAdsManager&) { script().fill = false; });
  double start = Now();
  manager->ShowInterstitial();
  Seconds(3);
  // The first attempt at 1 s found nothing. An advert loaded now, at 3 s, has to wait for the
  // second attempt at 11 s.
  script().fill = true;
  manager->LoadAllAds();
  Until([&] { return ads().shows(AdFormat::Interstitial) > 0; }, 15);
  EXPECT_NEAR(Now() - start, 11, 0.05);
}

// ---------------------------------------------------------------- the reward slot

struct Asker : Behaviour {
  // Points to a record owned by the test. It must be set before a reward arrives, since Paid uses
  // it without a check.
  CallRecord* record = nullptr;
  std::string label;
  void Paid() { record->Add(label); }
};

TEST_F(ManagerTest, AnEarnedRewardPaysTheLastCallbackHandedOver) {
  BootLoaded([this](AdmobAdsManager& m) {
    m.Enable_Admob_RewardedInterstitial = true;
    // Adverts stay up for 10 s, so the first is still playing when the second request comes at 2
    // s.
    script().showSeconds = 10;
  });
  CallRecord record;
  auto* a = GameObject::Create("A")->AddComponent<Asker>();
  auto* b = GameObject::Create("B")->AddComponent<Asker>();
  a->record = b->record = &record;
  a->label = "A";
  b->label = "B";
  manager->ShowRewardedVideo({a, &Asker::Paid});  // shows the rewarded advert at 1 s
  Seconds(2);
  manager->ShowRewardedVideo({b, &Asker::Paid});  // finds it playing, shows the rewarded interstitial
  Seconds(15);
  EXPECT_EQ(ads().shows(AdFormat::Rewarded), 1);
  EXPECT_EQ(ads().shows(AdFormat::RewardedInterstitial), 1);
  // There is one slot for both adverts. B's request replaced A's callback before either reward was
  // earned, so both rewards go to B.
  EXPECT_EQ(record.calls, (Lines{"B", "B"}));
}

// The slot may outlive the scene of the one who asked: its reward is dropped, not called.
TEST_F(ManagerTest, RewardForADestroyedAskerIsDropped) {
  BootLoaded();
  // A scene to switch to, which destroys the asker while the manager lives on.
  int other = AddScene("Other");
  CallRecord record;
  auto* asker = GameObject::Create("Asker")->AddComponent<Asker>();
  asker->record = &record;
  asker->label = "paid";
  manager->ShowRewardedVideo({asker, &Asker::Paid});
  // The advert has been up since 1 s but its reward is not yet earned, so the slot still holds a
  // live callback.
  Seconds(3);
  EXPECT_TRUE(AdmobAdsManager::NotifyReward);
  engine->LoadSceneNow(other);
  // The slot tests false as soon as its target is gone, although nobody cleared it.
  EXPECT_FALSE(AdmobAdsManager::NotifyReward);
  Seconds(5);
  // The service did grant the reward, so the empty record shows a dropped call and not a missing
  // reward.
  EXPECT_TRUE(Logged("[ads] reward rewarded Reward 1"));
  EXPECT_TRUE(record.calls.empty());
}

TEST_F(ManagerTest, OfflineRewardRequestNeverCallsBack) {
  BootLoaded();
  Offline();
  CallRecord record;
  auto* asker = GameObject::Create("Asker")->AddComponent<Asker>();
  asker->record = &record;
  asker->label = "paid";
  manager->ShowRewardedVideo({asker, &Asker::Paid});
  // Well past the 11 s that an attempt without an advert can take.
  Seconds(20);
  EXPECT_TRUE(record.calls.empty());
  EXPECT_EQ(ads().shows(AdFormat::Rewarded), 0);
}

// ---------------------------------------------------------------- the resume advert

class ResumeRule : public ManagerTest, public ::testing::WithParamInterface<std::tuple<bool, bool, bool, bool>> {};

// Four yes-or-no conditions give 16 cases, and the advert shows in just one of them.
TEST_P(ResumeRule, ShowsOnlyOutsideStartupOnlineEnabledAndAllowed) {
  const auto& [startupScene, online, enabled, allowed] = GetParam();
  BootManager();
  if (!startupScene) engine->LoadSceneNow(1);
  Seconds(1);
  manager->LoadAllAds();
  Seconds(1);
  // Both flags are set after LoadAllAds: it would skip the app-open request if the kind were
  // disabled, and it sets the permission itself.
  manager->Enable_AppOpen = enabled;
  manager->canshow_AppOpenAd = allowed;
  if (!online) Offline();
  manager->OnApplicationPause(true);
  manager->OnApplicationPause(false);
  Seconds(2);
  bool shows = !startupScene && online && enabled && allowed;
  EXPECT_EQ(ads().shows(AdFormat::AppOpen), shows ? 1 : 0);
  // A shown advert uses up the permission. When another condition stopped it, the permission stays
  // as it was.
  EXPECT_EQ(manager->canshow_AppOpenAd, allowed && !shows);
}

INSTANTIATE_TEST_SUITE_P(Truth, ResumeRule,
                         ::testing::Combine(::testing::Bool(), ::testing::Bool(), ::testing::Bool(),
                                            ::testing::Bool()),
                         [](const auto& p) {
                           return std::string(std::get<0>(p.param) ? "InStartup" : "AfterStartup") +
                                  (std::get<1>(p.param) ? "Online" : "Offline") +
                                  (std::get<2>(p.param) ? "Enabled" : "Disabled") +
                                  (std::get<3>(p.param) ? "Allowed" : "Held");
                         });

TEST_F(ManagerTest, ResumeAdvertIsAllowedAgainByLoadAllAdsOrFiveSecondsAfterAClose) {
  BootLoaded();
  // Offline the request shows nothing but still blocks the resume advert, so the block can be
  // tested without an advert on screen.
  Offline();
  manager->ShowInterstitial();
  Online();
  manager->OnApplicationPause(false);
  Seconds(2);
  EXPECT_EQ(ads().shows(AdFormat::AppOpen), 0);
  // Gives the permission back without waiting for an advert to close.
  manager->LoadAllAds();
  Seconds(1);
  manager->OnApplicationPause(false);
  Seconds(2);
  EXPECT_EQ(ads().shows(AdFormat::AppOpen), 1);

  // Once the app-open advert's close has allowed it again, an interstitial; its close
  // allows the resume advert 5 s later.
  Seconds(12);
  ASSERT_TRUE(manager->canshow_AppOpenAd);
  manager->ShowInterstitial();
  Until([&] { return Logged("[ads] close interstitial"); });
  // Timed from the close and not from the call, because the five seconds start there.
  double closed = Now();
  Until([&] { return manager->canshow_AppOpenAd; }, 10);
  EXPECT_NEAR(Now() - closed, 5, 0.05);
}

struct ExpiryCase {
  const char* name;
  double age;  // seconds since the app-open advert loaded when it is due to show
  bool shown;
};

class AppOpenExpiry : public ManagerTest, public ::testing::WithParamInterface<ExpiryCase> {};

TEST_P(AppOpenExpiry, FourHoursAfterItsLoad) {
  BootLoaded();
  double loadedAt = TimeOfPrefix("App open ad loaded with response : ");
  // Also catches the -1 of a missing line, which would spoil the time arithmetic below.
  ASSERT_GT(loadedAt, 0);
  // The advert is shown 1 s after the call, so the clock stops 1 s short of the wanted age. For an
  // age of 14398 s the call comes 14397 s after the load.
  engine->Advance(loadedAt + GetParam().age - 1 - Now(), 3);
  double start = Now();
  manager->ShowAppOpenAd();
  EXPECT_TRUE(LoadingShown());
  Seconds(1.05);
  EXPECT_EQ(Logged("Showing app open ad."), GetParam().shown);
  EXPECT_EQ(Logged("App open ad is not ready yet."), !GetParam().shown);
  EXPECT_EQ(ads().shows(AdFormat::AppOpen), GetParam().shown ? 1 : 0);
  Until([&] { return !LoadingShown(); }, 10);
  // The overlay goes after 3 s whether the advert was shown or had expired.
  EXPECT_NEAR(Now() - start, 3, 0.05);
}

// Four hours are 14400 s; the cases lie 2 s on either side, at 14398 and 14402.
INSTANTIATE_TEST_SUITE_P(Ages, AppOpenExpiry,
                         ::testing::Values(ExpiryCase{"JustBefore", 4 * 3600 - 2, true},
                                           ExpiryCase{"JustAfter", 4 * 3600 + 2, false}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(ManagerTest, AppOpenRoutineHidesTheOverlayAfterThreeSecondsWhenNothingIsLoaded) {
  // Nothing is loaded because LoadAllAds is not called. The routine still has to take its overlay
  // down.
  BootStartedInMenu();
  double start = Now();
  manager->ShowAppOpenAd();
  Until([&] { return !LoadingShown(); }, 10);
  EXPECT_NEAR(Now() - start, 3, 0.05);
  EXPECT_TRUE(Logged("App open ad is not ready yet."));
}

}  // namespace
