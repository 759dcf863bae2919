// The hub's car damage: the damage check and its effects, the wreck and its timeline, the
// revive by video or coins, the refill, and the car reset's branches.
#include <gtest/gtest.h>

#include "game/frame/PlayVideoAd.h"
#include "platform/media/AudioSource.h"
#include "platform/media/Camera.h"
#include "platform/packages/carphysics/CarController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "tests/support/WorldFixture.h"

namespace {

// Starts the free ride world and gives short access to the damage bar and its label. The static
// helpers go through the hub's Instance on every call, so they hold no reference to a hub that a
// second Start() has replaced.
class DamageTest : public WorldTest {
 protected:
  GamePlayManager& Start(int memoryMB = 4096) {
    // The mode is stored before the world loads, so that the start already finds free ride
    // selected.
    PlayerPrefs::SetInt("modeselected", 1);
    return LoadAndStart(memoryMB);
  }
  static float Fill() { return GamePlayManager::Instance->carDamageBar->fillAmount(); }
  static void SetFill(float f) { GamePlayManager::Instance->carDamageBar->SetFillAmount(f); }
  static std::string DamageText() { return GamePlayManager::Instance->displayDamageText->text; }
  // Drives the car into a building's wall at `speed` m/s.
  void Crash(float speed) {
    // Position and rotation are set anew for every crash, so a second one runs at the same wall
    // from the same place, whatever the first did to the car.
    Car()->transform().SetPositionAndRotation({50, 0.6f, 20}, Quaternion::identity());
    Car()->GetComponent<Rigidbody>()->SetVelocity({0, 0, speed});
    Seconds(1);
  }
};

struct ThresholdCase {
  float fill;
  bool smoke, fire, wreck;
  const char* texture;  // suffix of the body's main texture
};

std::string ThresholdName(const testing::TestParamInfo<ThresholdCase>& info) {
  // The cast cuts off decimals, so 0.5 is added to round to the nearest whole number. A fill of
  // 0.15 gives "Fill15" even if the product lands just under 15.
  return "Fill" + std::to_string(static_cast<int>(info.param.fill * 100 + 0.5f));
}

class DamageThresholdTest : public DamageTest, public testing::WithParamInterface<ThresholdCase> {};

TEST_P(DamageThresholdTest, SmokeFireAndTheWreckFollowTheBar) {
  const ThresholdCase& c = GetParam();
  Start();
  SetFill(c.fill);
  // The bar is set directly and the check is called once, so the result depends on the fill alone
  // and not on how a crash turned out.
  GamePlayManager::Instance->CheckCarDamage();
  PlayerCarManager& car = *CarManager();
  EXPECT_EQ(car.smokeParticles->activeSelf(), c.smoke);
  EXPECT_EQ(car.fireParticles->activeSelf(), c.fire);
  EXPECT_EQ(GamePlayManager::Instance->isdestroySpawn, c.wreck);
  EXPECT_EQ(car.bodyMaterial->mainTexture().name, std::string("Hatchback") + c.texture);
}

INSTANTIATE_TEST_SUITE_P(Fills, DamageThresholdTest,
                         testing::Values(ThresholdCase{0.3f, false, false, false, "Clean"},
                                         ThresholdCase{0.25f, true, false, false, "LightFire"},
                                         ThresholdCase{0.2f, true, false, false, "LightFire"},
                                         ThresholdCase{0.15f, true, true, false, "DarkFire"},
                                         ThresholdCase{0.1f, true, true, false, "DarkFire"},
                                         ThresholdCase{0.05f, true, true, true, "DarkFire"}),
                         ThresholdName);

TEST_F(DamageTest, AFreshStoresZeroStartsTheWorldWrecked) {
  // A missing key reads as 0. The value stores the condition that is left, with 1 for a whole car,
  // so 0 means a wreck as soon as the world starts.
  PlayerPrefs::DeleteKey("CarDamageValue");
  Start();
  EXPECT_TRUE(Logged("Car Destroyed successfully"));
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.2f);
}

TEST_F(DamageTest, TheGuardsLeaveTheBarAlone) {
  struct Guard {
    const char* what;
    std::function<void(GamePlayManager&)> set;
  };
  const Guard guards[] = {
      {"NewMegaRamp", [](GamePlayManager& h) { h.challangeName = "NewMegaRamp"; }},
      {"Destruction", [](GamePlayManager& h) { h.challangeName = "Destruction"; }},
      {"Misson 1", [](GamePlayManager&) { PlayerPrefs::SetInt("Misson", 1); }},
      {"Misson 3", [](GamePlayManager&) { PlayerPrefs::SetInt("Misson", 3); }},
      {"closed area", [](GamePlayManager&) { GamePlayManager::showMission = false; }},
  };
  for (const Guard& g : guards) {
    GamePlayManager& hub = Start();
    // 0.04 lies below the fill of 0.05 that wrecks a car in the threshold table, so without a
    // working guard this check would start the wreck.
    SetFill(0.04f);
    g.set(hub);
    hub.CheckCarDamage();
    EXPECT_FALSE(hub.isdestroySpawn) << g.what;
    EXPECT_FALSE(CarManager()->smokeParticles->activeSelf()) << g.what;
    // The stored key and the static flag outlive the hub. Left as they are, they would guard the
    // following rows too and hide a guard that fails.
    PlayerPrefs::DeleteKey("Misson");
    GamePlayManager::showMission = true;
  }
}

TEST_F(DamageTest, ACrashLowersTheBarOnceByWhatTheCarTook) {
  Start();
  Crash(20);
  float taken = CarManager()->carController->damage();
  // The test stops here if the car missed the wall or barely touched it, since the comparisons
  // below would then hold without proving anything.
  ASSERT_GT(taken, 0.05f);
  EXPECT_NEAR(Fill(), 1 - taken, 1e-4f);
  // The label shows the rounded percentage of what is left: with 0.374 taken, 0.626 remains and
  // the text is "63%".
  EXPECT_EQ(DamageText(), std::to_string(static_cast<int>(std::lround((1 - taken) * 100))) + "%");
  // Further checks charge nothing new.
  GamePlayManager::Instance->CheckCarDamage();
  Seconds(0.5);
  // The car reports its total damage, not the damage since the last check. Charging that total
  // again would bring the bar down to 1 - 2 * taken.
  EXPECT_NEAR(Fill(), 1 - taken, 1e-4f);
  // A second crash charges only its own part.
  Crash(20);
  // The total now covers both crashes. The bar must match 1 minus that total, so the second crash
  // may take off just the part added since the first.
  EXPECT_NEAR(Fill(), 1 - CarManager()->carController->damage(), 1e-4f);
}

TEST_F(DamageTest, TheWreckShowsInSlowMotionAndTheRevivePanelFollowsAfterOneAndAHalfScaledSeconds) {
  GamePlayManager& hub = Start();
  SetFill(0.05f);
  hub.CheckCarDamage();
  EXPECT_TRUE(Logged("Car Destroyed successfully"));
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.2f);
  EXPECT_FLOAT_EQ(Fill(), 0);
  EXPECT_EQ(DamageText(), "0%");
  EXPECT_TRUE(hub.wastedPanel1->activeSelf());
  EXPECT_FALSE(hub.mapCanvas->enabled());
  EXPECT_TRUE(Car()->GetComponent<Rigidbody>()->isKinematic());
  EXPECT_FALSE(hub.music->isPlaying());
  EXPECT_FALSE(hub.tpsCam->GetComponentInChildren<Camera>(true)->enabled());  // on foot
  ASSERT_TRUE(hub.destroyCar);
  // The wreck appears one unit above the car and is thrown up and back at 5 each. The wider
  // tolerance on the push leaves room for small changes in speed.
  EXPECT_NEAR(hub.destroyCar->transform().position().y, Car()->transform().position().y + 1, 1e-3f);
  Vector3 push = hub.destroyCar->GetComponent<Rigidbody>()->velocity();
  EXPECT_NEAR(push.y, 5, 0.5f);
  EXPECT_NEAR(push.z, -5, 0.5f);
  // Once only while it runs, and no pause meanwhile.
  hub.SpawnDestroyedCar();
  // The hub's isdestroySpawn flag is still set from the first wreck, so the second call must
  // return without another log line or another wreck.
  EXPECT_EQ(engine->log().Count("Car Destroyed successfully"), 1);
  hub.OnClickPause(true);
  EXPECT_FALSE(hub.pausePanel->activeSelf());

  // The delay is 1.5 scaled seconds, and at a time scale of 0.2 that takes 7.5 real ones. 7.4 s is
  // just before it and 7.6 s just after.
  Seconds(7.4);
  EXPECT_FALSE(hub.revivePanel->activeSelf());
  Seconds(0.2);
  EXPECT_TRUE(hub.revivePanel->activeSelf());
  EXPECT_FALSE(hub.wastedPanel1->activeSelf());
  // The world all but stands still behind the panel. Anything that has to run while it is open
  // must therefore count real time.
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.001f);
  // The flag is cleared once the timeline ends; while it stays set, no further wreck can start.
  EXPECT_FALSE(hub.isdestroySpawn);
}

TEST_F(DamageTest, InsideALevelTheRevivePanelWaitsInSlowMotion) {
  GamePlayManager& hub = Start();
  // The level object and the challenge flag together put the hub inside a level. There the time
  // scale stays at the wreck's 0.2 and does not drop to the 0.001 of free ride.
  hub.level = GameObject::Create("Level");
  GamePlayManager::challangeMode = true;
  SetFill(0.01f);
  hub.CheckCarDamage();
  Seconds(7.6);
  EXPECT_TRUE(hub.revivePanel->activeSelf());
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.2f);
}

TEST_F(DamageTest, AWreckWithoutACarOrATemplateIsSafe) {
  GamePlayManager& hub = Start();
  // With an empty template no wreck body can be made, but the rest of the sequence must still run,
  // which the second log line shows.
  hub.destroyedCarObj = Prefab{};
  SetFill(0.01f);
  hub.CheckCarDamage();
  EXPECT_TRUE(Logged("No wreck template"));
  EXPECT_TRUE(Logged("Car Destroyed successfully"));
  hub.RevivedPurchased(false);

  // With the car gone, each of the five calls below has to return without reaching for it. The
  // count of one proves that no second wreck was started.
  Object::Destroy(Car());
  Frames(1);
  hub.SpawnDestroyedCar();
  hub.RevivedSuccessfully();
  hub.OnClickResetCar();
  hub.OnClickRepairCar();
  hub.CheckCarDamage();
  EXPECT_EQ(engine->log().Count("Car Destroyed successfully"), 1);
  EXPECT_FALSE(hub.destroyCar);
}

struct ReviveCase {
  const char* name;
  bool video;  // through the gate's grant, else the panel's coin button
  int coins;
  int coinsAfter;
  bool revived;
};

class ReviveTest : public DamageTest, public testing::WithParamInterface<ReviveCase> {};

TEST_P(ReviveTest, PaysWhatItShouldAndRevives) {
  const ReviveCase& c = GetParam();
  GamePlayManager& hub = Start();
  PlayerPrefs::SetInt("Coins", c.coins);
  // The stored condition is set to 0, so the 1 expected after the revive must have been written by
  // the revive itself.
  PlayerPrefs::SetFloat("CarDamageValue", 0);
  SetFill(0.02f);
  hub.CheckCarDamage();
  Seconds(7.6);
  ASSERT_TRUE(hub.revivePanel->activeSelf());
  if (c.video) {
    hub.WatchVideoToRevived();
    // Asking for the video does not revive yet. Res() stands for the end of the advert and grants
    // the revive that was asked for.
    PlayVideoAd::instance->Res();  // the advert paid out
  } else {
    hub.OnClickReviveWithCoins();
  }
  EXPECT_EQ(PlayerPrefs::GetInt("Coins"), c.coinsAfter);
  EXPECT_EQ(hub.revivePanel->activeSelf(), !c.revived);
  // The refused payment ends here: its coins are untouched and its panel is still open, while the
  // checks below describe a revived car.
  if (!c.revived) return;
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("CarDamageValue"), 1);
  EXPECT_FLOAT_EQ(Time::timeScale(), 1);
  EXPECT_FLOAT_EQ(Fill(), 1);
  EXPECT_EQ(DamageText(), "100%");
  Frames(1);
  EXPECT_FALSE(hub.destroyCar);
  EXPECT_FALSE(CarManager()->fireParticles->activeSelf());
  EXPECT_FALSE(CarManager()->smokeParticles->activeSelf());
  EXPECT_EQ(CarManager()->bodyMaterial->mainTexture().name, "HatchbackClean");
  EXPECT_FALSE(Car()->GetComponent<Rigidbody>()->isKinematic());
  EXPECT_TRUE(hub.music->isPlaying());
  EXPECT_TRUE(hub.fadeInOutPanel->activeSelf());
  EXPECT_TRUE(hub.tpsCam->GetComponentInChildren<Camera>(true)->enabled());
}

// A revive takes 1000 coins when the player has them, by video as well: 1500 becomes 500. With 900
// the video revives and takes nothing, while the coin button refuses. Exactly 1000 is enough and
// leaves 0.
INSTANTIATE_TEST_SUITE_P(Payments, ReviveTest,
                         testing::Values(ReviveCase{"VideoWith1500", true, 1500, 500, true},
                                         ReviveCase{"VideoWith900", true, 900, 900, true},
                                         ReviveCase{"CoinsWith1500", false, 1500, 500, true},
                                         ReviveCase{"CoinsWith1000", false, 1000, 0, true},
                                         ReviveCase{"CoinsWith900", false, 900, 900, false}),
                         [](const testing::TestParamInfo<ReviveCase>& param) { return param.param.name; });

TEST_F(DamageTest, AClosedRevivePanelComesBackHalfARealSecondLaterWhileTheCarIsWrecked) {
  GamePlayManager& hub = Start();
  SetFill(0.02f);
  hub.CheckCarDamage();
  Seconds(7.6);
  ASSERT_FLOAT_EQ(Time::timeScale(), 0.001f);
  // The wreck had emptied the bar. A fill of 0.07 must still count as wrecked when the panel is
  // closed, although the car is no longer at zero.
  SetFill(0.07f);
  hub.OnCloseRevivePanel();
  EXPECT_FALSE(hub.revivePanel->activeSelf());
  // At a time scale of 0.001, half a scaled second would last 500 real ones, so this wait has to
  // run on real time. It ends between 0.45 and 0.55 s.
  Seconds(0.45);
  EXPECT_FALSE(hub.revivePanel->activeSelf());
  Seconds(0.1);
  EXPECT_TRUE(hub.revivePanel->activeSelf());

  // After a refill it stays closed.
  hub.HealthFilled();
  EXPECT_FLOAT_EQ(Fill(), 1);
  EXPECT_EQ(DamageText(), "100%");
  // The bar is full now, so closing the panel finds no wrecked car and nothing brings the panel
  // back during the next second.
  hub.OnCloseRevivePanel();
  Seconds(1);
  EXPECT_FALSE(hub.revivePanel->activeSelf());
}

TEST_F(DamageTest, TheRefillVideoRepairsTheCarWhenTheAdvertPaysOut) {
  GamePlayManager& hub = Start();
  Crash(20);
  ASSERT_LT(Fill(), 1);
  hub.WatchVideoToFillHealth();
  // The button just marks the reward as wanted. The bar and the car are repaired later, when Res()
  // pays it out.
  EXPECT_TRUE(PlayVideoAd::instance->isHealthFill);
  PlayVideoAd::instance->Res();
  EXPECT_FLOAT_EQ(Fill(), 1);
  // The car's own damage must be repaired along with the bar, because later checks work out the
  // charge from the damage the car reports.
  EXPECT_TRUE(CarManager()->carController->repaired());
  hub.WatchVideoToSkipLevel();
  EXPECT_TRUE(PlayVideoAd::instance->isLevelSkiped);
}

TEST_F(DamageTest, VideoButtonsWithoutAGateDoNothing) {
  GamePlayManager& hub = Start();
  Object::Destroy(&PlayVideoAd::instance->gameObject());
  // After this frame the gate's static instance tests false, which is the state the three buttons
  // have to cope with.
  Frames(1);
  ASSERT_FALSE(PlayVideoAd::instance);
  hub.WatchVideoToFillHealth();
  hub.WatchVideoToRevived();
  hub.WatchVideoToSkipLevel();
  Seconds(1);
  EXPECT_FLOAT_EQ(Fill(), 1);
}

// ---------------------------------------------------------------- reset

struct ResetCase {
  const char* name;
  bool level, racing, mission, chase, respawn, water;
  const char* log;
  const char* pose;  // "respawn", "upright", "uprightZ" or "water"
  bool alsoResetWater;
};

class ResetTest : public DamageTest, public testing::WithParamInterface<ResetCase> {};

TEST_P(ResetTest, PutsTheCarBackWhereTheSituationSays) {
  const ResetCase& c = GetParam();
  GamePlayManager& hub = Start();
  PlayerCarManager& car = *CarManager();
  // A level needs both the level object and the challenge flag. The racing case below sets the
  // flag and the name but no level object, and so takes another branch.
  if (c.level) {
    hub.level = GameObject::Create("Level");
    GamePlayManager::challangeMode = true;
  }
  if (c.racing) {
    GamePlayManager::challangeMode = true;
    hub.challangeName = "Racing";
  }
  GamePlayManager::LevelseMode = c.mission;
  car.isPoliceChasing = c.chase;
  car.isWater = c.water;
  // This is set in all cases, so that the check further down shows the reset clearing it whichever
  // branch was taken.
  car.hasCollidedWithPlane = true;
  GameObject* respawn = GameObject::Create("Checkpoint");
  respawn->transform().SetPositionAndRotation({30, 0, 30}, Quaternion::Euler(0, 45, 0));
  hub.respawnPosition = c.respawn ? respawn : nullptr;
  Transform& t = Car()->transform();
  Vector3 before{10, 2, 10};
  // The car is tilted by 20 and 30 degrees and turned by 90. An upright reset has to remove the
  // tilt but keep the 90, so the player still faces the same way.
  t.SetPositionAndRotation(before, Quaternion::Euler(20, 90, 30));

  hub.OnClickResetCar();
  EXPECT_TRUE(Logged(c.log)) << c.log;
  EXPECT_EQ(Logged("Reset Water"), c.alsoResetWater);
  std::string pose = c.pose;
  Vector3 at = t.position();
  if (pose == "respawn") {
    // The car is put one unit above the checkpoint: a point at height 0 gives a car at height 1.
    EXPECT_EQ(at, (Vector3{30, 1, 30}));
  } else if (pose == "water") {
    EXPECT_EQ(at, hub.waterPosition->transform().position());
  } else {
    // Standing the car up lifts it by 1.3, and the free ride branch also moves it one unit along
    // z: (10, 2, 10) becomes (10, 3.3, 11).
    Vector3 want = before + Vector3{0, 1.3f, pose == "uprightZ" ? 1.0f : 0.0f};
    EXPECT_NEAR(Vector3::Distance(at, want), 0, 1e-3f);
    EXPECT_NEAR(t.eulerAngles().x, 0, 1e-2f);
    EXPECT_NEAR(t.eulerAngles().z, 0, 1e-2f);
    EXPECT_NEAR(t.eulerAngles().y, 90, 1e-2f);
  }
  EXPECT_FALSE(car.isWater);
  EXPECT_FALSE(car.hasCollidedWithPlane);
  EXPECT_TRUE(hub.fadeInOutPanel->activeSelf());
  auto* body = Car()->GetComponent<Rigidbody>();
  EXPECT_TRUE(body->isKinematic());
  // The body is held still while it is being placed and let go within a quarter of a second.
  // Without the release the player could not drive on.
  Seconds(0.25);
  EXPECT_FALSE(body->isKinematic());
  EXPECT_TRUE(Logged("Release Car reset"));
}

// Water decides the final place over the other branches: LevelInWater logs the checkpoint reset
// but ends at the water position. Free ride in water goes there directly, without the extra "Reset
// Water" step. A chase ignores the respawn point, and a mission without one takes the same upright
// branch.
INSTANTIATE_TEST_SUITE_P(
    Branches, ResetTest,
    testing::Values(
        ResetCase{"FreeRideDry", false, false, false, false, true, false, "Reset Racing Postion", "uprightZ", false},
        ResetCase{"FreeRideWater", false, false, false, false, true, true, "Water", "water", false},
        ResetCase{"RacingWater", false, true, false, false, true, true, "Reset Racing Postion", "water", true},
        ResetCase{"LevelCheckpoint", true, false, false, false, true, false, "Reset Checkpoint", "respawn", false},
        ResetCase{"LevelChase", true, false, false, true, true, false, "Reset PoliceChase", "upright", false},
        ResetCase{"MissionNoRespawn", false, false, true, false, false, false, "Reset PoliceChase", "upright", false},
        ResetCase{"LevelInWater", true, false, false, false, true, true, "Reset Checkpoint", "water", true}),
    [](const testing::TestParamInfo<ResetCase>& param) { return param.param.name; });

TEST_F(DamageTest, AFailurePlaneWithAHitToSparePutsTheCarBackAMomentLater) {
  GamePlayManager& hub = Start();
  GameObject* plane = GameObject::Create("LevelFailedPlane");
  plane->SetTag("LevelFailed");
  auto* box = plane->AddComponent<BoxCollider>();
  box->SetIsTrigger(true);
  PlayerCarManager& car = *CarManager();
  // In free ride the plane only puts the car back.
  car.OnTriggerEnter(*box);
  // Nothing may happen within the trigger call itself; the car is put back after a short delay
  // that ends before 0.15 s.
  EXPECT_FALSE(Logged("Reset Racing Postion"));
  Seconds(0.15);
  EXPECT_TRUE(Logged("Reset Racing Postion"));

  // In a level the first hit puts the car back at its checkpoint.
  engine->log().Clear();
  hub.level = GameObject::Create("Level");
  GamePlayManager::challangeMode = true;
  car.OnTriggerEnter(*box);
  // The first hit in a level is counted and still forgiven. The count is what tells it from the
  // second one below.
  EXPECT_EQ(car.collisionCount, 1);
  Seconds(0.15);
  EXPECT_TRUE(Logged("Reset Checkpoint"));
  // The reset has to clear this mark, so that the car is ready to react to the plane again.
  EXPECT_FALSE(car.hasCollidedWithPlane);
  // The last hit fails the level instead.
  engine->log().Clear();
  car.OnTriggerEnter(*box);
  Seconds(0.15);
  // The log was cleared before the second hit. Otherwise the line left by the first reset would
  // still be found and this check would fail.
  EXPECT_FALSE(Logged("Reset Checkpoint"));
}
}  // namespace

namespace {
TEST_F(DamageTest, ACarWithoutDamageEffectsTakesDamageQuietly) {
  GamePlayManager& hub = Start();
  PlayerCarManager& car = *CarManager();
  // At a fill of 0.1 the check would normally turn on smoke and fire and darken the body. Here all
  // four are taken away, so each step has to manage without its object.
  car.smokeParticles.reset();
  car.fireParticles.reset();
  car.lightfireTexture = Texture{};
  car.darkfireTexture = Texture{};
  SetFill(0.1f);
  hub.CheckCarDamage();
  // An empty texture must not be put on the body, so the clean one stays even at a fill that calls
  // for the dark one.
  EXPECT_EQ(car.bodyMaterial->mainTexture().name, "HatchbackClean");
  // Reviving switches the same effects off again, so it too has to cope with the missing particles
  // and still refill the bar.
  hub.RevivedSuccessfully();
  EXPECT_FLOAT_EQ(Fill(), 1);
}
}  // namespace
