// The people and cars of the streets: falling pedestrians and enemies and the police
// they call, the shot handler, the police cars' count of officers and the chase's end,
// sirens, walkers, the ragdoll switch and the dummy car's path.
#include <gtest/gtest.h>

#include "game/world/Enemy_Handler.h"
#include "game/world/PoliceCars.h"
#include "game/world/StreetPeople.h"
#include "game/world/StreetVehicles.h"
#include "platform/animation/Animation.h"
#include "platform/animation/Animator.h"
#include "platform/media/SkinnedMeshRenderer.h"
#include "platform/packages/carphysics/CarBuilder.h"
#include "platform/packages/traffic/TrafficSpawner.h"
#include "platform/packages/waypoints/WaypointMover.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "tests/support/WorldFixture.h"

namespace {

// Fixture for the street tests. Many of them skip the physics contact and hand a collision or
// trigger straight to the handler, then let time run to see its delayed effects; others boot a
// tiny scene of their own instead of the world. Counts of spawned things go by object name.
class StreetTest : public WorldTest {
 protected:
  GamePlayManager& Start() {
    // Stored before the load, so that the world finds the mode already set when it starts.
    PlayerPrefs::SetInt("modeselected", 1);
    return LoadAndStart();
  }
  // Fills in only the collider, which is enough for the handlers under test to find the other
  // object, its tag, layer and components.
  static Collision HitBy(GameObject& other) {
    Collision c;
    c.collider = other.GetComponent<Collider>();
    return c;
  }
  static int Count(const std::string& name) {
    int n = 0;
    // Inactive objects are left out, so something switched off counts the same as something
    // destroyed.
    for (GameObject* go : Engine::Current().Objects()) n += go->name() == name && go->activeInHierarchy();
    return n;
  }
  // The player's car at `kmh`, as the pedestrians read its speed.
  void DriveAt(float kmh) {
    Car()->transform().SetPositionAndRotation({200, 0.6f, -150}, Quaternion::identity());
    auto* body = Car()->GetComponent<Rigidbody>();
    // Velocity is in metres per second: 40 km/h becomes about 11.1. The car has no rotation, so +z
    // is straight ahead.
    body->SetVelocity({0, 0, kmh / 3.6f});
    Frames(1, 0.021);  // one physics step, in which the controller reads the speed
  }
  static PedestrianManager* Pedestrian(int i) {
    // The name must exist in the scene; the result of the lookup is used without a check.
    return Named("Pedestrian" + std::to_string(i))->GetComponent<PedestrianManager>();
  }
};

// ---------------------------------------------------------------- run over

TEST(RunOverGate, OnlyThePlayersCarFasterThanFive) {
  Engine engine;
  struct Case {
    const char* tag;
    int layer;
    float speed;
    bool runOver;
  };
  const Case cases[] = {{"Player", 25, 5, false},
                        {"Player", 25, 5.01f, true},
                        {"Player", 0, 50, false},
                        {"Untagged", 25, 50, false},
                        {"Player", 25, 0, false}};
  for (const Case& c : cases) {
    GameObject* car = GameObject::Create("Car");
    car->SetTag(c.tag);
    car->SetLayer(c.layer);
    EXPECT_EQ(StreetPerson::IsRunOverBy(*car, c.speed), c.runOver) << c.tag << " " << c.layer << " " << c.speed;
  }
}

// The pedestrian is not destroyed but swapped: it is hidden and a separate ragdoll takes its
// place. Five seconds later the ragdoll goes and the pedestrian is switched off with its parts
// already restored, so that the next activation shows it standing.
TEST_F(StreetTest, ARunOverPedestrianFallsForFiveSecondsAndIsLeftReadyForReuse) {
  Start();
  PedestrianManager& walker = *Pedestrian(1);
  DriveAt(40);
  walker.OnCollisionEnter(HitBy(*Car()));
  EXPECT_TRUE(Logged("Hitted Car"));
  EXPECT_EQ(Count("PedestrianRagdoll(Clone)"), 1);
  // While the ragdoll lies there, the hidden original must neither move, collide nor animate.
  EXPECT_TRUE(walker.rb->isKinematic());
  EXPECT_FALSE(walker.cc->enabled());
  EXPECT_FALSE(walker.anm->enabled());
  EXPECT_FALSE(walker.mesh->activeSelf());
  EXPECT_EQ(walker.hitvoice->clip.name, "FemaleHit");  // the crossing's second is a woman
  EXPECT_TRUE(walker.hitvoice->isPlaying());
  EXPECT_EQ(CarManager()->killedPedestrain, 1);
  Seconds(5.1);
  EXPECT_EQ(Count("PedestrianRagdoll(Clone)"), 0);
  // Only the object is inactive now. Body, collider and mesh are back in their normal state; if
  // they were not, a reused pedestrian would come back invisible or without collision.
  EXPECT_FALSE(walker.gameObject().activeSelf());
  EXPECT_FALSE(walker.rb->isKinematic());
  EXPECT_TRUE(walker.cc->enabled());
  EXPECT_TRUE(walker.mesh->activeSelf());
}

TEST_F(StreetTest, ASlowTouchLeavesThePedestrianStandingAndUncounted) {
  Start();
  // Just below the limit of 5, so the touch must leave no trace in the log or in the count.
  DriveAt(4);
  Pedestrian(0)->OnCollisionEnter(HitBy(*Car()));
  EXPECT_FALSE(Logged("Hitted Car"));
  EXPECT_EQ(CarManager()->killedPedestrain, 0);
}

TEST_F(StreetTest, TheThirdPersonRunOverCallsOnePoliceCarAndTheFourthNone) {
  GamePlayManager& hub = Start();
  DriveAt(40);
  // No frame passes between the three hits, so the speed read in DriveAt holds for all of them and
  // for the fourth below.
  for (int i = 0; i < 3; ++i) Pedestrian(i)->OnCollisionEnter(HitBy(*Car()));
  EXPECT_EQ(CarManager()->killedPedestrain, 3);
  EXPECT_EQ(Count("policeChasingCar(Clone)"), 1);
  EXPECT_TRUE(CarManager()->isPoliceChasing);
  Named("PedestrianByThePark")->GetComponent<PedestrianManager>()->OnCollisionEnter(HitBy(*Car()));
  // The count is now past three while the chase is on, and no second police car may appear.
  EXPECT_EQ(Count("policeChasingCar(Clone)"), 1);
  (void)hub;
}

// The racer has the right tag and layer and drives 15 m/s, which is 54 km/h, so the pedestrian
// falls as usual. The count, however, is kept by a component that only the player's car has here,
// and it must stay at 0.
TEST_F(StreetTest, ACarWithoutThePlayerCarComponentIsNotCounted) {
  Start();
  GameObject* racer = GameObject::Create("RacingCar");
  racer->SetTag("Player");
  racer->SetLayer(25);
  BuildCar(*racer);
  racer->transform().SetPosition({250, 0.6f, -150});
  racer->GetComponent<Rigidbody>()->SetVelocity({0, 0, 15});
  Frames(1, 0.021);
  Pedestrian(0)->OnCollisionEnter(HitBy(*racer));
  EXPECT_TRUE(Logged("Hitted Car"));
  EXPECT_FALSE(Pedestrian(0)->mesh->activeSelf());
  EXPECT_EQ(CarManager()->killedPedestrain, 0);
}

TEST_F(StreetTest, APedestrianPushedIntoStreetFurnitureJumpsThreeUnitsAlongX) {
  Start();
  PedestrianManager& walker = *Pedestrian(0);
  // Writing std::pair once gives the list its element type, and the other braces convert to it.
  // The third prop has no special tag and is recognised by its layer alone.
  for (auto [tag, layer] : {std::pair{"Poll", 0}, {"SignalLight", 0}, {"Untagged", 28}}) {
    GameObject* prop = GameObject::Create("Prop");
    prop->SetTag(tag);
    prop->SetLayer(layer);
    prop->AddComponent<BoxCollider>();
    // Read anew for each prop, because the jumps add up: the walker ends 9 units from where it
    // began.
    float x = walker.transform().position().x;
    walker.OnCollisionEnter(HitBy(*prop));
    EXPECT_FLOAT_EQ(walker.transform().position().x, x + 3) << tag;
  }
}

TEST_F(StreetTest, ARunOverEnemyIsGoneFiveSecondsLaterAndAShotOneTenSecondsLater) {
  Start();
  GameObject* runOver = Named("Enemy0");
  GameObject* shot = Named("Enemy1");
  DriveAt(40);
  runOver->GetComponent<Enemy_Handler>()->OnCollisionEnter(HitBy(*Car()));
  shot->GetComponent<Enemy_Handler>()->SpawnRagdoll();
  EXPECT_TRUE(Logged("Shoot killed"));
  // Only the run-over enemy is counted; the shot one leaves the number alone.
  EXPECT_EQ(CarManager()->killedPedestrain, 1);
  // These references turn false once their object is destroyed. The raw pointers above would
  // dangle and must not be used after the wait.
  Ref<GameObject> a = runOver, b = shot;
  // At 5.1 s the first enemy is gone and the second still there; the next 5 s bring the total to
  // 10.1, past the second one's ten.
  Seconds(5.1);
  EXPECT_FALSE(a);
  EXPECT_TRUE(b);
  Seconds(5);
  EXPECT_FALSE(b);
  EXPECT_EQ(Count("PedestrianRagdoll(Clone)"), 0);
}

TEST_F(StreetTest, APedestrianWithABuiltInRagdollFallsAtAnySpeedAndGetsUp) {
  Start();
  GameObject* person = Named("PedestrianAI");
  auto* ai = person->GetComponent<PedestrianAI>();
  GameObject& ragdoll = *ai->ragdoll;
  // The car stands still on purpose: unlike the other pedestrians, this one falls without asking
  // for a speed.
  Car()->GetComponent<Rigidbody>()->SetVelocity({});
  ai->OnCollisionEnter(HitBy(*Car()));
  EXPECT_TRUE(ragdoll.activeSelf());
  // The ragdoll's animation must be off during the fall, or it would go on posing the limbs.
  EXPECT_FALSE(ragdoll.GetComponent<Animation>()->enabled());
  EXPECT_FALSE(person->GetComponent<CapsuleCollider>()->enabled());
  ASSERT_FALSE(ai->mesh.empty());
  EXPECT_FALSE(ai->mesh[0]->enabled());
  // Just past ten seconds the animation and the person's collider are back, but the ragdoll is
  // still shown. It is hidden a moment later, within the next quarter second.
  Seconds(10.05);
  EXPECT_TRUE(ragdoll.GetComponent<Animation>()->enabled());
  EXPECT_TRUE(person->GetComponent<CapsuleCollider>()->enabled());
  EXPECT_TRUE(ragdoll.activeSelf());
  Seconds(0.25);
  EXPECT_FALSE(ragdoll.activeSelf());
}

// ---------------------------------------------------------------- shots

struct ShotCase {
  const char* name;
  bool police;
  int hits;
  // The state expected after the last hit. `chase` also means that the car has left the road,
  // since it is switched off when its officers get out.
  bool burning, wrecked, chase;
};

class ShotTest : public StreetTest, public testing::WithParamInterface<ShotCase> {};

TEST_P(ShotTest, HitsBurnWreckOrReleaseTheOfficers) {
  const ShotCase& c = GetParam();
  Start();
  GameObject* car = GameObject::Create("TrafficCar");
  car->SetTag("TrafficCar");
  auto* box = car->AddComponent<BoxCollider>();
  auto* handler = car->AddComponent<TrafficCarHandler>();
  handler->isPoliceCar = c.police;
  handler->buringEffect = GameObject::Create("fire", &car->transform());
  // An empty builder is enough, because the wreck is recognised by its name alone.
  handler->destroyedCar = Prefab{"Wreck", [](GameObject&) {}};
  // A car coming back onto the road is not on fire.
  handler->buringEffect->SetActive(true);
  // Switching the object off and on runs the handler's enabling again, which has to put out the
  // fire lit above.
  car->SetActive(false);
  car->SetActive(true);
  EXPECT_FALSE(handler->buringEffect->activeSelf());
  for (int i = 0; i < c.hits; ++i) OnTrafficCarShot(*box);
  // This reads the effect's own flag, not whether it is visible. After eleven hits the car is
  // inactive, yet the fire's flag is still set.
  EXPECT_EQ(handler->buringEffect->activeSelf(), c.burning);
  EXPECT_EQ(Count("Wreck(Clone)"), c.wrecked ? 1 : 0);
  // The car leaves the road in two ways: replaced by a wreck, or, for police, emptied of its
  // officers.
  EXPECT_EQ(car->activeSelf(), !c.wrecked && !c.chase);
  EXPECT_EQ(CarManager()->isPoliceChasing, c.chase);
}

// The cases sit on both sides of each limit. An ordinary car burns from the third hit and is
// wrecked by the eleventh, not the tenth. A police car releases its officers at the second hit,
// before it could burn.
INSTANTIATE_TEST_SUITE_P(Hits, ShotTest,
                         testing::Values(ShotCase{"CarOnce", false, 1, false, false, false},
                                         ShotCase{"CarTwice", false, 2, false, false, false},
                                         ShotCase{"CarThrice", false, 3, true, false, false},
                                         ShotCase{"CarTenTimes", false, 10, true, false, false},
                                         ShotCase{"CarElevenTimes", false, 11, true, true, false},
                                         ShotCase{"PoliceOnce", true, 1, false, false, false},
                                         ShotCase{"PoliceTwice", true, 2, false, false, true}),
                         [](const testing::TestParamInfo<ShotCase>& param) { return param.param.name; });

TEST_F(StreetTest, AShotTrafficPedestrianTurnsIntoAFighterAndUntaggedHitsDoNothing) {
  Start();
  GameObject* walker = GameObject::Create("Walker");
  // The walker carries the same tag as the cars; which component the object has decides what a
  // shot does to it.
  walker->SetTag("TrafficCar");
  auto* capsule = walker->AddComponent<CapsuleCollider>();
  walker->AddComponent<Traffic_Pedistrain>()->Fighther_Template = Prefab{"Fighter", [](GameObject&) {}};
  GameObject* crate = GameObject::Create("Crate");
  auto* crateBox = crate->AddComponent<BoxCollider>();
  // The untagged crate is shot first, so the single fighter counted below must come from the
  // walker.
  OnTrafficCarShot(*crateBox);
  OnTrafficCarShot(*capsule);
  EXPECT_EQ(Count("Fighter(Clone)"), 1);
  EXPECT_FALSE(walker->activeSelf());
}

TEST_F(StreetTest, TheMeleeHitBoxTurnsATrafficPedestrianIntoAFighter) {
  Start();
  GameObject* walker = GameObject::Create("Walker");
  auto* pedestrian = walker->AddComponent<Traffic_Pedistrain>();
  GameObject* fist = GameObject::Create("hitBox");
  auto* box = fist->AddComponent<BoxCollider>();
  pedestrian->OnTriggerEnter(*box);
  EXPECT_TRUE(walker->activeSelf());  // untagged: not the hit box
  fist->SetTag("Ignore Ragdoll");
  pedestrian->OnTriggerEnter(*box);
  EXPECT_TRUE(Logged("Player Hit Pedistrain"));
  // No template was assigned. The hit is then reported in the log and the walker is still switched
  // off.
  EXPECT_TRUE(Logged("has no fighter template"));
  EXPECT_FALSE(walker->activeSelf());
}

// ---------------------------------------------------------------- chase end

class ChaseEndTest : public StreetTest {
 protected:
  // A bare object with just the handler: the count of deaths needs no car body or officers in the
  // scene.
  PoliceCarHandler* PoliceCar(const std::string& name) {
    return GameObject::Create(name)->AddComponent<PoliceCarHandler>();
  }
  // An officer of `car` falls: the scene binds both events to the death.
  static void OfficerDies(PoliceCarHandler& car, Enemy_Handler& officer) {
    // The order matters for the second death of a car: its own count moves first, so the car is
    // already counted out when the officer's call runs.
    car.OnPoliceDeath();
    officer.StopChasing();
  }
  Enemy_Handler* Officer() { return GameObject::Create("Officer")->AddComponent<Enemy_Handler>(); }
};

// Two deaths count a car out. After the first car's two, the second car keeps the chase going; the
// second car's two then end it. The same officer object can serve for all the deaths, since calls
// are counted and not individuals.
TEST_F(ChaseEndTest, WithTwoPoliceCarsTheChaseEndsOnceWhenTheLastIsCountedOut) {
  Start();
  PlayerCarManager& player = *CarManager();
  player.StartChasing();
  PoliceCarHandler& first = *PoliceCar("PoliceA");
  PoliceCarHandler& second = *PoliceCar("PoliceB");
  Enemy_Handler& officer = *Officer();
  OfficerDies(first, officer);
  OfficerDies(first, officer);
  EXPECT_TRUE(first.countedOut());
  EXPECT_TRUE(player.isPoliceChasing);
  // The doomed first car no longer counts while it waits its 10 s.
  OfficerDies(second, officer);
  EXPECT_TRUE(player.isPoliceChasing);
  OfficerDies(second, officer);
  EXPECT_FALSE(player.isPoliceChasing);
  // The end of the chase is logged once. The third death below must not end it again, though it
  // still raises the car's own count to 3.
  EXPECT_EQ(engine->log().Count("Stoped"), 1);
  // A third officer of the same car changes nothing.
  OfficerDies(second, officer);
  EXPECT_EQ(engine->log().Count("Stoped"), 1);
  EXPECT_TRUE(Logged("deadPolice Police Char 3"));
  // The reference reports the destruction. No time has passed since the second car was counted
  // out, so 9.9 s and 10.1 s lie on either side of its ten-second wait.
  Ref<GameObject> doomed = &second.gameObject();
  Seconds(9.9);
  EXPECT_TRUE(doomed);
  Seconds(0.2);
  EXPECT_FALSE(doomed);
}

TEST_F(ChaseEndTest, OfficersOnFootEndAChaseWithoutPoliceCarsAtTheSecondDeath) {
  Start();
  PlayerCarManager& player = *CarManager();
  player.StartChasing();
  Enemy_Handler& officer = *Officer();
  // No police car handler exists in this test, so the chase depends on the officers' count alone:
  // it goes from 1 to 2, and at 2 the chase ends.
  officer.StopChasing();
  EXPECT_TRUE(Logged("Police killed 1 1"));
  EXPECT_TRUE(player.isPoliceChasing);
  officer.StopChasing();
  EXPECT_FALSE(player.isPoliceChasing);
  EXPECT_TRUE(Logged("Police killed 1 2"));
  EXPECT_EQ(engine->log().Count("Police killed"), 3);  // "Police killed" once, two counts
}

TEST_F(ChaseEndTest, PartialCountsDoNotCarryIntoTheNextChase) {
  Start();
  PlayerCarManager& player = *CarManager();
  player.StartChasing();
  Officer()->StopChasing();
  // The count is static and shared by all officers. One death makes it 1, and stopping the chase
  // directly moves it to 2, the value at which deaths on foot end a chase.
  EXPECT_EQ(Enemy_Handler::killedPolice, 1);
  player.StopChasing();
  EXPECT_EQ(Enemy_Handler::killedPolice, 2);
}

// ---------------------------------------------------------------- sirens

TEST_F(StreetTest, SirensWithNoDelayStillSwitchOncePerFrameRedFirst) {
  Boot([] {
    GameObject* go = GameObject::Create("Siren");
    auto* siren = go->AddComponent<PoliceSirenLight>();
    // Even with no wait between switches, the loop must give up control once per frame; otherwise
    // it would never return.
    siren->delay = 0;
    siren->redlight = GameObject::Create("red");
    siren->blueLight = GameObject::Create("blue");
  });
  auto* siren = Object::FindObjectOfType<PoliceSirenLight>();
  GameObject& red = *siren->redlight;
  std::vector<bool> reds;
  for (int i = 0; i < 4; ++i) {
    Frames(1);
    reds.push_back(red.activeSelf());
    // Exactly one of the two lights is on after each frame.
    EXPECT_NE(red.activeSelf(), siren->blueLight->activeSelf());
  }
  EXPECT_EQ(reds, (std::vector<bool>{true, false, true, false}));
  siren->SetEnabled(false);
  // Red is off after the fourth frame. Three is an odd number of frames: a siren still running
  // would have left red on, so red being off shows that it stopped.
  Frames(3);
  EXPECT_FALSE(red.activeSelf());
}

TEST_F(StreetTest, SirenLightsComeOnTheirDelayAfterTheCarIsEnabled) {
  Boot([] {
    GameObject* go = GameObject::Create("PoliceCar");
    auto* on = go->AddComponent<PoliceCarSirenOn>();
    on->delay = 2;
    on->sirenLights = GameObject::Create("sirenLights");
    on->sirenLights->SetActive(false);
  });
  auto* on = Object::FindObjectOfType<PoliceCarSirenOn>();
  // Checked at 1.9 s and again at 2.1 s, on either side of the delay of 2.
  Seconds(1.9);
  EXPECT_FALSE(on->sirenLights->activeSelf());
  Seconds(0.2);
  EXPECT_TRUE(on->sirenLights->activeSelf());
}

// ---------------------------------------------------------------- walkers, ragdolls, paths

TEST_F(StreetTest, AWalkerHeadsForItsTargetAndTurnsOffAWall) {
  Boot([] {
    GameObject* wall = GameObject::Create("Wall");
    // The wall is 0.2 thick, so its near face is at z = 1.9. The target lies behind it at z = 20.
    wall->transform().SetPosition({0, 0, 2});
    wall->AddComponent<BoxCollider>()->SetSize({10, 4, 0.2f});
    GameObject* target = GameObject::Create("Target");
    target->transform().SetPosition({0, 0, 20});
    auto* walker = GameObject::Create("Walker")->AddComponent<PersonController>();
    walker->target = target;
    walker->moveSpeed = 1;
  });
  auto* walker = Object::FindObjectOfType<PersonController>();
  Frames(1);
  // Facing the wall 2 m away, out of ray reach: straight on.
  EXPECT_NEAR(walker->targetDirection.z, 1, 1e-4f);
  // The wall is now 0.9 m ahead, within reach of the ray. The target is still ahead too, so a
  // negative z can only come from the wall.
  walker->transform().SetPosition({0, 0, 1});
  Frames(1);
  // The wall's normal faces the walker: it turns back.
  EXPECT_LT(walker->targetDirection.z, 0);
}

TEST_F(StreetTest, TheRagdollSwitchHoldsOrReleasesTheLimbs) {
  Boot([] {
    GameObject* person = GameObject::Create("Person");
    person->AddComponent<BoxCollider>();
    person->AddComponent<Animator>()->AddState("Ride");
    // The arm is a child with its own collider and body, which makes it a limb. The person's root
    // collider must not be treated as one.
    GameObject* arm = GameObject::Create("Arm", &person->transform());
    arm->AddComponent<BoxCollider>();
    arm->AddComponent<Rigidbody>();
    auto* ragdoll = person->AddComponent<DisableRagdoll>();
    ragdoll->RagdollPerson = person;
    ragdoll->Cyclist = GameObject::Create("Bike");
    // Set before the first frame, so the limbs start out held: colliders off and bodies kinematic.
    ragdoll->Disable = true;
    ragdoll->Game_Cp = true;
  });
  auto* ragdoll = Object::FindObjectOfType<DisableRagdoll>();
  GameObject& person = *ragdoll->RagdollPerson;
  GameObject& arm = *GameObject::Find("Arm");
  Frames(1);
  EXPECT_TRUE(person.GetComponent<BoxCollider>()->enabled());  // the root's own is left alone
  EXPECT_FALSE(arm.GetComponent<BoxCollider>()->enabled());
  EXPECT_TRUE(arm.GetComponent<Rigidbody>()->isKinematic());
  // The flag works as a request that the component picks up on its next frame, so a frame has to
  // run before the result can be read.
  ragdoll->Activate_Ragdoll = true;
  Frames(1);
  EXPECT_TRUE(arm.GetComponent<BoxCollider>()->enabled());
  EXPECT_FALSE(arm.GetComponent<Rigidbody>()->isKinematic());
  EXPECT_FALSE(ragdoll->Cyclist->activeSelf());
  // The limbs are released at once, but the animator is switched off only after a short delay:
  // still on in this frame, off by 0.15 s later.
  EXPECT_TRUE(person.GetComponent<Animator>()->enabled());
  Seconds(0.15);
  EXPECT_FALSE(person.GetComponent<Animator>()->enabled());
  // Goes back the other way: the limbs are held again and the animator takes over the pose.
  ragdoll->Reset_Ragdoll = true;
  Frames(1);
  EXPECT_FALSE(arm.GetComponent<BoxCollider>()->enabled());
  EXPECT_TRUE(person.GetComponent<Animator>()->enabled());
}

TEST_F(StreetTest, TheDummyCarTakesThePathAndStartPointItsTriggerNames) {
  GamePlayManager& hub = Start();
  (void)hub;
  struct Case {
    int trigger;
    const char* path;
    int start;
  };
  // Trigger number, path and starting point are not in step: trigger 0 starts at point 2 of the
  // right path, trigger 1 at point 0 and trigger 2 at point 1. Only trigger 3 uses the back path.
  const Case cases[] = {{0, "rightpath", 2}, {1, "rightpath", 0}, {2, "rightpath", 1}, {3, "backpath", 0}};
  auto* playerCollider = Car()->GetComponent<BoxCollider>();
  for (const Case& c : cases) {
    auto* trigger = Named("CarHandleTrigger" + std::to_string(c.trigger))->GetComponent<CarHandleTrigger>();
    trigger->OnTriggerEnter(*playerCollider);
    auto* mover = trigger->dumyplayer->GetComponent<WaypointMover>();
    EXPECT_EQ(mover->path->name(), c.path) << c.trigger;
    EXPECT_EQ(mover->currentPoint(), c.start) << c.trigger;
    // No frame runs after the trigger, so the car must be placed on its starting point at once and
    // not drive there.
    EXPECT_EQ(mover->transform().position(), mover->path->points[static_cast<size_t>(c.start)]);
  }
}

TEST_F(StreetTest, ACarPickMarkerKnowsItsCar) {
  Start();
  auto* pick = Object::FindObjectOfType<CarPickManager>();
  ASSERT_NE(pick, nullptr);
  // The marker hangs under its car in the scene, and the car it offers must be that parent.
  EXPECT_EQ(pick->carObject.get(), &pick->transform().parent()->gameObject());
  EXPECT_TRUE(pick->CompareTag("CarPick"));
}
}  // namespace

namespace {
TEST_F(StreetTest, TheTrafficFillsTheOuterRoadsWithinTheDevicesLimits) {
  for (auto [memory, cars] : {std::pair{4096, 4}, {8192, 20}}) {
    PlayerPrefs::SetInt("modeselected", 1);
    // Each round loads the world anew with another memory size: 4096 allows 4 cars, 8192 allows
    // 20.
    LoadAndStart(memory);
    Seconds(7);
    auto* spawner = Object::FindObjectOfType<TrafficSpawner>();
    ASSERT_NE(spawner, nullptr);
    EXPECT_EQ(spawner->liveCars(), cars) << memory;
    EXPECT_GT(spawner->livePedestrians(), 0);
    // Everything spawned must sit under the one container and nothing else may, so its child count
    // equals cars plus pedestrians.
    EXPECT_EQ(GamePlayManager::Instance->trafficCarsContainer->transform().childCount(),
              spawner->liveCars() + spawner->livePedestrians());
  }
}
}  // namespace
