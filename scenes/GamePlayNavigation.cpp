#include "platform/navigation/NavMesh.h"
#include "scenes/GamePlayAreas.h"

namespace scenes::gameplay {
void NavigationVolume(GameObject* world) {
  auto* volume = build::Object("NavMeshVolume", world)->AddComponent<NavMeshBakeVolume>();
  NavMeshBuildSettings& s = volume->settings;
  // The whole walled city, from the harbour floor to above the highest roof.
  s.center = {0, 19, 0};
  s.size = {800, 56, 800};
  s.cellSize = 0.5f;
  s.cellHeight = 0.2f;
  s.agentRadius = 0.3f;
  s.agentHeight = 1.8f;
  s.agentClimb = 0.4f;
  s.agentSlope = 45;
}
}  // namespace scenes::gameplay
