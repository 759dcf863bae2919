#include "platform/navigation/NavMesh.h"
#include "scenes/GamePlayAreas.h"

namespace scenes::gameplay {
void NavigationVolume(GameObject* world) {
  auto* volume = build::Object("NavMeshVolume", world)->AddComponent<NavMeshBakeVolume>();
  NavMeshBuildSettings& s = volume->settings;
  // Every road and block of the city, from below the ground to above the highest roof.
  s.center = {0, 20, 0};
  s.size = {520, 50, 520};
  s.cellSize = 0.3f;
  s.cellHeight = 0.2f;
  s.agentRadius = 0.3f;
  s.agentHeight = 1.8f;
  s.agentClimb = 0.4f;
  s.agentSlope = 45;
}
}  // namespace scenes::gameplay
