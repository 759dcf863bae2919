// Wheels: a suspension ray per wheel and a tyre that grips through friction curves.
//
// The tyre works on forces rather than on a spinning wheel: the grip a wheel can give is
// its friction curve times its load, and within that grip it stops the sideways sliding
// (and, braking, the rolling) of its share of the body in one step. The share is the
// body's effective mass at the contact point (spin included) over the wheels on the
// ground, so all wheels together never overshoot. This stays stable at the world's 0.02 s
// and 0.005 s steps and lets a braked car rest without creeping.
#include "platform/physics/WheelCollider.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/physics/Physics.h"
#include "platform/physics/internal/PhysicsWorldImpl.h"

using physics_detail::FromBt;
using physics_detail::ToBt;

namespace {
constexpr float kRollingResistance = 0.015f;  // share of the load
constexpr float kBumpStopFactor = 10;         // stiffness beyond full compression, times the spring
constexpr float kTwoPi = 2 * Mathf::PI;
}  // namespace

float WheelFrictionCurve::Evaluate(float slip) const {
  float s = std::fabs(slip);
  float value;
  if (s <= extremumSlip)
    value = extremumSlip > 0 ? extremumValue * s / extremumSlip : extremumValue;
  else if (s < asymptoteSlip)
    value = extremumValue + (asymptoteValue - extremumValue) * (s - extremumSlip) / (asymptoteSlip - extremumSlip);
  else
    value = asymptoteValue;
  return value * stiffness;
}

bool WheelCollider::GetGroundHit(WheelHit& hit) const {
  if (!grounded_) return false;
  hit = hit_;
  return true;
}

void WheelCollider::GetWorldPose(Vector3& position, Quaternion& rotation) const {
  const Transform& t = transform();
  Quaternion r = t.rotation();
  Vector3 up = r * Vector3::up();
  position = t.TransformPoint(center()) - up * (suspensionDistance - compression_);
  rotation = r * Quaternion::AngleAxis(steerAngle, Vector3::up()) * Quaternion::AngleAxis(spinAngle_, Vector3::right());
}

namespace {
// A suspension ray: the closest solid collider below the mount, not of the car itself,
// seen by default queries (the same filter as a query that ignores triggers).
struct SuspensionRay : btCollisionWorld::RayResultCallback {
  const physics_detail::BodyEntry* self;
  physics_detail::ColliderEntry* closest = nullptr;
  btVector3 closestNormal;

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    if (!RayResultCallback::needsCollision(proxy)) return false;
    auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    auto* e = o ? static_cast<const physics_detail::ObjectEntry*>(o->getUserPointer()) : nullptr;
    return !e || e->body != self;
  }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    physics_detail::ColliderEntry* c =
        PhysicsWorld::Impl::ResolveHit(r.m_collisionObject, r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1);
    if (!c || c->body == self || c->isWheel || c->collider->isTrigger() ||
        !LayerMask::Contains(Physics::DefaultRaycastLayers, c->collider->gameObject().layer()))
      return m_closestHitFraction;
    closest = c;
    closestNormal = normalInWorldSpace ? r.m_hitNormalLocal
                                       : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    m_closestHitFraction = r.m_hitFraction;
    m_collisionObject = r.m_collisionObject;
    return r.m_hitFraction;
  }
};

// A wheel's spin angle, kept within a turn (fmod only when it leaves one: the same value).
float Spun(float degrees, float delta) {
  float d = degrees + delta;
  return d >= 360.0f || d <= -360.0f ? std::fmod(d, 360.0f) : d;
}
}  // namespace

// One body's wheels for one step; forces go to the body before the world steps.
struct WheelSimulation {
  using Contact = physics_detail::WheelContact;

  // `contacts` and `rays` are the caller's buffers, kept between steps so that a step
  // allocates nothing.
  static void Step(PhysicsWorld::Impl& world, physics_detail::BodyEntry& body,
                   const std::vector<WheelCollider*>& wheels, std::vector<Contact>& contacts,
                   physics_detail::RayBatch& rays, float dt) {
    btRigidBody* bt = body.bt();
    contacts.clear();
    btVector3 lo(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT), hi = -lo;
    for (WheelCollider* w : wheels) {
      Transform& t = w->transform();
      // The pose is taken once: each read walks up through the car's transforms.
      Quaternion rotation = t.rotation();
      Vector3 up = rotation * Vector3::up();
      Vector3 mount = t.TransformPoint(w->center());
      float reach = w->suspensionDistance + w->radius;
      Vector3 down = (-up).normalized();
      Vector3 end = mount + down * reach;
      for (const btVector3& p : {ToBt(mount), ToBt(mount - up * reach)}) {
        lo.setMin(p);
        hi.setMax(p);
      }
      contacts.push_back({w, rotation, up, mount, down, end, reach, nullptr, 0});
    }
    // One broadphase query for the whole car.
    rays.Gather(*world.world, lo, hi);
    int grounded = 0;
    for (Contact& c : contacts) {
      WheelCollider* w = c.wheel;
      bool onGround = false;
      if (c.reach > 0) {
        SuspensionRay ray;
        ray.self = &body;
        // The default ray against convex shapes is approximate: centimetres off on large boxes.
        ray.m_flags = btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
        rays.RayTest(ToBt(c.mount), ToBt(c.end), ray);
        if (ray.closest) {
          onGround = true;
          c.ground = ray.closest;
          c.distance = static_cast<float>(ray.m_closestHitFraction) * c.reach;
          w->hit_.point = c.mount + c.down * c.distance;
          w->hit_.normal = FromBt(ray.closestNormal).normalized();
          // The same collider as last step keeps its handle: no reference counting.
          if (w->hit_.collider.get() != ray.closest->collider) w->hit_.collider = ray.closest->collider;
        }
      }
      w->grounded_ = onGround;
      if (onGround) {
        w->compression_ = std::clamp(c.reach - c.distance, 0.0f, w->suspensionDistance);
        ++grounded;
      } else {
        w->compression_ = 0;
        w->hit_ = {};
        c.ground = nullptr;
      }
    }
    float wheelsDown = static_cast<float>(std::max(1, grounded));
    btVector3 com = bt->getCenterOfMassPosition();
    for (const Contact& c : contacts) {
      WheelCollider& w = *c.wheel;
      if (!c.ground) {
        Airborne(w, dt);
        continue;
      }
      Grounded(w, c, wheelsDown, dt, *bt, com);
    }
  }

  static void Airborne(WheelCollider& w, float dt) {
    float inertia = std::max(0.01f, 0.5f * w.mass * w.radius * w.radius);
    float omega = w.rpm_ * kTwoPi / 60;
    omega += w.motorTorque / inertia * dt;
    float brake = std::min(std::fabs(omega), std::fabs(w.brakeTorque) / inertia * dt);
    omega -= std::copysign(brake, omega);
    omega /= 1 + w.wheelDampingRate * dt;
    w.rpm_ = omega * 60 / kTwoPi;
    w.spinAngle_ = Spun(w.spinAngle_, omega * dt * Mathf::Rad2Deg);
  }

  // Mass that a force along `direction` at `point` moves, spin included.
  static float EffectiveMass(btRigidBody& bt, const btVector3& arm, Vector3 direction) {
    btVector3 n = ToBt(direction);
    btVector3 c = arm.cross(n);
    btScalar d = bt.getInvMass() + n.dot((bt.getInvInertiaTensorWorld() * c).cross(arm));
    return d > 0 ? static_cast<float>(1 / d) : 0;
  }

  // The wheel's heading in its own frame: straight ahead turned by the steer angle about
  // its up axis (worked out again only when the angle changes).
  static Vector3 SteeredForward(WheelCollider& w) {
    if (w.steerAngle != w.steeredAngle_) {
      w.steeredAngle_ = w.steerAngle;
      w.steeredForward_ = Quaternion::AngleAxis(w.steerAngle, Vector3::up()) * Vector3::forward();
    }
    return w.steeredForward_;
  }

  static void Grounded(WheelCollider& w, const Contact& c, float wheelsDown, float dt, btRigidBody& bt,
                       const btVector3& com) {
    WheelHit& hit = w.hit_;
    const Vector3 up = c.up;
    // Suspension: spring on the compression, damper on its speed, a hard stop at the end.
    float excess = std::max(0.0f, w.radius - c.distance);
    btVector3 arm = ToBt(hit.point) - com;
    Vector3 velocity = FromBt(bt.getVelocityInLocalPoint(arm));
    Rigidbody* ground = c.ground->body ? c.ground->body->rb : nullptr;
    if (ground) velocity -= ground->GetPointVelocity(hit.point);
    float compressing = -Vector3::Dot(velocity, up);
    float load = w.suspensionSpring.spring * w.compression_ + w.suspensionSpring.damper * compressing +
                 w.suspensionSpring.spring * kBumpStopFactor * excess;
    load = std::max(0.0f, load);
    hit.force = load;

    Vector3 n = hit.normal;
    Vector3 forward = c.rotation * SteeredForward(w);
    forward = (forward - n * Vector3::Dot(forward, n)).normalized();
    Vector3 side = Vector3::Cross(n, forward);
    hit.forwardDir = forward;
    hit.sidewaysDir = side;

    float along = Vector3::Dot(velocity, forward);
    float across = Vector3::Dot(velocity, side);

    // Along the wheel: drive, then brake and rolling resistance up to stopping the share;
    // a brake strong enough holds the wheel against the drive too, so a braked car stays put.
    float stop = -along * EffectiveMass(bt, arm, forward) / wheelsDown / dt;
    float resist = std::fabs(w.brakeTorque) / w.radius + kRollingResistance * load;
    float drive = w.motorTorque / w.radius;
    float fx = drive + std::clamp(stop - drive, -resist, resist);
    float fxMax = w.forwardFriction.extremumValue * w.forwardFriction.stiffness * load;
    // Across: the curve's grip at this slip angle, up to stopping the sideways slide.
    float slip = std::atan2(std::fabs(across), std::fabs(along));
    float fyMax = w.sidewaysFriction.Evaluate(slip) * load;
    float fy = std::clamp(-across * EffectiveMass(bt, arm, side) / wheelsDown / dt, -fyMax, fyMax);
    float requestedX = fx;
    // The tyre's peak grip is shared between both directions.
    float fyPeak = w.sidewaysFriction.extremumValue * w.sidewaysFriction.stiffness * load;
    float usage = (fxMax > 0 ? (fx / fxMax) * (fx / fxMax) : 0) + (fyPeak > 0 ? (fy / fyPeak) * (fy / fyPeak) : 0);
    if (usage > 1) {
      float k = 1 / std::sqrt(usage);
      fx *= k;
      fy *= k;
    }
    if (fxMax <= 0) fx = 0;
    hit.forwardSlip = fxMax > 0 ? w.forwardFriction.extremumSlip * requestedX / fxMax : 0;
    hit.sidewaysSlip = std::copysign(slip, across);

    Vector3 tyre = forward * fx + side * fy;
    Vector3 at = hit.point + up * w.forceAppPointDistance;
    bt.applyForce(ToBt(up * load), arm);
    bt.applyForce(ToBt(tyre), ToBt(at) - com);
    if (ground && !ground->isKinematic()) ground->AddForceAtPosition(-(up * load + tyre), hit.point);

    float omega = along / w.radius;
    w.rpm_ = omega * 60 / kTwoPi;
    w.spinAngle_ = Spun(w.spinAngle_, omega * dt * Mathf::Rad2Deg);
  }
};

void PhysicsWorld::Impl::SimulateWheels(float dt) {
  for (auto& b : bodies) {
    if (!b->inWorld || !b->dynamic()) continue;
    const std::vector<WheelCollider*>& wheels = b->wheels;
    if (wheels.empty()) continue;
    btRigidBody* bt = b->bt();
    // A resting car sleeps until it is driven.
    if (bt->getActivationState() == ISLAND_SLEEPING) {
      bool driven = std::any_of(wheels.begin(), wheels.end(), [](WheelCollider* w) { return w->motorTorque != 0; });
      if (!driven) continue;
      bt->activate(true);
    }
    WheelSimulation::Step(*this, *b, wheels, wheelContacts, wheelRays, dt);
  }
}
