// The player car's progress duties on the car the world spawns: distance and its labels,
// speed cameras, points boxes and their one coin credit per burst, and nitro.
#include <gtest/gtest.h>

#include "game/world/DistanceRewards.h"
#include "platform/media/MotionBlur.h"
#include "platform/media/Camera.h"
#include "platform/packages/carphysics/CarController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Ui.h"
#include "tests/support/WorldFixture.h"

namespace {

// Handlers are called straight on the component instead of waiting for physics contacts, so a test
// decides exactly when a box or camera is entered. The raw pointers belong to the world and are
// valid only while that world is loaded.
class CarProgressTest : public WorldTest {
 public:
  void SetUp() override {
    hub = &StartFreeRide();
    car = CarManager();
    ASSERT_NE(car, nullptr);
    panel = Object::FindObjectOfType<RewardHandlerOnDistance>();
    ASSERT_NE(panel, nullptr);
  }
  // The flag is static and would otherwise carry over into the next test's world.
  void TearDown() override { GamePlayManager::challangeMode = false; }

  // Each call builds a new volume, so the same tag entered twice counts as two separate boxes; no
  // exit is ever sent.
  void Enter(const std::string& tag) {
    GameObject* go = GameObject::Create(tag + "Volume");
    go->SetTag(tag);
    go->transform().SetPosition({300, 50, 300});
    auto* box = go->AddComponent<BoxCollider>();
    box->SetIsTrigger(true);
    car->OnTriggerEnter(*box);
  }
  // The controller reads this speed (km/h) at its next physics step.
  void Speed(float kmh) {
    // Dividing by 3.6 turns km/h into m/s, so 121 becomes about 33.6. Stepping the controller by
    // hand makes the new speed readable at once, without running a frame.
    car->GetComponent<Rigidbody>()->SetVelocity(car->transform().forward() * (kmh / 3.6f));
    car->carController->FixedUpdate();
  }
  Text& SpeedLabel() { return *hub->speedDisplay->GetComponentInChildren<Text>(true); }
  int Coins() { return PlayerPrefs::GetInt("Coins"); }

  GamePlayManager* hub = nullptr;
  PlayerCarManager* car = nullptr;
  RewardHandlerOnDistance* panel = nullptr;
};

struct LabelCase {
  const char* name;
  int units;
  const char* travel;
  const char* distance;
};

class DistanceLabelTest : public CarProgressTest, public ::testing::WithParamInterface<LabelCase> {};

// The total is the stored 0.25 km plus 250 m of this drive, 0.50 km, against a target of 1.00 km,
// hence bars at one half. In miles the same values read 0.31 and 0.62.
TEST_P(DistanceLabelTest, ShowsDrivenAndTargetInTheChosenUnit) {
  PlayerPrefs::SetInt("Units", GetParam().units);
  PlayerPrefs::SetFloat("TotalTraveled", 0.25f);
  car->totalDistance = 250;
  // Starting from the current position keeps the frame from adding a stretch to the 250 m.
  car->lastPosition = car->transform().position();
  Frames(1);
  EXPECT_EQ(panel->showTravel->text, GetParam().travel);
  EXPECT_EQ(panel->showDistance->text, GetParam().distance);
  EXPECT_NEAR(panel->distanceBar->fillAmount(), 0.5f, 0.01f);
  EXPECT_NEAR(panel->travelBar->fillAmount(), 0.5f, 0.01f);
  EXPECT_EQ(hub->travelCovered->text, "0.50KM ");  // kilometres in both settings
}

INSTANTIATE_TEST_SUITE_P(Units, DistanceLabelTest,
                         ::testing::Values(LabelCase{"Kilometres", 0, "0.50 KM /1.00KM",
                                                     "0.50 <color=white>/1.00KM</color>"},
                                           LabelCase{"Miles", 1, "0.31 MP /0.62MP",
                                                     "0.31 <color=white>/0.62MP</color>"}),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

// The car's last position has to follow it during a challenge even though the distance does not
// count. If it stayed behind, the first frame after the challenge would add the 100 units at once.
TEST_F(CarProgressTest, ChallengesAddNoDistanceAndNoJumpAfterwards) {
  car->lastPosition = car->transform().position();
  float before = car->totalDistance;
  GamePlayManager::challangeMode = true;
  car->transform().SetPosition(car->transform().position() + Vector3{0, 0, 100});
  Frames(1);
  GamePlayManager::challangeMode = false;
  Frames(1);
  EXPECT_NEAR(car->totalDistance, before, 0.5f);
}

// The running total is in metres and the stored one in kilometres: 2 + 1500 / 1000 = 3.5. The
// frame before shows that driving alone writes nothing.
TEST_F(CarProgressTest, StoredTotalGrowsOnlyWhenTheComponentIsDisabled) {
  PlayerPrefs::SetFloat("TotalTraveled", 2);
  car->totalDistance = 1500;
  Frames(1);
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("TotalTraveled"), 2);
  car->SetEnabled(false);
  EXPECT_NEAR(PlayerPrefs::GetFloat("TotalTraveled"), 3.5f, 0.01f);
  EXPECT_NEAR(car->tempdist, 1.5f, 0.01f);
}

TEST_F(CarProgressTest, SpeedCameraPaysFromTheLimit) {
  Speed(119);
  Enter("SpeedCheck");
  EXPECT_TRUE(SpeedLabel().enabled());
  EXPECT_EQ(SpeedLabel().text, "Too Slow 119/kph");
  EXPECT_EQ(SpeedLabel().color, Color::red());
  Seconds(2);
  EXPECT_EQ(Coins(), 0);

  Speed(121);
  ASSERT_GE(car->carController->speed(), PlayerCarManager::kSpeedCheckLimit);
  Enter("SpeedCheck");
  EXPECT_EQ(SpeedLabel().text, "Speed Captured 121/kph");
  EXPECT_EQ(car->pointsDisplay->text, "500+");
  // The credit falls due between 1.4 and 1.6 s after the entry, and the labels are cleared by then
  // too.
  Seconds(1.4);
  EXPECT_EQ(Coins(), 0);
  Seconds(0.2);
  EXPECT_EQ(Coins(), 500);
  EXPECT_EQ(SpeedLabel().text, "");
  EXPECT_FALSE(car->pointsDisplay->enabled());
  EXPECT_EQ(car->pointsDisplay->transform().localScale(), Vector3::one());
}

struct BurstCase {
  const char* name;
  int wallet;
  std::vector<const char*> tags;  // entered 0.5 s apart
  int credited;
};

class CoinBurstTest : public CarProgressTest, public ::testing::WithParamInterface<BurstCase> {};

// Entries 0.5 s apart fall inside the credit delay, so their points add up before they are paid. A
// camera gives 500, a paint box 200 and a red box takes 200: 1000 + 500 + 500 + 200 = 2200. A
// wallet of 100 less 200 stops at 0.
TEST_P(CoinBurstTest, OneCreditPaysTheWholeBurst) {
  PlayerPrefs::SetInt("Coins", GetParam().wallet);
  Speed(150);
  for (const char* tag : GetParam().tags) {
    Enter(tag);
    Seconds(0.5);
  }
  Seconds(3);
  EXPECT_EQ(Coins(), GetParam().credited);
}

INSTANTIATE_TEST_SUITE_P(
    Bursts, CoinBurstTest,
    ::testing::Values(BurstCase{"SpeedThenRedBox", 0, {"SpeedCheck", "Redbox"}, 300},
                      BurstCase{"RedBoxEmptiesASmallWallet", 100, {"Redbox"}, 0},
                      BurstCase{"TwoPaintBoxes", 0, {"PaintBox", "PaintBox"}, 400},
                      BurstCase{"ThreeChecksAndABox", 1000, {"SpeedCheck", "SpeedCheck", "PaintBox"}, 2200}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

// 25 boxes of 200 make 5000, which fills the bar but does not yet complete the level; the next
// entry does, and the count stays at 5000.
TEST_F(CarProgressTest, TwentySixthPaintBoxCompletesTheLevelOnce) {
  for (int i = 0; i < 25; ++i) Enter("PaintBox");
  EXPECT_FLOAT_EQ(PlayerCarManager::tempcount, 5000);
  EXPECT_FALSE(hub->completeMsgPanel->activeSelf());
  EXPECT_EQ(hub->gainPointText->text, "5000");
  EXPECT_FLOAT_EQ(hub->gainPointBar->fillAmount(), 1);
  Enter("PaintBox");
  EXPECT_TRUE(hub->completeMsgPanel->activeSelf());
  // Closed by hand so that a second opening would show.
  hub->completeMsgPanel->SetActive(false);
  Enter("PaintBox");
  EXPECT_FALSE(hub->completeMsgPanel->activeSelf());
  EXPECT_FLOAT_EQ(PlayerCarManager::tempcount, 5000);
}

// The label announces the deduction although the points are held at 0.
TEST_F(CarProgressTest, RedBoxAtNoPointsKeepsZero) {
  Enter("Redbox");
  EXPECT_FLOAT_EQ(PlayerCarManager::tempcount, 0);
  EXPECT_EQ(car->pointsDisplay->text, "-200");
  EXPECT_EQ(hub->gainPointText->text, "0");
}

TEST_F(CarProgressTest, MissingLabelsAndEffectsAreSkipped) {
  Object::Destroy(hub->speedDisplay.get());
  Object::Destroy(&car->pointsDisplay->gameObject());
  Object::Destroy(hub->Nito_Effect.get());
  Object::Destroy(car->nitroParticles.get());
  Frames(1);
  Speed(150);
  Enter("SpeedCheck");
  Enter("PaintBox");
  car->NitroEnable(true);
  Seconds(2);
  // 500 from the camera and 200 from the box: coins are paid even with no label to show them.
  EXPECT_EQ(Coins(), 700);
  EXPECT_FLOAT_EQ(car->carController->topSpeed, hub->Car_Set_Speed + 60);
}

TEST_F(CarProgressTest, AnEmptyTrackIsLoggedAndLeftAlone) {
  panel->targetDistance.clear();
  panel->SetTarget();
  car->totalDistance = 5000;
  Frames(2);
  EXPECT_TRUE(Logged("RewardHandlerOnDistance: no distance targets"));
  EXPECT_FALSE(Logged("SetTarget called"));
}

TEST_F(CarProgressTest, NitroRaisesTopSpeedAndShowsItsEffects) {
  car->NitroEnable(true);
  // Nitro adds 60 to the hub's speed setting, and switching it off returns to exactly that
  // setting.
  EXPECT_FLOAT_EQ(car->carController->topSpeed, hub->Car_Set_Speed + 60);
  EXPECT_TRUE(hub->maincam->GetComponent<MotionBlur>()->enabled());
  EXPECT_TRUE(hub->Nito_Effect->activeSelf());
  EXPECT_TRUE(car->nitroParticles->activeSelf());
  car->NitroEnable(false);
  EXPECT_FLOAT_EQ(car->carController->topSpeed, hub->Car_Set_Speed);
  EXPECT_FALSE(hub->maincam->GetComponent<MotionBlur>()->enabled());
  EXPECT_FALSE(hub->Nito_EffectRacing->activeSelf());
  EXPECT_FALSE(car->nitroParticles->activeSelf());
}
}  // namespace
