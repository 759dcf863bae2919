// The second hyper-casual template's stand-in: its own keys, the best score, the sound
// switches, the car models and the daily reward on the device clock.
#include <gtest/gtest.h>

#include "platform/engine/Device.h"
#include "platform/packages/hypercasual2/DailyReward.h"
#include "platform/packages/hypercasual2/Managers.h"
#include "platform/store/PlayerPrefs.h"
#include "tests/support/EngineFixture.h"

namespace {
using namespace hypercasual2;

// Puts the template's managers on one object and checks what they keep, what they refuse and what
// they report. The tests call them directly and run no frames, so each effect has to be there when
// the call returns. Values are stored under the template's own keys, and the daily reward is
// measured against DeviceClock, which a test can move.
class TemplateTest : public EngineTest {
 protected:
  void SetUp() override {
    Boot([this] {
      GameObject* root = GameObject::Create("Template");
      score = root->AddComponent<ScoreManager>();
      coins = root->AddComponent<CoinManager>();
      sound = root->AddComponent<SoundManager>();
      sound->musicSource = root->AddComponent<AudioSource>();
      // The effects source sits on an object of its own, apart from the music source, so each can
      // be checked alone.
      sound->effectSource = GameObject::Create("Effects")->AddComponent<AudioSource>();
      reward = root->AddComponent<DailyRewardController>();
      characters = root->AddComponent<CharacterManager>();
    });
  }
  ScoreManager* score = nullptr;
  CoinManager* coins = nullptr;
  SoundManager* sound = nullptr;
  DailyRewardController* reward = nullptr;
  CharacterManager* characters = nullptr;
};

TEST_F(TemplateTest, TheBestScoreIsKeptAndANewBestIsReported) {
  std::vector<int> seen;
  // The handler receives the new total, not the points added, and Reset reports its 0 as well: 1,
  // 2, 0, 1.
  score->ScoreUpdated.Subscribe([&](int v) { seen.push_back(v); });
  score->AddScore(1);
  score->AddScore(1);
  EXPECT_TRUE(score->HasNewHighScore());
  EXPECT_EQ(score->HighScore(), 2);
  score->Reset();
  score->AddScore(1);
  // After the reset a score of 1 is below the best of 2, so the new-best flag has to be down
  // again.
  EXPECT_FALSE(score->HasNewHighScore());
  EXPECT_EQ(score->HighScore(), 2);
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 0, 1}));
}

TEST_F(TemplateTest, ValuesLiveUnderTheTemplatesOwnKeys) {
  coins->AddCoins(3);
  sound->ToggleSound();
  sound->ToggleMusic();
  EXPECT_EQ(coins->Coins(), 3);
  EXPECT_TRUE(sound->IsSoundOff());
  EXPECT_TRUE(sound->IsMusicOff());
  for (const char* worldKey : {"Coins", "Sound", "Music"}) EXPECT_FALSE(PlayerPrefs::HasKey(worldKey)) << worldKey;
}

TEST_F(TemplateTest, SoundsAreQuietWhileSwitchedOff) {
  sound->PlaySound({"Click"});
  EXPECT_EQ(sound->effectSource->lastOneShot().name, "Click");
  sound->ToggleSound();
  sound->PlaySound({"Gold"});
  // Still the earlier clip: the muted "Gold" never reached the source.
  EXPECT_EQ(sound->effectSource->lastOneShot().name, "Click");
  // Effects are off at this point, yet the music plays, so the two switches are independent.
  sound->PlayMusic({"Theme"});
  EXPECT_TRUE(sound->musicSource->isPlaying());
  sound->ToggleMusic();
  EXPECT_FALSE(sound->musicSource->isPlaying());
}

TEST_F(TemplateTest, AnEmptyModelListSelectsNothingAndABadIndexIsRefused) {
  EXPECT_EQ(characters->Selected(), nullptr);
  characters->models.push_back({"Sedan", nullptr, nullptr});
  // With one model the sole valid index is 0. The refused 3 leaves the selection where it was.
  characters->Select(3);
  EXPECT_TRUE(Logged("No car model 3."));
  EXPECT_EQ(characters->Selected()->name, "Sedan");
}

TEST_F(TemplateTest, TheDailyRewardWaitsItsIntervalOnTheDeviceClock) {
  EXPECT_TRUE(reward->CanRewardNow());
  reward->rewardIntervalHours = 1;
  // The interval is set first because the next due time is worked out from it: 1 hour gives the
  // 3600 s below.
  reward->ResetNextRewardTime();
  EXPECT_FALSE(reward->CanRewardNow());
  EXPECT_NEAR(reward->TimeUntilReward(), 3600, 1);
  DeviceClock::Set(DeviceClock::Now() + 3600);
  EXPECT_TRUE(reward->CanRewardNow());
  // Once due, the wait reads exactly 0 and does not go negative.
  EXPECT_EQ(reward->TimeUntilReward(), 0);
}
}  // namespace
