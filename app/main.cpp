// citydrive: the headless runner. Starts the game and plays a scenario (by default the
// tour) on the simulated clock.
#include <iostream>

#include "app/Runner.h"
#include "app/ScenarioPlayer.h"

int main(int argc, char** argv) {
  RunnerOptions options;
  switch (ParseOptions(argc, argv, options, std::cerr)) {
    case ParseResult::Help:
      PrintHelp(std::cout);
      return 0;
    case ParseResult::Bad:
      return 2;
    case ParseResult::Run:
      break;
  }
  if (options.scenarioFile.empty()) options.scenarioFile = std::string(CITYDRIVE_SOURCE_DIR) + "/scenarios/tour.txt";

  // Refused before the game starts, so nothing is made for a run that cannot be.
  if (std::string why = ScenarioPlayer::Unplayable(options.scenarioFile); !why.empty()) {
    std::cerr << options.scenarioFile << ": " << why << '\n';
    return 2;
  }
  Game game(options, std::cout);
  game.Boot();
  ScenarioPlayer player(game);
  const ScenarioPlayer::Result result = player.PlayFile(options.scenarioFile, std::cerr);
  if (result == ScenarioPlayer::Result::Unusable) return 2;
  const bool passed = result == ScenarioPlayer::Result::Passed;
  std::cout << (passed ? "Scenario passed: " : "Scenario failed: ") << options.scenarioFile << std::endl;
  return passed ? 0 : 1;
}
