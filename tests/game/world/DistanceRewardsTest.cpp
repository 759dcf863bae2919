// The distance-reward track, the street cash and the payout's coin burst in the world.
#include <gtest/gtest.h>

#include "game/menus/MainMenuManager.h"
#include "game/world/DistanceRewards.h"
#include "platform/engine/SceneManager.h"
#include "platform/media/AudioSource.h"
#include "platform/physics/Collider.h"
#include "platform/ui/Ui.h"
#include "tests/support/WorldFixture.h"

namespace {

// Exercises the rewards for distance driven, the coins picked up in the street and the flying-coin
// animation, inside a started free-ride scene. SetUp keeps the hub and the reward panel; DrivenTo
// then fixes the distance, SetTarget turns it into an unlocked index, and OnClickRewardClaimed
// pays that index out. The results are read back mostly from PlayerPrefs, which the game code and
// the tests share. SetTarget has to run before a claim, because the claim pays what was last
// unlocked.
class RewardsTest : public WorldTest {
 public:
  void SetUp() override {
    hub = &StartFreeRide();
    panel = Object::FindObjectOfType<RewardHandlerOnDistance>();
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(CarManager(), nullptr);
  }
  // The flag is static and outlives the scene, so a test that claimed a car would otherwise leave
  // it set for the next one.
  void TearDown() override { MainMenuManager::isGarageOn = false; }
  void DrivenTo(float km) {
    // The distance is split in two: stored kilometres and the metres of the current drive. Zeroing
    // the metres makes the total exactly km.
    PlayerPrefs::SetFloat("TotalTraveled", km);
    CarManager()->totalDistance = 0;
  }
  // A key that was never written reads as 0, so an expected 0 does not prove that the key was
  // stored.
  static int Key(const std::string& key) { return PlayerPrefs::GetInt(key); }

  GamePlayManager* hub = nullptr;
  RewardHandlerOnDistance* panel = nullptr;
};

struct TargetCase {
  const char* name;
  float km;
  bool withCar;
  // Index 0 stands both for no target passed and for the first one passed; the next target tells
  // them apart, 1 against 5.
  int unlocked;
  float next;
  const char* caption;
};

class SetTargetTest : public RewardsTest, public ::testing::WithParamInterface<TargetCase> {};

TEST_P(SetTargetTest, UnlocksTheHighestPassedTarget) {
  DrivenTo(GetParam().km);
  // The instance goes only after DrivenTo, which still writes through the car manager.
  if (!GetParam().withCar) PlayerCarManager::Instance.reset();
  panel->SetTarget();
  EXPECT_EQ(Key("RewardUnlockedIndex"), GetParam().unlocked);
  EXPECT_FLOAT_EQ(panel->target_running, GetParam().next);
  EXPECT_EQ(panel->rewardName->text, GetParam().caption);
  EXPECT_EQ(panel->nameOnCard->text, GetParam().caption);
}

// At 12 km two further targets are passed in one call, so the index jumps to 2 and the next target
// is 20. At 200 km the track is used up and the target stays at its last value, 150. Without a car
// the 60 km are ignored and the first target stands.
INSTANTIATE_TEST_SUITE_P(Track, SetTargetTest,
                         ::testing::Values(TargetCase{"Below", 0.5f, true, 0, 1, "1000 COINS"},
                                           TargetCase{"JustAbove", 1.01f, true, 0, 5, "1000 COINS"},
                                           TargetCase{"TwoAtOnce", 12, true, 2, 20, "2000 COINS"},
                                           TargetCase{"BeyondTheLast", 200, true, 6, 150, "NEW CAR"},
                                           TargetCase{"NoCar", 60, false, 0, 1, "1000 COINS"}),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

TEST_F(RewardsTest, PassingATargetPlaysTheUnlockOnceAndHidesTheBars) {
  DrivenTo(4.9f);
  CarManager()->totalDistance = 200;  // 5.1 km
  Frames(1);
  EXPECT_EQ(Key("RewardUnlockedIndex"), 1);
  EXPECT_TRUE(panel->animationObject->activeSelf());
  EXPECT_FALSE(hub->travelBar->activeSelf());
  EXPECT_TRUE(Logged("SetTarget called"));
  // The travel bar is hidden while the unlock animation runs and is back by 10.6 s, when the
  // animation object is off again.
  Seconds(10.6);
  EXPECT_FALSE(panel->animationObject->activeSelf());
  EXPECT_TRUE(hub->travelBar->activeSelf());
}

struct ClaimCase {
  const char* name;
  float km;
  std::vector<std::pair<std::string, int>> keys;
};

class ClaimTest : public RewardsTest, public ::testing::WithParamInterface<ClaimCase> {};

// The same expectations are checked after both claims, so a payout that added up, such as 2000
// coins instead of 1000, would fail the second loop.
TEST_P(ClaimTest, PaysTheUnlockedRewardOnce) {
  DrivenTo(GetParam().km);
  panel->SetTarget();
  panel->OnClickRewardClaimed();
  for (const auto& [key, value] : GetParam().keys) EXPECT_EQ(Key(key), value) << key;
  // A second claim pays nothing more.
  panel->OnClickRewardClaimed();
  for (const auto& [key, value] : GetParam().keys) EXPECT_EQ(Key(key), value) << key;
}

// Only the highest unlocked reward is paid: at 21 km the spoiler is granted and Coins stays 0,
// although the 1000-coin target was passed too. The rim goes to a range of cars, checked at its
// ends: 0 and 29 have it, 30 does not.
INSTANTIATE_TEST_SUITE_P(
    Rewards, ClaimTest,
    ::testing::Values(ClaimCase{"NothingPassed", 0.5f, {{"Coins", 0}, {"RewardClaimedIndex", 0}}},
                      ClaimCase{"Coins", 1.5f, {{"Coins", 1000}, {"RewardClaimedIndex", 0}}},
                      ClaimCase{"Rim", 6, {{"Car0UnlockedRim2", 1}, {"Car29UnlockedRim2", 1}, {"Car30UnlockedRim2", 0}}},
                      ClaimCase{"Spoiler", 21, {{"Car5UnlockedSpoiler1", 1}, {"Coins", 0}}},
                      ClaimCase{"Car", 31, {{"Car7", 1}, {"CarsCollected", 1}, {"RewardClaimedIndex", 4}}}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

TEST_F(RewardsTest, ClaimShowsTheCardAndACarOpensTheShowroom) {
  DrivenTo(1.5f);
  panel->SetTarget();
  panel->OnClickRewardClaimed();
  EXPECT_TRUE(panel->rewardCard->activeSelf());
  EXPECT_FALSE(panel->animationObject->activeSelf());

  DrivenTo(31);
  PlayerPrefs::SetInt("Car7", 1);  // already owned: not counted again
  panel->SetTarget();
  panel->OnClickRewardClaimed();
  EXPECT_EQ(Key("CarsCollected"), 0);
  EXPECT_TRUE(MainMenuManager::isGarageOn);
  // The claim sets the flag at once, while the change to the menu scene needs frames to take
  // effect.
  Frames(2);
  EXPECT_EQ(SceneManager::GetActiveScene().name, "MainMenu");
}

TEST_F(RewardsTest, ShortRewardListsAreLoggedOnce) {
  // With the last entry gone from both lists, the final target that 200 km reaches has no reward
  // behind it. Two SetTarget calls and a claim must still add up to one log line.
  panel->rewardsAmount.pop_back();
  panel->typeAndIndex.pop_back();
  DrivenTo(200);
  panel->SetTarget();
  panel->SetTarget();
  panel->OnClickRewardClaimed();
  EXPECT_EQ(engine->log().Count("the reward lists are shorter than targetDistance"), 1);
}

TEST_F(RewardsTest, StreetCoinsCountAsCashNeverAsWallet) {
  GameObject* coin = Named("coin0");
  ASSERT_NE(coin, nullptr);
  auto* picker = Car()->GetComponent<CoinScript>();
  ASSERT_NE(picker, nullptr);
  // The trigger is called directly, so no driving or physics step is involved.
  picker->OnTriggerEnter(*coin->GetComponent<Collider>());
  picker->OnTriggerEnter(*coin->GetComponent<Collider>());  // taken once
  EXPECT_EQ(Key("Cash"), 1);
  EXPECT_EQ(Key("Coins"), 0);
  EXPECT_EQ(CoinManagerScript::instance->coinText->text, "1");
  EXPECT_TRUE(coin->transform().GetChild(0)->gameObject().activeSelf());
  // The coin outlives its pickup for about a second, with its first child switched on, before it
  // leaves the scene.
  Seconds(1.1);
  EXPECT_EQ(Named("coin0"), nullptr);

  CoinManagerScript::instance.reset();  // before a counter starts
  CoinManagerScript::Collect(2);
  EXPECT_EQ(Key("Cash"), 3);
  EXPECT_EQ(Key("Coins"), 0);
}

TEST_F(RewardsTest, CoinBurstFliesCopiesOneAfterAnother) {
  auto* burst = hub->coinsSpawnAnimation.get();
  ASSERT_NE(burst, nullptr);
  auto copies = [] {
    int n = 0;
    // The comparison adds 0 or 1, so n ends as the number of clones alive at that moment.
    for (GameObject* go : Engine::Current().Objects()) n += go->name() == "FlyingCoin(Clone)";
    return n;
  };
  burst->SpawnCoins(0);
  EXPECT_FALSE(burst->coinsSound->isPlaying());
  burst->SpawnCoins(3);
  EXPECT_TRUE(burst->coinsSound->isPlaying());
  // The copies are staggered: one exists after 0.1 s, three after 0.3 s, and by 1.5 s they are
  // gone. The sound stops earlier, once the last copy has been spawned.
  Seconds(0.1);
  EXPECT_EQ(copies(), 1);
  Seconds(0.2);
  EXPECT_EQ(copies(), 3);
  EXPECT_FALSE(burst->coinsSound->isPlaying());
  Seconds(1.2);
  EXPECT_EQ(copies(), 0);
}

TEST_F(RewardsTest, DisplaysShowWalletAndStoredDistance) {
  PlayerPrefs::SetInt("Coins", 1234);
  PlayerPrefs::SetFloat("TotalTraveled", 10);
  Frames(1);
  EXPECT_EQ(Named("DisplayCoins")->GetComponent<Text>()->text, "1234");
  EXPECT_EQ(Named("TravelDisplay")->GetComponent<Text>()->text, "10.00 KM");
  PlayerPrefs::SetInt("Units", 1);
  Frames(1);
  // Miles use the rounded factor 0.62: 10 km gives 6.20, where 0.6214 would show 6.21.
  EXPECT_EQ(Named("TravelDisplay")->GetComponent<Text>()->text, "6.20 MP");
}
}  // namespace
