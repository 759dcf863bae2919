// The nitro button on the world's driving HUD: charges, the gauge, holding and the video.
#include <gtest/gtest.h>

#include "game/frame/PlayVideoAd.h"
#include "game/player/Nos_Limit.h"
#include "platform/packages/carphysics/CarController.h"
#include "platform/packages/carphysics/CarMobileControls.h"
#include "platform/ui/Ui.h"
#include "tests/support/WorldFixture.h"

namespace {

// Plays the nitro button inside the loaded game world, with a real car behind it. Charges and
// gauge come from the store, a press raises the car's top speed while the gauge drains, and an
// emptied gauge takes the next charge. When none is left the button offers a video, whose reward
// refills both. Each test calls Start first, because the store has to be prepared before the scene
// loads.
class NitroTest : public WorldTest {
 public:
  void Start(bool withCharges = true) {
    // The store and the time scale outlive a scene, so values left by an earlier test are cleared
    // before loading.
    PlayerPrefs::DeleteAll();
    Time::SetTimeScale(1);
    PlayerPrefs::SetInt("modeselected", 1);
    PlayerPrefs::SetFloat("CarDamageValue", 1);
    if (withCharges) {  // the menu's first-run defaults
      PlayerPrefs::SetInt("Nitro", 2);
      PlayerPrefs::SetFloat("NosValue", 1);
    }
    hub = &LoadAndStart();
    nitro = Nos_Limit::instance.get();
    ASSERT_NE(nitro, nullptr);
  }
  float TopSpeed() { return CarManager()->carController->topSpeed; }
  std::string Text() { return nitro->buttonText->text; }
  bool CarButton() { return nitro->GetComponent<CarUIButton>()->enabled(); }

  GamePlayManager* hub = nullptr;
  Nos_Limit* nitro = nullptr;
};

// Without the menu's defaults the charges are written as 2 but the gauge has no stored value and
// stays at 0, so a press finds nothing to drain.
TEST_F(NitroTest, FreshStoreWritesTwoChargesButAnEmptyGaugeDoesNotBoost) {
  Start(false);
  EXPECT_EQ(PlayerPrefs::GetInt("Nitro"), 2);
  EXPECT_EQ(Text(), "2");
  nitro->OnButtonDown();
  EXPECT_TRUE(nitro->filling);
  EXPECT_FALSE(Logged("Nos playing"));
}

TEST_F(NitroTest, HoldingDrainsChargeAfterChargeThenOffersAVideo) {
  Start();
  Seconds(3.5);  // the hub sets the car's top speed 3 s after it is enabled
  nitro->OnButtonDown();
  EXPECT_TRUE(Logged("Nos playing"));
  EXPECT_FLOAT_EQ(TopSpeed(), hub->Car_Set_Speed + 60);
  // A full gauge lasts 2 s. After 2.1 s the first charge is used up and the second has lost 0.1 /
  // 2 = 0.05, which leaves about 0.95.
  Seconds(2.1);
  EXPECT_EQ(nitro->availableTimes, 1);
  EXPECT_EQ(PlayerPrefs::GetInt("Nitro"), 1);
  EXPECT_GT(nitro->gauge(), 0.9f);  // the next charge goes straight on
  EXPECT_FLOAT_EQ(TopSpeed(), hub->Car_Set_Speed + 60);
  // 4.2 s in all, just past the 4 s that two charges last.
  Seconds(2.1);
  EXPECT_EQ(nitro->availableTimes, 0);
  EXPECT_EQ(Text(), "AD(+2)");
  EXPECT_FALSE(CarButton());
  EXPECT_FLOAT_EQ(TopSpeed(), hub->Car_Set_Speed);  // off by itself while still held
  nitro->OnButtonUp();
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("NosValue"), 0);

  // Calls the reward directly, without the advert gate; the last test takes the way through the
  // gate.
  nitro->Nitro_Reward();
  EXPECT_EQ(nitro->availableTimes, 2);
  EXPECT_EQ(PlayerPrefs::GetInt("Nitro"), 2);
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("NosValue"), 1);
  EXPECT_EQ(Text(), "2");
  EXPECT_TRUE(CarButton());
  EXPECT_TRUE(Logged("Nitro Given Reward"));
}

TEST_F(NitroTest, ReleaseKeepsThePartlyDrainedGauge) {
  Start();
  nitro->OnButtonDown();
  Seconds(1);
  nitro->OnButtonUp();
  // One second of the two drains half. The tolerance allows for a few frames of rounding.
  EXPECT_NEAR(PlayerPrefs::GetFloat("NosValue"), 0.5f, 0.03f);
  EXPECT_TRUE(nitro->filling);
  EXPECT_EQ(nitro->availableTimes, 2);
  Seconds(1);
  EXPECT_NEAR(nitro->gauge(), 0.5f, 0.03f);  // nothing drains while released
}

TEST_F(NitroTest, VideoIsAskedOnlyWhenEmptyAndItsRewardRefills) {
  Start();
  nitro->nitroshow();
  EXPECT_FALSE(PlayVideoAd::instance->Nitro);
  // Emptied by hand: with charges left, the same call above must not have asked for a video.
  nitro->availableTimes = 0;
  nitro->fillImage->SetFillAmount(0);
  nitro->nitroshow();
  ASSERT_TRUE(PlayVideoAd::instance->Nitro);
  PlayVideoAd::instance->Res();  // the gate's pay-out
  EXPECT_EQ(nitro->availableTimes, 2);
  EXPECT_FLOAT_EQ(nitro->gauge(), 1);
}
}  // namespace
