// The start-up scene: the privacy panel until accepted, then the fixed 16 s sequence.
#include <gtest/gtest.h>

#include "game/frame/Privacy_Policy.h"
#include "platform/engine/Engine.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Ui.h"
#include "scenes/SceneTable.h"
#include "tests/support/EngineFixture.h"

namespace {

// The start-up component with its two panels and nothing else (no advertising manager).
struct BarePrivacyScene : EngineTest {
  Ref<Privacy_Policy> policy;
  void SetUp() override {
    // Registered first so that it gets index 0, which Start loads. The builder runs during that
    // load, so policy is not set until Start has been called.
    AddScene("Privacy_Policy", [this] {
      GameObject* privacy = GameObject::Create("Privacy_Panel");
      GameObject* loading = GameObject::Create("Loading_Panel");
      loading->SetActive(false);
      auto* p = GameObject::Create("Privacy_Policy")->AddComponent<Privacy_Policy>();
      p->Privacy_Panel = privacy;
      p->Loading_Panel = loading;
      policy = p;
    });
    AddScene("MainMenu");
  }
  // An empty value leaves the key absent, which is a different case from a stored 0. The value is
  // written before the scene loads so that the component finds it when it starts, and the one
  // frame lets it react.
  void Start(std::optional<int> accepted) {
    if (accepted) PlayerPrefs::SetInt("PrivacyAccepted", *accepted);
    engine->LoadSceneNow(0);
    Frames(1);
  }
  // Find skips hidden objects, so a null result means that the panel is hidden and not that it was
  // never made.
  bool PrivacyShown() const { return GameObject::Find("Privacy_Panel") != nullptr; }
  bool LoadingShown() const { return GameObject::Find("Loading_Panel") != nullptr; }
  // Seconds from now until the main menu is the active scene.
  double SecondsUntilMenu(double limit = 100) {
    // Steps frame by frame, so the result can be late by up to a frame, which the callers allow
    // for. If the menu never comes, the loop ends at the limit and returns about that value.
    double start = Now();
    while (engine->activeScene().name != "MainMenu" && Now() - start < limit) Frames(1);
    return Now() - start;
  }
};

struct AcceptedCase {
  std::optional<int> stored;
  bool sequenceRuns;
};

class PrivacyAcceptedValues : public BarePrivacyScene, public ::testing::WithParamInterface<AcceptedCase> {};

TEST_P(PrivacyAcceptedValues, OnlyOneSkipsThePanel) {
  Start(GetParam().stored);
  EXPECT_EQ(Screen::sleepTimeout(), SleepTimeout::NeverSleep);
  EXPECT_EQ(PrivacyShown(), !GetParam().sequenceRuns);
  EXPECT_EQ(LoadingShown(), GetParam().sequenceRuns);
  // Far longer than the 16 s sequence, so a row that is still in the first scene is really waiting
  // for the player.
  Seconds(60);
  EXPECT_EQ(engine->activeScene().name, GetParam().sequenceRuns ? "MainMenu" : "Privacy_Policy");
}

INSTANTIATE_TEST_SUITE_P(Values, PrivacyAcceptedValues,
                         ::testing::Values(AcceptedCase{std::nullopt, false}, AcceptedCase{0, false},
                                           AcceptedCase{1, true}, AcceptedCase{2, false}, AcceptedCase{-1, false}),
                         [](const auto& p) {
                           // Test names cannot contain a minus sign, so -1 becomes "StoredMinus1"
                           // and a missing value becomes "Absent".
                           if (!p.param.stored) return std::string("Absent");
                           int v = *p.param.stored;
                           return "Stored" + std::string(v < 0 ? "Minus" : "") + std::to_string(v < 0 ? -v : v);
                         });

TEST_F(BarePrivacyScene, AcceptStoresAtOnceAndTheMenuFollowsSixteenSecondsLater) {
  Start(std::nullopt);
  // These 5 s are not part of the 16 measured below, because the sequence starts with Accept and
  // not with the scene.
  Seconds(5);  // the panel waits for the player, however long
  policy->Accept();
  EXPECT_EQ(PlayerPrefs::GetInt("PrivacyAccepted"), 1);
  EXPECT_FALSE(PrivacyShown());
  EXPECT_TRUE(LoadingShown());
  EXPECT_NEAR(SecondsUntilMenu(), 16.0, 1.0 / 30);
}

TEST_F(BarePrivacyScene, WithoutTheAdvertisingManagerOrTheInternetTheMenuStillLoadsAtSixteenSeconds) {
  engine->device().reachability = NetworkReachability::NotReachable;
  Start(1);
  Seconds(15.9);
  EXPECT_EQ(engine->activeScene().name, "Privacy_Policy");
  Seconds(0.2);
  EXPECT_EQ(engine->activeScene().name, "MainMenu");
}

TEST_F(BarePrivacyScene, TheSequenceWaitsInScaledTime) {
  Start(1);
  // At half speed the 16 s of game time take 32 s on the test's own clock, which the time scale
  // does not slow.
  Time::SetTimeScale(0.5f);
  EXPECT_NEAR(SecondsUntilMenu(), 32.0, 1.0 / 30);
}

TEST_F(BarePrivacyScene, ThePolicyLinkOpensTheBrowser) {
  Start(std::nullopt);
  policy->Url_Open("https://example.org/policy");
  EXPECT_TRUE(Logged("[browser] open https://example.org/policy"));
}

// The real start-up scene, driven through its buttons.
TEST_F(EngineTest, TheStartupSceneAcceptButtonLeadsToTheMainMenu) {
  scenes::RegisterAll(*engine);
  engine->LoadSceneNow(0);
  Frames(1);
  GameObject* accept = GameObject::Find("Accept");
  ASSERT_NE(accept, nullptr);
  ASSERT_NE(GameObject::Find("Url_Open(https://citydrive.example/privacy)"), nullptr);
  // Null here means hidden: the loading panel may appear only after the button has been pressed.
  EXPECT_EQ(GameObject::Find("Loading_Panel"), nullptr);
  ASSERT_TRUE(accept->GetComponent<Button>()->Press());
  EXPECT_NE(GameObject::Find("Loading_Panel"), nullptr);
  Seconds(16.1);
  EXPECT_EQ(engine->activeScene().name, "MainMenu");
  EXPECT_NE(GameObject::Find("PlayerPrefKeys"), nullptr);  // kept across the load
}

}  // namespace
