/*
 * Moves scene props from the frame callbacks. Where a component has both a Start and an Update,
 * Start fixes what Update relies on, such as the ends of a slide or the rigid body to adjust. The
 * components share no state with one another, only the helper that picks one coordinate of a
 * vector.
 */
#include "game/frame/MotionComponents.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/media/LODGroup.h"
#include "platform/media/Renderer.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/Rigidbody.h"

namespace {
// The reference points into the caller's vector, so one helper serves reads and writes; the caller
// still has to store the vector back.
float& Coordinate(Vector3& v, ObjectMovement::Axis axis) {
  return axis == ObjectMovement::Axis::x ? v.x : axis == ObjectMovement::Axis::y ? v.y : v.z;
}
}  // namespace

void ObjectMovement::Start() {
  Vector3 at = transform().position();
  min = Coordinate(at, position);
  // Both ends are fixed here, so a later change of `distance` moves nothing. Starting at 2 with
  // distance 3, the prop slides between 2 and 5.
  max = min + distance;
}

void ObjectMovement::Update() {
  Vector3 at = transform().position();
  // A length of 0 or less gives no swing: the prop stays at `min`.
  Coordinate(at, position) = min + Mathf::PingPong(Time::time() * speed, max - min);
  transform().SetPosition(at);
}

void Rotate_Object::Update() { transform().Rotate(Direct * speed); }

void Movement::Update() { transform().SetPosition(transform().position() + movementVector * Time::deltaTime()); }

void MoveTo::Start() {
  auto* agent = GetComponent<NavMeshAgent>();
  GameObject* t = target.get();
  if (!agent || !t) {
    Debug::LogError("MoveTo on " + name() + " needs a navigation agent and a target.");
    return;
  }
  // The position is read once; a target that moves later is not followed.
  agent->SetDestination(t->transform().position());
}

void CenterOfMassRuntimeChanger::Start() {
  if (!rigidBody) rigidBody = GetComponentInParent<Rigidbody>();
}

void CenterOfMassRuntimeChanger::Update() {
  Rigidbody* body = rigidBody.get();
  GameObject* t = Target.get();
  if (!body || !t) return;
  Vector3 local = transform().InverseTransformPoint(t->transform().position());
  // Written only on a difference, so a marker at rest relative to this object causes no repeated
  // writes to the body.
  if (!(body->centerOfMass() == local)) body->SetCenterOfMass(local);
}

void Create_LOD_Group::Start() {
  auto* renderer = GetComponent<Renderer>();
  if (!renderer) {
    Debug::LogError("Create_LOD_Group on " + name() + " has no renderer.");
    return;
  }
  LODGroup* lod = gameObject().AddComponent<LODGroup>();
  group = lod;
  // Both levels show the same renderer: past the second the object is culled.
  lod->SetLODs({LOD(1.0f / 30, {renderer}), LOD(1.0f / 33, {renderer})});
  lod->RecalculateBounds();
  lod->fadeMode = LODFadeMode::None;
}
