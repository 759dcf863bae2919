// The player car's component: every trigger and collision route, the lights, the cockpit
// and its statics, on the car the world spawns.
#include <gtest/gtest.h>

#include <functional>

#include "platform/animation/Animator.h"
#include "platform/engine/Format.h"
#include "platform/media/ParticleSystem.h"
#include "platform/media/Renderer.h"
#include "platform/packages/carphysics/CarCamera.h"
#include "platform/packages/carphysics/CarController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "tests/support/WorldFixture.h"

namespace {

// The members are public because the route lambdas work through a PlayerCarTest reference, which
// gives a derived test no access to protected members. The two using declarations lift the
// inherited helpers to public for the same reason.
class PlayerCarTest : public WorldTest {
 public:
  using EngineTest::Logged;
  using EngineTest::Seconds;

  // Also called by EveryTriggerRoute for each route, so it must set both pointers again: the
  // earlier ones point into the world that was replaced.
  void SetUp() override {
    hub = &StartFreeRide();
    car = CarManager();
    ASSERT_NE(car, nullptr);
  }
  // A trigger volume of that tag, away from the car so physics does not touch it.
  Collider& Trigger(const std::string& tag, Vector3 at = {300, 50, 300}) {
    GameObject* go = GameObject::Create(tag + "Volume");
    go->SetTag(tag);
    go->transform().SetPosition(at);
    auto* box = go->AddComponent<BoxCollider>();
    box->SetIsTrigger(true);
    return *box;
  }
  void Enter(Collider& c) { car->OnTriggerEnter(c); }
  void Exit(Collider& c) { car->OnTriggerExit(c); }
  void EnterAndExit(const std::string& tag) {
    Collider& c = Trigger(tag);
    Enter(c);
    Exit(c);
  }
  Rigidbody& Body() { return *car->GetComponent<Rigidbody>(); }
  // The car moving forward at `kmh`, as the controller measures it after a step.
  void DriveAt(float kmh) {
    // Velocity is in m/s: 80 km/h divided by 3.6 is about 22.2. The controller takes over the new
    // speed in a physics step, hence the frames that follow.
    Body().SetVelocity(car->transform().forward() * (kmh / 3.6f));
    Frames(2);  // at least one physics step
  }

  GamePlayManager* hub = nullptr;
  PlayerCarManager* car = nullptr;
};

struct Route {
  const char* name;
  std::function<void(PlayerCarTest&)> run;
};

TEST_F(PlayerCarTest, EveryTriggerRoute) {
  const std::vector<Route> routes = {
      {"a street prop is swapped for its knock-down version",
       [](PlayerCarTest& t) {
         // Each tag is paired with a pointer to the hub's field, because the hub itself differs
         // from route to route. The field is resolved after the car has entered.
         const std::pair<const char*, Ref<GameObject> GamePlayManager::*> props[] = {
             {"Poll", &GamePlayManager::pollObject},          {"Dustbin", &GamePlayManager::dustbin},
             {"SignalLight", &GamePlayManager::signalLight},  {"FireHydrant", &GamePlayManager::fireHydrant},
             {"SpeedBoard120", &GamePlayManager::speedBoard}, {"StopSign", &GamePlayManager::stopSign},
             {"SignBoard", &GamePlayManager::signBoard},      {"LeftRight", &GamePlayManager::leftRightBoard}};
         for (auto [tag, field] : props) {
           Collider& prop = t.Trigger(tag, {10, 40, 10});
           // A turned prop away from the origin makes the pose checks meaningful: a replacement
           // left at its default pose would fail them.
           prop.transform().SetRotation(Quaternion::Euler(0, 45, 0));
           t.Enter(prop);
           GameObject& down = *(t.hub->*field);
           EXPECT_TRUE(down.activeSelf()) << tag;
           EXPECT_EQ(down.transform().position(), prop.transform().position()) << tag;
           EXPECT_TRUE(down.transform().rotation() == prop.transform().rotation()) << tag;
           EXPECT_FALSE(prop.gameObject().activeSelf()) << tag;
         }
       }},
      {"a prop without a knock-down version stays standing",
       [](PlayerCarTest& t) {
         // With no replacement the prop must not be hidden, or it would vanish with nothing in its
         // place.
         t.hub->dustbin = nullptr;
         Collider& prop = t.Trigger("Dustbin");
         t.Enter(prop);
         EXPECT_TRUE(prop.gameObject().activeSelf());
       }},
      {"any trigger closes the notification while the challenge panel shows",
       [](PlayerCarTest& t) {
         t.hub->challangeNotificationPanel->SetActive(true);
         // The tag plays no part; with the challenge panel closed the notification stays, with it
         // open the same kind of entry closes it.
         t.Enter(t.Trigger("Untagged"));
         EXPECT_TRUE(t.hub->challangeNotificationPanel->activeSelf());
         t.hub->challangePanel->SetActive(true);
         t.Enter(t.Trigger("Untagged"));
         EXPECT_FALSE(t.hub->challangeNotificationPanel->activeSelf());
       }},
      {"a door opens",
       [](PlayerCarTest& t) {
         Collider& door = t.Trigger("DoorOpen");
         Animator* animator = door.gameObject().AddComponent<Animator>();
         // Opening means enabling the animator, so it has to start disabled for the check to show
         // anything.
         animator->SetEnabled(false);
         t.Enter(door);
         EXPECT_TRUE(animator->enabled());
         t.Enter(t.Trigger("DoorOpen"));  // a door without an animator is harmless
       }},
      {"a start point becomes the respawn point a second later",
       [](PlayerCarTest& t) {
         Collider& start = t.Trigger("StartPoint");
         // The old point is kept for comparison because the hand-over is delayed: at 0.9 s it is
         // still in force, at 1.1 s the trigger object has taken over, although that object was
         // deactivated on entry.
         Ref<GameObject> before = t.hub->respawnPosition;
         t.Enter(start);
         EXPECT_FALSE(start.gameObject().activeSelf());
         t.Seconds(0.9);
         EXPECT_EQ(t.hub->respawnPosition.get(), before.get());
         t.Seconds(0.2);
         EXPECT_EQ(t.hub->respawnPosition.get(), &start.gameObject());
       }},
      {"a failure plane in free ride counts no hit and fails nothing",
       [](PlayerCarTest& t) {
         for (int fall = 0; fall < 2; ++fall) {
           t.Enter(t.Trigger("LevelFailed"));
           t.car->ResetCollisionFlag();
         }
         // A newly enabled car starts with a count of 2, so the two falls have changed nothing.
         EXPECT_EQ(t.car->collisionCount, 2);
         EXPECT_FALSE(t.hub->hitAnimatedText->activeSelf());
         EXPECT_FALSE(t.hub->failedPanel->activeSelf());
       }},
      {"water marks the car",
       [](PlayerCarTest& t) {
         EXPECT_FALSE(t.car->isWater);
         t.Enter(t.Trigger("Water"));
         EXPECT_TRUE(t.car->isWater);
       }},
      {"the finish outside driving school leaves everything as it is",
       [](PlayerCarTest& t) {
         PlayerCarManager::checkPointIndex = 3;
         Collider& finish = t.Trigger("LevelComplete");
         t.Enter(finish);
         EXPECT_TRUE(finish.gameObject().activeSelf());
         EXPECT_EQ(PlayerCarManager::checkPointIndex, 3);
       }},
      {"the driving school's finish brakes the car and resets its counters",
       [](PlayerCarTest& t) {
         // Mode 2 selects the driving school; the same tag in free ride leaves the trigger and the
         // counter untouched. Both counters start non-zero here so the reset shows.
         PlayerPrefs::SetInt("modeselected", 2);
         PlayerCarManager::checkPointIndex = 3;
         PlayerCarManager::tempcount = 1200;
         Collider& finish = t.Trigger("LevelComplete");
         t.Enter(finish);
         EXPECT_FALSE(finish.gameObject().activeSelf());
         EXPECT_FLOAT_EQ(t.Body().drag(), 3);
         EXPECT_EQ(PlayerCarManager::checkPointIndex, 0);
         EXPECT_FLOAT_EQ(PlayerCarManager::tempcount, 0);
       }},
      {"a tunnel in the rain hides the rain and the splash until the car leaves",
       [](PlayerCarTest& t) {
         PlayerPrefs::SetString("Environment", "Rainy");
         t.hub->rainParticeles[0]->SetActive(true);
         // Snow is switched on too, to show that a rainy tunnel touches the rain and the splash
         // but not the other weather's particles.
         t.hub->snowParticeles[0]->SetActive(true);
         t.car->waterSplash->SetActive(true);
         Collider& tunnel = t.Trigger("Tunnel");
         t.Enter(tunnel);
         EXPECT_FALSE(t.hub->rainParticeles[0]->activeSelf());
         EXPECT_TRUE(t.hub->snowParticeles[0]->activeSelf());
         EXPECT_FALSE(t.car->waterSplash->activeSelf());
         t.Exit(tunnel);
         EXPECT_TRUE(t.hub->rainParticeles[0]->activeSelf());
         EXPECT_TRUE(t.car->waterSplash->activeSelf());
       }},
      {"a tunnel in the snow hides the snow",
       [](PlayerCarTest& t) {
         PlayerPrefs::SetString("Environment", "Snow");
         t.hub->snowParticeles[0]->SetActive(true);
         Collider& tunnel = t.Trigger("Tunnel");
         t.Enter(tunnel);
         EXPECT_FALSE(t.hub->snowParticeles[0]->activeSelf());
         t.Exit(tunnel);
         EXPECT_TRUE(t.hub->snowParticeles[0]->activeSelf());
       }},
      {"a tunnel on a sunny day keeps the splash",
       [](PlayerCarTest& t) {
         PlayerPrefs::SetString("Environment", "Sunny");
         t.car->waterSplash->SetActive(true);
         t.Enter(t.Trigger("Tunnel"));
         EXPECT_TRUE(t.car->waterSplash->activeSelf());
       }},
      {"a zero-gravity zone switches the car's gravity off while it is inside",
       [](PlayerCarTest& t) {
         Collider& zone = t.Trigger("NoGravity");
         t.Enter(zone);
         EXPECT_FALSE(t.Body().useGravity());
         EXPECT_TRUE(t.Logged("Without Gravity"));
         t.Exit(zone);
         EXPECT_TRUE(t.Body().useGravity());
         EXPECT_TRUE(t.Logged("With Gravity"));
       }},
  };
  for (const Route& r : routes) {
    SCOPED_TRACE(r.name);
    SetUp();  // each route on a fresh world
    r.run(*this);
  }
}

// What the hud must show for one marker tag. The reward appears twice because the hub keeps it as
// label text and as a number.
struct Marker {
  const char* tag;
  const char* reward;
  float value;
  const char* title;
  const char* description;
  std::string GamePlayManager::*sprite;
};

TEST_F(PlayerCarTest, AChallengeMarkerOffersItsChallengeOnTheHud) {
  const char* stunt = "COMPLETE THE STUNT WITHOUT HITTING ANY HURDLE";
  const Marker markers[] = {
      {"Parkour", "5000", 5000, "PARKOUR", stunt, &GamePlayManager::parkourSprite},
      {"MegaRamp", "5000", 5000, "MEGA RAMPS", stunt, &GamePlayManager::parkourSprite},
      {"NewMegaRamp", "5000", 5000, "DEADLY RAMPS", stunt, &GamePlayManager::parkourSprite},
      {"PoliceChase", "5000", 5000, "POLICE CHASE", "ESCAPE FROM THE POLICE ", &GamePlayManager::policechasesprite},
      {"Racing", "5000", 5000, "RACING", "ACCEPT RACE CHALLANGE ", &GamePlayManager::racingSprite},
      {"CheckPointChallange", "2000", 2000, "CHECKPOINTS HUNT",
       "COLLECT ALL CHECKPOINTS WITHIN THE TIME PERIOD WITHOUT ANY DAMAGE", &GamePlayManager::checkpointSprite},
      {"Destruction", "5000", 5000, "DESTRUCTION", "DESTROY ALL BLUE BOXES WITHIN THE TIME PERIOD",
       &GamePlayManager::destructionsprite},
  };
  for (const Marker& m : markers) {
    SCOPED_TRACE(m.tag);
    hub->challangePanel->SetActive(false);
    Collider& marker = Trigger(m.tag);
    Enter(marker);
    EXPECT_EQ(hub->rewardAmount->text, m.reward);
    EXPECT_FLOAT_EQ(hub->targetScore, m.value);
    // The challenge is identified by the tag, not by the title: NewMegaRamp is shown as DEADLY
    // RAMPS.
    EXPECT_EQ(hub->challangeName, m.tag);
    EXPECT_TRUE(hub->challangePanel->activeSelf());
    EXPECT_FLOAT_EQ(hub->challangePanel->GetComponent<Image>()->color.a, 0.9f);
    EXPECT_EQ(hub->tempPos, car->transform().position());
    for (auto& title : hub->levelTitleText) EXPECT_EQ(title->text, m.title);
    EXPECT_EQ(hub->descriptionText->text, m.description);
    for (auto& image : hub->levelImage) EXPECT_EQ(image->sprite, hub->*m.sprite);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);  // the car stands still
    Exit(marker);
    // The name is cleared at once, while the panel itself needs up to half a second to close.
    EXPECT_EQ(hub->challangeName, "");
    Seconds(0.5);  // the panel's outro
    EXPECT_FALSE(hub->challangePanel->activeSelf());
  }
}

// Above 50 km/h a marker sets the time scale to 0.6. The marker is never left here: leaving the
// street prop alone brings normal time back, while leaving a checkpoint does not.
TEST_F(PlayerCarTest, AFastPassOverAMarkerSlowsTimeUntilTheCarLeavesAnyTrigger) {
  DriveAt(80);
  ASSERT_GT(car->GetComponent<CarController>()->speed(), 50);
  Collider& marker = Trigger("Racing");
  Enter(marker);
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.6f);
  EnterAndExit("CheckPoint");  // a checkpoint keeps the slow motion
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.6f);
  EnterAndExit("Poll");
  EXPECT_FLOAT_EQ(Time::timeScale(), 1);
}

// An exit may restore only a time scale of exactly 0.6. The values 0.001 and 0.2, which the
// on-foot tests label as paused and drowning, must survive it, or leaving a tunnel would unpause
// the game.
TEST_F(PlayerCarTest, LeavingATriggerNeverUndoesAPauseOrAnotherSlowMotion) {
  for (float other : {0.001f, 0.2f}) {
    SCOPED_TRACE(other);
    Time::SetTimeScale(other);
    EnterAndExit("Tunnel");
    EXPECT_FLOAT_EQ(Time::timeScale(), other);
    // Also after a marker's slow motion was replaced by a pause.
    DriveAt(80);
    // The time scale goes back to 1 before driving so the speed is measured in normal time and the
    // marker takes its fast branch, which the assertion then confirms.
    Time::SetTimeScale(1);
    DriveAt(80);
    Enter(Trigger("Parkour"));
    ASSERT_FLOAT_EQ(Time::timeScale(), 0.6f);
    Time::SetTimeScale(other);
    EnterAndExit("Tunnel");
    EXPECT_FLOAT_EQ(Time::timeScale(), other);
  }
}

TEST_F(PlayerCarTest, AMarkerAtFiftyOrBelowKeepsTheTimeScale) {
  DriveAt(45);
  Enter(Trigger("Parkour"));
  EXPECT_FLOAT_EQ(Time::timeScale(), 1);
}

// Past 30 a box still breaks and disappears, but neither the count nor the label moves. That makes
// 29 + 1 + 1 = 31 broken copies for a count of 30.
TEST_F(PlayerCarTest, DestructionBoxesCountToThirtyAndThenStop) {
  auto hitBox = [&] {
    GameObject* box = GameObject::Create("woodenbox2");
    box->SetTag("woodenbox2");
    box->transform().SetPosition({200, 40, 200});
    Collision hit;
    hit.collider = box->AddComponent<BoxCollider>();
    car->OnCollisionEnter(hit);
    // Returned as a Ref, which turns false once the object is destroyed; a raw pointer could not
    // be asked.
    return Ref<GameObject>(box);
  };
  for (int i = 1; i <= 29; ++i) hitBox();
  EXPECT_EQ(hub->count, 29);
  EXPECT_EQ(hub->checkpointCollect->text, "29 / 30");
  Ref<GameObject> last = hitBox();
  EXPECT_EQ(hub->count, 30);
  EXPECT_EQ(hub->checkpointCollect->text, "30 / 30");
  // A marker text shows whether the label is written again, which an unchanged 30 / 30 could not.
  hub->checkpointCollect->text = "done";
  hitBox();
  EXPECT_EQ(hub->count, 30);
  EXPECT_EQ(hub->checkpointCollect->text, "done");
  Frames(1);
  EXPECT_FALSE(last);  // every box hit is destroyed
  int broken = 0;
  for (GameObject* go : engine->Objects()) broken += go->name() == "WoodBoxBroken(Clone)";
  EXPECT_EQ(broken, 31);
}

// The push points from the car to the contact, not to the ball: an offset of (3, 0, 4) has length
// 5, so the direction is (0.6, 0, 0.8). The ball hangs 60 units overhead, out of real contact.
TEST_F(PlayerCarTest, TheCarPushesTheFootballAndHalfAsHardTheDisc) {
  auto push = [&](const std::string& name) {
    GameObject* ball = GameObject::Create(name);
    ball->transform().SetPosition(car->transform().position() + Vector3{0, 60, 0});
    ball->AddComponent<SphereCollider>();
    auto* body = ball->AddComponent<Rigidbody>();
    body->SetMass(5);
    // Without gravity the velocity after the frame comes from the push alone.
    body->SetUseGravity(false);
    Collision hit;
    hit.collider = ball->GetComponent<SphereCollider>();
    hit.rigidbody = body;
    ContactPoint contact;
    contact.point = car->transform().position() + Vector3{3, 0, 4};
    hit.contacts.push_back(contact);
    car->OnCollisionEnter(hit);
    Frames(1);
    return body->velocity();
  };
  Vector3 football = push("Football");
  Vector3 disc = push("Disc");
  EXPECT_TRUE(Logged(" Car Hitted Football"));
  EXPECT_TRUE(Logged(" Car Hitted Disc"));
  EXPECT_GT(football.magnitude(), 0);
  EXPECT_NEAR(football.normalized().x, 0.6f, 1e-3);
  EXPECT_NEAR(football.normalized().z, 0.8f, 1e-3);
  EXPECT_NEAR(disc.magnitude() * 2, football.magnitude(), 1e-3);
  GameObject* plain = GameObject::Create("Crate");
  // This hit has neither a rigidbody nor contacts, so the name must be checked before either is
  // used.
  Collision hit;
  hit.collider = plain->AddComponent<BoxCollider>();
  car->OnCollisionEnter(hit);  // not a ball: nothing happens
  EXPECT_FALSE(Logged(" Car Hitted Crate"));
}

TEST_F(PlayerCarTest, LightsFollowTheDriversInputsAndTheRoad) {
  auto* controller = car->GetComponent<CarController>();
  controller->externalController = true;
  controller->brakeInput = 0.1f;
  Frames(1);
  EXPECT_TRUE(car->brakeLights->activeSelf());
  controller->brakeInput = 0;
  controller->handbrakeInput = 0.05f;
  Frames(1);
  EXPECT_FALSE(car->brakeLights->activeSelf());
  EXPECT_TRUE(car->frontLight->activeSelf());
  EXPECT_TRUE(car->neonLight->activeSelf());
  EXPECT_FALSE(car->reverseLight->activeSelf());
  // Time for the car to settle on its wheels, which the shadow depends on.
  Seconds(1);
  EXPECT_TRUE(car->carShadow->activeSelf());  // on its wheels
  EXPECT_TRUE(car->carShadow->GetComponent<MeshRenderer>()->enabled());
  PlayerPrefs::SetString("Environment", "Rainy");
  DriveAt(30);
  EXPECT_TRUE(car->waterSplash->activeSelf());
  // The car is still rolling, so the change of weather alone ends the splash within a frame.
  PlayerPrefs::SetString("Environment", "Sunny");
  Frames(1);
  EXPECT_FALSE(car->waterSplash->activeSelf());
}

// The interior needs both the first-person camera and a car being driven; the camera mode alone
// leaves the body visible.
TEST_F(PlayerCarTest, TheCockpitViewShowsTheInteriorAndSetsTheNeedles) {
  auto* camera = hub->carCamera.get();
  camera->ChangeCamera(CarCameraMode::FPS);
  Frames(1);
  EXPECT_TRUE(car->body->activeSelf());  // on foot the cockpit is not shown
  GamePlayManager::isCarOn = true;
  DriveAt(50);
  auto* driven = CarController::ActivePlayerVehicle();
  ASSERT_NE(driven, nullptr);
  EXPECT_FALSE(car->body->activeSelf());
  EXPECT_TRUE(car->Interior->activeSelf());
  // Euler angles are read as 0 to 360 here, so a needle past zero is folded back: 350 becomes -10,
  // as the formulas give it.
  auto angle = [](const Ref<GameObject>& needle) {
    float z = needle->transform().localEulerAngles().z;
    return z > 180 ? z - 360 : z;
  };
  // Rising values turn the needles down from their rest angle: 1000 rpm gives 120 - 25 = 95, and
  // 50 km/h gives 130 - 60 = 70.
  EXPECT_NEAR(angle(car->RPMNeedle), 120 - driven->engineRPM() / 40, 0.05);
  EXPECT_NEAR(angle(car->KMHNeedle), 130 - 1.2f * driven->speed(), 0.05);
  EXPECT_EQ(car->displayspeed->GetComponent<Text>()->text, Format::Whole(driven->speed()));
  EXPECT_TRUE(hub->tpsPlayer->GetComponent<Rigidbody>()->isKinematic());

  camera->ChangeCamera(CarCameraMode::TPS);
  // 0.05 still counts as wrecked and 0.06 does not, which pins the edge of the range.
  hub->carDamageBar->SetFillAmount(0.05f);
  Frames(1);
  EXPECT_FALSE(car->body->activeSelf());  // a wrecked car's body is replaced by the hub
  EXPECT_FALSE(car->Interior->activeSelf());
  hub->carDamageBar->SetFillAmount(0.06f);
  Frames(1);
  EXPECT_TRUE(car->body->activeSelf());
}

// Enabling the car starts a three-second wait, after which the hub's setting replaces the car's
// own top speed once. A later change of the setting is taken up only when the car is disabled and
// enabled again, which starts the wait anew.
TEST_F(PlayerCarTest, TheLastEnabledCarIsTheInstanceAndGetsTheHubsTopSpeed) {
  EXPECT_EQ(PlayerCarManager::Instance.get(), car);
  auto* controller = car->GetComponent<CarController>();
  EXPECT_FLOAT_EQ(controller->topSpeed, 170);  // the car's own, for three seconds
  Seconds(3.1);
  EXPECT_FLOAT_EQ(controller->topSpeed, 130);
  hub->Car_Set_Speed = 190;
  Seconds(4);
  EXPECT_FLOAT_EQ(controller->topSpeed, 130);  // set once
  car->gameObject().SetActive(false);
  car->gameObject().SetActive(true);
  EXPECT_EQ(car->collisionCount, 2);
  Seconds(3.1);
  EXPECT_FLOAT_EQ(controller->topSpeed, 190);

  // A bare object given just this component must get through being enabled, without the lights,
  // texture or controller of a real car.
  GameObject* other = Object::Instantiate(Prefab{"Other", [](GameObject& go) { go.AddComponent<PlayerCarManager>(); }});
  EXPECT_EQ(PlayerCarManager::Instance.get(), other->GetComponent<PlayerCarManager>());
}

TEST_F(PlayerCarTest, TheCleanBodyTextureIsPutOnWhenEnabledAndBackWhenDisabled) {
  ASSERT_NE(car->bodyMaterial, nullptr);
  EXPECT_EQ(car->bodyMaterial->mainTexture(), car->bodyTexture);
  car->bodyMaterial->SetMainTexture(Texture{"Burning"});
  car->gameObject().SetActive(false);
  EXPECT_EQ(car->bodyMaterial->mainTexture(), car->bodyTexture);
}

TEST_F(PlayerCarTest, ButtonsResetTheCountersAndPushTheCar) {
  PlayerCarManager::checkPointIndex = 4;
  PlayerCarManager::tempcount = 300;
  car->playercarretyr();
  EXPECT_EQ(PlayerCarManager::checkPointIndex, 0);
  EXPECT_FLOAT_EQ(PlayerCarManager::tempcount, 0);
  // Starting from rest makes the 10 the whole gain; it is read with no frame between, so the push
  // changes the velocity immediately.
  Body().SetVelocity({0, 0, 0});
  car->AddForce();
  EXPECT_NEAR(Body().velocity().z, 10, 1e-3);
}
}  // namespace
