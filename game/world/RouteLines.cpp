/*
 * Draws routes with line renderers in three ways: from a navigation agent's current path, from a
 * path calculated about once a second, and through a fixed list of waypoints. The first two share
 * the helpers here, which empty the line at the start, lay it flat and scroll its texture. Their
 * Start methods cache the line's alignment and material, which Update then uses.
 */
#include "game/world/RouteLines.h"

#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

namespace {
void StartLine(LineRenderer& line) {
  line.startWidth = 1;
  line.endWidth = 1;
  // With no points nothing is drawn until a path exists.
  line.SetPositionCount(0);
}

// A line along the object's plane lies flat on the ground.
void LayFlat(Transform& t, LineAlignment alignment) {
  if (alignment == LineAlignment::TransformZ) t.SetRotation(Quaternion::Euler(90, 0, 0));
}

// Both path lines can scroll their texture so the route seems to flow.
template <class Line>
void ScrollTexture(Line& line, float deltaTime) {
  if (!line.doAnimation) return;
  // The offset builds up by speed times frame time, so the flow does not depend on the frame rate.
  line.uvOffset = line.uvOffset + line.tilingSpeed * deltaTime;
  if (line.matTextureAnimation) line.matTextureAnimation->SetTextureOffset("_MainTex", line.uvOffset);
}
}  // namespace

namespace NavPath {

void NavMeshPath::Start() {
  navMeshAgent = GetComponent<NavMeshAgent>();
  lineRenderer = GetComponent<LineRenderer>();
  if (LineRenderer* line = lineRenderer.get()) {
    StartLine(*line);
    matTextureAnimation = line->material();
    alignment = line->alignment;
  }
  NavMeshAgent* agent = navMeshAgent.get();
  // An agent that is off the navigation mesh cannot take a destination, so this is tested first.
  if (agent && agent->isOnNavMesh() && target) {
    agent->SetDestination(target->transform().position());
    Debug::Log("Set Destination");
  }
}

void NavMeshPath::OnEnable() { StartCoroutine(StartResetLoop()); }

Routine NavMeshPath::StartResetLoop() {
  // One second here plus the 2 s wait puts the first check about 3 s after enabling. Each round
  // then starts the next one itself.
  co_await WaitForSeconds{1};
  StartCoroutine(ResetNavAgent());
}

// Repairs an agent whose path went invalid, every 2 s for as long as the component lives.
Routine NavMeshPath::ResetNavAgent() {
  co_await wait;
  if (NavMeshAgent* agent = navMeshAgent.get(); agent && agent->pathStatus() == NavMeshPathStatus::PathInvalid) {
    agent->SetEnabled(false);
    agent->SetEnabled(true);
  }
  // These two steps run every round, even with a valid path, and put the object back on its
  // parent's origin.
  if (NavMeshAgent* agent = navMeshAgent.get()) agent->updatePosition = true;
  transform().SetLocalPosition(Vector3::zero());
  StartCoroutine(ResetNavAgent());
  Debug::Log("Reset NavAgent");
}

void NavMeshPath::Update() {
  // Repeated each frame because the rotation is set in world space, and a turning parent would
  // tilt the line again.
  LayFlat(transform(), alignment);
  NavMeshAgent* agent = navMeshAgent.get();
  LineRenderer* line = lineRenderer.get();
  // Without a path the line keeps its last points and the texture stands still.
  if (!agent || !line || !agent->hasPath()) return;
  line->SetPositions(agent->path().corners);
  ScrollTexture(*this, Time::deltaTime());
}

}  // namespace NavPath

void ShowPath::Start() {
  // The global type is the engine's path data, not the component of the same name in NavPath.
  path = ::NavMeshPath();
  elapsed = 0;
  if (!line) line = GetComponent<LineRenderer>();
  if (LineRenderer* l = line.get()) {
    StartLine(*l);
    alignment = l->alignment;
    matTextureAnimation = l->material();
  }
}

void ShowPath::Update() {
  elapsed += Time::deltaTime();
  // The first frame calculates at once: 0.02 elapsed becomes -0.98, so the next calculation comes
  // about a second later.
  if (elapsed > 0 && target) {
    elapsed -= 1;
    NavMesh::CalculatePath(transform().position(), target->transform().position(), NavMesh::AllAreas, path);
  }
  LayFlat(transform(), alignment);
  LineRenderer* l = line.get();
  if (!l) return;
  int count = static_cast<int>(path.corners.size());
  l->SetPositionCount(count);
  // An unreachable target leaves no corners, and then the line has no point at all.
  if (count > 0) l->SetPosition(0, transform().position());
  // Starts at 1 because point 0 is the object's own position, which keeps the line attached while
  // it moves between calculations.
  for (int i = 1; i < count; ++i) l->SetPosition(i, path.corners[static_cast<size_t>(i)]);
  ScrollTexture(*this, Time::deltaTime());
}

void UserNevigationArrowHandler::OnEnable() {
  LR = GetComponent<LineRenderer>();
  LineRenderer* line = LR.get();
  if (!line) {
    Debug::LogError("No Line Renderer Attached");
    return;
  }
  int count = static_cast<int>(Waypoints.size());
  line->textureMode = LineTextureMode::Tile;
  line->alignment = LineAlignment::TransformZ;
  line->SetPositionCount(count);
  // Tiling repeats the texture along the line, and the scale grows with the number of waypoints:
  // distance 0.5 with 4 waypoints gives 2.
  if (Material* m = line->material()) m->SetTextureScale("_MainTex", {distance * static_cast<float>(count), 1});
  // Positions are read only on enabling, so a waypoint moved later shows once this is enabled
  // again.
  for (int i = 0; i < count; ++i)
    if (GameObject* w = Waypoints[static_cast<size_t>(i)].get()) line->SetPosition(i, w->transform().position());
}
