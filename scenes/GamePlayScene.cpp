#include "scenes/SceneBuilding.h"
#include "scenes/SceneTable.h"

namespace scenes {
// The open world's contents come with the world.
void BuildGamePlay() {}
}  // namespace scenes
