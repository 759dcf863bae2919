// The rewarded-video gate: the request reaching the manager, the grants of each flag and
// combination, requests that never paid, and rewards that outlive the gate's scene.
#include <gtest/gtest.h>

#include <map>

#include "game/frame/PlayVideoAd.h"
#include "platform/store/PlayerPrefs.h"
#include "scenes/RewardedVideoGate.h"
#include "scenes/SceneTable.h"
#include "tests/support/AdvertsFixture.h"

namespace {

using Lines = std::vector<std::string>;
using Store = std::map<std::string, StoredValue>;

// Gives each test a menu with a live gate, loaded adverts and a known store: 100 coins and mode
// button 7 at 1. The values expected further down build on these two numbers.
class GateTest : public AdvertsTest {
 protected:
  // The manager woke in the start-up scene; the menu (build index 1) holds the gate and
  // every advert is loaded.
  void SetUp() override {
    BootManager({}, [] { scenes::AddRewardedVideoGate(); });
    engine->LoadSceneNow(1);
    Seconds(1);
    // Loading takes time, so a second passes before a test may ask. A request made earlier could
    // find no advert ready.
    manager->LoadAllAds();
    Seconds(1);
    gate = PlayVideoAd::instance;
    // A fatal failure in SetUp keeps the test body from running, so the tests can use the gate
    // without checking it again.
    ASSERT_TRUE(gate);
    PlayerPrefs::SetInt("Coins", 100);
    PlayerPrefs::SetInt("Unlockbtn7", 1);
  }
  // Long enough for the advert to show (1 s) and pay out (5 s later).
  void Watch() { Seconds(7); }
  // Copies the whole store and not just the keys of interest, so a comparison also catches a key
  // that should not have been written.
  Store Contents() const {
    Store out;
    for (auto& [k, v] : engine->store().All()) out[k] = v;
    return out;
  }
  // The caller notes the log's size before acting and passes it as from. Only the warnings logged
  // after that point come back, in their order.
  Lines Warnings(size_t from = 0) const {
    Lines out;
    const auto& entries = engine->log().entries();
    for (size_t i = from; i < entries.size(); ++i)
      if (entries[i].type == LogType::Warning) out.push_back(entries[i].message);
    return out;
  }
  // isRewardDouble belongs to the class and the other flags to the gate, so it can outlive a gate.
  // A flag added to the gate has to be listed here too, or the tests will not notice when it is
  // left set.
  bool AnyIntent() const {
    const PlayVideoAd& g = *gate;
    return PlayVideoAd::isRewardDouble || g.modeunlock || g.Nitro || g.isPartsUnlock || g.isColorUnlock ||
           g.isCarUnlock || g.isHealthFill || g.isRevived || g.isLevelSkiped || g.isChUnlocked || g.isChObjectUnlocked;
  }

  Ref<PlayVideoAd> gate;
};

// ShowRewardedVideo only records the request, and the manager is asked in the next frame. This
// gives the requester time to set its flag after the call, and passing the request on must not
// clear that flag.
TEST_F(GateTest, RequestReachesTheManagerOnTheNextFrame) {
  gate->ShowRewardedVideo(0);
  gate->isCarUnlock = true;  // the requester flags after asking
  EXPECT_FALSE(Logged("Show Rewarded 2"));
  Frames(1);
  EXPECT_TRUE(Logged("Show Rewarded 2"));
  EXPECT_TRUE(gate->isCarUnlock);
  EXPECT_EQ(gate->mediationHandler.get(), manager.get());
}

// changes holds final values and not differences: 1100 coins means the 100 from SetUp plus 1000.
struct GrantCase {
  const char* name;
  std::function<void(PlayVideoAd&)> ask;
  Store changes;   // keys written by the grant, with their new values
  Lines warnings;  // in the order they are logged
};

class Grants : public GateTest, public ::testing::WithParamInterface<GrantCase> {};

// Every row runs the same path: copy the store, write the expected changes over the copy, ask,
// wait for the payout, then compare the store and the new warnings. Keys missing from changes must
// keep their old values.
TEST_P(Grants, EachFlaggedRewardInOrder) {
  const GrantCase& c = GetParam();
  Store expected = Contents();
  for (auto& [k, v] : c.changes) expected[k] = v;
  size_t from = engine->log().entries().size();
  c.ask(*gate);
  Watch();
  EXPECT_EQ(Contents(), expected);
  EXPECT_EQ(Warnings(from), c.warnings);
  // Includes the flag shared by the class, which would otherwise carry over into the next request.
  EXPECT_FALSE(AnyIntent()) << "every served flag is cleared";
  EXPECT_TRUE(gate->customPartString.empty());
}

// What each row asks for, in the requesters' order: ask first, then flag.
void Ask(PlayVideoAd& g) { g.ShowRewardedVideo(0); }
// The warnings are compared as whole strings, so a change of wording in the gate has to be made
// here as well.
const char* const kPartNoShowroom = "Part reward not granted: there is no showroom.";
const char* const kPartNoKind = "Part reward not granted: no part was chosen.";
const char* const kColourNoShowroom = "Colour reward not granted: there is no showroom.";
const char* const kCarNoShowroom = "Car reward not granted: there is no showroom.";

// An amount of 1 is worth 500 coins, so the row with 2 goes from 100 to 1100. No showroom exists
// in this scene, so the part, colour and car rows can only check the warning and the cleared flag,
// and not a stored purchase.
INSTANTIATE_TEST_SUITE_P(
    Flags, Grants,
    ::testing::Values(GrantCase{"NothingFlagged", Ask, {}, {}},
                      GrantCase{"RewardAmount", [](PlayVideoAd& g) { g.ShowRewardedVideo(2); }, {{"Coins", 1100}}, {}},
                      GrantCase{"DoubleDailyReward",
                                [](PlayVideoAd& g) {
                                  // The amount of 3 set beforehand must not count. The result is
                                  // 100 + 500 = 600, the same as in the last row, which sets no
                                  // amount.
                                  g.rewardamount = 3;
                                  g.DoubleDailyReward();
                                },
                                {{"Coins", 600}},
                                {}},
                      GrantCase{"ModeView",
                                [](PlayVideoAd& g) {
                                  // The order matters: a new request drops the flags left by the
                                  // one before it, so a flag set ahead of the call would be lost.
                                  Ask(g);
                                  g.modebtnunlock(7);
                                },
                                {{"Unlockbtn7", 2}},
                                {}},
                      GrantCase{"Part",
                                [](PlayVideoAd& g) {
                                  // The part's name and index, unlike the flag, are set before
                                  // asking and must survive the call. If the name were dropped,
                                  // the warning would be the one about no part chosen.
                                  g.customPartString = "UnlockedRim";
                                  g.customPartIndex = 2;
                                  Ask(g);
                                  g.isPartsUnlock = true;
                                },
                                {},
                                {kPartNoShowroom}},
                      GrantCase{"PartWithoutKind",
                                [](PlayVideoAd& g) {
                                  // Here both the name and the showroom are missing, yet only the
                                  // missing name is reported, so the name is checked first and
                                  // ends the grant.
                                  g.customPartIndex = 0;
                                  Ask(g);
                                  g.isPartsUnlock = true;
                                },
                                {},
                                {kPartNoKind}},
                      GrantCase{"Colour",
                                [](PlayVideoAd& g) {
                                  g.colorObjectString = "OwnedColor";
                                  g.currentColorString = "RGBA(1.000, 0.000, 0.000, 1.000)";
                                  Ask(g);
                                  g.isColorUnlock = true;
                                },
                                {},
                                {kColourNoShowroom}},
                      GrantCase{"Car",
                                [](PlayVideoAd& g) {
                                  Ask(g);
                                  g.isCarUnlock = true;
                                },
                                {},
                                {kCarNoShowroom}},
                      GrantCase{"SecondCharacter",
                                [](PlayVideoAd& g) {
                                  Ask(g);
                                  g.isChUnlocked = true;
                                },
                                {{"MaleCharacter", 1}},
                                {}},
                      GrantCase{"OutfitItem",
                                [](PlayVideoAd& g) {
                                  // This row and the nitro, repair, revive and level skip rows
                                  // expect no stored change and no warning. They show that such a
                                  // reward passes quietly in a menu and that its flag is still
                                  // cleared.
                                  Ask(g);
                                  g.isChObjectUnlocked = true;
                                },
                                {},
                                {}},
                      GrantCase{"Nitro",
                                [](PlayVideoAd& g) {
                                  Ask(g);
                                  g.Nitro_Update();
                                },
                                {},
                                {}},
                      GrantCase{"Repair",
                                [](PlayVideoAd& g) {
                                  Ask(g);
                                  g.isHealthFill = true;
                                },
                                {},
                                {}},
                      GrantCase{"Revive",
                                [](PlayVideoAd& g) {
                                  Ask(g);
                                  g.isRevived = true;
                                },
                                {},
                                {}},
                      GrantCase{"LevelSkip",
                                [](PlayVideoAd& g) {
                                  Ask(g);
                                  g.isLevelSkiped = true;
                                },
                                {},
                                {}},
                      GrantCase{"PartThenNitro",
                                [](PlayVideoAd& g) {
                                  // Two flags ride on one video. The part that cannot be granted
                                  // must not keep the nitro flag after it from being served and
                                  // cleared.
                                  g.customPartString = "UnlockedSpoiler";
                                  g.customPartIndex = 1;
                                  Ask(g);
                                  g.isPartsUnlock = true;
                                  g.Nitro_Update();
                                },
                                {},
                                {kPartNoShowroom}},
                      GrantCase{"DoubleWithModeCharacterColourAndCar",
                                [](PlayVideoAd& g) {
                                  // DoubleDailyReward makes the request itself, so Ask is not
                                  // called. The car is flagged before the colour, yet the colour's
                                  // warning is expected first: the gate serves its flags in a
                                  // fixed order, whatever order they were set in.
                                  g.DoubleDailyReward();
                                  g.modebtnunlock(7);
                                  g.isCarUnlock = true;
                                  g.isColorUnlock = true;
                                  g.isChUnlocked = true;
                                },
                                {{"Coins", 600}, {"Unlockbtn7", 2}, {"MaleCharacter", 1}},
                                {kColourNoShowroom, kCarNoShowroom}}),
    [](const auto& p) { return std::string(p.param.name); });

// A request that never paid (offline, or the video was skipped) leaves nothing behind for
// the next one: a failed doubled reward or mode view must not ride on a nitro video.
TEST_F(GateTest, FlagsOfAnUnpaidRequestAreNotGrantedByTheNext) {
  // The first request fails for lack of a connection and the second because the video is skipped.
  // Together they leave the doubled reward, the mode view and the car flagged but unpaid.
  Offline();
  gate->DoubleDailyReward();
  Seconds(15);
  Online();
  script().watchToEnd = false;
  gate->ShowRewardedVideo(0);
  gate->modebtnunlock(7);
  gate->isCarUnlock = true;
  Watch();
  // Only the skipped video counts as shown, since the offline request never got that far.
  EXPECT_EQ(ads().shows(AdFormat::Rewarded), 1);
  EXPECT_TRUE(gate->modeunlock) << "a skipped video grants nothing";

  script().watchToEnd = true;
  size_t from = engine->log().entries().size();
  // The new request has to drop the old flags before nitro is set. If they stayed, this payout
  // would raise the coins to 600, set mode button 7 to 2 and log a warning about the car.
  gate->ShowRewardedVideo(0);
  gate->Nitro_Update();
  Watch();
  EXPECT_EQ(ads().shows(AdFormat::Rewarded), 2);
  EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 100);
  EXPECT_EQ(PlayerPrefs::GetInt("Unlockbtn7"), 1);
  EXPECT_TRUE(Warnings(from).empty()) << "no car reward was asked for";
  EXPECT_FALSE(AnyIntent());
}

TEST_F(GateTest, RewardForAGateWhoseSceneWasUnloadedIsDropped) {
  int world = AddScene("World", [] { scenes::AddRewardedVideoGate(); });
  gate->ShowRewardedVideo(1);
  gate->isChUnlocked = true;
  // The advert appears after about 1 s and pays about 5 s later, so changing the scene at 3 s
  // falls between the two.
  Seconds(3);  // the advert is playing
  engine->LoadSceneNow(world);
  ASSERT_FALSE(gate);
  // The new scene's gate is already the instance when the payout arrives. It must not take over a
  // reward that was asked for by another gate.
  Ref<PlayVideoAd> next = PlayVideoAd::instance;
  ASSERT_TRUE(next);
  Watch();
  // The manager still reports the reward, so the unchanged coins below mean that it was dropped
  // and not that the advert failed to pay.
  EXPECT_TRUE(Logged("[ads] reward rewarded Reward 1"));
  EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 100);
  EXPECT_FALSE(PlayerPrefs::HasKey("MaleCharacter"));
}

// No frame runs between adding the component and the check, so the gate must register as soon as
// it is added.
TEST_F(GateTest, LastGateToWakeIsTheInstance) {
  GameObject* go = GameObject::Create("PlayVideoAd");
  auto* second = go->AddComponent<PlayVideoAd>();
  EXPECT_EQ(PlayVideoAd::instance.get(), second);
}

// Uses a bare engine instead of the fixture, so no manager exists. Ten seconds is longer than a
// normal payout takes, and the key must be absent altogether, not merely zero.
TEST(GateWithoutManager, AsksNobodyAndGrantsNothing) {
  Engine engine;
  engine.AddScene("Menu", [] { scenes::AddRewardedVideoGate(); });
  engine.LoadSceneNow(0);
  PlayVideoAd::instance->ShowRewardedVideo(1);
  engine.Advance(10);
  EXPECT_FALSE(engine.log().Contains("Show Rewarded 2"));
  EXPECT_FALSE(PlayerPrefs::HasKey("Coins"));
}

// The world after the real start-up scene: the manager came along, the world's gate asks.
TEST(RewardedVideoFromTheWorld, GrantsCoins) {
  Engine engine;
  scenes::RegisterAll(engine);
  // With the policy already accepted, the start-up sequence begins without a button press. It
  // takes 16 s, so 16.1 s ends just inside the main menu.
  PlayerPrefs::SetInt("PrivacyAccepted", 1);
  engine.LoadSceneNow(0);
  engine.Advance(16.1);
  ASSERT_EQ(engine.activeScene().name, "MainMenu");
  SceneManager::LoadScene("GamePlay");
  engine.Advance(1);
  ASSERT_EQ(engine.activeScene().name, "GamePlay");
  ASSERT_TRUE(PlayVideoAd::instance);
  PlayVideoAd::instance->ShowRewardedVideo(1);
  engine.Advance(7);
  // The store held no coins before, so the result is the bare 500 for an amount of 1.
  EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 500);
  EXPECT_TRUE(engine.log().Contains("[ads] reward rewarded Reward 1"));
}

}  // namespace
