#pragma once
// Position, rotation and scale of an object, relative to its parent.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Math.h"

class GameObject;

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}
  ~Transform();
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return owner_; }

  Vector3 position() const;
  Quaternion rotation() const;
  Vector3 lossyScale() const;
  void SetPosition(Vector3 world);
  void SetRotation(Quaternion world);
  void SetPositionAndRotation(Vector3 p, Quaternion r) {
    SetPosition(p);
    SetRotation(r);
  }
  Vector3 eulerAngles() const { return rotation().eulerAngles(); }
  void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }

  Vector3 localPosition() const { return localPosition_; }
  Quaternion localRotation() const { return localRotation_; }
  Vector3 localScale() const { return localScale_; }
  Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
  void SetLocalPosition(Vector3 p) {
    localPosition_ = p;
    MarkChanged();
  }
  void SetLocalRotation(Quaternion r) {
    localRotation_ = r;
    MarkChanged();
  }
  void SetLocalEulerAngles(Vector3 e) { SetLocalRotation(Quaternion::Euler(e)); }
  void SetLocalScale(Vector3 s) {
    localScale_ = s;
    MarkChanged();
  }

  Vector3 forward() const { return rotation() * Vector3::forward(); }
  Vector3 right() const { return rotation() * Vector3::right(); }
  Vector3 up() const { return rotation() * Vector3::up(); }

  Vector3 TransformPoint(Vector3 local) const;
  Vector3 InverseTransformPoint(Vector3 world) const;
  Vector3 TransformDirection(Vector3 local) const { return rotation() * local; }
  Vector3 InverseTransformDirection(Vector3 world) const { return Quaternion::Inverse(rotation()) * world; }
  void Translate(Vector3 delta) { SetPosition(position() + rotation() * delta); }
  void Rotate(Vector3 eulerDegrees) { SetLocalRotation(localRotation_ * Quaternion::Euler(eulerDegrees)); }
  void LookAt(Vector3 worldTarget, Vector3 up = Vector3::up());
  // Turns by `degrees` about the world axis through `worldPoint`, moving and turning alike.
  void RotateAround(Vector3 worldPoint, Vector3 axis, float degrees);

  Transform* parent() const { return parent_; }
  // Keeps the world pose unless told otherwise, as the original engine does.
  void SetParent(Transform* newParent, bool worldPositionStays = true);
  Transform* root();
  const std::vector<Transform*>& children() const { return children_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const;
  // Its place among its parent's children (0 first); an index beyond them puts it last.
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  Transform* Find(const std::string& childName) const;
  bool IsChildOf(const Transform* ancestor) const;

  // Rises whenever this transform or one of its parents is set: the world pose can only
  // have changed when it has risen. Lets the physics skip objects that stand still.
  std::uint64_t changeStamp() const;
  // Whether this transform or a parent was set since the game last cleared the flag.
  bool hasChanged() const { return changeStamp() > clearedAt_; }
  void SetHasChanged(bool changed) { clearedAt_ = changed ? 0 : lastStamp_; }
  // The newest stamp of any transform: while it stays the same, no pose anywhere changed.
  static std::uint64_t latestChangeStamp() { return lastStamp_; }

  // A system that mirrors poses elsewhere (the physics) watches the transforms it mirrors:
  // a set on a watched transform, or on any transform above one, puts the transform set in
  // its engine's list of moved transforms (once until the list is taken), so the system
  // looks at what moved instead of at everything it mirrors.
  void Watch();
  void Unwatch();
  bool watched() const { return watches_ > 0; }
  // Whether it or anything below it is watched: only those branches need a look.
  bool watchedBelow() const { return watchedBelow_ > 0; }

 private:
  friend class GameObject;
  friend class Engine;  // unlinks a dying object
  // One counter for every transform, so that a new parent's older changes still count.
  static inline std::uint64_t lastStamp_ = 0;
  void MarkChanged() {
    stamp_ = ++lastStamp_;
    if (watchedBelow_ > 0 && movedSlot_ == 0) QueueMoved();
  }
  void QueueMoved();
  // Adds `delta` watches to this transform's parents, all the way up.
  void CountWatchesAbove(long long delta);
  // Leaves its parent, its watches going with it.
  void DropParent();
  // Lets go of every child (an object being deleted); each keeps its own watches.
  void DropChildren();
  // The world pose, worked out from the parent's when the change stamp has risen: reads
  // far outnumber writes, and each read would otherwise walk up the whole hierarchy.
  struct WorldPose {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
    std::uint64_t stamp = 0;  // stamps start at 1, so a new cache is always stale
  };
  const WorldPose& World() const;
  mutable WorldPose world_;
  // changeStamp() as last worked out, and the newest stamp anywhere then: while no
  // transform at all is set, it cannot have risen.
  mutable std::uint64_t stampSeenAt_ = 0;
  mutable std::uint64_t stampSeen_ = 0;
  GameObject& owner_;
  std::uint64_t stamp_ = ++lastStamp_;
  std::uint64_t clearedAt_ = 0;
  std::uint32_t watches_ = 0;
  std::uint32_t watchedBelow_ = 0;  // watches on it and on everything below it
  std::uint32_t movedSlot_ = 0;     // 1 + its place in the engine's moved list; 0 when not listed
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  Vector3 localPosition_;
  Quaternion localRotation_;
  Vector3 localScale_ = Vector3::one();
};
