/*
 * Registers the scenario word `screenshot`, whose handler returns an empty string once the window
 * has saved its PNG and otherwise the reason it did not; the log line is written only after a
 * successful save.
 */
#include "app/ViewCommands.h"

#include "app/Runner.h"
#include "app/ScenarioPlayer.h"
#include "platform/engine/Log.h"
#include "platform/view/Window.h"

namespace {
std::string Screenshot(Game& game, const ScenarioPlayer::Line& line) {
  if (line.words.size() != 1) return "screenshot needs one file name";
  Window* window = game.window();
  if (!window) return "screenshot needs --window: a headless run draws nothing";
  if (std::string error = window->SavePng(line.words[0]); !error.empty()) return error;
  Debug::Log("[view] screenshot " + line.words[0]);
  return "";
}
}  // namespace

void AddViewCommands(ScenarioPlayer& player) { player.AddCommand("screenshot", Screenshot); }
