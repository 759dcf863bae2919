#pragma once
// Navigation meshes: a scene's bake volume turns the static, solid colliders inside it
// into a walkable mesh when the scene loads; path queries and agents run on that mesh.
// Recast and Detour stay behind NavigationWorld's pimpl.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

enum class NavMeshPathStatus { PathComplete, PathPartial, PathInvalid };

// A path's corners, from the start to the end (or, for a partial path, to the nearest
// point that can be reached).
class NavMeshPath {
 public:
  std::vector<Vector3> corners;
  NavMeshPathStatus status = NavMeshPathStatus::PathInvalid;
  void ClearCorners() {
    corners.clear();
    status = NavMeshPathStatus::PathInvalid;
  }
};

struct NavMeshHit {
  Vector3 position;
  float distance = 0;
  bool hit = false;
  int mask = 0;
};

// What a bake needs: the volume in world space and the agent it is walked by.
struct NavMeshBuildSettings {
  Vector3 center;
  Vector3 size{100, 20, 100};
  float cellSize = 0.3f;
  float cellHeight = 0.2f;
  float agentRadius = 0.5f;
  float agentHeight = 2;
  float agentClimb = 0.4f;     // the highest step it walks up
  float agentSlope = 45;       // degrees
};

class NavMesh {
 public:
  static constexpr int AllAreas = -1;
  // The nearest point of the mesh within `maxDistance` of `sourcePosition`.
  static bool SamplePosition(Vector3 sourcePosition, NavMeshHit& hit, float maxDistance, int areaMask);
  // False (and an invalid, empty path) when either end is not near the mesh; a target
  // that cannot be reached gives a partial path towards it.
  static bool CalculatePath(Vector3 sourcePosition, Vector3 targetPosition, int areaMask, NavMeshPath& path);
};

// The scene's bake volume. It bakes when it wakes, after the scene's objects are built.
class NavMeshBakeVolume : public Behaviour {
 public:
  NavMeshBuildSettings settings;
  void Awake() override;
};
