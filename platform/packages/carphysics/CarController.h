#pragma once
// The car-physics controller: on a body with wheel colliders (each with a CarWheel), it
// turns throttle, brake, steering and handbrake into motor and brake torques and steer
// angles every physics step, through an engine with an automatic gearbox that reverses
// when the car is held on the brake at a standstill.
//
// Where the inputs come from: with `externalController` (AI drivers, scripts) the input
// fields are written by code and used as they are; otherwise, while `canControl`, they
// are read each step from the scripted override (the runner's `drive`) or else from the
// player's controls (CarSettings). Without control the fields stay as code writes them
// (a parked car is held on its brakes that way); the throttle is released when control
// is lost.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/packages/carphysics/CarSettings.h"
#include "platform/packages/carphysics/CarWheel.h"
#include "platform/physics/PhysicsTypes.h"

class Rigidbody;
class WheelCollider;

class CarController : public Behaviour {
 public:
  CarController();

  // ---- designer values
  float maxEngineTorque = 200;  // N·m at the crank
  float minEngineRPM = 800;
  float maxEngineRPM = 7000;
  float gearShiftUpRPM = 6200;
  float gearShiftDownRPM = 2800;
  std::vector<float> gearRatios{3.0f, 1.95f, 1.4f, 1.1f, 0.9f, 0.75f};
  float reverseGearRatio = 3.2f;
  float finalDriveRatio = 3.7f;
  float topSpeed = 200;         // km/h; the engine stops pushing beyond it
  float maxReverseSpeed = 40;   // km/h
  float brakeTorque = 2400;     // N·m per braked wheel at full brake
  float handbrakeTorque = 4000; // N·m per handbrake wheel
  float steerAngle = 38;        // degrees at full lock at a standstill
  float highSpeedSteerAngle = 8;  // degrees at full lock at 200 km/h
  float steeringSpeed = 3;      // full locks per second the steering moves
  float airDragArea = 0.7f;     // drag coefficient times frontal area, m²
  float downforce = 0.5f;       // N per (m/s)² pressing the car down
  float antiRoll = 9000;        // N per metre of compression difference across an axle
  float boostTorqueMultiplier = 1.4f;
  float damageVelocity = 5;     // m/s of impact the body takes without damage
  float damagePerVelocity = 0.008f;  // damage per m/s above that
  float maxEngineSoundVolume = 1;
  float idleEngineSoundVolume = 0.5f;
  bool runEngineAtAwake = true;

  // ---- driver assists, each off until a car switches it on; they act on the slip the
  // wheels reported at the last step
  bool ABS = false;                // a braked wheel that locks is let go of
  bool TCS = false;                // a driven wheel that spins gets less torque
  bool ESP = false;                // power is cut while the rear slides sideways
  bool steeringHelper = false;     // the velocity is turned a little towards the heading
  bool tractionHelper = false;     // steering lock is taken away while the front slides
  bool angularDragHelper = false;  // the body spins less, the faster it goes

  // ---- control
  bool canControl = true;
  bool externalController = false;
  float throttleInput = 0;
  float brakeInput = 0;
  float steerInput = 0;
  float handbrakeInput = 0;
  float boostInput = 0;

  // Scripted player inputs that replace the player's controls until cleared.
  void OverrideInputs(const CarInputs& inputs);
  void DisableOverrideInputs();
  bool overridingInputs() const { return override_; }

  // ---- read-outs
  float speed() const { return speed_; }  // km/h, always positive
  float engineRPM() const { return engineRPM_; }
  // -1 reverse, 0 first gear, 1 second, ...
  int currentGear() const { return currentGear_; }
  int direction() const { return currentGear_ < 0 ? -1 : 1; }
  bool engineRunning() const { return engineRunning_; }
  bool isGrounded() const;  // any wheel on the ground
  // Current engine sound volume between idle and maximum by throttle (0 while stopped).
  float engineSoundVolume() const;

  Rigidbody* rigid() const;
  // The CarWheels among its children, found when it wakes.
  const std::vector<Ref<CarWheel>>& wheels() const { return wheels_; }
  std::vector<WheelCollider*> AllWheelColliders() const;
  CarWheel* FrontLeftWheel() const { return FindWheel(CarAxle::Front, true); }
  CarWheel* FrontRightWheel() const { return FindWheel(CarAxle::Front, false); }
  CarWheel* RearLeftWheel() const { return FindWheel(CarAxle::Rear, true); }
  CarWheel* RearRightWheel() const { return FindWheel(CarAxle::Rear, false); }

  // ---- engine
  void StartEngine();
  void KillEngine();
  void KillOrStartEngine();

  // ---- damage: 0 intact .. 1 wrecked, raised by hard collisions
  float damage() const { return damage_; }
  bool repaired() const { return damage_ <= 0; }
  void Repair();

  // ---- showroom suspension, per axle
  void SetFrontCambers(float degrees);
  void SetRearCambers(float degrees);
  void SetFrontSuspensionsDistances(float metres);
  void SetRearSuspensionsDistances(float metres);
  // Read back from the left wheel of each axle; 0 without that wheel.
  float FrontLeftCamber() const;
  float RearLeftCamber() const;
  float FrontLeftSuspensionDistance() const;
  float RearLeftSuspensionDistance() const;

  // The car the player drives: the active controller tagged "Player" (the one under
  // control when there are several), else the only active controller that is not
  // AI-driven; null when there is none or it is ambiguous.
  static CarController* ActivePlayerVehicle();

  void Awake() override;
  void FixedUpdate() override;
  void OnCollisionEnter(const Collision& collision) override;

 private:
  void FindWheels();
  CarWheel* FindWheel(CarAxle axle, bool left) const;
  void SetAxle(CarAxle axle, const float* camber, const float* suspension);
  void ReadInputs();
  float GearRatio() const;
  void UpdateGearbox(float forwardSpeed);
  bool StoppingInReverse() const;
  float WheelTorque() const;
  void ApplyToWheels(float dt);
  void ApplyBodyForces(Rigidbody& rb, Vector3 velocity, Vector3 up, bool grounded);
  void ApplyBodyAssists(Rigidbody& rb, bool grounded);
  bool AxleSlides(CarAxle axle) const;
  void CheckAutoReset(Rigidbody& rb, float dt, Vector3 up);
  void GatherStepWheels();

  // The live wheels with their colliders, gathered again only when an object has died
  // since (a wheel or its collider may be among them) or a wheel had no collider yet.
  struct StepWheel {
    CarWheel* wheel;
    WheelCollider* collider;  // null without one
    size_t index;             // in wheels_
  };
  std::vector<StepWheel> stepWheels_;
  std::uint64_t stepWheelsDeathCount_ = 0;
  bool stepWheelsStale_ = true;
  int axleWheel_[4] = {-1, -1, -1, -1};  // first of front left, front right, rear left, rear right

  std::vector<Ref<CarWheel>> wheels_;
  mutable Ref<Rigidbody> rigid_;  // found once and kept while it lives
  std::vector<float> baseSidewaysStiffness_;  // per wheel, before the handbrake loosens it
  bool override_ = false;
  CarInputs overrideInputs_;
  bool hadControl_ = true;
  float speed_ = 0;
  float engineRPM_ = 0;
  int currentGear_ = 0;
  bool engineRunning_ = false;
  float smoothedSteer_ = 0;
  float damage_ = 0;
  float overturnedTime_ = 0;
};
