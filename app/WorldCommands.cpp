#include "app/WorldCommands.h"

#include "app/Runner.h"
#include "app/ScenarioPlayer.h"
#include "platform/engine/Engine.h"

namespace {
// `load NAME`: the scene NAME replaces the current one at once, as if the game had
// started there (the old scene ends first; objects kept across loads stay).
std::string Load(Game& game, const ScenarioPlayer::Line& line) {
  if (line.words.size() != 1) return "load needs one scene name";
  const std::string& name = line.words[0];
  int index = game.engine().SceneIndex(name);
  if (index < 0) return "there is no scene named '" + name + "'";
  game.engine().LoadSceneNow(index);
  return "";
}
}  // namespace

void AddWorldCommands(ScenarioPlayer& player) { player.AddCommand("load", Load); }
