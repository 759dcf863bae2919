#include "app/UiCommands.h"

#include <string>
#include <vector>

#include "app/Runner.h"
#include "app/ScenarioPlayer.h"
#include "platform/engine/Engine.h"
#include "platform/media/TextMesh.h"
#include "platform/ui/Ui.h"

namespace {
// "label NAME TEXT": the one active text label NAME (on a canvas or a text mesh in the
// world) reads TEXT (the rest of the line).
std::string Label(Game& game, const ScenarioPlayer::Line& line) {
  if (line.words.size() < 2) return "label needs an object name and a text";
  const std::string& name = line.words[0];
  std::string expected = line.words[1];
  for (size_t i = 2; i < line.words.size(); ++i) expected += " " + line.words[i];
  std::vector<const std::string*> shown;
  for (GameObject* go : game.engine().Objects())
    if (go->name() == name && go->activeInHierarchy()) {
      if (Text* t = go->GetComponent<Text>()) shown.push_back(&t->text);
      else if (TextMesh* m = go->GetComponent<TextMesh>()) shown.push_back(&m->text);
    }
  if (shown.empty()) return "there is no active text label named '" + name + "'";
  if (shown.size() > 1) return "'" + name + "' is ambiguous: " + std::to_string(shown.size()) + " active labels";
  if (*shown[0] != expected) return "'" + name + "' reads \"" + *shown[0] + "\", not \"" + expected + "\"";
  return "";
}
}  // namespace

void AddUiCommands(ScenarioPlayer& player) { player.AddCommand("label", Label); }
