/*
 * Pairs each scene name with its builder function and registers the pairs with the engine in table
 * order. The three functions read the same table, so a new entry reaches them all, and one put in
 * the middle shifts the build index of those after it.
 */
#include "scenes/SceneTable.h"

#include "platform/engine/Engine.h"

namespace scenes {
namespace {

// By build index.
const SceneEntry kTable[] = {
    {"Privacy_Policy", BuildStartup},
    {"MainMenu", BuildMainMenu},
    {"GamePlay", BuildGamePlay},
    // The mini-games the menu starts directly.
    {"CarPickMeUp", BuildCarPickMeUp},
    {"ParkingJamGame", BuildParkingJamGame},
    // The rest of the casino hall's mini-games.
    {"CrashyRacing", BuildCrashyRacing},
    {"Solitaire", BuildSolitaire},
    {"Roulette", BuildRoulette},
    {"Menu", BuildBilliardMenu},
    {"GameScene", BuildBilliardGame},
    {"LoginSplash", BuildBilliardLogin},
    {"ArcadeCarPickMeUp", BuildCarPickMeUp},
};
}  // namespace

void RegisterAll(Engine& engine) {
  for (const SceneEntry& entry : kTable) engine.AddScene(entry.name, entry.build);
}

std::vector<std::string> Names() {
  std::vector<std::string> names;
  for (const SceneEntry& entry : kTable) names.push_back(entry.name);
  return names;
}

// Compares the whole name, case included; an empty or unknown one gives false.
bool Exists(const std::string& name) {
  for (const SceneEntry& entry : kTable)
    if (entry.name == name) return true;
  return false;
}
}  // namespace scenes
