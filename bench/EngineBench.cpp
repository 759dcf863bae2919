// The engine's per-frame costs: updating many components and resuming many routines. A
// frame should cost the same per active component at any count; the growth benchmark
// frames a small and a large world in turns and gives the ratio of their costs.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "platform/engine/Engine.h"

namespace {
class Spinner : public Behaviour {
 public:
  float angle = 0;
  void Update() override { angle += Time::deltaTime(); }
};

class Waiter : public Behaviour {
 public:
  long long resumed = 0;
  Routine Loop() {
    for (;;) {
      co_await NextFrame{};
      ++resumed;
    }
  }
};

// A scene of `count` spinners, started and past its first frame.
std::unique_ptr<Engine> SpinnerWorld(int count) {
  auto engine = std::make_unique<Engine>();
  engine->AddScene("Bench", [count] {
    for (int i = 0; i < count; ++i) GameObject::Create("Spinner")->AddComponent<Spinner>();
  });
  engine->LoadSceneNow(0);
  engine->Frame(1.0 / 60);
  return engine;
}

void FrameWithActiveComponents(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  std::unique_ptr<Engine> engine = SpinnerWorld(count);
  if (engine->Objects().size() != static_cast<size_t>(count)) {
    state.SkipWithError("the benchmark's scene did not build");
    return;
  }
  for (auto _ : state) engine->Frame(1.0 / 60);
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(FrameWithActiveComponents)->Arg(1000)->Arg(10000)->Arg(100000);

// The cost per component of a 100,000-component frame over a 1,000-component one.
void FrameCostGrowth(benchmark::State& state) {
  constexpr int kSmall = 1000, kLarge = 100000, kSmallFrames = kLarge / kSmall;
  // Built in this order, the large engine is the current one for both: the spinners only
  // read its clock.
  std::unique_ptr<Engine> small = SpinnerWorld(kSmall);
  std::unique_ptr<Engine> large = SpinnerWorld(kLarge);
  using Clock = std::chrono::steady_clock;
  double smallSeconds = 0, largeSeconds = 0;
  for (auto _ : state) {
    auto t0 = Clock::now();
    for (int i = 0; i < kSmallFrames; ++i) small->Frame(1.0 / 60);
    auto t1 = Clock::now();
    large->Frame(1.0 / 60);
    auto t2 = Clock::now();
    smallSeconds += std::chrono::duration<double>(t1 - t0).count();
    largeSeconds += std::chrono::duration<double>(t2 - t1).count();
  }
  if (smallSeconds <= 0) return;
  const double components = static_cast<double>(state.iterations()) * kLarge;
  state.counters["ns_per_component_1k"] = smallSeconds / components * 1e9;
  state.counters["ns_per_component_100k"] = largeSeconds / components * 1e9;
  state.counters["ratio"] = largeSeconds / smallSeconds;
  large.reset();  // the large engine goes first, as it came last
}
BENCHMARK(FrameCostGrowth)->Unit(benchmark::kMillisecond);

void ResumeWaitingRoutines(benchmark::State& state) {
  Engine engine;
  const int count = static_cast<int>(state.range(0));
  engine.AddScene("Bench", [] {});
  engine.LoadSceneNow(0);
  Waiter* waiter = GameObject::Create("Waiter")->AddComponent<Waiter>();
  engine.Frame(1.0 / 60);
  for (int i = 0; i < count; ++i) waiter->StartCoroutine(waiter->Loop());
  for (auto _ : state) engine.Frame(1.0 / 60);
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(ResumeWaitingRoutines)->Arg(10000);
}  // namespace
