// Advert placements: the banner policy per panel, the world's interstitial sequence, the
// loading screen's interstitial and the icon carousel.
#include <gtest/gtest.h>

#include "game/frame/AdPlacements.h"
#include "game/world/GamePlayManager.h"
#include "platform/engine/Time.h"
#include "platform/physics/Rigidbody.h"
#include "tests/support/AdvertsFixture.h"

namespace {

// Runs the advert placements against a scripted advertising service and reads back banner state,
// active objects, log lines and show counts. Most tests build their objects inactive, fill in the
// fields, and activate them only once adverts are loaded, because the components act when they are
// enabled. Timed sequences are sampled just before and just after each expected change.
struct BannerCase {
  const char* name;
  // Runs on the handler while its panel is still inactive, so all flags are in place before the
  // first enable.
  std::function<void(MediumBannerHandler&)> flags;
  // What the banners show afterwards: visible, and where.
  bool small, adaptive, medium;
  // A position is compared only when its banner is expected to be visible; otherwise the value is
  // ignored.
  AdPosition smallAt, adaptiveAt, mediumAt;
};

class BannerFlags : public AdvertsTest, public ::testing::WithParamInterface<BannerCase> {};

TEST_P(BannerFlags, LaterCallsWin) {
  const BannerCase& c = GetParam();
  Ref<GameObject> panel;
  // The small banner is not among the kinds requested by default, and the checks below dereference
  // it in every case.
  BootManager([](AdmobAdsManager& m) { m.Enable_SmallBanner = true; },
              [&panel, &c] {
                GameObject* go = GameObject::Create("panel");
                // Must come before the component is added: on an active object the handler would
                // be enabled before its flags are set and before banners are loaded.
                go->SetActive(false);
                c.flags(*go->AddComponent<MediumBannerHandler>());
                panel = go;
              });
  engine->LoadSceneNow(1);
  Seconds(1);
  manager->LoadAllAds();
  Seconds(2);
  // Starts from no visible banner, so what is seen afterwards comes from the panel alone.
  manager->HideAllBanners();
  panel->SetActive(true);
  Seconds(0.1);
  EXPECT_EQ(manager->SmallBanner->visible(), c.small);
  EXPECT_EQ(manager->AdaptiveBanner->visible(), c.adaptive);
  EXPECT_EQ(manager->MediumBanner->visible(), c.medium);
  if (c.small) {
    EXPECT_EQ(manager->SmallBanner->position(), c.smallAt);
  }
  if (c.adaptive) {
    EXPECT_EQ(manager->AdaptiveBanner->position(), c.adaptiveAt);
  }
  if (c.medium) {
    EXPECT_EQ(manager->MediumBanner->position(), c.mediumAt);
  }
}

using P = AdPosition;
// Each row sets flags that may compete and names the one that wins. The medium banner goes to the
// bottom left unless a position flag is set.
INSTANTIATE_TEST_SUITE_P(
    Table, BannerFlags,
    ::testing::Values(
        BannerCase{"SmallTopAndBottomEndsAtTheBottom", [](MediumBannerHandler& h) {
                     h.Small_Banner = true;
                     h.SmallPos_Bottom = true;
                   }, true, false, false, P::Bottom, P::Top, P::Top},
        BannerCase{"AdaptiveAtTheTop", [](MediumBannerHandler& h) { h.Adaptive_Banner = true; }, false, true, false,
                   P::Top, P::Top, P::Top},
        BannerCase{"MediumDefaultBottomLeft", [](MediumBannerHandler& h) { h.Medium_Banner = true; }, false, false,
                   true, P::Top, P::Top, P::BottomLeft},
        BannerCase{"MediumCentreOverTopLeftOverBottomLeft", [](MediumBannerHandler& h) {
                     h.Medium_Banner = true;
                     h.MedPos_Top = true;
                     // Top and centre are both set, and centre wins.
                     h.MedPos_Center = true;
                   }, false, false, true, P::Top, P::Top, P::Center},
        BannerCase{"MediumHiddenOnEnable", [](MediumBannerHandler& h) {
                     h.Medium_Banner = true;
                     // The same enable both asks for the banner and hides it; the hide has the
                     // last word.
                     h.Hide_Mediumbanner_OnEnable = true;
                   }, false, false, false, P::Top, P::Top, P::Top}),
    [](const ::testing::TestParamInfo<BannerCase>& p) { return std::string(p.param.name); });

TEST_F(AdvertsTest, MediumBannerHiddenWhenThePanelClosesOnlyWhenAsked) {
  Ref<GameObject> hides, keeps;
  BootManager({}, [&] {
    for (bool hide : {true, false}) {
      GameObject* go = GameObject::Create(hide ? "hides" : "keeps");
      go->SetActive(false);
      auto* h = go->AddComponent<MediumBannerHandler>();
      h->Medium_Banner = true;
      h->Hide_Mediumbanner_OnDisable = hide;
      (hide ? hides : keeps) = go;
    }
  });
  engine->LoadSceneNow(1);
  Seconds(1);
  manager->LoadAllAds();
  Seconds(2);
  // The panel that keeps the banner goes first. In the other order the banner would already be
  // hidden when its turn came.
  keeps->SetActive(true);
  keeps->SetActive(false);
  Frames(1);
  EXPECT_TRUE(manager->MediumBanner->visible());
  hides->SetActive(true);
  hides->SetActive(false);
  Frames(1);
  EXPECT_FALSE(manager->MediumBanner->visible());
}

// The plain engine fixture creates no manager. The panel starts active, so both the enable and the
// disable path run without one, with every tested flag set.
TEST_F(EngineTest, BannerPolicyWithoutAManagerDoesNothing) {
  Boot([] {
    auto* h = GameObject::Create("panel")->AddComponent<MediumBannerHandler>();
    h->Medium_Banner = h->Small_Banner = h->Adaptive_Banner = h->Hide_Mediumbanner_OnDisable = true;
  });
  Frames(1);
  GameObject::Find("panel")->SetActive(false);
  Frames(1);
  EXPECT_EQ(engine->Subsystem<AdvertisingService>().shows(AdFormat::MediumBanner), 0);
}

// The world's interstitial sequence with a player car and the two images.
struct AdCallScene : AdvertsTest {
  Ref<Ad_Call> call;
  Ref<GameObject> adimage, blackimage, player;
  void SetUp() override {
    BootManager({}, [this] {
      GameObject* car = GameObject::Create("car");
      // No field set here hands the car to Ad_Call; it carries the tag and the body that the hold
      // acts on.
      car->SetTag("Player");
      car->AddComponent<Rigidbody>();
      player = car;
      auto* c = GameObject::Create("Ad_Call")->AddComponent<Ad_Call>();
      adimage = c->adimage = GameObject::Create("adimage");
      blackimage = c->blackimage = GameObject::Create("blackimage");
      adimage->SetActive(false);
      blackimage->SetActive(false);
      call = c;
    });
    engine->LoadSceneNow(1);
    Seconds(1);
    manager->LoadAllAds();
    Seconds(2);
  }
  // A held car is one whose body is kinematic, so forces no longer move it.
  bool Held() const { return player->GetComponent<Rigidbody>()->isKinematic(); }
};

TEST_F(AdCallScene, WarningThenBlackThenTheAdvertWithTheCarHeldForOneSecond) {
  call->loadingadimage();
  EXPECT_TRUE(Logged("Ads Calling "));
  EXPECT_TRUE(Logged("Ads Called 1"));
  EXPECT_TRUE(adimage->activeSelf());
  Seconds(3.95);
  EXPECT_TRUE(adimage->activeSelf());
  Seconds(0.1);
  EXPECT_FALSE(adimage->activeSelf());
  EXPECT_TRUE(blackimage->activeSelf());
  EXPECT_FALSE(Held());
  Seconds(1);
  EXPECT_FALSE(blackimage->activeSelf());
  EXPECT_TRUE(Held());
  Seconds(0.9);
  EXPECT_TRUE(Held());
  Seconds(0.1);
  EXPECT_FALSE(Held());
  EXPECT_EQ(ads().shows(AdFormat::Interstitial), 1);  // the manager shows it 1 s after the call
}

TEST_F(AdCallScene, ABodyHeldForAnotherReasonStaysHeld) {
  // The body is kinematic before the sequence starts, so the release at 6 s must leave it alone.
  // Seven seconds is past that point.
  player->GetComponent<Rigidbody>()->SetIsKinematic(true);
  call->loadingadimage();
  Seconds(7);
  EXPECT_TRUE(Held());
}

TEST_F(AdCallScene, TheCarGoneBeforeItsReleaseIsNoFault) {
  call->loadingadimage();
  // Falls between the hold at 5 s and the release at 6 s, so the release finds the car destroyed.
  Seconds(5.5);
  Object::Destroy(player.get());
  Seconds(2);
  EXPECT_FALSE(player);
}

TEST_F(AdCallScene, NothingDuringARaceChallenge) {
  auto* hub = GameObject::Create("GamePlayManager")->AddComponent<GamePlayManager>();
  GamePlayManager::Instance = hub;
  hub->challangeName = "Racing";
  GamePlayManager::challangeMode = true;
  call->loadingadimage();
  // The mode is static and would carry over into later tests. It can be reset here because the
  // call has already made its decision.
  GamePlayManager::challangeMode = false;
  EXPECT_TRUE(Logged("Ads Calling "));
  EXPECT_FALSE(Logged("Ads Called 1"));
  EXPECT_FALSE(adimage->activeSelf());
  Seconds(7);
  EXPECT_EQ(ads().shows(AdFormat::Interstitial), 0);
}

TEST_F(AdCallScene, DisablingCancelsTheSequence) {
  call->loadingadimage();
  // In the black stage, after the warning at 4 s but before the hold and the advert at 5 s.
  Seconds(4.5);
  call->SetEnabled(false);
  Seconds(5);
  EXPECT_TRUE(blackimage->activeSelf());  // left as it was
  EXPECT_EQ(ads().shows(AdFormat::Interstitial), 0);
  EXPECT_FALSE(Held());
}

TEST_F(EngineTest, RacingAdvertPanelFiveSecondsAfterEachEnable) {
  Ref<RacingAdEnable> racing;
  Ref<GameObject> panel;
  Boot([&] {
    panel = GameObject::Create("adprefeb");
    panel->SetActive(false);
    auto* r = GameObject::Create("racing")->AddComponent<RacingAdEnable>();
    r->adprefeb = panel;
    racing = r;
  });
  // The wait starts at boot because the component is created active. The two samples, 4.9 and 5.1
  // s, enclose the fifth second.
  Seconds(4.9);
  EXPECT_FALSE(panel->activeSelf());
  Seconds(0.2);
  EXPECT_TRUE(panel->activeSelf());
}

TEST_F(AdvertsTest, LoadingScreenRunsInRealTimeWhilePaused) {
  Ref<Loading_Instertial> loading;
  std::vector<Ref<GameObject>> screens;
  Ref<GameObject> child;
  BootManager({}, [&] {
    GameObject* root = GameObject::Create("Loading");
    // The root stays inactive until its screens and child are assigned, since enabling it starts
    // the sequence.
    root->SetActive(false);
    auto* l = root->AddComponent<Loading_Instertial>();
    for (int i = 0; i < 4; ++i) {
      GameObject* s = GameObject::Create("screen" + std::to_string(i), &root->transform());
      s->SetActive(false);
      l->LoadingScreens.push_back(s);
      screens.push_back(s);
    }
    child = l->LoadingChild = GameObject::Create("child", &root->transform());
    child->SetActive(false);
    loading = l;
  });
  engine->LoadSceneNow(1);
  Seconds(1);
  manager->LoadAllAds();
  Seconds(2);
  // Set only after the adverts are loaded. At this scale the 2.65 s below are under 0.003 s of
  // game time, so a wait in scaled time would not finish.
  Time::SetTimeScale(0.001f);
  loading->gameObject().SetActive(true);
  EXPECT_TRUE(child->activeSelf());
  Seconds(0.55);
  EXPECT_TRUE(screens[1]->activeSelf());
  // Reaches 2.65 s, just past the show at 1.6 + 1 = 2.6 s.
  Seconds(2.1);
  EXPECT_EQ(ads().shows(AdFormat::Interstitial), 1);  // asked at 1.6 s, shown by the manager 1 s later
  EXPECT_TRUE(screens[0]->activeSelf());
  EXPECT_FALSE(screens[1]->activeSelf());
  EXPECT_FALSE(child->activeSelf());
}

struct IconScene : EngineTest {
  Ref<Ad_Icon> carousel;
  std::vector<Ref<GameObject>> icons;
  // Fills the list while the root is inactive and activates it last, so the carousel's first
  // enable sees all icons. A count of 0 gives an empty list.
  void Make(int count) {
    Boot([this, count] {
      GameObject* root = GameObject::Create("Ad_Icon");
      root->SetActive(false);
      auto* c = root->AddComponent<Ad_Icon>();
      for (int i = 0; i < count; ++i) {
        GameObject* icon = GameObject::Create("icon" + std::to_string(i), &root->transform());
        icon->SetActive(false);
        c->icons.push_back(icon);
        icons.push_back(icon);
      }
      carousel = c;
    });
    carousel->gameObject().SetActive(true);
  }
  int Shown() const {
    int shown = -1, count = 0;
    for (size_t i = 0; i < icons.size(); ++i)
      if (icons[i]->activeSelf()) shown = static_cast<int>(i), ++count;
    // Exactly one active icon gives its index. Anything else gives a value no index can have: none
    // gives -10, two give -12.
    return count == 1 ? shown : -count - 10;
  }
};

TEST_F(IconScene, CyclesWrapsAndResumesWhereItStopped) {
  Make(3);
  EXPECT_EQ(Shown(), 0);
  // The icon changes every 2 s. At 2.05 s it is 1, at 6.05 s it has passed 2 and wrapped to 0, and
  // at 8.05 s it is 1 again, where the restart must pick up.
  Seconds(2.05);
  EXPECT_EQ(Shown(), 1);
  Seconds(4);
  EXPECT_EQ(Shown(), 0);  // wrapped after the last
  Seconds(2);
  carousel->gameObject().SetActive(false);
  carousel->gameObject().SetActive(true);
  EXPECT_EQ(carousel->currentIndex, 1);
  EXPECT_EQ(Shown(), 1);
}

TEST_F(IconScene, ShrunkListWrapsTheIndexFirst) {
  Make(3);
  Seconds(4.05);
  EXPECT_EQ(carousel->currentIndex, 2);
  carousel->gameObject().SetActive(false);
  // Switched off by hand, because after the resize neither list reaches this icon any more.
  icons[2]->SetActive(false);
  carousel->icons.resize(2);
  icons.resize(2);
  carousel->gameObject().SetActive(true);
  // The kept index 2 is outside a list of two, so it must become 0 before an icon is looked up.
  EXPECT_EQ(carousel->currentIndex, 0);
  EXPECT_EQ(Shown(), 0);
}

TEST_F(IconScene, NoIconsShowsNothingAndRunsNoLoop) {
  Make(0);
  // Long enough for two steps of 2 s; with an empty list the index must not move.
  Seconds(5);
  EXPECT_EQ(carousel->currentIndex, 0);
  carousel->AdIconCall("https://store.example/x");
  EXPECT_TRUE(Logged("[browser] open https://store.example/x"));
}

}  // namespace
