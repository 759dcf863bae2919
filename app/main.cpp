// citydrive: the runner. Starts the game and plays a scenario (by default the tour) on the
// simulated clock, or with --window lets a person play it (or watch a scenario) in a window.
#include <iostream>

#include "app/Runner.h"
#include "app/ScenarioPlayer.h"
#include "platform/view/Window.h"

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
  // In a window without a scenario, the player is at the controls.
  const bool play = options.window && options.scenarioFile.empty();
  if (options.scenarioFile.empty()) options.scenarioFile = std::string(CITYDRIVE_SOURCE_DIR) + "/scenarios/tour.txt";

  // Refused before the game starts, so nothing is made for a run that cannot be.
  if (std::string why = ScenarioPlayer::Unplayable(options.scenarioFile); !play && !why.empty()) {
    std::cerr << options.scenarioFile << ": " << why << '\n';
    return 2;
  }
  std::unique_ptr<Window> window;
  if (options.window) {
    std::string error;
    window = Window::Open({options.windowWidth, options.windowHeight}, error);
    if (!window) {
      std::cerr << "citydrive: cannot open the window: " << error << '\n';
      return 2;
    }
  }
  Game game(options, std::cout);
  game.SetWindow(std::move(window));
  game.Boot();
  if (play) {
    game.PlayUntilClosed();
    return 0;
  }
  ScenarioPlayer player(game);
  const ScenarioPlayer::Result result = player.PlayFile(options.scenarioFile, std::cerr);
  if (result == ScenarioPlayer::Result::Unusable) return 2;
  if (result == ScenarioPlayer::Result::Stopped) {
    std::cout << "Window closed, scenario stopped: " << options.scenarioFile << std::endl;
    return 0;
  }
  const bool passed = result == ScenarioPlayer::Result::Passed;
  std::cout << (passed ? "Scenario passed: " : "Scenario failed: ") << options.scenarioFile << std::endl;
  return passed ? 0 : 1;
}
