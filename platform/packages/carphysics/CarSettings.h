#pragma once
// The car-physics package's settings, one set per engine (CarSettings::Instance()), and
// the player's on-screen controls as the package's UI components write them.
#include "platform/engine/Engine.h"

// The driver's inputs: throttle, brake and handbrake 0..1, steering -1 (left) .. 1 (right).
// In the order of the runner's `drive THROTTLE STEER BRAKE HANDBRAKE`.
struct CarInputs {
  float throttle = 0;
  float steer = 0;
  float brake = 0;
  float handbrake = 0;
  float boost = 0;
};

enum class MobileControllerType { TouchScreen, SteeringWheel, Gyro, Joystick };
enum class SpeedUnit { KMH, MPH };

// What the on-screen controls report this frame.
struct CarMobileInputs {
  float gas = 0;
  float brake = 0;
  float left = 0;
  float right = 0;
  float handbrake = 0;
  float boost = 0;
  float steeringWheel = 0;  // -1..1, the on-screen wheel
  float tilt = 0;           // -1..1, the device's sideways tilt
  float joystickX = 0;      // -1..1
  float joystickY = 0;      // -1..1, forward is throttle, back is brake
};

class CarSettings : public EngineSubsystem {
 public:
  explicit CarSettings(Engine&) {}
  static CarSettings& Instance();

  // Touch controls drive the player's car, and a keyboard beside them adds to them; else
  // only the keyboard does (W/S or the up and down arrows, A/D or left and right, Space
  // the handbrake, left Shift the boost).
  bool mobileControllerEnabled = false;
  MobileControllerType mobileController = MobileControllerType::TouchScreen;
  SpeedUnit units = SpeedUnit::KMH;
  // Overturned cars that have stopped are put back on their wheels after a few seconds.
  bool autoReset = true;
  float autoResetDelay = 3;

  CarMobileInputs mobile;

  // The player's inputs from the controls of the chosen controller type, or the keyboard.
  CarInputs PlayerInputs() const;
};
