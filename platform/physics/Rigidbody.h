#pragma once
// A body simulated by the physics world. Its colliders are those on its object and on
// children that have no body of their own. It joins the world when enabled in an active
// object and leaves it when disabled, deactivated or destroyed.
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/physics/PhysicsTypes.h"

namespace physics_detail {
struct BodyEntry;
}

class Rigidbody : public Behaviour {
 public:
  static constexpr bool kOnePerObject = true;
  Rigidbody() = default;
  ~Rigidbody() override;

  float mass() const { return mass_; }
  void SetMass(float m);
  float drag() const { return drag_; }  // linear: velocity *= 1 / (1 + step * drag)
  void SetDrag(float d);
  float angularDrag() const { return angularDrag_; }
  void SetAngularDrag(float d);
  float maxAngularVelocity() const { return maxAngularVelocity_; }
  void SetMaxAngularVelocity(float v);

  bool isKinematic() const { return isKinematic_; }
  void SetIsKinematic(bool k);
  bool useGravity() const { return useGravity_; }
  void SetUseGravity(bool g);
  RigidbodyConstraints constraints() const { return constraints_; }
  void SetConstraints(RigidbodyConstraints c);
  CollisionDetectionMode collisionDetectionMode() const { return collisionDetectionMode_; }
  void SetCollisionDetectionMode(CollisionDetectionMode m) { collisionDetectionMode_ = m; }
  RigidbodyInterpolation interpolation() const { return interpolation_; }
  void SetInterpolation(RigidbodyInterpolation i) { interpolation_ = i; }

  // Local to the body's object; automatic (the colliders' centre) until set.
  Vector3 centerOfMass() const;
  void SetCenterOfMass(Vector3 local);
  void ResetCenterOfMass();
  Vector3 worldCenterOfMass() const;

  Vector3 velocity() const;
  void SetVelocity(Vector3 v);
  Vector3 angularVelocity() const;  // radians per second, world axes
  void SetAngularVelocity(Vector3 w);
  // Velocity of the body at a world point, spin included.
  Vector3 GetPointVelocity(Vector3 worldPoint) const;

  // The body's pose; setting it teleports the body and its object before the next step.
  Vector3 position() const;
  void SetPosition(Vector3 p);
  Quaternion rotation() const;
  void SetRotation(Quaternion r);
  // Kinematic bodies travel to the pose during the next step (dynamic ones teleport).
  void MovePosition(Vector3 p);
  void MoveRotation(Quaternion r);

  bool IsSleeping() const;
  void Sleep();
  void WakeUp();

  void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
  void AddRelativeForce(Vector3 localForce, ForceMode mode = ForceMode::Force);
  void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
  void AddRelativeTorque(Vector3 localTorque, ForceMode mode = ForceMode::Force);
  void AddForceAtPosition(const Vector3& force, const Vector3& worldPoint, ForceMode mode = ForceMode::Force);
  // A push away from `position` fading to 0 at `radius` (0: no fall-off); the upwards
  // modifier moves the apparent centre of the explosion down by that many metres.
  void AddExplosionForce(float force, Vector3 position, float radius, float upwardsModifier = 0,
                         ForceMode mode = ForceMode::Force);

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  physics_detail::BodyEntry* entry_ = nullptr;  // set while in the world

  float mass_ = 1;
  float drag_ = 0;
  float angularDrag_ = 0.05f;
  float maxAngularVelocity_ = 50;
  bool isKinematic_ = false;
  bool useGravity_ = true;
  RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
  CollisionDetectionMode collisionDetectionMode_ = CollisionDetectionMode::Discrete;
  RigidbodyInterpolation interpolation_ = RigidbodyInterpolation::None;
  bool customCenterOfMass_ = false;
  Vector3 centerOfMass_;
  // Kept while out of the world so a body re-enters with its motion.
  Vector3 velocity_;
  Vector3 angularVelocity_;
};
