#pragma once
// The package's chase camera rig: follows its target car after every frame in one of its
// modes; a rig never given a target (nor told to drop one) takes the car the player
// drives. The rig's camera (the first camera object under it) is the scene's business;
// the rig moves its own transform.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

class CarController;

enum class CarCameraMode {
  TPS,  // behind and above the car, orbiting within the pitch limits
  FPS,  // the cockpit view
  TOP   // high above, looking down
};

class CarCamera : public Behaviour {
 public:
  Ref<CarController> playerCar;
  CarCameraMode cameraMode = CarCameraMode::TPS;

  // Chase (TPS) values.
  float distance = 6;
  float height = 2;
  float minimumPitch = 0;   // lowest orbit pitch, degrees
  float maximumPitch = 75;  // highest orbit pitch, degrees
  Vector3 offset;           // added to the look-at point, in the car's space
  float orbitPitch = 10;    // degrees, dragged by the player, kept within the limits
  float orbitYaw = 0;       // degrees about the car
  float followSharpness = 8;  // how fast the rig closes on its goal, per second
  // Cockpit and top views.
  Vector3 cockpitOffset{0, 1.1f, 0.2f};
  float topHeight = 25;

  void SetTarget(CarController* car);
  void RemoveTarget();
  // Cycles TPS, FPS, TOP.
  void ChangeCamera();
  void ChangeCamera(CarCameraMode mode);
  // The mode the rig last switched to.
  CarCameraMode lastMode() const { return cameraMode; }

  // Every rig in the scene, inactive ones included when asked.
  static std::vector<CarCamera*> FindRigs(bool includeInactive);

  void LateUpdate() override;

 private:
  void Place(bool snap);
  bool placed_ = false;
  bool told_ = false;  // given a target or told to drop it: no longer picks one itself
};
