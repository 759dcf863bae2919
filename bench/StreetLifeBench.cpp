// The open world in free ride with full traffic and pedestrians (a large device: 20 cars
// spawned 10 at a time, 12 pedestrians, the parked police, walkers, enemies and the
// dummy car), stepped a 60 fps frame at a time at the driving step of 0.005 s while the
// player drives. The "realtime" counter is simulated seconds per wall-clock second: above
// 1 the world runs faster than a phone would need.
#include <benchmark/benchmark.h>

#include "game/world/GamePlayManager.h"
#include "platform/engine/Engine.h"
#include "platform/packages/carphysics/CarController.h"
#include "platform/packages/traffic/TrafficSpawner.h"
#include "platform/store/PlayerPrefs.h"
#include "scenes/SceneTable.h"

namespace {
constexpr double kFrame = 1.0 / 60;

void BM_WorldWithFullTraffic(benchmark::State& state) {
  Engine engine;
  scenes::RegisterAll(engine);
  engine.device().systemMemoryMB = 8192;
  PlayerPrefs::SetInt("modeselected", 1);
  PlayerPrefs::SetFloat("CarDamageValue", 1);
  engine.LoadSceneNow(engine.SceneIndex("GamePlay"));
  engine.Advance(0.2);
  Time::SetFixedDeltaTime(0.005f);
  if (CarController* car = CarController::ActivePlayerVehicle()) car->OverrideInputs({0.4f, 0.7f, 0, 0});  // circles the villa
  // Long enough for the spawner to fill the roads.
  engine.Advance(6);
  auto* spawner = Object::FindObjectOfType<TrafficSpawner>();
  for (auto _ : state) engine.Frame(kFrame);
  state.counters["cars"] = spawner ? spawner->liveCars() : 0;
  state.counters["pedestrians"] = spawner ? spawner->livePedestrians() : 0;
  // 1 unless the car was wrecked on the way, which would slow the world down.
  state.counters["timescale"] = Time::timeScale();
  state.counters["realtime"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kFrame, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_WorldWithFullTraffic)->Unit(benchmark::kMillisecond);
}  // namespace
