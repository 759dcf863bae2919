/*
 * Turns calls on a body component into Bullet calls while the body is in the physics world, and
 * into stored fields while it is not. Which of the two applies hangs on entry_, so nearly every
 * method tests it first. Setters write their field before that test, so a value given early is
 * there when the body joins. Pose calls go through the object's transform, except kinematic moves,
 * which leave a target on the entry for the world. The force methods all end in AddForce and
 * AddTorque, which drop calls for kinematic bodies and bodies outside the world.
 */
#include "platform/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/physics/internal/PhysicsWorldImpl.h"

using physics_detail::FromBt;
using physics_detail::ToBt;

namespace {
PhysicsWorld::Impl& WorldOf(const Component& c) { return c.gameObject().engine().Subsystem<PhysicsWorld>().impl(); }

// Bullet's activate(true), left uncalled when it would change nothing (awake, or never
// put to sleep, with the sleep timer at zero): forces are added many times per car and step.
void Wake(btRigidBody& b) {
  int state = b.getActivationState();
  bool unchanged = state == ACTIVE_TAG || state == DISABLE_DEACTIVATION || state == DISABLE_SIMULATION;
  if (!unchanged || b.getDeactivationTime() != 0) b.activate(true);
}
}  // namespace

// A body still holding an entry must be forgotten by the world, or the world would keep a pointer
// to a destroyed component. The lookup may find no world, and then there is nothing to undo.
Rigidbody::~Rigidbody() {
  if (!entry_) return;
  if (PhysicsWorld* world = gameObject().engine().FindSubsystem<PhysicsWorld>()) world->impl().ForgetBody(*this);
}

void Rigidbody::OnEnable() { WorldOf(*this).AddBody(*this); }
void Rigidbody::OnDisable() { WorldOf(*this).RemoveBody(*this); }

void Rigidbody::SetMass(float m) {
  // Mass stays above zero because Bullet takes a zero mass to mean a static body.
  mass_ = std::max(1e-7f, m);
  if (entry_) WorldOf(*this).ApplyBodySettings(*entry_);
}

void Rigidbody::SetDrag(float d) { drag_ = std::max(0.0f, d); }
void Rigidbody::SetAngularDrag(float d) { angularDrag_ = std::max(0.0f, d); }
void Rigidbody::SetMaxAngularVelocity(float v) { maxAngularVelocity_ = std::max(0.0f, v); }

void Rigidbody::SetIsKinematic(bool k) {
  if (isKinematic_ == k) return;
  isKinematic_ = k;
  if (!entry_) return;
  // Bullet keeps kinematic and dynamic bodies in different lists: re-enter the world.
  btVector3 v = entry_->bt()->getLinearVelocity(), w = entry_->bt()->getAngularVelocity();
  WorldOf(*this).RebuildBody(*entry_);
  if (!k) {
    entry_->bt()->setLinearVelocity(v);
    entry_->bt()->setAngularVelocity(w);
  }
}

void Rigidbody::SetUseGravity(bool g) {
  useGravity_ = g;
  if (entry_) WorldOf(*this).ApplyBodySettings(*entry_);
}

void Rigidbody::SetConstraints(RigidbodyConstraints c) {
  constraints_ = c;
  if (entry_) WorldOf(*this).ApplyBodySettings(*entry_);
}

Vector3 Rigidbody::centerOfMass() const {
  if (entry_) return entry_->com;
  return customCenterOfMass_ ? centerOfMass_ : Vector3{};
}

void Rigidbody::SetCenterOfMass(Vector3 local) {
  customCenterOfMass_ = true;
  centerOfMass_ = local;
  // Bullet places a body's origin at its centre of mass, so a new centre needs a rebuild, not just
  // new settings.
  if (entry_) WorldOf(*this).RebuildBody(*entry_);
}

void Rigidbody::ResetCenterOfMass() {
  customCenterOfMass_ = false;
  if (entry_) WorldOf(*this).RebuildBody(*entry_);
}

Vector3 Rigidbody::worldCenterOfMass() const {
  if (entry_) return FromBt(entry_->bt()->getCenterOfMassPosition());
  return transform().position() + transform().rotation() * centerOfMass();
}

Vector3 Rigidbody::velocity() const { return entry_ ? FromBt(entry_->bt()->getLinearVelocity()) : velocity_; }

void Rigidbody::SetVelocity(Vector3 v) {
  velocity_ = v;
  if (!entry_) return;
  entry_->bt()->setLinearVelocity(ToBt(v));
  // Only a nonzero velocity wakes the body, so setting zero on a sleeping one leaves it asleep.
  if (v.sqrMagnitude() > 0) entry_->bt()->activate(true);
}

Vector3 Rigidbody::angularVelocity() const {
  return entry_ ? FromBt(entry_->bt()->getAngularVelocity()) : angularVelocity_;
}

void Rigidbody::SetAngularVelocity(Vector3 w) {
  float limit = maxAngularVelocity_;
  // Too fast a spin is shortened but keeps its axis: with a limit of 50, (0, 120, 0) becomes (0,
  // 50, 0).
  if (w.magnitude() > limit) w = w.normalized() * limit;
  angularVelocity_ = w;
  if (!entry_) return;
  entry_->bt()->setAngularVelocity(ToBt(w));
  if (w.sqrMagnitude() > 0) entry_->bt()->activate(true);
}

Vector3 Rigidbody::GetPointVelocity(Vector3 worldPoint) const {
  if (!entry_) return velocity_ + Vector3::Cross(angularVelocity_, worldPoint - worldCenterOfMass());
  btRigidBody* b = entry_->bt();
  // Bullet wants the offset from the centre of mass in world axes, and returns linear velocity
  // plus spin cross offset. A spin of (0, 2, 0) at offset (3, 0, 0) adds (0, 0, -6).
  return FromBt(b->getVelocityInLocalPoint(ToBt(worldPoint) - b->getCenterOfMassPosition()));
}

Vector3 Rigidbody::position() const { return transform().position(); }
Quaternion Rigidbody::rotation() const { return transform().rotation(); }

// The world picks the new pose up before the next step (or query, with auto-sync).
void Rigidbody::SetPosition(Vector3 p) { transform().SetPosition(p); }
void Rigidbody::SetRotation(Quaternion r) { transform().SetRotation(r); }

void Rigidbody::MovePosition(Vector3 p) {
  if (!entry_ || !isKinematic_) {
    SetPosition(p);
    return;
  }
  // The target waits on the entry, so a second call before the world uses it replaces the first.
  entry_->hasMovePosition = true;
  entry_->movePosition = p;
}

void Rigidbody::MoveRotation(Quaternion r) {
  if (!entry_ || !isKinematic_) {
    SetRotation(r);
    return;
  }
  entry_->hasMoveRotation = true;
  entry_->moveRotation = r;
}

bool Rigidbody::IsSleeping() const {
  return entry_ && !isKinematic_ && entry_->bt()->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::Sleep() {
  if (!entry_ || isKinematic_) return;
  btRigidBody* b = entry_->bt();
  b->setLinearVelocity(btVector3(0, 0, 0));
  b->setAngularVelocity(btVector3(0, 0, 0));
  // Forced because Bullet's plain state setter is ignored on bodies whose deactivation is
  // disabled.
  b->forceActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
  if (entry_ && !isKinematic_) entry_->bt()->activate(true);
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
  // A zero force returns before Wake, so it cannot keep a resting body awake.
  if (!entry_ || isKinematic_ || force.sqrMagnitude() == 0) return;
  btRigidBody* b = entry_->bt();
  Wake(*b);
  btVector3 f = ToBt(force);
  switch (mode) {
    case ForceMode::Force:
      b->applyCentralForce(f);
      break;
    case ForceMode::Acceleration:
      b->applyCentralForce(f * mass_);
      break;
    case ForceMode::Impulse:
      b->applyCentralImpulse(f);
      break;
    case ForceMode::VelocityChange:
      // Bullet divides an impulse by the mass, so multiplying first cancels it: a change of 2 on a
      // mass of 1000 is an impulse of 2000, which adds 2 to the velocity.
      b->applyCentralImpulse(f * mass_);
      break;
  }
}

void Rigidbody::AddRelativeForce(Vector3 localForce, ForceMode mode) {
  AddForce(transform().rotation() * localForce, mode);
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
  if (!entry_ || isKinematic_ || torque.sqrMagnitude() == 0) return;
  btRigidBody* b = entry_->bt();
  Wake(*b);
  btVector3 t = ToBt(torque);
  // Acceleration and velocity change ignore the body's inertia: scale by it (worked out
  // only for them, as a force is added several times per car and step).
  auto scaled = [b](const btVector3& v) {
    const btMatrix3x3& basis = b->getWorldTransform().getBasis();
    // Inertia is one number per axis only in the body's own frame, so the vector is turned into
    // it, scaled and turned back.
    return basis * ((basis.transpose() * v) * b->getLocalInertia());
  };
  switch (mode) {
    case ForceMode::Force:
      b->applyTorque(t);
      break;
    case ForceMode::Acceleration:
      b->applyTorque(scaled(t));
      break;
    case ForceMode::Impulse:
      b->applyTorqueImpulse(t);
      break;
    case ForceMode::VelocityChange:
      b->applyTorqueImpulse(scaled(t));
      break;
  }
}

void Rigidbody::AddRelativeTorque(Vector3 localTorque, ForceMode mode) {
  AddTorque(transform().rotation() * localTorque, mode);
}

void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& worldPoint, ForceMode mode) {
  if (!entry_ || isKinematic_ || force.sqrMagnitude() == 0) return;
  AddForce(force, mode);
  Vector3 arm = worldPoint - worldCenterOfMass();
  Vector3 torque = Vector3::Cross(arm, force);
  // The torque of a force at a point follows the force's own mode, mass-dependent or not.
  if (mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange) torque = torque * mass_;
  // The torque goes on as Force or Impulse, already scaled by mass; passing the original mode
  // would make AddTorque scale it by inertia as well.
  AddTorque(torque, mode == ForceMode::Force || mode == ForceMode::Acceleration ? ForceMode::Force : ForceMode::Impulse);
}

void Rigidbody::AddExplosionForce(float force, Vector3 position, float radius, float upwardsModifier, ForceMode mode) {
  Vector3 centre = worldCenterOfMass();
  Vector3 origin = position - Vector3::up() * upwardsModifier;
  Vector3 offset = centre - origin;
  float distance = offset.magnitude();
  if (radius > 0 && distance > radius) return;
  // Linear fall-off from the lowered origin: at distance 4 of radius 10 the factor is 0.6, so a
  // force of 500 pushes with 300.
  float fall = radius > 0 ? 1 - distance / radius : 1;
  // With the centre almost on the origin there is no usable direction, so the push goes up and
  // avoids dividing by zero.
  Vector3 direction = distance > 1e-5f ? offset / distance : Vector3::up();
  AddForce(direction * (force * fall), mode);
}
