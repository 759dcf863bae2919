// The player car's police chase: where a police car may be spawned, the chase's start by
// rammed and sensed police cars, and everything the chase's end puts back.
#include <gtest/gtest.h>

#include "game/world/Enemy_Handler.h"
#include "game/world/TimeScript.h"
#include "platform/packages/carphysics/CarAIController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "tests/support/WorldFixture.h"

namespace {

// Loads the game world and sets off police chases by each route: a direct spawn, a rammed parked
// car, a traffic car's sensor and a plain start. The spawn may be refused by the surroundings or a
// missing template, but the chase state, light and exit button change all the same. Stopping a
// chase undoes these, and also ends the level when the selected challenge is the police chase
// itself. The kill count and the challenge flag are static, so the tests set the values they
// depend on.
class PoliceTest : public WorldTest {
 protected:
  // The mode is stored first because the scene reads it while loading.
  GamePlayManager& Start() {
    PlayerPrefs::SetInt("modeselected", 1);
    return LoadAndStart();
  }
  // Counts active objects only, so a car that has been switched off but still exists is left out.
  static int Count(const std::string& name) {
    int n = 0;
    for (GameObject* go : Engine::Current().Objects()) n += go->name() == name && go->activeInHierarchy();
    return n;
  }
  // Fills in nothing but the collider, so the handler must identify the car from that alone.
  static Collision HitBy(GameObject& other) {
    Collision c;
    c.collider = other.GetComponent<Collider>();
    return c;
  }
};

struct ProbeCase {
  const char* name;
  Vector3 car;
  float yaw;
  const char* log;  // "" when the car spawns
};

class SpawnProbeTest : public PoliceTest, public testing::WithParamInterface<ProbeCase> {};

TEST_P(SpawnProbeTest, APoliceCarStandsOnlyOnOpenGroundButTheChaseStartsAnyway) {
  const ProbeCase& c = GetParam();
  Start();
  // A low shed behind the car where the case asks for a building.
  GameObject* shed = GameObject::Create("Shed");
  shed->SetLayer(9);
  shed->transform().SetPosition({0, 2, -300});
  // Centred at height 2 and 4 high, the shed reaches from the ground to 4 and covers z from -305
  // to -295. It is there in all cases, but only the Building case has its spawn point inside.
  shed->AddComponent<BoxCollider>()->SetSize({10, 4, 10});
  Car()->transform().SetPositionAndRotation(c.car, Quaternion::Euler(0, c.yaw, 0));
  PlayerCarManager& car = *CarManager();
  car.SpawnPoliceCar();
  // An empty text marks a case where the car is expected to appear.
  if (*c.log) {
    EXPECT_TRUE(Logged(c.log));
    EXPECT_EQ(Count("policeChasingCar(Clone)"), 0);
  } else {
    ASSERT_EQ(Count("policeChasingCar(Clone)"), 1);
    GameObject* police = nullptr;
    for (GameObject* go : Engine::Current().Objects())
      if (go->name() == "policeChasingCar(Clone)") police = go;
    // The spawn point is 5 units behind the car, turned with its heading. At yaw 0 the car at z =
    // -80 gives z = -85; at yaw 90 it faces along x, so x = 200 becomes 195.
    Vector3 behind = c.car - Quaternion::Euler(0, c.yaw, 0) * Vector3::forward() * 5;
    EXPECT_NEAR(police->transform().position().x, behind.x, 1e-3f);
    EXPECT_NEAR(police->transform().position().z, behind.z, 1e-3f);
    // On the ground, not at the car's own height of 0.6.
    EXPECT_NEAR(police->transform().position().y, 0, 1e-3f);
  }
  // Outside the branch on purpose: these hold for the refused spawns too.
  EXPECT_TRUE(car.isPoliceChasing);
  EXPECT_TRUE(GamePlayManager::Instance->policeLight->activeSelf());
  EXPECT_FALSE(GamePlayManager::Instance->carExitBtn->activeSelf());
}

// Building puts the car at z = -295, so 5 behind is -300, the middle of the shed. PastTheEdge
// faces back at yaw 180, so behind is 403 + 5 = 408, where no ground is found.
INSTANTIATE_TEST_SUITE_P(
    Places, SpawnProbeTest,
    testing::Values(ProbeCase{"OpenRoad", {200, 0.6f, -80}, 0, ""}, ProbeCase{"Heading", {200, 0.6f, -80}, 90, ""},
                    ProbeCase{"Building", {0, 0.6f, -295}, 0, "Building detected, car not spawned."},
                    ProbeCase{"PastTheEdge", {0, 0.6f, 403}, 180, "No ground detected, car not spawned."}),
    [](const testing::TestParamInfo<ProbeCase>& param) { return param.param.name; });

TEST_F(PoliceTest, WithoutATemplateNoCarIsSpawnedButTheChaseStarts) {
  Start();
  // This is the car's own template, used by SpawnPoliceCar. Rammed cars take theirs from the hub,
  // which the last test empties.
  CarManager()->policeCar = Prefab{};
  Car()->transform().SetPosition({200, 0.6f, -80});
  CarManager()->SpawnPoliceCar();
  EXPECT_TRUE(Logged("No police car template"));
  EXPECT_TRUE(CarManager()->isPoliceChasing);
}

TEST_F(PoliceTest, RammingParkedPoliceCarsSendsAChaserEachAndStartsTheChaseOnce) {
  GamePlayManager& hub = Start();
  PlayerCarManager& car = *CarManager();
  GameObject& first = *hub.policeCars[0];
  GameObject& second = *hub.policeCars[1];
  ASSERT_TRUE(first.CompareTag("PoliceCar"));
  car.OnCollisionEnter(HitBy(first));
  EXPECT_FALSE(first.activeSelf());
  EXPECT_TRUE(car.isPoliceChasing);
  EXPECT_FALSE(hub.carExitBtn->activeSelf());
  // Shown again by hand: a second start would hide it.
  hub.carExitBtn->SetActive(true);
  car.OnCollisionEnter(HitBy(second));
  // Two rammed cars give two chasers, while the exit button stays as the test left it: a running
  // chase is not started again.
  EXPECT_EQ(Count("policeChasingCar(Clone)"), 2);
  EXPECT_TRUE(hub.carExitBtn->activeSelf());
  EXPECT_EQ(engine->log().Count("Police Car Hitted Collided"), 2);
}

TEST_F(PoliceTest, ATrafficPoliceSensorSendsAChaserEveryTimeAndStartsTheChaseEveryTime) {
  GamePlayManager& hub = Start();
  PlayerCarManager& car = *CarManager();
  for (int i = 0; i < 2; ++i) {
    GameObject* police = GameObject::Create("TrafficPolice");
    // The sensor is a child of the police car, and touching it must switch off the parent.
    GameObject* sensor = GameObject::Create("POLICE_CAR", &police->transform());
    sensor->SetTag("TrafficCar");
    auto* box = sensor->AddComponent<BoxCollider>();
    box->SetIsTrigger(true);
    // Shown before each contact, so finding it hidden proves a fresh start each time, unlike with
    // rammed cars.
    hub.carExitBtn->SetActive(true);
    car.OnTriggerEnter(*box);
    EXPECT_FALSE(police->activeSelf());
    EXPECT_FALSE(hub.carExitBtn->activeSelf()) << i;
  }
  EXPECT_EQ(Count("policeChasingCar(Clone)"), 2);
  EXPECT_EQ(engine->log().Count("Police Car Hitted Trigger"), 2);
}

TEST_F(PoliceTest, StoppingThePoliceChaseChallengeEndsItsLevelAndPutsTheWorldBack) {
  GamePlayManager& hub = Start();
  PlayerCarManager& car = *CarManager();
  // The stored name is what makes the stop treat the level as its own; the rest of the setup puts
  // the world into the state such a level leaves it in.
  PlayerPrefs::SetString("SelectedChallange", "PoliceChase");
  GamePlayManager::challangeMode = true;
  hub.level = GameObject::Create("PoliceChaseLevel");
  hub.timer->SetActive(true);
  hub.ClockIcon->SetActive(true);
  hub.trafficCarsContainer->SetActive(false);
  for (auto& parked : hub.policeCars) parked->SetActive(false);
  TimeScript::TimerOn = true;
  car.SpawnPoliceCar();
  // Both counts are moved off their starting values, so that the reset to 0 and 2 can be seen.
  car.killedPedestrain = 3;
  Enemy_Handler::killedPolice = 1;
  GameObject* chaser = Object::FindObjectOfType<CarAIController>()
                           ? &Object::FindObjectOfType<CarAIController>()->gameObject()
                           : nullptr;

  car.StopChasing();
  EXPECT_FALSE(car.isPoliceChasing);
  EXPECT_EQ(car.killedPedestrain, 0);
  EXPECT_EQ(Enemy_Handler::killedPolice, 2);
  EXPECT_EQ(PlayerPrefs::GetString("SelectedChallange"), "");
  EXPECT_TRUE(Logged("Stop chase Challange Name "));
  EXPECT_FALSE(GamePlayManager::challangeMode);
  EXPECT_FALSE(TimeScript::TimerOn);
  EXPECT_FALSE(hub.policeLight->activeSelf());
  EXPECT_TRUE(hub.carExitBtn->activeSelf());
  EXPECT_TRUE(hub.allCheckPoints_Parent->activeSelf());
  EXPECT_TRUE(hub.trafficCarsContainer->activeSelf());
  EXPECT_FALSE(hub.timer->activeSelf());
  EXPECT_FALSE(hub.ClockIcon->activeSelf());
  for (auto& parked : hub.policeCars) EXPECT_TRUE(parked->activeSelf());
  EXPECT_TRUE(hub.escapedPanel->activeSelf());
  EXPECT_TRUE(Logged("Stoped"));
  // The level and the chaser are gone only after a frame has run, so they are checked here and not
  // straight after the call.
  Frames(1);
  EXPECT_FALSE(hub.level);
  EXPECT_EQ(chaser ? Object::FindObjectOfType<CarAIController>() : nullptr, nullptr);
  // The panel stays for 3 s: still up after about 2.9, gone after about 3.1.
  Seconds(2.9);
  EXPECT_TRUE(hub.escapedPanel->activeSelf());
  Seconds(0.2);
  EXPECT_FALSE(hub.escapedPanel->activeSelf());
}

TEST_F(PoliceTest, AChaseSetOffDuringAnotherLevelLeavesThatLevelRunning) {
  GamePlayManager& hub = Start();
  PlayerCarManager& car = *CarManager();
  GamePlayManager::challangeMode = true;
  // Another challenge is running, so stopping the chase may restore only what the chase changed:
  // the exit button and the police light. Clock, level and challenge flag stay, and the
  // checkpoints remain hidden.
  hub.challangeName = "Destruction";
  hub.level = GameObject::Create("DestructionLevel");
  hub.timer->SetActive(true);
  TimeScript::TimerOn = true;
  car.StartChasing();
  car.StopChasing();
  EXPECT_TRUE(TimeScript::TimerOn);
  EXPECT_TRUE(GamePlayManager::challangeMode);
  EXPECT_TRUE(hub.timer->activeSelf());
  EXPECT_FALSE(hub.allCheckPoints_Parent->activeSelf());
  EXPECT_TRUE(hub.carExitBtn->activeSelf());
  EXPECT_FALSE(hub.policeLight->activeSelf());
  TimeScript::TimerOn = false;  // this test's level has no time on its clock
  Frames(1);
  EXPECT_TRUE(hub.level);
}

TEST_F(PoliceTest, AChaseStartsWithTheFullCountOfOfficers) {
  Start();
  // A count left over from an earlier chase; the start must set it back to 2 without waiting for a
  // stop.
  Enemy_Handler::killedPolice = 1;
  CarManager()->StartChasing();
  EXPECT_EQ(Enemy_Handler::killedPolice, 2);
}
}  // namespace

namespace {
TEST_F(PoliceTest, WithoutTheHubsChaserTemplateARammedCarStillStartsTheChase) {
  GamePlayManager& hub = Start();
  // Without a template no chaser can be made, yet the rammed car still has to vanish and the chase
  // has to begin.
  hub.policeChasingCar = Prefab{};
  CarManager()->OnCollisionEnter(HitBy(*hub.policeCars[0]));
  EXPECT_TRUE(Logged("No chasing police car template on the hub"));
  EXPECT_TRUE(CarManager()->isPoliceChasing);
  EXPECT_FALSE(hub.policeCars[0]->activeSelf());
}
}  // namespace
