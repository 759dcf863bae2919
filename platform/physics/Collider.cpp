/*
 * Ties a collider component to its entry in the physics world: enabling adds it, disabling removes
 * it, and the setters go through ShapeChanged so that the world can rebuild the shape. Outside the
 * world entry_ is null; settings are then just stored, and the bounds fall back to the centre with
 * zero extents.
 */
#include "platform/physics/Collider.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/physics/internal/PhysicsWorldImpl.h"

namespace {
// Only orders colliders; it carries no state between engines.
long long g_nextColliderId = 1;

PhysicsWorld::Impl& WorldOf(const Component& c) { return c.gameObject().engine().Subsystem<PhysicsWorld>().impl(); }
}  // namespace

Collider::Collider() : id_(g_nextColliderId++) {}

Collider::~Collider() {
  // The lookup may give null: without a world there is nothing to leave.
  PhysicsWorld* world = gameObject().engine().FindSubsystem<PhysicsWorld>();
  if (!world) return;
  world->impl().ForgetCollider(*this);
  // This id may stand on either side of a pair, so both are compared; entries left behind would
  // outlive the collider.
  std::erase_if(world->impl().ignoredPairs, [this](const auto& key) { return key.first == id_ || key.second == id_; });
}

void Collider::OnEnable() { WorldOf(*this).AddCollider(*this); }
void Collider::OnDisable() { WorldOf(*this).RemoveCollider(*this); }

void Collider::ShapeChanged() {
  if (entry_) entry_->world->ShapeChanged(*this);
}

void Collider::SetIsTrigger(bool t) {
  // Setting the same value again is spared the rebuild.
  if (isTrigger_ == t) return;
  isTrigger_ = t;
  ShapeChanged();
}

void Collider::SetMaterial(const PhysicMaterial& m) {
  material_ = m;
  ShapeChanged();
}

void Collider::SetCenter(Vector3 c) {
  center_ = c;
  ShapeChanged();
}

Rigidbody* Collider::attachedRigidbody() const {
  // In the world the entry decides, and a null body means static; outside it the parents are
  // searched.
  if (entry_) return entry_->body ? entry_->body->rb : nullptr;
  return GetComponentInParent<Rigidbody>();
}

namespace {
// World bounds of a collider's shape; false for colliders without one.
bool ShapeBounds(const Collider& c, const physics_detail::ColliderEntry* e, btVector3& lo, btVector3& hi) {
  if (!e || !e->shape) return false;
  btTransform pose(physics_detail::ToBt(c.transform().rotation()),
                   physics_detail::ToBt(c.transform().TransformPoint(c.center())));
  e->shape->getAabb(pose, lo, hi);
  return true;
}
}  // namespace

Vector3 Collider::boundsCenter() const {
  btVector3 lo, hi;
  return ShapeBounds(*this, entry_, lo, hi) ? physics_detail::FromBt((lo + hi) * 0.5f)
                                             : transform().TransformPoint(center_);
}

Vector3 Collider::boundsExtents() const {
  btVector3 lo, hi;
  return ShapeBounds(*this, entry_, lo, hi) ? physics_detail::FromBt((hi - lo) * 0.5f) : Vector3{};
}

void BoxCollider::SetSize(Vector3 s) {
  // Signs are dropped: a size of -2 is stored as 2.
  size_ = {std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)};
  ShapeChanged();
}

void SphereCollider::SetRadius(float r) {
  radius_ = std::fabs(r);
  ShapeChanged();
}

void CapsuleCollider::SetRadius(float r) {
  radius_ = std::fabs(r);
  ShapeChanged();
}

void CapsuleCollider::SetHeight(float h) {
  height_ = std::fabs(h);
  ShapeChanged();
}

void CapsuleCollider::SetDirection(int axis) {
  // Keeps the axis within X, Y and Z: 5 becomes 2, -1 becomes 0.
  direction_ = std::clamp(axis, 0, 2);
  ShapeChanged();
}

void MeshCollider::SetSharedMesh(std::shared_ptr<const Mesh> mesh) {
  mesh_ = std::move(mesh);
  ShapeChanged();
}
