#include "scenes/SceneTable.h"

#include "platform/engine/Engine.h"

namespace scenes {
void RegisterAll(Engine& engine) {
  engine.AddScene("Privacy_Policy", BuildStartup);
  engine.AddScene("MainMenu", BuildMainMenu);
  engine.AddScene("GamePlay", BuildGamePlay);
  // The mini-games the menu starts directly; their contents come with the games.
  engine.AddScene("CarPickMeUp", [] {});
  engine.AddScene("ParkingJamGame", [] {});
}
}  // namespace scenes
