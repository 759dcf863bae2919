// The AI driver: waypoints in order (looping or not) and chasing a target.
#include <gtest/gtest.h>

#include "platform/packages/carphysics/CarAIController.h"
#include "tests/platform/packages/carphysics/CarTestWorld.h"

namespace {

class CarAIControllerTest : public CarTest {
 protected:
  CarController* car = nullptr;
  CarAIController* ai = nullptr;
  void SetUp() override {
    BootWithGround(0.02f);
    car = SpawnCar({0, 0, 0}, {}, "TrafficCar");
    ai = car->gameObject().AddComponent<CarAIController>();
  }
};

TEST_F(CarAIControllerTest, FollowsWaypointsInOrderAndLoops) {
  ai->waypoints = {{0, 0, 60}, {60, 0, 60}, {60, 0, 0}, {0, 0, 0}};
  ai->maximumSpeed = 60;
  EXPECT_TRUE(car->externalController);
  std::vector<int> visited{ai->currentWaypoint()};
  for (int i = 0; i < 60 * 60 && visited.size() < 6; ++i) {
    Frames(1);
    if (ai->currentWaypoint() != visited.back()) visited.push_back(ai->currentWaypoint());
  }
  EXPECT_EQ(visited, (std::vector<int>{0, 1, 2, 3, 0, 1}));
  EXPECT_LT(car->speed(), 70);
  EXPECT_GT(car->transform().up().y, 0.9f);
  // Without its driver the car answers to the player's controls again.
  Object::Destroy(ai);
  Frames(1);
  EXPECT_FALSE(car->externalController);
}

TEST_F(CarAIControllerTest, StopsAtTheLastWaypointWithoutLoop) {
  ai->waypoints = {{0, 0, 40}};
  ai->loop = false;
  RunUntil([&] { return ai->finished(); }, 30);
  EXPECT_TRUE(ai->finished());
  Seconds(5);
  EXPECT_LT(car->speed(), 1);
  EXPECT_EQ(car->direction(), 1);  // held on the handbrake, not reversing
}

TEST_F(CarAIControllerTest, ChasesATargetAndHaltsCloseToIt) {
  GameObject* target = GameObject::Create("Player");
  target->transform().SetPosition({30, 0, 50});
  ai->mode = CarAIController::Mode::FollowTarget;
  ai->target = target;
  Seconds(20);
  EXPECT_LT(Vector3::Distance(car->transform().position(), target->transform().position()), 12);
  EXPECT_LT(car->speed(), 3);
  // Losing the target stops the car.
  Object::Destroy(target);
  Seconds(3);
  EXPECT_LT(car->speed(), 1);
}

}  // namespace
