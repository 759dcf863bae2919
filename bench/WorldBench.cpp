// The open world: its frame cost after one and after sixty simulated minutes of one run,
// with the football pushed under the ground as if placed inside a building (a body that
// falls for ever makes every later step dearer; the ratio of both costs should stay near
// 1); and how much faster than real time the "GamePlay" scene runs in free ride with its
// full street life (its traffic and pedestrians), alone and with 40 more AI cars
// (simulated seconds per wall second, on one core, at the game's own physics step).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <limits>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/packages/carphysics/CarAIController.h"
#include "platform/packages/carphysics/CarBuilder.h"
#include "platform/packages/carphysics/CarController.h"
#include "game/world/GamePlayManager.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/store/PlayerPrefs.h"
#include "scenes/SceneTable.h"

namespace {
constexpr double kFramesPerSecond = 60;
// The cheapest of several windows, so that other load on the machine counts least.
constexpr int kWindows = 20;
constexpr int kFramesPerWindow = 300;  // five seconds of play

GameObject* Named(Engine& engine, const std::string& name) {
  for (GameObject* go : engine.Objects())
    if (go->name() == name) return go;
  return nullptr;
}

// The least seconds per frame over the next windows of frames.
double FrameCost(Engine& engine) {
  using Clock = std::chrono::steady_clock;
  double best = std::numeric_limits<double>::infinity();
  for (int w = 0; w < kWindows; ++w) {
    const auto start = Clock::now();
    for (int i = 0; i < kFramesPerWindow; ++i) engine.Frame(1.0 / kFramesPerSecond);
    best = std::min(best, std::chrono::duration<double>(Clock::now() - start).count() / kFramesPerWindow);
  }
  return best;
}

void WorldFrameAfterOneAndSixtyMinutes(benchmark::State& state) {
  for (auto _ : state) {
    Engine engine;
    scenes::RegisterAll(engine);
    engine.LoadSceneNow(engine.SceneIndex("GamePlay"));
    engine.Advance(1, kFramesPerSecond);
    if (GameObject* ball = Named(engine, "Football")) {
      const Vector3 p = ball->transform().position();
      ball->transform().SetPosition({p.x, -10, p.z});
    }
    engine.Advance(60, kFramesPerSecond);
    const double afterOne = FrameCost(engine);
    engine.Advance(59 * 60, kFramesPerSecond);
    const double afterSixty = FrameCost(engine);
    state.counters["us_per_frame_1min"] = afterOne * 1e6;
    state.counters["us_per_frame_60min"] = afterSixty * 1e6;
    state.counters["ratio"] = afterSixty / afterOne;
  }
}
BENCHMARK(WorldFrameAfterOneAndSixtyMinutes)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

namespace {
// Besides the street life, AI cars may lap the four blocks around the villa, ten to a
// block, on the inner side of the streets.
constexpr int kCarsPerBlock = 10;
constexpr float kBlock = 100;  // the street grid's spacing
constexpr float kInset = 4;    // from the street's middle

std::vector<CarController*> PlaceTraffic(int cars) {
  std::vector<CarController*> placed;
  const std::array<Vector3, 4> blocks{Vector3{-100, 0, -100}, Vector3{0, 0, -100}, Vector3{-100, 0, 0}, Vector3{0, 0, 0}};
  for (int i = 0; i < cars; ++i) {
    const Vector3 origin = blocks[static_cast<size_t>(i / kCarsPerBlock % 4)];
    const std::array<Vector3, 4> corners{origin + Vector3{kInset, 0, kInset}, origin + Vector3{kInset, 0, kBlock - kInset},
                                         origin + Vector3{kBlock - kInset, 0, kBlock - kInset},
                                         origin + Vector3{kBlock - kInset, 0, kInset}};
    // Spread along the lap: which side, and how far along it.
    const float along = static_cast<float>(i % kCarsPerBlock) / kCarsPerBlock * 4;
    const int side = static_cast<int>(along);
    const Vector3 from = corners[static_cast<size_t>(side)];
    const Vector3 to = corners[static_cast<size_t>((side + 1) % 4)];
    GameObject* go = GameObject::Create("TrafficCar" + std::to_string(i));
    go->transform().SetPosition(Vector3::Lerp(from, to, along - static_cast<float>(side)) + Vector3{0, 0.05f, 0});
    go->transform().SetRotation(Quaternion::LookRotation(to - from, Vector3::up()));
    placed.push_back(BuildCar(*go));
    auto* ai = go->AddComponent<CarAIController>();
    ai->maximumSpeed = 40;
    for (int k = 1; k <= 4; ++k) ai->waypoints.push_back(corners[static_cast<size_t>((side + k) % 4)]);
  }
  return placed;
}

void GamePlayRealTimeFactor(benchmark::State& state) {
  const int cars = static_cast<int>(state.range(0));
  Engine engine;
  scenes::RegisterAll(engine);
  // Free ride (no level's slow motion or timer) on a large device, so the street life
  // spawns in full, with an undamaged car.
  engine.device().systemMemoryMB = 8192;
  PlayerPrefs::SetInt("modeselected", GamePlayManager::kModeFreeRide);
  PlayerPrefs::SetFloat("CarDamageValue", 1);
  const int scene = engine.SceneIndex("GamePlay");
  if (scene < 0 || !engine.LoadSceneNow(scene)) {
    state.SkipWithError("the GamePlay scene did not load");
    return;
  }
  engine.Advance(1, kFramesPerSecond);  // the player's car is spawned and settles
  PhysicsWorld* physics = engine.FindSubsystem<PhysicsWorld>();
  const int bodiesBefore = physics ? physics->bodyCount() : 0;
  const std::vector<CarController*> traffic = PlaceTraffic(cars);
  if (!physics || physics->bodyCount() != bodiesBefore + cars) {
    state.SkipWithError("the placed cars did not join the physics world");
    return;
  }
  engine.Advance(5, kFramesPerSecond);  // the traffic gets going
  for (auto _ : state) {
    const double secondsPerFrame = FrameCost(engine);
    state.counters["realtime_factor"] = 1 / (secondsPerFrame * kFramesPerSecond);
    state.counters["us_per_frame"] = secondsPerFrame * 1e6;
  }
  // The traffic really drives: its mean speed at the end.
  float speeds = 0;
  for (CarController* car : traffic) speeds += car->speed();
  state.counters["traffic_kmh"] = traffic.empty() ? 0 : speeds / static_cast<float>(traffic.size());
  state.counters["time_scale"] = Time::timeScale();
  state.counters["bodies"] = physics->bodyCount();
}
BENCHMARK(GamePlayRealTimeFactor)->Arg(0)->Arg(40)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
