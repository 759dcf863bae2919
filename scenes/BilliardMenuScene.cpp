// The billiard front end: "Menu" and "LoginSplash".
#include "scenes/SceneBuilding.h"
#include "scenes/SceneTable.h"

namespace scenes {
void BuildBilliardMenu() {}
void BuildBilliardLogin() {}
}  // namespace scenes
