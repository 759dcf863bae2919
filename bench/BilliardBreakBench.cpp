// A full-power break on the billiard table: the rack from the strike until every ball is
// still, in the solver's substeps. The counters give the game time the break takes and
// how many substeps that is.
#include <benchmark/benchmark.h>

#include "platform/packages/eightball/TableSolver.h"

namespace {
void BilliardBreakToRest(benchmark::State& state) {
  double settled = 0;
  for (auto _ : state) {
    eightball::TableSolver table;
    table.Rack();
    table.Strike(0, 14, 0, 0);
    double elapsed = 0;
    while (!table.AtRest() && elapsed < 300) {
      table.Step(0.02);
      elapsed += 0.02;
    }
    settled = elapsed;
    benchmark::DoNotOptimize(table.Energy());
  }
  state.counters["game_seconds"] = settled;
  state.counters["substeps"] = settled / eightball::TableConfig{}.substep;
}
BENCHMARK(BilliardBreakToRest)->Unit(benchmark::kMillisecond);
}  // namespace
