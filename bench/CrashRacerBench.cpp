// A frame of the crash racer in play with full pools: every piece of scenery and gold in
// its pool or on the road, and all fifty traffic cars driving ahead of the player in the
// other lanes, so the road keeps recycling and nothing ends the game.
#include <benchmark/benchmark.h>

#include "game/arcade/crashracer/GameManager.h"
#include "game/arcade/crashracer/PlayerController.h"
#include "platform/engine/Engine.h"
#include "platform/packages/hypercasual2/TrafficCar.h"
#include "scenes/SceneTable.h"

namespace {
constexpr double kFrame = 1.0 / 60;

void CrashRacerFrameWithFiftyCars(benchmark::State& state) {
  Engine engine;
  scenes::RegisterAll(engine);
  engine.LoadSceneNow(engine.SceneIndex("CrashyRacing"));
  engine.Frame(kFrame);
  GameManager& gm = *GameManager::Instance;
  gm.carFrequency = 0;
  gm.StartGame();
  const float lanes[] = {-8, -4, 4, 8};
  int placed = 0;
  while (gm.unactiveCarManager->transform().childCount() > 0) {
    GameObject& car = gm.unactiveCarManager->transform().GetChild(0)->gameObject();
    car.transform().SetParent(&gm.activeCarManager->transform());
    car.SetActive(true);
    car.transform().SetPosition({lanes[placed % 4], 1.5f, 60.0f + 20.0f * static_cast<float>(placed / 4)});
    auto* traffic = car.GetComponent<hypercasual2::TrafficCar>();
    traffic->speed = 60;
    placed++;
  }
  engine.Advance(1, 60);
  for (auto _ : state) engine.Frame(kFrame);
  state.counters["traffic"] = static_cast<double>(gm.activeCarManager->transform().childCount());
  state.counters["playing"] = gm.gameState() == GameState::Playing ? 1 : 0;
}
BENCHMARK(CrashRacerFrameWithFiftyCars)->Unit(benchmark::kMicrosecond)->Iterations(3000);

}  // namespace
