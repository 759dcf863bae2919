// The cost of finding what lies under a finger, and of a frame of tweens.
#include <benchmark/benchmark.h>

#include "platform/packages/tweening/Tween.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Ui.h"
#include "scenes/SceneTable.h"

namespace {
// The open world's canvas over its whole scene, hit-tested at one of its buttons.
void RaycastInTheWorld(benchmark::State& state) {
  Engine engine;
  scenes::RegisterAll(engine);
  engine.device().systemMemoryMB = 6144;
  engine.LoadSceneNow(engine.SceneIndex("GamePlay"));
  engine.Advance(0.2);
  EventSystem& events = engine.Subsystem<EventSystem>();
  for (auto _ : state) benchmark::DoNotOptimize(events.RaycastAll({1750, 150}));
  state.SetLabel(std::to_string(engine.Objects().size()) + " objects");
}
BENCHMARK(RaycastInTheWorld);

void FrameOfTweens(benchmark::State& state) {
  Engine engine;
  const int count = static_cast<int>(state.range(0));
  engine.AddScene("Bench", [] {});
  engine.LoadSceneNow(0);
  for (int i = 0; i < count; ++i)
    Tweening::Move(GameObject::Create("Mover")->transform(), {10, 0, 0}, 1).SetLoops(-1, LoopType::Yoyo);
  for (auto _ : state) engine.Frame(1.0 / 60);
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(FrameOfTweens)->Arg(1000);
}  // namespace
