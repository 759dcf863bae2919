#pragma once
// One physics world per engine (engine.Subsystem<PhysicsWorld>()), stepped once per fixed
// step after every FixedUpdate. Each step: moved transforms are pushed in, wheels apply
// their forces, the world steps with continuous collision detection, poses are written
// back, and then the contact pairs are compared with the last step's to raise enter, stay
// and exit once per pair. Colliders created during the callbacks join after them.
// The game reaches it through the Physics static face; Bullet stays behind this pimpl.
#include <memory>

#include "platform/engine/Engine.h"
#include "platform/physics/PhysicsTypes.h"

class Collider;
class Rigidbody;
class WheelCollider;

class PhysicsWorld : public EngineSubsystem {
 public:
  explicit PhysicsWorld(Engine& engine);
  ~PhysicsWorld() override;

  void FixedStep(double step) override;
  // The floor belongs to the scene that set it.
  void SceneUnloaded() override;

  // The world of the current engine.
  static PhysicsWorld& Current();

  int bodyCount() const;
  int colliderCount() const;

  struct Impl;
  Impl& impl() { return *impl_; }

 private:
  std::unique_ptr<Impl> impl_;
};
