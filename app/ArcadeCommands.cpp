/*
 * Queues scripted results for the roulette table, one per line, in the order the lines run.
 */
#include "app/ArcadeCommands.h"

#include <string>

#include "app/Runner.h"
#include "app/ScenarioPlayer.h"
#include "platform/engine/Engine.h"
#include "platform/packages/roulette/RouletteTable.h"

namespace {
// `roulette next N`: the ball's next result; 0 to 36, or 00 (also -1 or 37) for double zero.
std::string RouletteNext(Game& game, const ScenarioPlayer::Line& line) {
  const auto& w = line.words;
  const char* usage = "roulette next needs a pocket: 0 to 36, or 00 (-1, 37) for double zero";
  if (w.size() != 2 || w[0] != "next") return usage;
  int pocket = 0;
  // stoi would read "00" as 0, so double zero has to be caught first.
  if (w[1] == "00") {
    pocket = 37;
  } else {
    // stoi stops at the first character that is no digit and reports how far it got; "12x" gives
    // 12 with 2 of 3 characters used and is refused.
    size_t used = 0;
    try {
      pocket = std::stoi(w[1], &used);
    } catch (const std::exception&) {
      return usage;
    }
    if (used != w[1].size() || pocket < -1 || pocket > 37) return usage;
  }
  game.engine().Subsystem<RouletteTable>().scriptedResults.push_back(pocket);
  return "";
}
}  // namespace

void AddArcadeCommands(ScenarioPlayer& player) { player.AddCommand("roulette", RouletteNext); }
