#pragma once
// Value types of the physics layer: modes, flags, hits, contacts and the collision record
// that the engine hands to OnCollisionEnter/Stay/Exit.
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

class Collider;
class Rigidbody;
class GameObject;
class Transform;

// Layer masks are plain ints with one bit per layer (0..31).
namespace LayerMask {
constexpr int Nothing = 0;
constexpr int Everything = ~0;
constexpr int Of(int layer) { return layer >= 0 && layer < 32 ? static_cast<int>(1u << layer) : 0; }
constexpr bool Contains(int mask, int layer) { return (mask & Of(layer)) != 0; }
}  // namespace LayerMask

// Whether a query sees trigger colliders; UseGlobal follows Physics::queriesHitTriggers.
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

// How AddForce and friends change a body's motion.
enum class ForceMode {
  Force,          // newtons, over the step, mass-dependent
  Acceleration,   // m/s², over the step, ignores mass
  Impulse,        // N·s, at once, mass-dependent
  VelocityChange  // m/s, at once, ignores mass
};

enum class RigidbodyConstraints : int {
  None = 0,
  FreezePositionX = 2,
  FreezePositionY = 4,
  FreezePositionZ = 8,
  FreezeRotationX = 16,
  FreezeRotationY = 32,
  FreezeRotationZ = 64,
  FreezePosition = 14,
  FreezeRotation = 112,
  FreezeAll = 126
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
  return static_cast<RigidbodyConstraints>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasConstraint(RigidbodyConstraints set, RigidbodyConstraints flag) {
  return (static_cast<int>(set) & static_cast<int>(flag)) == static_cast<int>(flag);
}

// Every dynamic body gets continuous collision detection once it moves fast for its size;
// the mode is kept for the game's own reading.
enum class CollisionDetectionMode { Discrete, Continuous, ContinuousDynamic, ContinuousSpeculative };
// Stored only: nothing is rendered between steps.
enum class RigidbodyInterpolation { None, Interpolate, Extrapolate };

// How two touching materials' frictions combine; of two different modes the later in
// this list wins, as in the original engine.
enum class PhysicMaterialCombine { Average, Minimum, Multiply, Maximum };

struct PhysicMaterial {
  float dynamicFriction = 0.6f;
  float staticFriction = 0.6f;
  float bounciness = 0;
  PhysicMaterialCombine frictionCombine = PhysicMaterialCombine::Average;
};

// One hit of a ray, shape cast or wheel. The collider reads empty once destroyed.
struct RaycastHit {
  Vector3 point;
  Vector3 normal;
  float distance = 0;
  Ref<Collider> collider;

  Rigidbody* rigidbody() const;  // the hit collider's body, or null
  Transform* transform() const;  // the hit collider's transform, or null
};

struct ContactPoint {
  Vector3 point;
  Vector3 normal;  // points from the other collider towards this one
  float separation = 0;
  Ref<Collider> thisCollider;
  Ref<Collider> otherCollider;
};

// What OnCollisionEnter/Stay/Exit receive: everything is seen from the receiving side.
struct Collision {
  Ref<Collider> collider;    // the other collider
  Ref<Rigidbody> rigidbody;  // the other collider's body, may be empty
  Vector3 relativeVelocity;  // other body's velocity minus this body's, before the step
  Vector3 impulse;           // total impulse that resolved the contact this step
  std::vector<ContactPoint> contacts;

  // The other collider's object and transform (valid while the other collider lives).
  GameObject& gameObject() const;
  Transform& transform() const;
  int contactCount() const { return static_cast<int>(contacts.size()); }
  const ContactPoint& GetContact(int index) const { return contacts.at(static_cast<size_t>(index)); }
};
