// The traffic stand-in: cars and pedestrians spawned from templates on lanes, up to the
// limits, under the container, moved along their lanes, replaced when gone.
#include <gtest/gtest.h>

#include "platform/packages/traffic/TrafficSpawner.h"
#include "platform/physics/Rigidbody.h"
#include "tests/support/EngineFixture.h"

namespace {

// Runs a spawner in a booted engine and reads back its live counts and the children of its
// container. BootSpawner fills in the settings inside the boot callback, checks that no car is
// there on the first frame, then passes the first one-second interval. The tests therefore begin
// just after the first batch and work on the two pointers it leaves behind.
class TrafficTest : public EngineTest {
 protected:
  TrafficSpawner* spawner = nullptr;
  GameObject* container = nullptr;

  void BootSpawner(int total, int batch, std::vector<TrafficLane> lanes = {{{{0, 0, 0}, {0, 0, 100}}, true}}) {
    Boot([&, total, batch, lanes] {
      container = GameObject::Create("trafficCarsContainer");
      spawner = GameObject::Create("trafficSpawner")->AddComponent<TrafficSpawner>();
      spawner->totalCarCount = total;
      spawner->spawnAmount = batch;
      spawner->totalPedestrianCount = 1;
      spawner->spawnInterval = 1;
      spawner->carSpeed = 10;
      spawner->container = container;
      spawner->carTemplates = {
          Prefab{"Sedan", [](GameObject& go) { go.AddComponent<Rigidbody>()->SetIsKinematic(true); }}};
      spawner->pedestrianTemplates = {Prefab{"Walker", [](GameObject&) {}}};
      spawner->carLanes = lanes;
      spawner->pedestrianLanes = lanes;
    });
    Frames(1);
    EXPECT_EQ(spawner->liveCars(), 0);
    Seconds(1.05);  // the first batch comes one interval after start
  }
};

TEST_F(TrafficTest, SpawnsInBatchesUpToTheTotalUnderTheContainer) {
  BootSpawner(4, 3);
  EXPECT_EQ(spawner->liveCars(), 3);
  EXPECT_EQ(spawner->livePedestrians(), 1);
  // The cars and the pedestrian share one container: 3 + 1 children.
  EXPECT_EQ(container->transform().childCount(), 4);
  // With three of four cars alive, the next batch of three is cut to one.
  Seconds(1);
  EXPECT_EQ(spawner->liveCars(), 4);
  Seconds(3);
  EXPECT_EQ(spawner->liveCars(), 4);
}

TEST_F(TrafficTest, CarsFollowTheirLaneAtTheirSpeed) {
  BootSpawner(1, 1);
  Transform* car = container->transform().children().front();
  float z = car->position().z;
  Seconds(1);
  EXPECT_NEAR(car->position().z - z, 10, 0.5f);
  EXPECT_NEAR(car->position().x, 0, 1e-3f);
}

TEST_F(TrafficTest, WreckedOrKnockedDownTrafficIsClearedAndReplaced) {
  BootSpawner(2, 2);
  // A Ref turns false once its object is destroyed, so it can still be tested after the spawner
  // has cleared the car.
  Ref<GameObject> wrecked = &container->transform().children().front()->gameObject();
  wrecked->SetActive(false);
  Seconds(1.1);
  EXPECT_FALSE(wrecked);
  EXPECT_EQ(spawner->liveCars(), 2);
}

TEST_F(TrafficTest, NoTemplatesOrLanesSpawnNothingAndShortLanesAreSkipped) {
  BootSpawner(3, 3, {{{{0, 0, 0}}, true}});
  EXPECT_TRUE(Logged("Traffic lane with fewer than two points skipped"));
  spawner->carLanes.clear();
  spawner->carTemplates.clear();
  // Called directly, so the result does not wait for the next interval.
  spawner->Refill();
  EXPECT_EQ(spawner->liveCars(), 0);
}
}  // namespace
