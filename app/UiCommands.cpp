#include "app/UiCommands.h"

#include <string>
#include <vector>

#include "app/Runner.h"
#include "app/ScenarioPlayer.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Format.h"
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

// "label color NAME COLOR": the one active canvas label NAME is drawn in COLOR, a name
// (red, green, white, black, yellow) or "RGBA(...)" as colours are written in keys.
std::string LabelColor(Game& game, const ScenarioPlayer::Line& line) {
  if (line.words.size() != 3) return "label color needs an object name and a colour";
  const std::string& name = line.words[1];
  const std::string& wanted = line.words[2];
  static const std::pair<const char*, Color> kNamed[] = {{"red", Color::red()},     {"green", Color::green()},
                                                         {"white", Color::white()}, {"black", Color::black()},
                                                         {"yellow", {1, 0.92f, 0.016f, 1}}};
  std::string expected = wanted;
  for (const auto& [n, c] : kNamed)
    if (wanted == n) expected = Format::ColorText(c);
  std::vector<Text*> shown;
  for (GameObject* go : game.engine().Objects())
    if (go->name() == name && go->activeInHierarchy())
      if (Text* t = go->GetComponent<Text>()) shown.push_back(t);
  if (shown.size() != 1) return "there is not one active canvas label named '" + name + "'";
  std::string now = Format::ColorText(shown[0]->color);
  return now == expected ? "" : "'" + name + "' is drawn in " + now + ", not " + expected;
}

// "picture NAME SPRITE": the one active canvas image NAME shows the picture SPRITE (the
// rest of the line).
std::string Picture(Game& game, const ScenarioPlayer::Line& line) {
  if (line.words.size() < 2) return "picture needs an object name and a picture";
  const std::string& name = line.words[0];
  std::string expected = line.words[1];
  for (size_t i = 2; i < line.words.size(); ++i) expected += " " + line.words[i];
  std::vector<Image*> shown;
  for (GameObject* go : game.engine().Objects())
    if (go->name() == name && go->activeInHierarchy())
      if (Image* image = go->GetComponent<Image>()) shown.push_back(image);
  if (shown.size() != 1) return "there is not one active canvas image named '" + name + "'";
  if (shown[0]->sprite != expected) return "'" + name + "' shows \"" + shown[0]->sprite + "\", not \"" + expected + "\"";
  return "";
}
}  // namespace

void AddUiCommands(ScenarioPlayer& player) {
  // `label color NAME COLOR` shares the word with `label NAME TEXT`.
  player.AddCommand("label", [](Game& game, const ScenarioPlayer::Line& line) {
    if (line.words.size() == 3 && line.words[0] == "color") return LabelColor(game, line);
    return Label(game, line);
  });
  player.AddCommand("picture", Picture);
}
