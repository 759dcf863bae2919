#include "app/WorldCommands.h"

#include "app/Runner.h"
#include "app/ScenarioPlayer.h"
#include "platform/engine/Device.h"
#include "platform/engine/Engine.h"
#include "platform/media/AudioSource.h"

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

// `expect orientation portrait|landscape-left|...`: how the game holds the screen now.
std::string ExpectOrientation(const ScenarioPlayer::Line& line) {
  static const std::pair<const char*, ScreenOrientation> kNames[] = {
      {"portrait", ScreenOrientation::Portrait},
      {"portrait-upside-down", ScreenOrientation::PortraitUpsideDown},
      {"landscape-left", ScreenOrientation::LandscapeLeft},
      {"landscape-right", ScreenOrientation::LandscapeRight},
      {"auto-rotation", ScreenOrientation::AutoRotation}};
  if (line.words.size() != 2) return "expect orientation needs one orientation";
  const char* now = "unknown";
  for (const auto& [name, o] : kNames)
    if (Screen::orientation() == o) now = name;
  for (const auto& [name, o] : kNames)
    if (line.words[1] == name) return Screen::orientation() == o ? "" : std::string("the screen is ") + now + ", not " + name;
  return "expect orientation needs portrait, portrait-upside-down, landscape-left, landscape-right or auto-rotation";
}

// `expect audio running|paused`: whether the listener has paused every sound of the game.
std::string ExpectAudio(const ScenarioPlayer::Line& line) {
  if (line.words.size() != 2 || (line.words[1] != "running" && line.words[1] != "paused"))
    return "expect audio needs running or paused";
  const char* now = AudioListener::pause() ? "paused" : "running";
  return line.words[1] == now ? "" : std::string("the audio is ") + now;
}
}  // namespace

void AddWorldCommands(ScenarioPlayer& player) {
  player.AddCommand("load", Load);
  ScenarioPlayer::Command previous = player.FindCommand("expect");
  player.AddCommand("expect", [previous](Game& game, const ScenarioPlayer::Line& line) -> std::string {
    if (!line.words.empty() && line.words[0] == "orientation") return ExpectOrientation(line);
    if (!line.words.empty() && line.words[0] == "audio") return ExpectAudio(line);
    if (!previous) return "unknown expectation '" + (line.words.empty() ? std::string() : line.words[0]) + "'";
    return previous(game, line);
  });
}
