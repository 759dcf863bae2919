// The open world's frame cost after one and after sixty simulated minutes of one run,
// with the football pushed under the ground as if placed inside a building. A body that
// falls for ever makes every later step dearer; the counters give both costs and their
// ratio, which should stay near 1.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <limits>

#include "platform/engine/Engine.h"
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

// Seconds per frame over the next frames.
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
