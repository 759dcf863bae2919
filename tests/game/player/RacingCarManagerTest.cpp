// The racing car in the world's race: the lobby starts the kit, the car lights the race
// checkpoints one by one, shows the damage it starts with, boosts on nitro, and keeps
// its effects sound when parts are missing.
#include <gtest/gtest.h>

#include "game/player/Nos_Limit.h"
#include "game/player/RacingCarManager.h"
#include "game/world/RacingModeHandler.h"
#include "platform/media/Camera.h"
#include "platform/media/MotionBlur.h"
#include "platform/media/TextMesh.h"
#include "platform/packages/carphysics/CarController.h"
#include "platform/packages/racingkit/RaceCameraManager.h"
#include "platform/packages/racingkit/RaceManager.h"
#include "platform/physics/Collider.h"
#include "platform/ui/Ui.h"
#include "tests/support/LevelFixture.h"

namespace {

// The two pointers at the end stay null until StartRace has run, so Go, Pass and a body that reads
// racer have to come after it. The race is driven by hand: time is advanced in seconds or frames
// and trigger handlers are called directly, so no outcome depends on how the car happens to drive.
class RaceTest : public LevelTest {
 protected:
  // The race chosen in the menu, through the lobby to the start signal.
  void StartRace(float damage = 1) {
    // Stored before the world starts, because the racing car takes its starting damage from here.
    // The default 1 is an undamaged car, so a body that does not care about damage gets no smoke
    // or fire.
    PlayerPrefs::SetFloat("CarDamageValue", damage);
    StartWorld(GamePlayManager::kModeRacing);
    ASSERT_TRUE(ActiveNamed("RaceLobby"));
    Seconds(10.1);  // the lobby's start button comes after 10 s
    ASSERT_TRUE(ActiveNamed("startBtn"));
    ASSERT_TRUE(Named("startBtn")->GetComponent<Button>()->Press());
    // Two frames pass between the press and the lookup, so that the kit's objects exist when they
    // are searched for. The helper returns void because the ASSERT macros leave the function with
    // a plain return.
    Frames(2);
    race = Object::FindObjectOfType<RaceManager>();
    ASSERT_NE(race, nullptr);
    ASSERT_NE(race->temporaryPlayerObject(), nullptr);
    racer = race->temporaryPlayerObject()->GetComponent<RacingCarManager>();
    ASSERT_NE(racer, nullptr);
  }
  // The countdown begins at 3 and this passes it by a tenth of a second, so callers find the race
  // already running.
  void Go() { Seconds(3.1); }
  // Returns the handler's own list by reference, so its size and states are the live ones. It
  // needs the handler's instance, which exists once the world has started.
  std::vector<Ref<GameObject>>& Checkpoints() { return RacingModeHandler::instance->racingCheckpoints; }
  // Calls the car's trigger handler with the checkpoint's collider instead of driving there. An
  // unlit checkpoint can be passed this way as well, which the second-lap step relies on.
  void Pass(size_t i) { racer->OnTriggerEnter(*Checkpoints()[i]->GetComponent<Collider>()); }
  bool Lit(size_t i) { return Checkpoints()[i]->activeSelf(); }

  RaceManager* race = nullptr;
  RacingCarManager* racer = nullptr;
};

TEST_F(RaceTest, TheLobbyStartsTheKitWhoseCountdownHoldsTheCarUntilGo) {
  StartRace();
  EXPECT_FALSE(ActiveNamed("RaceLobby"));
  EXPECT_EQ(race->state(), RaceManager::RaceState::Countdown);
  // One pointer serves both halves of the case, so the control that is off during the countdown
  // and on after it belongs to the same controller.
  CarController* car = racer->carController.get();
  ASSERT_NE(car, nullptr);
  EXPECT_FALSE(car->canControl);
  EXPECT_EQ(Named("raceCountdownText")->GetComponent<Text>()->text, "3");
  Go();
  EXPECT_EQ(race->state(), RaceManager::RaceState::Racing);
  EXPECT_TRUE(car->canControl);
  EXPECT_EQ(Named("raceCountdownText")->GetComponent<Text>()->text, "GO!");
  EXPECT_TRUE(ActiveNamed("RacingUI"));
  EXPECT_EQ(RacingCarManager::Instance.get(), racer);
}

TEST_F(RaceTest, CheckpointsLightOneByOneAndTheLastLightsNothing) {
  StartRace();
  Go();
  ASSERT_EQ(Checkpoints().size(), 5u);
  EXPECT_TRUE(Lit(0));
  // Only the first checkpoint may be lit at the start; the others wait for their predecessor.
  for (size_t i = 1; i < 5; ++i) EXPECT_FALSE(Lit(i)) << i;
  for (size_t i = 0; i < 5; ++i) {
    Pass(i);
    EXPECT_FALSE(Lit(i)) << i;
    // The index counts the checkpoints taken, so it is one ahead of i: 1 after the first pass and
    // 5 after the last. At 5 it equals the size of the list, and there is no next checkpoint to
    // light.
    EXPECT_EQ(racer->checkPointIndex, static_cast<int>(i) + 1);
    // For i = 4 the next index would be 5, past the end of the list, so the last pass skips this
    // check.
    if (i + 1 < 5) {
      EXPECT_TRUE(Lit(i + 1)) << i;
    }
    EXPECT_TRUE(ActiveNamed("capturedPanel"));  // the flash of a taken checkpoint
  }
  for (size_t i = 0; i < 5; ++i) EXPECT_FALSE(Lit(i)) << i;
  // A checkpoint counted again past the end (a second lap) lights nothing either.
  Pass(0);
  // The sixth pass moves the index from 5 to 6: it neither wraps round to 0 nor stops at the size
  // of the list. Lighting therefore has to check the index against the size before using it.
  EXPECT_EQ(racer->checkPointIndex, 6);
  for (size_t i = 0; i < 5; ++i) EXPECT_FALSE(Lit(i)) << i;
  Seconds(1);
  EXPECT_FALSE(ActiveNamed("capturedPanel"));  // its intro played, it hid itself
}

// A lower value means a worse car: 1 shows nothing, 0.2 smokes, and 0.1 burns while it goes on
// smoking. Both flags are compared, so fire does not replace smoke.
struct DamageCase {
  const char* name;
  float damage;
  bool smoke, fire;
};

// RaceTest already brings the test base class, so only the parameter interface is added; a second
// test base would be ambiguous.
class RaceDamageTest : public RaceTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(RaceDamageTest, ARacingCarStartsWithTheDamageAlreadyTaken) {
  StartRace(GetParam().damage);
  Frames(1);  // the racing car's first frame runs the hub's damage check
  EXPECT_EQ(racer->smokeParticles->activeSelf(), GetParam().smoke);
  EXPECT_EQ(racer->fireParticles->activeSelf(), GetParam().fire);
}

// The name in each row becomes the suffix of the generated test, so it has to be unique and made
// of letters and digits.
INSTANTIATE_TEST_SUITE_P(Bars, RaceDamageTest,
                         ::testing::Values(DamageCase{"Intact", 1, false, false},
                                           DamageCase{"Smoking", 0.2f, true, false},
                                           DamageCase{"Burning", 0.1f, true, true}),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

TEST_F(RaceTest, NitroOnTheRaceButtonBoostsTheRacingCarAndBlursTheRaceCamera) {
  // Both nitro values are stored before StartRace, so the button finds them when it wakes with the
  // world.
  PlayerPrefs::SetInt("Nitro", 2);
  PlayerPrefs::SetFloat("NosValue", 1);
  StartRace();
  Go();
  Nos_Limit* nitro = Nos_Limit::instance.get();
  ASSERT_NE(nitro, nullptr);
  EXPECT_EQ(nitro->gameObject().name(), "Nos_ButtonRacing");  // the race's button woke last
  auto* cameras = Object::FindObjectOfType<RaceCameraManager>();
  ASSERT_NE(cameras, nullptr);
  // Fetched once before the press, so the same blur component is checked while the button is down
  // and after it is released.
  MotionBlur* blur = cameras->playerCamera->GetComponent<MotionBlur>();
  nitro->OnButtonDown();
  // The boost is added to the hub's set speed, not to whatever the controller holds at the moment.
  // That lets the release restore exactly the set speed, and repeated presses have nothing to pile
  // up.
  EXPECT_FLOAT_EQ(racer->carController->topSpeed, hub->Car_Set_Speed + Nos_Limit::kTopSpeedBoost);
  EXPECT_TRUE(blur->enabled());
  EXPECT_TRUE(racer->nitroParticles->activeSelf());
  EXPECT_TRUE(hub->Nito_EffectRacing->activeSelf());
  nitro->OnButtonUp();
  EXPECT_FLOAT_EQ(racer->carController->topSpeed, hub->Car_Set_Speed);
  EXPECT_FALSE(blur->enabled());
  EXPECT_FALSE(racer->nitroParticles->activeSelf());
}

TEST_F(RaceTest, HidingTheRaceRemovesItsCarsAndTheInstanceReadsEmpty) {
  StartRace();
  Go();
  // The whole race branch is hidden, and the cars must go with it rather than stay behind
  // inactive. The racer pointer is not read after this, since its car is gone a frame later; the
  // checks go through the instance and a search by name.
  hub->racingObject->SetActive(false);
  Frames(1);
  EXPECT_FALSE(RacingCarManager::Instance);
  EXPECT_FALSE(Named("RacingCar(Clone)"));
}

TEST_F(RaceTest, TheOpponentsWearDifferentNamesFromTheRacerList) {
  StartRace();
  Frames(1);
  std::vector<std::string> names;
  // The player's own car is left out, so the list holds the name signs of the opponents. There are
  // two of them, so one comparison covers every pair.
  for (const auto& r : race->racers())
    if (!r.player) names.push_back(r.car->GetComponentInChildren<TextMesh>()->text);
  ASSERT_EQ(names.size(), 2u);
  EXPECT_NE(names[0], names[1]);
  // A sign that still reads "Racer" was not given a name from the list, even if it differs from
  // the other sign.
  for (const std::string& name : names) EXPECT_NE(name, "Racer");
}

TEST_F(RaceTest, AStreetPropIsKnockedDownAndATunnelHidesTheRain) {
  // The weather is chosen before the world loads, so the hub is set up for rain when the tunnel is
  // entered.
  PlayerPrefs::SetString("Environment", "Rainy");
  StartRace();
  Go();
  GameObject* poll = Named("StreetPoll");
  ASSERT_NE(poll, nullptr);
  racer->OnTriggerEnter(*poll->GetComponent<Collider>());
  // The standing prop is switched off and the hub's own object is switched on in its place, so
  // both sides of the swap are checked.
  EXPECT_FALSE(poll->activeSelf());
  EXPECT_TRUE(hub->pollObject->activeSelf());
  EXPECT_TRUE(Logged("Collided"));

  GameObject* tunnel = Named("Tunnel");
  GameObject* rain = hub->rainParticeles.front().get();
  // Rain and splash are switched on by hand, so that entering the tunnel has something to hide
  // whatever state the start left them in. Leaving must then bring both back.
  rain->SetActive(true);
  racer->waterSplash->SetActive(true);
  racer->OnTriggerEnter(*tunnel->GetComponent<Collider>());
  EXPECT_FALSE(rain->activeSelf());
  EXPECT_FALSE(racer->waterSplash->activeSelf());
  racer->OnTriggerExit(*tunnel->GetComponent<Collider>());
  EXPECT_TRUE(rain->activeSelf());
  EXPECT_TRUE(racer->waterSplash->activeSelf());
}

// A racing car alone, without a hub, a race or its optional parts.
class LoneRacingCarTest : public EngineTest {};

// Two managers wake in one scene. The second must not overwrite the instance, and once the first
// is destroyed the reference reads empty instead of moving on to the second.
TEST_F(LoneRacingCarTest, TheFirstRacingCarKeepsTheInstance) {
  RacingCarManager* first = nullptr;
  Boot([&] {
    first = GameObject::Create("A")->AddComponent<RacingCarManager>();
    GameObject::Create("B")->AddComponent<RacingCarManager>();
  });
  EXPECT_EQ(RacingCarManager::Instance.get(), first);
  Object::Destroy(&first->gameObject());
  Frames(1);
  EXPECT_FALSE(RacingCarManager::Instance);
}

TEST_F(LoneRacingCarTest, MissingPartsAndAMissingRaceAreLoggedNotFatal) {
  RacingCarManager* car = nullptr;
  GameObject* checkpoint = nullptr;
  GameObject* tunnel = nullptr;
  Boot([&] {
    car = GameObject::Create("Racer")->AddComponent<RacingCarManager>();
    checkpoint = GameObject::Create("CheckPoint");
    checkpoint->SetTag("CheckPoint");
    checkpoint->AddComponent<BoxCollider>()->SetIsTrigger(true);
    tunnel = GameObject::Create("Tunnel");
    tunnel->SetTag("Tunnel");
    tunnel->AddComponent<BoxCollider>()->SetIsTrigger(true);
  });
  Frames(2);
  car->OnTriggerEnter(*checkpoint->GetComponent<Collider>());
  // The checkpoint is still taken and switched off without a handler; what drops out is the
  // lighting of the next one, and the log says so.
  EXPECT_FALSE(checkpoint->activeSelf());
  EXPECT_TRUE(Logged("a race checkpoint without a RacingModeHandler lights nothing"));
  // The tunnel and nitro calls have no checks of their own. The car has no splash, particles,
  // controller or hub here, so it is enough that each call returns.
  car->OnTriggerEnter(*tunnel->GetComponent<Collider>());
  car->OnTriggerExit(*tunnel->GetComponent<Collider>());
  car->NitroEnable(true);
  car->NitroEnable(false);
  // A clean texture without the body material to put it on changes nothing.
  car->bodyTexture = Texture{"Clean"};
  car->gameObject().SetActive(false);
  // With both, disabling the car puts the clean texture back.
  Material* body = Material::Shared("RacerBody");
  // The material starts with another texture, so the name "Clean" at the end can only come from
  // the disabling of the car.
  body->SetMainTexture(Texture{"Burnt"});
  car->bodyMaterial = body;
  // The car was left inactive above. It has to be active again first, because switching off an
  // inactive object would not run its disabling code.
  car->gameObject().SetActive(true);
  car->gameObject().SetActive(false);
  EXPECT_EQ(body->mainTexture().name, "Clean");
}

}  // namespace
