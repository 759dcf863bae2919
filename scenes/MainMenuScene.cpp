#include "scenes/SceneBuilding.h"
#include "scenes/SceneTable.h"

namespace scenes {
// The menu's contents come with the main menu.
void BuildMainMenu() {}
}  // namespace scenes
