#pragma once
// A wheel of a body: a ray cast down the wheel object's up axis from its suspension mount
// (its object's position plus `center`), ignoring the body's own colliders. It carries a
// spring and damper, drives and brakes with torques, steers, and grips the ground through
// forward and sideways friction curves. Wheels have no collision shape of their own.
#include "platform/physics/Collider.h"

// Slip to force-coefficient curve: rises to the extremum, then falls to the asymptote.
struct WheelFrictionCurve {
  float extremumSlip = 0.4f;
  float extremumValue = 1;
  float asymptoteSlip = 0.8f;
  float asymptoteValue = 0.5f;
  float stiffness = 1;  // multiplies the whole curve

  float Evaluate(float slip) const;
};

struct JointSpring {
  float spring = 35000;  // N per metre of compression
  float damper = 4500;   // N per metre per second
};

struct WheelHit {
  Vector3 point;
  Vector3 normal;
  Vector3 forwardDir;
  Vector3 sidewaysDir;
  float force = 0;  // suspension force, newtons
  float forwardSlip = 0;   // reaches the curve's extremum slip at the limit of grip
  float sidewaysSlip = 0;  // slip angle, radians, signed like the sideways velocity
  Ref<Collider> collider;
};

// Aligned to cache lines: every car reads all of its wheels' state each physics step.
class alignas(64) WheelCollider : public Collider {
 public:
  // Shape and suspension (the designer's values).
  float radius = 0.35f;
  float suspensionDistance = 0.2f;
  JointSpring suspensionSpring;
  float mass = 20;                   // wheel mass, kg
  float wheelDampingRate = 0.25f;    // spin damping while off the ground
  float forceAppPointDistance = 0;   // tyre forces act this far above the contact point
  WheelFrictionCurve forwardFriction{0.4f, 1, 0.8f, 0.5f, 1};
  WheelFrictionCurve sidewaysFriction{0.2f, 1, 0.5f, 0.75f, 1};

  // Driving, set by the car each step.
  float motorTorque = 0;  // N·m, positive drives forward
  float brakeTorque = 0;  // N·m, always resists rolling
  float steerAngle = 0;   // degrees about the body's up axis, positive turns right

  float rpm() const { return rpm_; }
  bool isGrounded() const { return grounded_; }
  // False (and `hit` untouched) when the wheel is in the air.
  bool GetGroundHit(WheelHit& hit) const;
  // The same without a copy: null in the air.
  const WheelHit* groundHit() const { return grounded_ ? &hit_ : nullptr; }
  // World pose of the wheel's centre and spin, as a renderer would draw it.
  void GetWorldPose(Vector3& position, Quaternion& rotation) const;
  // Suspension compression of the last step, 0 (extended) to suspensionDistance.
  float compression() const { return compression_; }

 private:
  friend class PhysicsWorld;
  friend struct WheelSimulation;
  bool grounded_ = false;
  WheelHit hit_;
  float rpm_ = 0;
  float spinAngle_ = 0;  // degrees
  float compression_ = 0;
  float steeredAngle_ = 0;  // the steer angle `steeredForward_` was worked out for
  Vector3 steeredForward_ = Vector3::forward();
};
