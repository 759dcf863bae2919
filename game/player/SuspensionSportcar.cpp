/*
 * Poses the car's visible suspension from its wheel colliders. Start records the rest pose of the
 * parts; each physics step then reads the colliders into per-wheel values and works the offsets
 * and stretches out from the rest pose, so errors do not build up. The file-local helpers accept
 * unassigned parts and skip them, which lets a car carry only some of them. Wheel position and
 * wheel rotation are applied in separate steps.
 */
#include "game/player/SuspensionSportcar.h"

#include <cmath>

#include "platform/engine/GameObject.h"

namespace {
Transform* T(const Ref<GameObject>& go) { return go ? &go->transform() : nullptr; }
Vector3 LocalPosition(const Ref<GameObject>& go) { return go ? go->transform().localPosition() : Vector3{}; }
Vector3 LocalScale(const Ref<GameObject>& go) { return go ? go->transform().localScale() : Vector3::one(); }
Quaternion LocalRotation(const Ref<GameObject>& go) { return go ? go->transform().localRotation() : Quaternion{}; }
// Zero when either end is missing; the callers test the rest width against zero before dividing by
// it.
float Between(const Ref<GameObject>& a, const Ref<GameObject>& b) {
  return a && b ? Vector3::Distance(a->transform().position(), b->transform().position()) : 0;
}
// Scales the rest size, not the current one, so the factor does not compound from step to step.
void ScaleX(const Ref<GameObject>& go, Vector3 defScale, float factor) {
  if (Transform* t = T(go)) t->SetLocalScale({defScale.x * factor, defScale.y, defScale.z});
}
void ScaleY(const Ref<GameObject>& go, float height) {
  if (Transform* t = T(go)) {
    Vector3 s = t->localScale();
    t->SetLocalScale({s.x, height, s.z});
  }
}
void Place(const Ref<GameObject>& go, Vector3 local) {
  if (Transform* t = T(go)) t->SetLocalPosition(local);
}
// The part's own up vector goes in as the up hint, so that aiming does not level it to the world's
// up.
void Aim(const Ref<GameObject>& go, const Ref<GameObject>& target) {
  if (go && target) go->transform().LookAt(target->transform().position(), go->transform().up());
}

// The wheel's working values from its collider.
template <class W>
void Read(W& w) {
  WheelCollider* wc = w.wheelCollider.get();
  // Without a collider the working values keep what they held, zero at first, so the parts stay at
  // rest.
  if (!wc) return;
  w.Grounded = wc->GetGroundHit(w.wheelhit);
  w.Travel = wc->suspensionDistance;
  // The share of the travel in use: 0.05 out of 0.2 gives 0.25. A collider without travel gives 0
  // instead of a division by zero.
  w.Compression = w.Travel > 0 ? wc->compression() / w.Travel : 0;
  w.Delta = wc->compression();
  w.AngularVelocity = wc->rpm() * 6;  // degrees per second
  w.SlowMoving = std::fabs(wc->rpm()) < 10;
  Vector3 p;
  wc->GetWorldPose(p, w.WCRotation);
}

template <class W>
void ShowWheel(const W& w, bool position) {
  // One call writes either the position or the rotation, never both, so a wheel needs two calls
  // per step.
  WheelCollider* wc = w.wheelCollider.get();
  Transform* t = T(w.Wheel);
  if (!wc || !t) return;
  Vector3 p;
  Quaternion r;
  wc->GetWorldPose(p, r);
  if (position)
    t->SetPosition(p);
  else
    t->SetRotation(r);
}

template <class W>
void Compress(W& w) {
  // Full compression halves the spring: a rest height of 1 becomes 0.75 at half compression and
  // 0.5 at full.
  w.SpringHeight = w.SpringDefHeight * (1 - 0.5f * w.Compression);
  ScaleY(w.Spring, w.SpringHeight);
  Place(w.AbsorberCap, w.AbsorberCapDefPos + Vector3::up() * w.Delta);
}
}  // namespace

void SuspensionSportcar::Start() { InitializeSuspension(); }

// Must run before the first step moves anything: a later call would take the deflected pose for
// the rest pose, and the offsets and stretches would start from there.
void SuspensionSportcar::InitializeSuspension() {
  for (FrontWheel& w : frontWheels) {
    w.TieRodDefPos = LocalPosition(w.TieRod);
    w.AbsorberCapDefPos = LocalPosition(w.AbsorberCap);
    w.DriveshaftDefScale = LocalScale(w.Driveshaft);
    w.WishboneTargetDefPos = LocalPosition(w.WishboneTarget);
    w.KnuckleTargetDefPos = LocalPosition(w.KnuckleTarget);
    w.WCPosition = w.wheelCollider ? w.wheelCollider->transform().localPosition() : Vector3{};
    w.SpringDefHeight = LocalScale(w.Spring).y;
    w.SteeringDusterDefWidth = LocalScale(w.SteeringRackDuster).x;
    w.AbsorberDusterDefHeight = LocalScale(w.AbsorberDuster).y;
    w.DriveshaftDefWidth = Between(w.Driveshaft, w.DriveshaftTarget);
  }
  for (RearWheel& w : rearWheels) {
    w.AbsorberCapDefPos = LocalPosition(w.AbsorberCap);
    w.WCPosition = w.wheelCollider ? w.wheelCollider->transform().localPosition() : Vector3{};
    w.DriveshaftDefScale = LocalScale(w.Driveshaft);
    w.SpringDefHeight = LocalScale(w.Spring).y;
    w.DriveshaftDefWidth = Between(w.Driveshaft, w.DriveshaftTarget);
  }
  OtherElements& o = other;
  o.SubframeRLeftDefPos = LocalPosition(o.SubframeRLeft);
  o.SubframeRRightDefPos = LocalPosition(o.SubframeRRight);
  o.SubframeRBridgeLDefScale = LocalScale(o.SubframeRBridgeL);
  o.SubframeRBridgeRDefScale = LocalScale(o.SubframeRBridgeR);
  o.SubframeFLeftDefPos = LocalPosition(o.SubframeFLeft);
  o.SubframeFRightDefPos = LocalPosition(o.SubframeFRight);
  o.SubframeFBridgeDefScale = LocalScale(o.SubframeFBridge);
  o.SteeringWheelDefRot = LocalRotation(o.SteeringWheel);
  o.SwayBarBridgeDefScale = LocalScale(o.SwayBarBridge);
  o.SteeringCouplingDefRot = LocalRotation(o.SteeringCoupling);
  o.SubframeFBridgeDefWidth = Between(o.SubframeFLeft, o.SubframeFRight);
  o.SwayBarBridgeDefWidth = Between(o.SwayBarLeftPart, o.SwayBarRightPart);
  o.SubframeRBridgeLDefWidth = Between(o.SubframeRLeft, o.SubframeRBridgeL);
  o.SubframeRBridgeRDefWidth = Between(o.SubframeRRight, o.SubframeRBridgeR);
}

// GetBasicParameters comes first because later steps use its Delta, Compression and WCRotation.
// DoDriveshafts comes last so that it measures to ends that the earlier steps have already moved.
void SuspensionSportcar::FixedUpdate() {
  GetBasicParameters();
  DoWheelsRadius();
  DoSubframeWidth();
  DoCamberToeCaster();
  DoSteeringRack();
  DoTieRods();
  DoCompression();
  DoRotation();
  DoSwayBar();
  DoDriveshafts();
}

void SuspensionSportcar::GetBasicParameters() {
  for (FrontWheel& w : frontWheels) Read(w);
  for (RearWheel& w : rearWheels) Read(w);
}

// The wheels stand where their colliders' suspension holds them.
void SuspensionSportcar::DoWheelsRadius() {
  for (const FrontWheel& w : frontWheels) ShowWheel(w, true);
  for (const RearWheel& w : rearWheels) ShowWheel(w, true);
}

// The bridges between the subframe's sides stretch with them.
void SuspensionSportcar::DoSubframeWidth() {
  OtherElements& o = other;
  // A rest width of 0 means a missing or coincident end, and the bridge then keeps its scale.
  // Sides that stand 1.1 apart instead of 1 give a factor of 1.1.
  if (o.SubframeFBridgeDefWidth > 0)
    ScaleX(o.SubframeFBridge, o.SubframeFBridgeDefScale, Between(o.SubframeFLeft, o.SubframeFRight) / o.SubframeFBridgeDefWidth);
  if (o.SubframeRBridgeLDefWidth > 0)
    ScaleX(o.SubframeRBridgeL, o.SubframeRBridgeLDefScale, Between(o.SubframeRLeft, o.SubframeRBridgeL) / o.SubframeRBridgeLDefWidth);
  if (o.SubframeRBridgeRDefWidth > 0)
    ScaleX(o.SubframeRBridgeR, o.SubframeRBridgeRDefScale, Between(o.SubframeRRight, o.SubframeRBridgeR) / o.SubframeRBridgeRDefWidth);
}

// Knuckles and wishbone ends ride up with the wheel; the steering dummy turns with it.
void SuspensionSportcar::DoCamberToeCaster() {
  for (FrontWheel& w : frontWheels) {
    Place(w.KnuckleTarget, w.KnuckleTargetDefPos + Vector3::up() * w.Delta);
    Place(w.WishboneTarget, w.WishboneTargetDefPos + Vector3::up() * w.Delta);
    if (Transform* t = T(w.SteeringDummy); t && w.wheelCollider)
      t->SetLocalRotation(Quaternion::Euler(0, w.wheelCollider->steerAngle, 0));
    // Aimed after its target has moved, or it would point at the previous step's place.
    Aim(w.Wishbone, w.WishboneTarget);
  }
  for (RearWheel& w : rearWheels) Aim(w.Wishbone, w.WishboneTarget);
}

void SuspensionSportcar::DoSteeringRack() {
  // The first front wheel steers for the whole rack; with no front wheel or no collider the rack
  // stands straight.
  float steer = !frontWheels.empty() && frontWheels[0].wheelCollider ? frontWheels[0].wheelCollider->steerAngle : 0;
  OtherElements& o = other;
  // With the ratio at 14, 10 degrees at the wheel turn the steering wheel by 140.
  o.SteeringWheelAngleFloat = steer * steeringRatio;
  o.SteeringCouplingAngleFloat = o.SteeringWheelAngleFloat;
  if (Transform* t = T(o.SteeringWheel)) t->SetLocalRotation(o.SteeringWheelDefRot * Quaternion::Euler(0, 0, -o.SteeringWheelAngleFloat));
  if (Transform* t = T(o.SteeringCoupling))
    t->SetLocalRotation(o.SteeringCouplingDefRot * Quaternion::Euler(0, 0, -o.SteeringCouplingAngleFloat));
  for (FrontWheel& w : frontWheels)
    if (Transform* t = T(w.SteeringRackDuster)) {
      Vector3 s = t->localScale();
      // The width changes by a hundredth per degree: 1.3 times at 30 degrees and 0.7 times at -30,
      // the same factor on both sides.
      t->SetLocalScale({w.SteeringDusterDefWidth * (1 + steer / 100), s.y, s.z});
    }
}

// The rack pushes the tie rods sideways as the wheels steer.
void SuspensionSportcar::DoTieRods() {
  for (FrontWheel& w : frontWheels) {
    // At 30 degrees of steer the rod shifts by 0.06 along its parent's x axis.
    w.TieRodOffset = w.wheelCollider ? w.wheelCollider->steerAngle * 0.002f : 0;
    Place(w.TieRod, w.TieRodDefPos + Vector3::right() * w.TieRodOffset);
    Aim(w.TieRod, w.TieRodEnd);
  }
}

void SuspensionSportcar::DoCompression() {
  for (FrontWheel& w : frontWheels) {
    Compress(w);
    w.AbsorberDusterHeight = w.AbsorberDusterDefHeight * (1 - 0.5f * w.Compression);
    ScaleY(w.AbsorberDuster, w.AbsorberDusterHeight);
  }
  for (RearWheel& w : rearWheels) {
    Compress(w);
    Aim(w.Absorber, w.AbsorberTarget);
  }
}

void SuspensionSportcar::DoRotation() {
  for (const FrontWheel& w : frontWheels) ShowWheel(w, false);
  for (const RearWheel& w : rearWheels) {
    ShowWheel(w, false);
    if (Transform* disk = T(w.BrakeDisk)) disk->SetRotation(w.WCRotation);
  }
}

// The sway bar's halves twist against each other by the difference in compression.
void SuspensionSportcar::DoSwayBar() {
  if (frontWheels.size() < 2) return;
  // Compressions of 0.75 and 0.25 turn the left half by 10 degrees and the right by -10; equal
  // ones bring both to zero.
  float twist = (frontWheels[0].Compression - frontWheels[1].Compression) * 20;
  if (Transform* t = T(other.SwayBarLeftPart)) t->SetLocalRotation(Quaternion::Euler(twist, 0, 0));
  if (Transform* t = T(other.SwayBarRightPart)) t->SetLocalRotation(Quaternion::Euler(-twist, 0, 0));
  if (other.SwayBarBridgeDefWidth > 0)
    ScaleX(other.SwayBarBridge, other.SwayBarBridgeDefScale,
           Between(other.SwayBarLeftPart, other.SwayBarRightPart) / other.SwayBarBridgeDefWidth);
}

// Drive shafts point at and reach to their outer ends.
void SuspensionSportcar::DoDriveshafts() {
  // A generic lambda, because front and rear wheels are unrelated types that use the same names
  // for these members.
  auto shaft = [](auto& w) {
    Aim(w.Driveshaft, w.DriveshaftTarget);
    if (w.DriveshaftDefWidth > 0) ScaleX(w.Driveshaft, w.DriveshaftDefScale, Between(w.Driveshaft, w.DriveshaftTarget) / w.DriveshaftDefWidth);
  };
  for (FrontWheel& w : frontWheels) shaft(w);
  for (RearWheel& w : rearWheels) shaft(w);
  // The cardan is only aimed, not stretched.
  Aim(other.CardanStart, other.CardanEnd);
}
