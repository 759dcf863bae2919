// The world's cars on the real physics world: they differ as their designs say, a car
// scraping a wall glances off it, and brake with handbrake stops a reversing car.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>

#include "scenes/GamePlayAreas.h"
#include "tests/platform/packages/carphysics/CarTestWorld.h"

namespace {
using scenes::gameplay::PlayerCarDesign;
using scenes::gameplay::PlayerCarDesigns;

const PlayerCarDesign& Design(const std::string& name) {
  for (const PlayerCarDesign& d : PlayerCarDesigns())
    if (d.name == name) return d;
  throw std::runtime_error("no car design " + name);
}

// Heading change, degrees, positive to the right, summed frame by frame.
class HeadingTracker {
 public:
  explicit HeadingTracker(const Transform& t) : t_(t), last_(t.eulerAngles().y) {}
  void Update() {
    float now = t_.eulerAngles().y;
    turned_ += std::fmod(now - last_ + 540.0f, 360.0f) - 180.0f;
    last_ = now;
    most_ = std::max(most_, std::fabs(turned_));
  }
  float most() const { return most_; }

 private:
  const Transform& t_;
  float last_;
  float turned_ = 0;
  float most_ = 0;
};

TEST_F(CarTest, TheShowroomsFastestCarReachesAHundredFarSoonerThanItsSlowest) {
  std::string fastest, slowest;
  double best = 1e9, worst = 0;
  for (const PlayerCarDesign& d : PlayerCarDesigns()) {
    engine.reset();  // the old engine goes first: one engine is current at a time
    engine = std::make_unique<Engine>();
    BootWithGround(0.02f);
    CarController* car = SpawnCar({}, d.tuning);
    Seconds(1);
    car->OverrideInputs({1, 0, 0, 0});
    double t = RunUntil([&] { return car->speed() >= 100; }, 20);
    EXPECT_LT(t, 15) << d.name << " hardly reaches 100 km/h";
    if (t < best) best = t, fastest = d.name;
    if (t > worst) worst = t, slowest = d.name;
  }
  EXPECT_EQ(fastest, "Hypercar");
  EXPECT_GT(worst, 2.5 * best) << slowest << " " << worst << " s against " << fastest << " " << best << " s";
}

// The slowest and the fastest cars at both of the world's physics steps.
class CarHandlingTest : public CarTest, public ::testing::WithParamInterface<std::tuple<std::string, float>> {
 protected:
  void SetUp() override { BootWithGround(std::get<1>(GetParam())); }
  const CarSpec& Tuning() const { return Design(std::get<0>(GetParam())).tuning; }
};

TEST_P(CarHandlingTest, AGlancingWallScrapeTurnsTheCarLessThanFortyFiveDegrees) {
  GameObject* wall = GameObject::Create("Wall");
  wall->transform().SetPosition({10, 1.5f, 200});
  wall->AddComponent<BoxCollider>()->SetSize({1, 3, 500});
  // Throttle held, the wheel straight or turned into the wall.
  for (float steer : {0.0f, 0.5f, 1.0f}) {
    SCOPED_TRACE(steer);
    CarController* car = SpawnCar({3, 0, 0}, Tuning());
    car->transform().SetRotation(Quaternion::Euler(0, 30, 0));  // 30 degrees towards the wall
    Seconds(0.5);
    car->rigid()->SetVelocity(car->transform().forward() * (60 / 3.6f));
    car->OverrideInputs({1, steer, 0, 0});
    HeadingTracker heading(car->transform());
    bool touched = false;
    for (int i = 0; i < 240; ++i) {
      Frames(1);
      heading.Update();
      touched |= car->transform().position().x > 7;
    }
    EXPECT_TRUE(touched) << "the car never reached the wall";
    EXPECT_LT(heading.most(), 45);
    Object::Destroy(&car->gameObject());
    Frames(1);
  }
}

TEST_P(CarHandlingTest, BrakeAndHandbrakeStopAReversingCarWithinTwoSecondsAndHoldIt) {
  CarController* car = SpawnCar({}, Tuning());
  Seconds(1);
  car->OverrideInputs({0, 0, 1, 0});
  Seconds(5);
  ASSERT_EQ(car->currentGear(), -1);
  ASSERT_GT(car->speed(), 20);
  car->OverrideInputs({0, 0, 1, 1});
  double t = RunUntil([&] { return car->speed() < 0.5f; }, 5);
  EXPECT_LE(t, 2);
  Vector3 stopped = car->transform().position();
  Seconds(3);
  EXPECT_LT(car->speed(), 0.1f) << "it creeps";
  EXPECT_LT(Vector3::Distance(stopped, car->transform().position()), 0.05f);
  // Let go of the handbrake and it reverses again; the throttle takes it forward.
  car->OverrideInputs({0, 0, 1, 0});
  Seconds(2);
  EXPECT_GT(car->speed(), 5);
  car->OverrideInputs({1, 0, 0, 0});
  Seconds(4);
  EXPECT_EQ(car->direction(), 1);
}

INSTANTIATE_TEST_SUITE_P(SlowestAndFastest, CarHandlingTest,
                         ::testing::Combine(::testing::Values("Van", "Classic", "Hypercar"),
                                            ::testing::Values(0.02f, 0.005f)),
                         [](const ::testing::TestParamInfo<std::tuple<std::string, float>>& c) {
                           return std::get<0>(c.param) + (std::get<1>(c.param) > 0.01f ? "_20ms" : "_5ms");
                         });
}  // namespace
