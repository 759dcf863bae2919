// The real start-up scene with the advertising manager: the adverts asked for at 1 s,
// the app-open advert at 11 s, the menu at 16 s, offline and with a late service start.
#include <gtest/gtest.h>

#include "game/frame/AdmobAdsManager.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Ui.h"
#include "scenes/SceneTable.h"
#include "tests/support/AdvertsFixture.h"

namespace {

using Lines = std::vector<std::string>;

// Plays the start-up scene on a simulated clock against a scripted advert service and judges it by
// the times and order of log lines. SetUp registers the start-up scene first and the menu second;
// Start loads index 0 and the menu's log line carries index 1, so that order matters. Start stores
// the acceptance before loading, and anything scripted, such as being offline or a slow service,
// is set before Start.
class StartupAdverts : public AdvertsTest {
 protected:
  void SetUp() override {
    AddScene("Privacy_Policy", scenes::BuildStartup);
    AddScene("MainMenu");
  }
  void Start(bool accepted = true) {
    if (accepted) PlayerPrefs::SetInt("PrivacyAccepted", 1);
    engine->LoadSceneNow(0);
    Frames(1);
  }
  // Returns the time in the log line, not the time at which the wait noticed the change; the wait
  // gives up after 60 s.
  double MenuAt() {
    Until([&] { return engine->activeScene().name == "MainMenu"; }, 60);
    return TimeOf("[scene] loaded MainMenu (1)");
  }
  // Keeps the order of the log and cuts the eight characters of "request ", so "request rewarded"
  // becomes "rewarded".
  Lines Requested() const {
    Lines out;
    for (const std::string& l : AdsLines())
      if (l.rfind("request ", 0) == 0) out.push_back(l.substr(8));
    return out;
  }
};

TEST_F(StartupAdverts, RequestsEveryEnabledAdvertAndShowsTheAppOpenAdvertAtItsMoment) {
  Start();
  Until([&] { return !Requested().empty(); }, 5);
  EXPECT_NEAR(TimeOf("Load All Ads"), 1, 0.05);
  EXPECT_EQ(Requested(), (Lines{"adaptive-banner", "medium-banner", "rewarded", "app-open", "interstitial"}));
  Seconds(10.5);  // 11.5: ShowAppOpenAd put the overlay up at 11
  EXPECT_TRUE(GameObject::Find("Loading"));
  // The overlay comes up a second before the advert: at 11.5 s it is visible while the show count
  // is still 0.
  EXPECT_EQ(ads().shows(AdFormat::AppOpen), 0);
  double menu = MenuAt();
  EXPECT_NEAR(TimeOf("Showing app open ad."), 12, 0.05);
  EXPECT_NEAR(TimeOf("[ads] show app-open"), 12, 0.05);
  EXPECT_NEAR(menu, 16, 0.05);
  ASSERT_TRUE(AdmobAdsManager::Instance) << "the manager lives on in the menu";
  EXPECT_TRUE(AdmobAdsManager::Instance->SDK_Intialized);
}

// The 30 s wait shows that the sequence is not running before the button is pressed. Times are
// therefore measured from the press: adverts after 1 s, menu after 16 s.
TEST_F(StartupAdverts, AcceptingStartsTheSameSequence) {
  Start(false);
  Seconds(30);
  EXPECT_TRUE(Requested().empty()) << "nothing is asked for before the player accepts";
  ASSERT_TRUE(GameObject::Find("Accept"));
  double accepted = Now();
  GameObject::Find("Accept")->GetComponent<Button>()->Press();
  EXPECT_NEAR(MenuAt() - accepted, 16, 0.05);
  EXPECT_NEAR(TimeOf("Load All Ads") - accepted, 1, 0.05);
  EXPECT_EQ(ads().shows(AdFormat::AppOpen), 1);
}

TEST_F(StartupAdverts, OfflineShowsNothingAndStillReachesTheMenuAt16) {
  Offline();
  Start();
  bool overlay = false;
  Until([&] {
    // Gathers the result over every step of the wait, since an overlay that came and went would be
    // missed by one check at the end.
    overlay |= GameObject::Find("Loading") != nullptr;
    return engine->activeScene().name == "MainMenu";
  });
  EXPECT_NEAR(TimeOf("[scene] loaded MainMenu (1)"), 16, 0.05);
  EXPECT_FALSE(overlay);
  EXPECT_TRUE(Requested().empty());
  for (const std::string& l : AdsLines()) EXPECT_EQ(l.rfind("show", 0), std::string::npos) << l;
}

// With a 12 s service start, nothing is requested by 11.5 s and everything by 12.5 s. The menu
// keeps its 16 s, so it does not wait for the service. The 40 s that follow give a repeating start
// check time to request the adverts twice.
TEST_F(StartupAdverts, LateServiceStartStillRequestsTheAdverts) {
  script().startSeconds = 12;
  Start();
  Seconds(11.5);
  EXPECT_TRUE(Requested().empty());
  Seconds(1);
  EXPECT_NEAR(TimeOf("Load All Ads"), 12, 0.05);
  EXPECT_EQ(Requested(), (Lines{"adaptive-banner", "medium-banner", "rewarded", "app-open", "interstitial"}));
  EXPECT_NEAR(MenuAt(), 16, 0.05);
  Seconds(40);
  EXPECT_EQ(CountLines("Load All Ads"), 1) << "the start check finds the service up and stops";
  EXPECT_TRUE(Logged("SDK_Intialized with Ads"));
}

}  // namespace
