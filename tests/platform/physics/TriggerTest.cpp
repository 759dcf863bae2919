// Triggers: enter, stay and exit once per pair and step, on both sides, and the exit that
// ends a pair whose collider is disabled, deactivated or destroyed while inside.
#include <gtest/gtest.h>

#include <functional>

#include "tests/platform/physics/PhysicsTestWorld.h"

namespace {

class TriggerTest : public PhysicsTest {
 public:
  CallRecord record;
  GameObject* zone = nullptr;
  Rigidbody* car = nullptr;

  // A static trigger zone and a kinematic body that starts 3 m before it.
  void BuildZone() {
    Boot([&] {
      zone = Box("Zone", {0, 0, 0}, {2, 2, 2}, true);
      zone->AddComponent<ContactRecorder>(record, "zone");
      GameObject* go = Box("Car", {-3, 0, 0}, {1, 1, 1});
      car = go->AddComponent<Rigidbody>();
      car->SetIsKinematic(true);
      go->AddComponent<ContactRecorder>(record, "car");
    });
  }
  void DriveTo(float x) {
    car->MovePosition({x, 0, 0});
    Steps(1);
  }
};

TEST_F(TriggerTest, EnterStayAndExitFireOncePerPairOnBothSides) {
  BuildZone();
  for (float x = -2.8f; x <= 3; x += 0.2f) DriveTo(x);
  for (const char* side : {"zone", "car"}) {
    std::string other = std::string(side) == "zone" ? "Car" : "Zone";
    std::string prefix = std::string(side) + ".Trigger";
    EXPECT_EQ(record.Count(prefix + "Enter " + other), 1) << side;
    EXPECT_EQ(record.Count(prefix + "Exit " + other), 1) << side;
    EXPECT_GE(record.Count(prefix + "Stay " + other), 10) << side;
    EXPECT_LT(record.IndexOf(prefix + "Enter " + other), record.IndexOf(prefix + "Stay " + other));
    EXPECT_LT(record.IndexOf(prefix + "Stay " + other), record.IndexOf(prefix + "Exit " + other));
  }
  EXPECT_FALSE(record.Has("car.CollisionEnter Zone"));
}

TEST_F(TriggerTest, DisabledComponentsStillHearTheirTriggers) {
  BuildZone();
  zone->AddComponent<ContactRecorder>(record, "zoneOff")->SetEnabled(false);
  car->gameObject().AddComponent<ContactRecorder>(record, "carOff")->SetEnabled(false);
  DriveTo(0);
  DriveTo(0.1f);
  DriveTo(3);
  for (const char* kind : {"Enter", "Stay", "Exit"}) {
    EXPECT_EQ(record.Count(std::string("zoneOff.Trigger") + kind + " Car"), 1) << kind;
    EXPECT_EQ(record.Count(std::string("carOff.Trigger") + kind + " Zone"), 1) << kind;
  }
  EXPECT_FALSE(record.Has("zoneOff.FixedUpdate"));  // the flag still stops the update family
}

TEST_F(TriggerTest, LeavingTheInsideRaisesExitAtTheNextStep) {
  struct Case {
    const char* name;
    std::function<void(TriggerTest&)> leave;
  } cases[] = {
      {"car collider disabled", [](TriggerTest& t) { t.car->GetComponent<Collider>()->SetEnabled(false); }},
      {"car deactivated", [](TriggerTest& t) { t.car->gameObject().SetActive(false); }},
      {"zone collider disabled", [](TriggerTest& t) { t.zone->GetComponent<Collider>()->SetEnabled(false); }},
      {"zone deactivated", [](TriggerTest& t) { t.zone->SetActive(false); }},
  };
  for (const Case& c : cases) {
    record.calls.clear();
    engine.reset();
    engine = std::make_unique<Engine>();
    BuildZone();
    DriveTo(0);
    DriveTo(0.1f);
    ASSERT_EQ(record.Count("zone.TriggerEnter Car"), 1) << c.name;
    c.leave(*this);
    EXPECT_FALSE(record.Has("zone.TriggerExit Car")) << c.name;  // not in the middle of the caller
    EXPECT_FALSE(record.Has("car.TriggerExit Zone")) << c.name;
    Frames(1, 0.001);  // a frame without a physics step
    EXPECT_FALSE(record.Has("zone.TriggerExit Car")) << c.name;
    Steps(3);
    EXPECT_EQ(record.Count("zone.TriggerExit Car"), 1) << c.name;
    EXPECT_EQ(record.Count("car.TriggerExit Zone"), 1) << c.name;
  }
}

TEST_F(TriggerTest, ADestroyedSideEndsItsPairsWithoutACall) {
  struct Case {
    const char* name;
    std::function<void(TriggerTest&)> destroy;
  } cases[] = {
      {"car destroyed", [](TriggerTest& t) { Object::Destroy(&t.car->gameObject()); }},
      {"car collider destroyed", [](TriggerTest& t) { Object::Destroy(t.car->GetComponent<Collider>()); }},
      {"zone destroyed", [](TriggerTest& t) { Object::Destroy(t.zone); }},
  };
  for (const Case& c : cases) {
    record.calls.clear();
    engine.reset();
    engine = std::make_unique<Engine>();
    BuildZone();
    DriveTo(0);
    DriveTo(0.1f);
    int stays = record.Count("zone.TriggerStay Car");
    c.destroy(*this);
    Steps(3);  // by the next dispatch the destroyed collider is gone: there is no one to name
    EXPECT_FALSE(record.Has("zone.TriggerExit Car")) << c.name;
    EXPECT_FALSE(record.Has("car.TriggerExit Zone")) << c.name;
    // The pair stays through the frame whose end destroys it, then it is over.
    EXPECT_EQ(record.Count("zone.TriggerStay Car"), stays + 1) << c.name;
  }
}

TEST_F(TriggerTest, AnUnloadingSceneRaisesNoExitsDuringItsTeardown) {
  GameObject* fresh = nullptr;
  int next = AddScene("Next", [&] {
    fresh = Box("Fresh", {0, 0, 0}, {2, 2, 2}, true);
  });
  BuildZone();
  Object::DontDestroyOnLoad(&car->gameObject());
  DriveTo(0);
  DriveTo(0.1f);
  ASSERT_EQ(record.Count("car.TriggerEnter Zone"), 1);
  engine->LoadSceneNow(next);
  EXPECT_FALSE(record.Has("zone.TriggerExit Car"));
  EXPECT_FALSE(record.Has("car.TriggerExit Zone"));
  Steps(2);
  EXPECT_FALSE(record.Has("car.TriggerExit Zone"));  // the zone is gone
  EXPECT_EQ(record.Count("car.TriggerEnter Fresh"), 1);
}

TEST_F(TriggerTest, ADisabledColliderReenteringStartsAFreshPair) {
  BuildZone();
  DriveTo(0);
  Collider* box = car->GetComponent<Collider>();
  box->SetEnabled(false);
  Steps(2);
  box->SetEnabled(true);
  Steps(2);
  EXPECT_EQ(record.Count("zone.TriggerEnter Car"), 2);
  EXPECT_EQ(record.Count("zone.TriggerExit Car"), 1);
}

TEST_F(TriggerTest, TriggersNeedABodyOnOneSide) {
  Boot([&] {
    Box("Zone", {0, 0, 0}, {2, 2, 2}, true)->AddComponent<ContactRecorder>(record, "zone");
    Box("Wall", {0, 0, 0}, {1, 1, 1});
  });
  Steps(5);
  EXPECT_FALSE(record.Has("zone.TriggerEnter Wall"));
}

TEST_F(TriggerTest, ATriggerOnABodyFiresWithStaticTriggersAndNotWithItsOwnBody) {
  Boot([&] {
    zone = Box("Zone", {0, 0, 0}, {2, 2, 2}, true);
    zone->AddComponent<ContactRecorder>(record, "zone");
    GameObject* go = Box("Car", {0, 3, 0}, {1, 1, 1});
    car = go->AddComponent<Rigidbody>();
    car->SetUseGravity(false);
    go->AddComponent<ContactRecorder>(record, "car");
    GameObject* sensor = GameObject::Create("Sensor", &go->transform());
    sensor->AddComponent<BoxCollider>()->SetIsTrigger(true);
  });
  Steps(2);
  EXPECT_FALSE(record.Has("car.TriggerEnter Car"));
  car->transform().SetPosition({0, 0, 0});
  Steps(2);
  // The car's own box and its sensor each enter the zone; the body's object hears both.
  EXPECT_EQ(record.Count("zone.TriggerEnter Car"), 1);
  EXPECT_EQ(record.Count("zone.TriggerEnter Sensor"), 1);
  EXPECT_EQ(record.Count("car.TriggerEnter Zone"), 2);
}

// Many cars drive into one zone in the same step and out again: every pair enters, stays
// and exits once, the zone hearing them in the order the cars' colliders were made.
TEST_F(TriggerTest, ManyPairsAtOnceEachFireOnceInTheOrderTheirCollidersWereMade) {
  constexpr int kCars = 150;
  std::vector<Rigidbody*> cars;
  Boot([&] {
    zone = Box("Zone", {0, 0, 0}, {400, 2, 2}, true);
    zone->AddComponent<ContactRecorder>(record, "zone");
    // Made from the far end back, so that their order differs from their places.
    for (int i = 0; i < kCars; ++i) {
      GameObject* go = Box("Car" + std::to_string(i), {195.0f - 2.6f * static_cast<float>(i), 0, -4}, {1, 1, 1});
      auto* body = go->AddComponent<Rigidbody>();
      body->SetIsKinematic(true);
      cars.push_back(body);
    }
  });
  auto moveAll = [&](float z) {
    for (Rigidbody* body : cars) body->MovePosition({body->transform().position().x, 0, z});
    Steps(1);
  };
  auto zoneCalls = [&](const std::string& kind) {
    std::vector<std::string> heard;
    for (const std::string& call : record.calls)
      if (call.rfind("zone.Trigger" + kind + " ", 0) == 0) heard.push_back(call.substr(call.find(' ') + 1));
    return heard;
  };
  std::vector<std::string> inOrder;
  for (int i = 0; i < kCars; ++i) inOrder.push_back("Car" + std::to_string(i));

  moveAll(0);
  EXPECT_EQ(zoneCalls("Enter"), inOrder);
  record.calls.clear();
  moveAll(0.1f);
  EXPECT_EQ(zoneCalls("Stay"), inOrder);
  EXPECT_TRUE(zoneCalls("Enter").empty());
  record.calls.clear();
  moveAll(-4);
  EXPECT_EQ(zoneCalls("Exit"), inOrder);
  EXPECT_TRUE(zoneCalls("Stay").empty());
  record.calls.clear();
  moveAll(0);  // fresh pairs again
  EXPECT_EQ(zoneCalls("Enter"), inOrder);
}

}  // namespace
