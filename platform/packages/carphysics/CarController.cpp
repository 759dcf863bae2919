/*
 * Simulates the car in FixedUpdate: inputs are read and clamped, the gearbox and engine speed
 * follow from them and the wheels' rpm, and the resulting torque, brake and steering go to the
 * wheel colliders before forces and assists act on the body. The order matters, as each stage
 * reads what the previous one left in speed_, currentGear_ and engineRPM_. In reverse the pedals
 * swap roles, which the torque, brake, rpm and sound code each allow for.
 */
#include "platform/packages/carphysics/CarController.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/packages/carphysics/CarAIController.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"

namespace {
constexpr float kAirDensity = 1.2f;
constexpr float kStandstill = 3;           // km/h below which the gearbox may change direction
constexpr float kClutchSlipRPM = 2000;     // engine rpm the throttle adds while pulling away
constexpr float kTorquePeakRPM = 4000;
constexpr float kSteerReferenceSpeed = 200;  // km/h at which the lock reaches its high-speed value
}  // namespace

CarController::CarController() {
  Callable("StartEngine", [this] { StartEngine(); });
  Callable("KillEngine", [this] { KillEngine(); });
  Callable("KillOrStartEngine", [this] { KillOrStartEngine(); });
  Callable("Repair", [this] { Repair(); });
}

void CarController::Awake() {
  FindWheels();
  if (runEngineAtAwake) StartEngine();
}

// Rebuilds wheels_ and baseSidewaysStiffness_ index for index; a wheel without a collider still
// gets an entry to keep them aligned. The stiffness found now becomes the base that the handbrake
// scales from, so call this again after changing it on a collider.
void CarController::FindWheels() {
  stepWheelsStale_ = true;
  wheels_.clear();
  baseSidewaysStiffness_.clear();
  for (CarWheel* w : gameObject().GetComponentsInChildren<CarWheel>(true)) {
    wheels_.emplace_back(w);
    WheelCollider* wc = w->wheelCollider();
    baseSidewaysStiffness_.push_back(wc ? wc->sidewaysFriction.stiffness : 1);
  }
}

// Caches the body but looks again whenever the reference is empty, so a Rigidbody added later is
// still picked up.
Rigidbody* CarController::rigid() const {
  Rigidbody* rb = rigid_.get();
  if (!rb) {
    rb = GetComponent<Rigidbody>();
    rigid_ = rb;
  }
  return rb;
}

CarWheel* CarController::FindWheel(CarAxle axle, bool left) const {
  for (auto& w : wheels_)
    if (w && w->axle == axle && w->isLeft == left) return w.get();
  return nullptr;
}

std::vector<WheelCollider*> CarController::AllWheelColliders() const {
  std::vector<WheelCollider*> out;
  for (auto& w : wheels_)
    if (WheelCollider* wc = w ? w->wheelCollider() : nullptr) out.push_back(wc);
  return out;
}

bool CarController::isGrounded() const {
  for (auto& w : wheels_)
    if (WheelCollider* wc = w ? w->wheelCollider() : nullptr; wc && wc->isGrounded()) return true;
  return false;
}

float CarController::engineSoundVolume() const {
  if (!engineRunning_) return 0;
  // In reverse the brake pedal is the accelerator, so it sets the volume there.
  float pedal = currentGear_ < 0 ? brakeInput : throttleInput;
  return Mathf::Lerp(idleEngineSoundVolume, maxEngineSoundVolume, pedal);
}

// Holds until DisableOverrideInputs, but ReadInputs consults it only while canControl is set and
// no external controller drives.
void CarController::OverrideInputs(const CarInputs& inputs) {
  override_ = true;
  overrideInputs_ = inputs;
}

void CarController::DisableOverrideInputs() {
  override_ = false;
  overrideInputs_ = {};
}

// Also drops the revs of an engine already running back to idle until the next step works them out
// again.
void CarController::StartEngine() {
  engineRunning_ = true;
  engineRPM_ = minEngineRPM;
}

void CarController::KillEngine() {
  engineRunning_ = false;
  engineRPM_ = 0;
}

void CarController::KillOrStartEngine() {
  if (engineRunning_)
    KillEngine();
  else
    StartEngine();
}

void CarController::Repair() { damage_ = 0; }

void CarController::SetFrontCambers(float degrees) { SetAxle(CarAxle::Front, &degrees, nullptr); }
void CarController::SetRearCambers(float degrees) { SetAxle(CarAxle::Rear, &degrees, nullptr); }
void CarController::SetFrontSuspensionsDistances(float metres) { SetAxle(CarAxle::Front, nullptr, &metres); }
void CarController::SetRearSuspensionsDistances(float metres) { SetAxle(CarAxle::Rear, nullptr, &metres); }

namespace {
float Camber(const CarWheel* w) { return w ? w->camber : 0; }
float SuspensionDistance(const CarWheel* w) {
  const WheelCollider* wc = w ? w->wheelCollider() : nullptr;
  return wc ? wc->suspensionDistance : 0;
}
}  // namespace

// The getters read the left wheel for the whole axle, as SetAxle gives both sides the same value;
// a missing wheel reads as 0.
float CarController::FrontLeftCamber() const { return Camber(FrontLeftWheel()); }
float CarController::RearLeftCamber() const { return Camber(RearLeftWheel()); }
float CarController::FrontLeftSuspensionDistance() const { return SuspensionDistance(FrontLeftWheel()); }
float CarController::RearLeftSuspensionDistance() const { return SuspensionDistance(RearLeftWheel()); }

// A null pointer means "leave this setting alone", so one loop serves both camber and suspension.
void CarController::SetAxle(CarAxle axle, const float* camber, const float* suspension) {
  for (auto& w : wheels_) {
    if (!w || w->axle != axle) continue;
    if (camber) w->camber = *camber;
    if (WheelCollider* wc = w->wheelCollider(); wc && suspension) wc->suspensionDistance = std::max(0.0f, *suspension);
  }
}

// A car tagged "Player" takes precedence over untagged ones, and a lone tagged car is returned
// even if its canControl is off. With several tagged, canControl must single one out: one of two
// controllable gives that car, both or neither gives null. Untagged cars count only when no tagged
// one is active, and AI or externally driven ones are left out. Ambiguity yields null rather than
// a guess.
CarController* CarController::ActivePlayerVehicle() {
  std::vector<CarController*> players, others;
  for (CarController* c : Object::FindObjectsOfType<CarController>()) {
    if (!c->isActiveAndEnabled()) continue;
    if (c->CompareTag("Player"))
      players.push_back(c);
    else if (!c->externalController && !c->GetComponent<CarAIController>())
      others.push_back(c);
  }
  if (players.size() == 1) return players[0];
  if (players.size() > 1) {
    std::erase_if(players, [](CarController* c) { return !c->canControl; });
    return players.size() == 1 ? players[0] : nullptr;
  }
  return others.size() == 1 ? others[0] : nullptr;
}

// ---------------------------------------------------------------- physics step

void CarController::FixedUpdate() {
  Rigidbody* rb = rigid();
  if (!rb) return;
  if (wheels_.empty()) FindWheels();  // wheels added after the controller woke
  GatherStepWheels();
  float dt = Time::deltaTime();
  ReadInputs();
  Vector3 velocity = rb->velocity();
  // The body's pose is read once: nothing below moves it before the auto-reset.
  Quaternion rotation = transform().rotation();
  Vector3 up = rotation * Vector3::up();
  float forwardSpeed = Vector3::Dot(velocity, rotation * Vector3::forward());
  speed_ = velocity.magnitude() * 3.6f;
  UpdateGearbox(forwardSpeed);
  ApplyToWheels(dt);
  bool grounded = false;
  for (const StepWheel& s : stepWheels_) grounded = grounded || (s.collider && s.collider->isGrounded());
  ApplyBodyForces(*rb, velocity, up, grounded);
  ApplyBodyAssists(*rb, grounded);
  CheckAutoReset(*rb, dt, up);
}

// Each live wheel once, with its collider: the step's parts use these rather than
// looking the wheels up again.
void CarController::GatherStepWheels() {
  // The list holds raw pointers, so any change in the death count forces a rebuild before they are
  // used.
  if (stepWheelsStale_ || stepWheelsDeathCount_ != Object::deathCount()) {
    stepWheels_.clear();
    stepWheelsStale_ = false;
    for (size_t i = 0; i < wheels_.size(); ++i) {
      CarWheel* w = wheels_[i].get();
      if (!w) continue;
      WheelCollider* collider = w->wheelCollider();
      // A wheel still lacking its collider keeps the list stale, so the lookup is repeated each
      // step until one turns up.
      stepWheelsStale_ = stepWheelsStale_ || !collider;
      stepWheels_.push_back({w, collider, i});
    }
    stepWheelsDeathCount_ = Object::deathCount();
  }
  // Axles and sides are the wheels' own fields: read every step.
  for (int& i : axleWheel_) i = -1;
  for (size_t s = 0; s < stepWheels_.size(); ++s) {
    const CarWheel* w = stepWheels_[s].wheel;
    // Slots run front left 0, front right 1, rear left 2, rear right 3; -1 marks an empty one, and
    // the first wheel found for a slot keeps it.
    int& first = axleWheel_[(w->axle == CarAxle::Front ? 0 : 2) + (w->isLeft ? 0 : 1)];
    if (first < 0) first = static_cast<int>(s);
  }
}

// With an external controller the fields are left as that code wrote them. Otherwise they are
// overwritten from the override or the player while canControl is set. Whatever the source, all
// are clamped here, and the later stages rely on those ranges.
void CarController::ReadInputs() {
  if (!externalController) {
    if (canControl) {
      CarInputs in = override_ ? overrideInputs_ : CarSettings::Instance().PlayerInputs();
      throttleInput = in.throttle;
      brakeInput = in.brake;
      steerInput = in.steer;
      handbrakeInput = in.handbrake;
      boostInput = in.boost;
    } else if (hadControl_) {
      // The driver let go: nothing keeps the pedal down.
      throttleInput = 0;
      boostInput = 0;
    }
  }
  // Remembered so that throttle and boost are cleared only on the first step after control is
  // lost; values other code writes to them afterwards survive.
  hadControl_ = canControl || externalController;
  throttleInput = Mathf::Clamp01(throttleInput);
  brakeInput = Mathf::Clamp01(brakeInput);
  steerInput = Mathf::Clamp(steerInput, -1.0f, 1.0f);
  handbrakeInput = Mathf::Clamp01(handbrakeInput);
  boostInput = Mathf::Clamp01(boostInput);
}

float CarController::GearRatio() const {
  if (currentGear_ < 0) return reverseGearRatio;
  if (gearRatios.empty()) return 1;
  // The top gear's ratio stands in for an index past the end, so a shortened list is never
  // overrun.
  return gearRatios[static_cast<size_t>(std::min<int>(currentGear_, static_cast<int>(gearRatios.size()) - 1))];
}

void CarController::UpdateGearbox(float forwardSpeed) {
  // Held on the brake at a standstill, the gearbox goes into reverse; on the throttle,
  // back into first.
  if (currentGear_ >= 0) {
    // speed_ is the total speed in km/h, which also rules out sideways sliding, while forwardSpeed
    // is signed and in m/s. A held handbrake blocks the change, so braking with both leaves the
    // car in its forward gear.
    if (brakeInput > 0.5f && throttleInput < 0.1f && handbrakeInput < 0.5f && speed_ < kStandstill && forwardSpeed < 0.5f)
      currentGear_ = -1;
  } else if (throttleInput > 0.1f && speed_ < kStandstill && forwardSpeed > -0.5f) {
    currentGear_ = 0;
  }
  if (currentGear_ >= static_cast<int>(gearRatios.size())) currentGear_ = std::max(0, static_cast<int>(gearRatios.size()) - 1);

  float wheelRPM = 0;
  int powered = 0;
  for (const StepWheel& s : stepWheels_)
    if (s.wheel->canPower && s.collider) {
      // The colliders' rpm goes negative when rolling backwards; only its size matters to the
      // engine.
      wheelRPM += std::fabs(s.collider->rpm());
      ++powered;
    }
  if (powered > 0) wheelRPM /= static_cast<float>(powered);
  // A lambda, because the ratio must be taken again after a shift: 500 wheel rpm through a ratio
  // of 2 and a final drive of 4 is 4000 engine rpm.
  auto rpmIn = [&] { return wheelRPM * GearRatio() * finalDriveRatio; };
  // At most one gear is shifted per step, and reverse never shifts by rpm.
  if (currentGear_ >= 0) {
    if (rpmIn() > gearShiftUpRPM && currentGear_ + 1 < static_cast<int>(gearRatios.size()))
      ++currentGear_;
    else if (rpmIn() < gearShiftDownRPM && currentGear_ > 0)
      --currentGear_;
  }
  if (!engineRunning_) {
    engineRPM_ = 0;
    return;
  }
  float pedal = currentGear_ < 0 ? brakeInput : throttleInput;
  // In first and reverse the clutch may slip, so a standing car still revs: half pedal gives 1000
  // rpm above idle. Higher gears get only the idle floor.
  float slipping = (currentGear_ <= 0) ? minEngineRPM + pedal * kClutchSlipRPM : minEngineRPM;
  engineRPM_ = std::clamp(std::max(rpmIn(), slipping), minEngineRPM, maxEngineRPM);
}

// Reversing, the brake pedal drives the car backwards, unless the handbrake is held too:
// then it brakes, and the car stops and stays stopped.
bool CarController::StoppingInReverse() const { return currentGear_ < 0 && handbrakeInput >= 0.5f; }

float CarController::WheelTorque() const {
  if (!engineRunning_ || StoppingInReverse()) return 0;
  float pedal = currentGear_ < 0 ? brakeInput : throttleInput;
  // Reaching maxEngineRPM cuts the torque altogether, which acts as the rev limiter.
  if (pedal <= 0 || engineRPM_ >= maxEngineRPM) return 0;
  // A broad torque curve peaking mid-range.
  float x = (engineRPM_ - kTorquePeakRPM) / (maxEngineRPM - kTorquePeakRPM);
  float curve = std::max(0.5f, 1 - 0.3f * x * x);
  float torque = maxEngineTorque * curve * pedal * GearRatio() * finalDriveRatio;
  if (boostInput > 0) torque *= 1 + (boostTorqueMultiplier - 1) * boostInput;
  float limit = currentGear_ < 0 ? maxReverseSpeed : topSpeed;
  // Fades the drive out over the last 5 km/h instead of cutting it: with a limit of 200, full at
  // 195, half at 197.5, none at 200.
  torque *= Mathf::Clamp01((limit - speed_) / 5);
  return currentGear_ < 0 ? -torque : torque;
}

void CarController::ApplyToWheels(float dt) {
  float torque = WheelTorque();
  int powered = 0;
  for (const StepWheel& s : stepWheels_) powered += s.wheel->canPower;
  // The wheels turn towards the input at a limited rate, so a key press does not throw them to
  // full lock in one step.
  smoothedSteer_ = Mathf::MoveTowards(smoothedSteer_, steerInput, steeringSpeed * dt);
  float lock = Mathf::Lerp(steerAngle, highSpeedSteerAngle, speed_ / kSteerReferenceSpeed);
  if (tractionHelper && AxleSlides(CarAxle::Front)) lock *= 0.5f;
  // Halving the drive while the rear slides gives those tyres a chance to grip again.
  if (ESP && AxleSlides(CarAxle::Rear)) torque *= 0.5f;
  // In reverse the throttle pedal is the brake.
  float pedalBrake = StoppingInReverse() ? std::max(throttleInput, brakeInput)
                     : currentGear_ < 0  ? throttleInput
                                         : brakeInput;
  for (const StepWheel& s : stepWheels_) {
    CarWheel* w = s.wheel;
    WheelCollider* wc = s.collider;
    if (!wc) continue;
    // The torque is shared equally: two powered wheels get half each. Wheels that are not powered
    // are written 0, so switching canPower off takes effect at once.
    wc->motorTorque = w->canPower && powered > 0 ? torque / static_cast<float>(powered) : 0;
    float brake = w->canBrake ? pedalBrake * brakeTorque : 0;
    float base = s.index < baseSidewaysStiffness_.size() ? baseSidewaysStiffness_[s.index] : 1;
    if (w->canHandbrake) {
      brake = std::max(brake, handbrakeInput * handbrakeTorque);
      // A full handbrake halves sideways grip so the tail can swing out. Working from the stored
      // base, not the current value, keeps the loss from compounding and restores full grip on
      // release.
      wc->sidewaysFriction.stiffness = base * (1 - 0.5f * handbrakeInput);
    }
    const WheelHit* hit = wc->groundHit();
    // Past the slip where the tyre grips best, the brake is cut to 30% so the wheel can roll
    // again. This follows the handbrake step, so ABS eases that too; the traction control below
    // does the same for motor torque.
    if (ABS && hit && brake > 0 && std::fabs(hit->forwardSlip) > wc->forwardFriction.extremumSlip) brake *= 0.3f;
    if (TCS && hit && wc->motorTorque != 0 && std::fabs(hit->forwardSlip) > wc->forwardFriction.extremumSlip)
      wc->motorTorque *= 0.3f;
    wc->brakeTorque = brake;
    wc->steerAngle = w->canSteer ? smoothedSteer_ * lock : 0;
  }
}

void CarController::ApplyBodyForces(Rigidbody& rb, Vector3 velocity, Vector3 up, bool grounded) {
  float v = velocity.magnitude();
  // Multiplying the velocity by v gives drag that grows with speed squared and points against the
  // motion. At 30 m/s with an area of 0.7 that is 0.5·1.2·0.7·900 = 378 N.
  if (v > 0.01f) rb.AddForce(velocity * (-0.5f * kAirDensity * airDragArea * v));
  if (grounded) rb.AddForce(up * (-downforce * v * v));
  // Anti-roll bars: a more compressed wheel lifts its side and pulls the other side down.
  for (int axle = 0; axle < 4; axle += 2) {
    int left = axleWheel_[axle], right = axleWheel_[axle + 1];
    WheelCollider* l = left >= 0 ? stepWheels_[static_cast<size_t>(left)].collider : nullptr;
    WheelCollider* r = right >= 0 ? stepWheels_[static_cast<size_t>(right)].collider : nullptr;
    // Both wheels must touch the ground: the bar works by comparing their compression, and a pair
    // with one in the air is skipped.
    if (!l || !r || !l->isGrounded() || !r->isGrounded()) continue;
    float force = (l->compression() - r->compression()) * antiRoll;
    rb.AddForceAtPosition(up * force, l->transform().position());
    rb.AddForceAtPosition(up * -force, r->transform().position());
  }
}

// One sliding wheel is enough; a wheel in the air has no ground hit and does not count.
bool CarController::AxleSlides(CarAxle axle) const {
  for (const StepWheel& s : stepWheels_) {
    WheelCollider* wc = s.wheel->axle == axle ? s.collider : nullptr;
    const WheelHit* hit = wc ? wc->groundHit() : nullptr;
    if (hit && std::fabs(hit->sidewaysSlip) > wc->sidewaysFriction.extremumSlip) return true;
  }
  return false;
}

void CarController::ApplyBodyAssists(Rigidbody& rb, bool grounded) {
  // Spin is damped more the faster the car goes: 1 at 100 km/h, none at a standstill.
  if (angularDragHelper) rb.SetAngularDrag(speed_ / 100);
  if (!steeringHelper || !grounded) return;
  Vector3 velocity = rb.velocity();
  Vector3 up = transform().up();
  Vector3 flat = velocity - up * Vector3::Dot(velocity, up);
  // Below 1 m/s the direction of travel is too ill-defined to steer.
  if (flat.magnitude() < 1) return;
  // When rolling backwards the target is the tail's direction; otherwise the helper would work
  // against reversing.
  Vector3 heading = transform().forward() * (Vector3::Dot(flat, transform().forward()) < 0 ? -1.0f : 1.0f);
  // Turns the direction 2% of the way to the heading each step while keeping the speed; the part
  // along the car's up axis is put back unchanged.
  Vector3 turned = Vector3::Lerp(flat.normalized(), heading, 0.02f).normalized() * flat.magnitude();
  rb.SetVelocity(turned + up * Vector3::Dot(velocity, up));
}

void CarController::CheckAutoReset(Rigidbody& rb, float dt, Vector3 up) {
  // Upright or moving, the settings are not even looked up.
  if (up.y > 0.1f || speed_ > 5 || !CarSettings::Instance().autoReset) {
    overturnedTime_ = 0;
    return;
  }
  const CarSettings& settings = CarSettings::Instance();
  overturnedTime_ += dt;
  if (overturnedTime_ < settings.autoResetDelay) return;
  overturnedTime_ = 0;
  // Back on the wheels where it lay, heading kept.
  Transform& t = transform();
  // Lifted 1 m so the righted car does not start inside the ground; clearing both velocities below
  // stops the old tumble from carrying on.
  t.SetPositionAndRotation(t.position() + Vector3::up(), Quaternion::Euler(0, t.eulerAngles().y, 0));
  rb.SetVelocity({});
  rb.SetAngularVelocity({});
}

void CarController::OnCollisionEnter(const Collision& collision) {
  float impact = collision.relativeVelocity.magnitude();
  // Only the excess over damageVelocity hurts: with a threshold of 5 and 0.02 per m/s, a 15 m/s
  // hit adds 0.2. Hits add up to at most 1, until Repair.
  if (impact > damageVelocity) damage_ = Mathf::Clamp01(damage_ + (impact - damageVelocity) * damagePerVelocity);
}
