// The window: the time to draw one frame of the open world in free ride, at 1280x720, on
// whatever OpenGL the display offers (Mesa's software renderer under Xvfb). Needs a display;
// without one the benchmark says so and is skipped.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <sstream>

#include "app/Runner.h"
#include "app/ScenarioPlayer.h"
#include "platform/view/Window.h"

namespace {
void BM_DrawOpenWorldFrame(benchmark::State& state) {
  std::string error;
  std::unique_ptr<Window> opened = Window::Open({1280, 720}, error);
  if (!opened) {
    state.SkipWithError(("no window: " + error).c_str());
    return;
  }
  Window* window = opened.get();
  RunnerOptions options;
  options.storePath = "/tmp/citydrive-view-bench.db";
  std::remove(options.storePath.c_str());
  options.quiet = true;
  std::ostringstream log;
  Game game(options, log);
  game.SetWindow(std::move(opened));
  game.Boot();
  ScenarioPlayer player(game);
  std::ostringstream err;
  if (!player.PlayText("memory 6144\nload MainMenu\nwait 0.1\ntap OnClickDrive\ntap setmode(1)\nload GamePlay\nwait 2\n",
                       "bench", err)) {
    state.SkipWithError(("the world did not start: " + err.str()).c_str());
    return;
  }
  for (auto _ : state) window->Present();
  std::remove(options.storePath.c_str());
}
BENCHMARK(BM_DrawOpenWorldFrame)->Unit(benchmark::kMillisecond)->UseRealTime();
}  // namespace
