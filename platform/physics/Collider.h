#pragma once
// Colliders: box, sphere, capsule and static triangle mesh. A collider belongs to the
// nearest body on its object or above it, or else is static. It joins the world when
// enabled in an active object; disabling, deactivating or destroying it while it touches
// something raises the exit callbacks of those pairs at the next dispatch after a physics
// step (to the sides that still exist then).
//
// Trigger and collision callbacks go to every behaviour on the collider's object (enabled
// or not) and, for a collider on a child of a body, to the body's object too.
#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/physics/PhysicsTypes.h"

namespace physics_detail {
struct ColliderEntry;
}

class Collider : public Behaviour {
 public:
  ~Collider() override;

  bool isTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool t);
  const PhysicMaterial& material() const { return material_; }
  void SetMaterial(const PhysicMaterial& m);
  // Local to the collider's object.
  Vector3 center() const { return center_; }
  void SetCenter(Vector3 c);

  // The body this collider moves with, or null for a static collider.
  Rigidbody* attachedRigidbody() const;
  // Axis-aligned world bounds (centre, half extents) of the collider's shape.
  Vector3 boundsCenter() const;
  Vector3 boundsExtents() const;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  Collider();
  // A shape setting changed: the world rebuilds the collider's shape.
  void ShapeChanged();

 private:
  friend class PhysicsWorld;
  friend class Physics;
  physics_detail::ColliderEntry* entry_ = nullptr;  // set while in the world
  long long id_;  // creation order, for ignored pairs and the order of callbacks
  bool isTrigger_ = false;
  PhysicMaterial material_;
  Vector3 center_;
};

class BoxCollider : public Collider {
 public:
  Vector3 size() const { return size_; }
  void SetSize(Vector3 s);

 private:
  Vector3 size_ = Vector3::one();
};

class SphereCollider : public Collider {
 public:
  float radius() const { return radius_; }
  void SetRadius(float r);

 private:
  float radius_ = 0.5f;
};

class CapsuleCollider : public Collider {
 public:
  enum Axis { X = 0, Y = 1, Z = 2 };
  float radius() const { return radius_; }
  void SetRadius(float r);
  float height() const { return height_; }  // end to end, caps included
  void SetHeight(float h);
  int direction() const { return direction_; }
  void SetDirection(int axis);

 private:
  float radius_ = 0.5f;
  float height_ = 2;
  int direction_ = Y;
};

// Triangles in the collider object's local space; three indices per triangle.
struct Mesh {
  std::vector<Vector3> vertices;
  std::vector<int> triangles;
};

// A static triangle mesh (roads, ramps, stadium walls). On a body it collides as nothing
// and an error is logged, since the world only supports static meshes.
class MeshCollider : public Collider {
 public:
  const std::shared_ptr<const Mesh>& sharedMesh() const { return mesh_; }
  void SetSharedMesh(std::shared_ptr<const Mesh> mesh);

 private:
  std::shared_ptr<const Mesh> mesh_;
};
