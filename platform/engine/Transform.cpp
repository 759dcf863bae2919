/*
 * Keeps the tree of transforms, derives world poses from local ones and reports watched branches
 * that moved. Setting a local value takes a new number from one global counter; changeStamp()
 * finds the largest on the path to the root, and World() recomputes its cached pose only when that
 * differs. World setters convert into the parent's space and then use the local setters, where the
 * stamping and queueing happen. Code that relinks the tree must also move the watch counts from
 * the old parents to the new ones.
 */
#include "platform/engine/Transform.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

Transform::~Transform() {
  // A transform still listed as moved must leave the engine's list before its memory goes.
  if (movedSlot_ > 0) owner_.engine().ForgetMovedTransform(*this);
}

void Transform::QueueMoved() { owner_.engine().QueueMovedTransform(*this); }

void Transform::Watch() {
  ++watches_;
  ++watchedBelow_;
  CountWatchesAbove(1);
}

void Transform::Unwatch() {
  // An extra Unwatch() is ignored; the unsigned counts would otherwise wrap round to huge values.
  if (watches_ == 0) return;
  --watches_;
  --watchedBelow_;
  CountWatchesAbove(-1);
}

void Transform::CountWatchesAbove(long long delta) {
  for (Transform* t = parent_; t; t = t->parent_)
    t->watchedBelow_ = static_cast<std::uint32_t>(static_cast<long long>(t->watchedBelow_) + delta);
}

void Transform::DropParent() {
  if (!parent_) return;
  // Has to come before parent_ is cleared, since the walk up starts there. The caller marks the
  // change, as SetParent() does.
  CountWatchesAbove(-static_cast<long long>(watchedBelow_));
  auto& siblings = parent_->children_;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  parent_ = nullptr;
}

void Transform::DropChildren() {
  for (Transform* child : children_) {
    child->CountWatchesAbove(-static_cast<long long>(child->watchedBelow_));
    child->parent_ = nullptr;
    // Without a parent the world pose is now the local one, so the cached pose must go stale.
    child->MarkChanged();
  }
  children_.clear();
}

const Transform::WorldPose& Transform::World() const {
  const std::uint64_t stamp = changeStamp();
  if (world_.stamp == stamp) return world_;
  if (parent_) {
    const WorldPose& p = parent_->World();
    // Scale, then rotate, then shift: under an unrotated parent at x 10 with scale 2, a local x of
    // 1 lands at 10 + 2 * 1 = 12.
    world_.position = p.position + p.rotation * Vector3::Scale(p.scale, localPosition_);
    world_.rotation = p.rotation * localRotation_;
    world_.scale = Vector3::Scale(p.scale, localScale_);
  } else {
    world_.position = localPosition_;
    world_.rotation = localRotation_;
    world_.scale = localScale_;
  }
  world_.stamp = stamp;
  return world_;
}

Vector3 Transform::position() const { return World().position; }
Quaternion Transform::rotation() const { return World().rotation; }
Vector3 Transform::lossyScale() const { return World().scale; }

void Transform::SetPosition(Vector3 world) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(world) : world);
}

void Transform::SetRotation(Quaternion world) {
  SetLocalRotation(parent_ ? Quaternion::Inverse(parent_->rotation()) * world : world);
}

// Each parent's stamp is kept on the way up, so that its own pose, asked for next, finds
// it at once.
std::uint64_t Transform::changeStamp() const {
  // Creating a transform raises the counter to at least 1, so a new one, with 0 here, does not
  // match by accident.
  if (stampSeenAt_ == lastStamp_) return stampSeen_;
  const std::uint64_t stamp = parent_ ? std::max(stamp_, parent_->changeStamp()) : stamp_;
  stampSeenAt_ = lastStamp_;
  stampSeen_ = stamp;
  return stamp;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
  const WorldPose& w = World();
  return w.position + w.rotation * Vector3::Scale(w.scale, local);
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  const WorldPose& w = World();
  Vector3 s = w.scale;
  Vector3 p = Quaternion::Inverse(w.rotation) * (world - w.position);
  // A parent scale of nearly 0 flattens that axis, and no division can bring the value back; it
  // gives 0 instead of infinity.
  auto safe = [](float v, float d) { return std::fabs(d) > 1e-8f ? v / d : 0.0f; };
  return {safe(p.x, s.x), safe(p.y, s.y), safe(p.z, s.z)};
}

void Transform::LookAt(Vector3 worldTarget, Vector3 up) {
  Vector3 dir = worldTarget - position();
  // With the target closer than about 0.00001 units there is no usable direction, and the rotation
  // stays as it is.
  if (dir.sqrMagnitude() > 1e-10f) SetRotation(Quaternion::LookRotation(dir, up));
}

void Transform::RotateAround(Vector3 worldPoint, Vector3 axis, float degrees) {
  Quaternion turn = Quaternion::AngleAxis(degrees, axis);
  SetPosition(worldPoint + turn * (position() - worldPoint));
  SetRotation(turn * rotation());
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  if (newParent == parent_ || newParent == this) return;
  if (newParent && newParent->IsChildOf(this)) return;  // would make a cycle
  // Read before the links change: afterwards the same getters would answer for the new parent.
  Vector3 p = position();
  Quaternion r = rotation();
  DropParent();
  parent_ = newParent;
  if (parent_) {
    parent_->children_.push_back(this);
    CountWatchesAbove(watchedBelow_);
  }
  // Needed even when the local values stay, because the same local pose means another world pose
  // under the new parent.
  MarkChanged();
  // Position and rotation are carried over; localScale_ is not adjusted, so lossyScale() follows
  // the new parent.
  if (worldPositionStays) {
    SetPosition(p);
    SetRotation(r);
  }
  owner_.OnParentChanged();
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[static_cast<size_t>(index)];
}

Transform* Transform::Find(const std::string& childName) const {
  // Looks at direct children only; of several with the same name the first wins.
  for (Transform* c : children_)
    if (c->gameObject().name() == childName) return c;
  return nullptr;
}

bool Transform::IsChildOf(const Transform* ancestor) const {
  // The walk starts at this transform, so it counts as a child of itself.
  for (const Transform* t = this; t; t = t->parent_)
    if (t == ancestor) return true;
  return false;
}

int Transform::GetSiblingIndex() const {
  if (!parent_) return 0;
  const auto& siblings = parent_->children_;
  return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  siblings.erase(std::find(siblings.begin(), siblings.end(), this));
  // The limit is the list without this transform: with A, B, C, moving A to 2 gives B, C, A, and
  // so does 9. A negative index puts it first.
  size_t at = std::min(static_cast<size_t>(std::max(index, 0)), siblings.size());
  siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(at), this);
}
