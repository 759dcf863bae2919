#pragma once
// Routes drawn on the ground as textured lines: along a walking agent's path, along a
// path asked of the navigation mesh once a second, or through fixed waypoints. The first
// two can scroll the texture so the route seems to flow. Scenes place them; no game code
// calls them.
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/media/LineRenderer.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshAgent.h"

namespace NavPath {

// Follows the path of the agent on its own object, which walks to `target`.
class NavMeshPath : public Behaviour {
 public:
  Ref<GameObject> target;
  bool doAnimation = false;  // scroll the texture
  Vector2 tilingSpeed{-0.5f, 0};  // offset change per second
  Vector2 uvOffset;
  Material* matTextureAnimation = nullptr;  // the line's own material
  Ref<NavMeshAgent> navMeshAgent;
  Ref<LineRenderer> lineRenderer;
  LineAlignment alignment = LineAlignment::View;
  WaitForSeconds wait{2};

  void Start() override;
  void OnEnable() override;
  void Update() override;

 private:
  Routine StartResetLoop();
  Routine ResetNavAgent();
};

}  // namespace NavPath

// Asks the mesh for a path from itself to `target` about once a second.
class ShowPath : public Behaviour {
 public:
  Ref<GameObject> target;
  ::NavMeshPath path;
  Ref<LineRenderer> line;
  LineAlignment alignment = LineAlignment::View;
  float elapsed = 0;
  bool doAnimation = false;  // scroll the texture
  Vector2 tilingSpeed{-0.5f, 0};  // offset change per second
  Vector2 uvOffset;
  Material* matTextureAnimation = nullptr;  // the line's own material

  void Start() override;
  void Update() override;
};

// A tiled line through fixed waypoints, laid once per enabling.
class UserNevigationArrowHandler : public Behaviour {
 public:
  std::vector<Ref<GameObject>> Waypoints;
  float distance = 1;  // texture repeats per waypoint
  Ref<LineRenderer> LR;

  void OnEnable() override;
};
