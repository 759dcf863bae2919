// The scripted advertising service: real-time delivery on the frame, fill, starts,
// full-screen shows and rewards, banners, consent, and the log format.
#include <gtest/gtest.h>

#include "platform/services/Advertising.h"
#include "tests/support/AdvertsFixture.h"

namespace {

class AdvertisingTest : public AdvertsTest {
 protected:
  void SetUp() override { Boot(); }

  // Loads a rewarded advert and returns it once delivered (null on no fill).
  std::shared_ptr<RewardedAd> LoadRewarded() {
    std::shared_ptr<RewardedAd> loaded;
    // A separate flag is needed because a null advert is also a valid answer. Waiting for loaded
    // to be set would not end on a no fill.
    bool done = false;
    RewardedAd::Load("unit/rewarded", AdRequest{}, [&](std::shared_ptr<RewardedAd> ad, std::optional<AdError>) {
      loaded = ad;
      done = true;
    });
    Until([&] { return done; });
    return loaded;
  }
  void Start() {
    // A null callback is accepted here, so the helper waits on the service's own started flag.
    MobileAds::Initialize(nullptr);
    Until([&] { return ads().started(); });
  }
};

TEST_F(AdvertisingTest, StartCallsBackOnTheFrameAfterItsRealTime) {
  int calls = 0;
  double at = -1;
  Time::SetTimeScale(0.001f);  // real time: the time scale does not matter
  MobileAds::Initialize([&](const InitializationStatus&) {
    ++calls;
    at = Now();
  });
  EXPECT_EQ(calls, 0) << "never inside the call";
  // The start is due at 0.5 s. At 0.45 s nothing may have arrived, and at 0.55 s the callback must
  // have run, at most one 60 Hz frame late.
  Seconds(0.45);
  EXPECT_EQ(calls, 0);
  Seconds(0.1);
  EXPECT_EQ(calls, 1);
  EXPECT_NEAR(at, 0.5, 1.0 / 60 + 1e-6);
  EXPECT_EQ(AdsLines(), (std::vector<std::string>{"start", "started"}));
  EXPECT_EQ(ads().starts(), 1);
}

TEST_F(AdvertisingTest, FailedStartNeverCallsBackAndTheScriptIsReadWhenItFallsDue) {
  int calls = 0;
  MobileAds::Initialize([&](const InitializationStatus&) { ++calls; });
  // Both fields change after Initialize. Nothing has happened after 2 s, so the new delay of 3 s
  // applies to the start already under way, and by 4 s the failure shows only as a log line.
  script().startSucceeds = false;  // changed while the start is under way
  script().startSeconds = 3;
  Seconds(2);
  EXPECT_EQ(AdsLines(), std::vector<std::string>{"start"});
  Seconds(2);
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(ads().started());
  EXPECT_EQ(AdsLines(), (std::vector<std::string>{"start", "start failed"}));
}

// Each failing row switches off exactly one of the three conditions, so the expected error belongs
// to that condition alone.
struct LoadCase {
  const char* name;
  bool started;
  bool online;
  bool fill;
  const char* error;  // empty: it fills
};

class LoadOutcomes : public AdvertisingTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(LoadOutcomes, FillOnlyWhenStartedOnlineAndFilling) {
  const LoadCase& c = GetParam();
  if (c.started) Start();
  if (!c.online) Offline();
  script().fill = c.fill;
  // The mark leaves out the lines logged by Start, which runs for some rows and not for others.
  size_t from = LogSize();
  std::optional<AdError> error;
  std::shared_ptr<InterstitialAd> loaded;
  bool done = false;
  InterstitialAd::Load("unit/interstitial", AdRequest{},
                       [&](std::shared_ptr<InterstitialAd> ad, std::optional<AdError> e) {
                         loaded = ad;
                         error = e;
                         done = true;
                       });
  double took = Until([&] { return done; });
  // A refusal takes as long as a fill. Even an offline or unstarted request answers after
  // loadSeconds and not at once.
  EXPECT_NEAR(took, script().loadSeconds, 1.0 / 60 + 1e-6);
  EXPECT_EQ(ads().requests(AdFormat::Interstitial), 1);
  // The first character decides: an empty error string starts with its terminator, which reads as
  // false and selects the loaded line.
  std::string expected = *c.error ? "no fill interstitial: " + std::string(c.error) : "loaded interstitial";
  EXPECT_EQ(AdsLines(from), (std::vector<std::string>{"request interstitial", expected}));
  EXPECT_EQ(loaded != nullptr, !*c.error);
  EXPECT_EQ(error.has_value(), *c.error != 0);
  if (loaded) {
    EXPECT_TRUE(loaded->CanShowAd());
  }
}

// The last argument turns each row's name into a part of the test name, so the names must be
// unique and hold no spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, LoadOutcomes,
    ::testing::Values(LoadCase{"Fills", true, true, true, ""}, LoadCase{"NoFill", true, true, false, "No fill."},
                      LoadCase{"Offline", true, false, true, "No internet connection."},
                      LoadCase{"NotStarted", false, true, true, "The advertising service has not started."}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(AdvertisingTest, RewardedShowOpensEarnsAndClosesInRealTime) {
  Start();
  script().showSeconds = 4;
  auto ad = LoadRewarded();
  ASSERT_TRUE(ad);
  CallRecord record;
  ad->OnAdFullScreenContentOpened.AddListener([&] { record.Add("opened"); });
  ad->OnAdImpressionRecorded.AddListener([&] { record.Add("impression"); });
  ad->OnAdPaid.AddListener(
      [&](AdValue v) { record.Add("paid " + std::to_string(v.valueMicros) + " " + v.currencyCode); });
  ad->OnAdFullScreenContentClosed.AddListener([&] { record.Add("closed"); });
  // With the game's time stopped, the show can only move on if it runs on real time.
  Time::SetTimeScale(0);
  size_t from = LogSize();
  ad->Show([&](Reward r) { record.Add("reward " + r.type); });
  EXPECT_FALSE(ad->CanShowAd()) << "one show per advert";
  EXPECT_TRUE(record.calls.empty()) << "events come on a later frame";
  Frames(1);
  EXPECT_EQ(record.calls, (std::vector<std::string>{"opened", "impression", "paid 1000 USD"}));
  // The show lasts 4 s. The single frame and these 3.9 s end just before that, and the next 0.2 s
  // pass it, so the close is pinned to the scripted length.
  Seconds(3.9);
  EXPECT_EQ(record.Count("closed"), 0);
  Seconds(0.2);
  // The reward comes before the close, so a listener on the close can already rely on it.
  EXPECT_EQ(record.calls,
            (std::vector<std::string>{"opened", "impression", "paid 1000 USD", "reward Reward", "closed"}));
  EXPECT_EQ(AdsLines(from), (std::vector<std::string>{"show rewarded", "reward rewarded Reward 1", "close rewarded"}));
  EXPECT_EQ(ads().shows(AdFormat::Rewarded), 1);
}

TEST_F(AdvertisingTest, SkippedRewardedAdvertClosesWithoutReward) {
  Start();
  auto ad = LoadRewarded();
  ASSERT_TRUE(ad);
  bool rewarded = false, closed = false;
  ad->OnAdFullScreenContentClosed.AddListener([&] { closed = true; });
  ad->Show([&](Reward) { rewarded = true; });
  // The flag changes after Show, so the service has to read it when the advert ends and not when
  // it opens.
  script().watchToEnd = false;  // the player gives up while it plays
  Seconds(6);
  EXPECT_TRUE(closed);
  EXPECT_FALSE(rewarded);
  EXPECT_EQ(CountLines("[ads] reward rewarded Reward 1"), 0);
}

TEST_F(AdvertisingTest, ShownOrDestroyedAdvertsCannotShowAgain) {
  Start();
  auto ad = LoadRewarded();
  ASSERT_TRUE(ad);
  std::vector<std::string> failures;
  ad->OnAdFullScreenContentFailed.AddListener([&](AdError e) { failures.push_back(e.message); });
  ad->Show(nullptr);
  // The second call comes in the same frame, before any event of the first has been raised. The
  // advert counts as used from the first call on, and the failure reaches its listener on a later
  // frame.
  ad->Show(nullptr);
  Frames(1);
  EXPECT_EQ(failures, (std::vector<std::string>{"The ad has already been shown."}));

  auto other = LoadRewarded();
  ASSERT_TRUE(other);
  bool anything = false;
  // Both the opened and the failed event are watched. After Destroy the refused show leaves its
  // trace in the log only.
  other->OnAdFullScreenContentOpened.AddListener([&] { anything = true; });
  other->OnAdFullScreenContentFailed.AddListener([&](AdError) { anything = true; });
  other->Destroy();
  other->Show(nullptr);
  Seconds(6);
  EXPECT_FALSE(anything) << "a destroyed advert raises nothing";
  EXPECT_TRUE(Logged("[ads] destroy rewarded"));
  EXPECT_TRUE(Logged("[ads] failed to show rewarded: The ad has been destroyed."));
}

TEST_F(AdvertisingTest, BannerLoadsHidesShowsAndMoves) {
  Start();
  auto banner = BannerView::Create("unit/banner", BannerView::Size::MediumRectangle, AdPosition::BottomLeft);
  bool loaded = false;
  banner->OnBannerAdLoaded.AddListener([&] { loaded = true; });
  size_t from = LogSize();
  banner->LoadAd(AdRequest{});
  // Hiding while the request is under way does not cancel it: the loaded event still comes, and
  // its log line follows the hide line.
  banner->Hide();
  EXPECT_FALSE(banner->visible());
  Seconds(1);
  EXPECT_TRUE(loaded);
  banner->Show();
  banner->SetPosition(AdPosition::Top);
  EXPECT_TRUE(banner->visible());
  EXPECT_EQ(banner->position(), AdPosition::Top);
  banner->Destroy();
  // Show after Destroy neither makes the banner visible nor logs anything, which is why the
  // expected lines end with the destroy.
  banner->Show();
  EXPECT_FALSE(banner->visible());
  EXPECT_EQ(AdsLines(from),
            (std::vector<std::string>{"request medium-banner", "hide medium-banner", "loaded medium-banner",
                                      "show medium-banner", "position medium-banner top", "destroy medium-banner"}));
}

TEST_F(AdvertisingTest, ConsentRequiredFormIsAnsweredAndRecordsTheRequest) {
  script().consentRequired = true;
  ConsentRequestParameters request;
  request.consentDebugSettings.debugGeography = DebugGeography::EEA;
  request.consentDebugSettings.testDeviceHashedIds = {"device"};
  // It starts out holding an error, so it can only be empty later if the callback ran and reported
  // success.
  std::optional<FormError> updateError{FormError{}};
  ConsentInformation::Update(request, [&](std::optional<FormError> e) { updateError = e; });
  Seconds(1);
  EXPECT_FALSE(updateError);
  EXPECT_EQ(ads().lastConsentRequest().consentDebugSettings.testDeviceHashedIds, std::vector<std::string>{"device"});
  EXPECT_EQ(ConsentInformation::consentStatus(), ConsentStatus::Required);
  ASSERT_TRUE(ConsentInformation::IsConsentFormAvailable());

  std::shared_ptr<ConsentForm> form;
  ConsentForm::Load([&](std::shared_ptr<ConsentForm> f, std::optional<FormError>) { form = f; });
  Seconds(1);
  ASSERT_TRUE(form);
  bool dismissed = false;
  // The flag turns true only when the callback comes without an error, so one check covers both
  // the call and its result.
  form->Show([&](std::optional<FormError> e) { dismissed = !e; });
  Seconds(6);
  EXPECT_TRUE(dismissed);
  EXPECT_EQ(ConsentInformation::consentStatus(), ConsentStatus::Obtained);
  EXPECT_EQ(AdsLines(), (std::vector<std::string>{"consent update", "consent form load", "consent form show",
                                                  "consent form dismissed"}));
}

TEST_F(AdvertisingTest, ConsentUpdateFailsOffline) {
  Offline();
  // Here the start value is empty, the reverse of the success test, so a value proves that the
  // callback ran with an error.
  std::optional<FormError> error;
  ConsentInformation::Update(ConsentRequestParameters{}, [&](std::optional<FormError> e) { error = e; });
  Seconds(1);
  ASSERT_TRUE(error);
  EXPECT_EQ(error->message, "No internet connection.");
  EXPECT_FALSE(ConsentInformation::IsConsentFormAvailable());
  EXPECT_EQ(ConsentInformation::consentStatus(), ConsentStatus::Unknown);
}

TEST(AdFormatNames, RoundTrip) {
  for (AdFormat f : {AdFormat::AdaptiveBanner, AdFormat::SmallBanner, AdFormat::MediumBanner, AdFormat::Interstitial,
                     AdFormat::Rewarded, AdFormat::RewardedInterstitial, AdFormat::AppOpen})
    EXPECT_EQ(ParseAdFormat(AdFormatName(f)), f);
  // An unknown name gives an empty result and not some default format.
  EXPECT_FALSE(ParseAdFormat("video"));
  EXPECT_EQ(AdPositionName(AdPosition::BottomLeft), "bottom-left");
}

}  // namespace
