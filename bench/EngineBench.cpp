// The engine's per-frame costs: updating many components and resuming many routines.
#include <benchmark/benchmark.h>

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

void FrameWithActiveComponents(benchmark::State& state) {
  Engine engine;
  const int count = static_cast<int>(state.range(0));
  engine.AddScene("Bench", [count] {
    for (int i = 0; i < count; ++i) GameObject::Create("Spinner")->AddComponent<Spinner>();
  });
  engine.LoadSceneNow(0);
  engine.Frame(1.0 / 60);
  for (auto _ : state) engine.Frame(1.0 / 60);
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(FrameWithActiveComponents)->Arg(10000);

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
