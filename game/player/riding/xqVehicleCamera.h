/*
 * Declares the ridden vehicle's camera and the tuning data for its three views. Each view has its
 * own data object holding its rotation limits and the engine update that drives it, and a null
 * object makes that view unavailable. The data objects are shared with whoever passes them in, and
 * the orbit one is also written to, since it carries the current zoom distance.
 */
#pragma once
// The riding module's own camera for a ridden vehicle: a cockpit view with a look-around
// that shifts the head, an outside view on a pivot, and an orbit around the vehicle with a
// zoom. It stays idle until `SetMainTarget` hands it a vehicle.
#include <memory>

#include "game/player/riding/QXTUtilities.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/packages/thirdperson/GenericInput.h"

class Camera;

namespace com::kestrun::games {

enum class VehicleCameraMode { None = 0, Inside = 1, Outside = 2, Orbit = 3 };
// Which engine update drives a view.
enum class xqUpdateMode { PhysicsStep = 0, Frame = 1, AfterAnimation = 2 };

// Bounds for the accumulated look angles, in degrees, with the easing rate towards them.
struct xqCameraRotationLimit {
  // One value serves both sides: 90 allows a yaw from -90 to 90. Orbit ignores it.
  xqFloatOrigin horizontal{90};
  xqFloatMinMax vertical{-75, 75, 0};
  float rotationSpeed = 3;
};

struct xqInsideModeData {
  // Read when the player switches views: false makes the cycle pass over this one.
  bool useMode = true;
  xqCameraRotationLimit rotationLimit;
  xqUpdateMode updateMode = xqUpdateMode::AfterAnimation;
  float positioningSpeed = 10;
  float xMoveLookRange = 1.2f;
  // In the same unit as the shift, not the angle: with a range of 1.2 and a yaw limit of 90, the
  // head stays centred up to 18.75 degrees.
  float xMoveLookDeadRange = 0.25f;
  float yMaxMoveLookRange = 30;
  float yMoveLookDeadRange = 25;
};

struct xqOutsideModeData {
  bool useMode = true;
  xqCameraRotationLimit rotationLimit;
  xqUpdateMode updateMode = xqUpdateMode::AfterAnimation;
};

struct xqOrbitModeData {
  bool useMode = true;
  xqCameraRotationLimit rotationLimit;
  xqUpdateMode updateMode = xqUpdateMode::AfterAnimation;
  // Added in world axes, so it does not turn or tilt with the vehicle.
  Vector3 mainTargetOffset{0, 1, 0};
  // The current distance given here is replaced whenever `SetMainTarget` accepts a vehicle.
  xqFloatMinMax distance{2, 12, 0};
  float zoomSpeed = 10;
  // Share of the remaining gap closed per second of step time: 5 over 0.02 s closes a tenth of it
  // in that step.
  float followSpeed = 5;
};

class xqVehicleCamera : public Behaviour {
 public:
  GenericInput changeCameraViewInput{"C", "", ""};
  GenericInput cameraXInput{"Mouse X", "RightAnalogHorizontal", "Mouse X"};
  GenericInput cameraYInput{"Mouse Y", "RightAnalogVertical", "Mouse Y"};
  GenericInput cameraZoomInput{"Mouse ScrollWheel", "", ""};
  bool invertCameraInputHorizontal = false;
  bool invertCameraInputVertical = true;
  bool lockCameraInput = false;
  Ref<Camera> localCamera;
  VehicleCameraMode cameraMode = VehicleCameraMode::None;
  std::shared_ptr<xqInsideModeData> insideModeData;
  std::shared_ptr<xqOutsideModeData> outsideModeData;
  std::shared_ptr<xqOrbitModeData> orbitModeData;
  bool debugMode = false;
  // The transforms' objects, so that a destroyed vehicle reads as none.
  Ref<GameObject> mainTarget, insidePivot, outsidePivot;
  // `input` is the latest frame's reading; `look` is the running sum, with x as yaw and y as
  // pitch.
  Vector2 input, look;
  // How far the look has gone towards its limit, from -1 to 1 sideways and 0 to 1 vertically;
  // meaningful only in the inside view.
  float xLimitProportion = 0, yMaxLimitProportion = 0;

  void SetMainTarget(Transform* target, VehicleCameraMode defaultCameraMode, Transform* inside, Transform* outside,
                     std::shared_ptr<xqInsideModeData> insideData, std::shared_ptr<xqOutsideModeData> outsideData,
                     std::shared_ptr<xqOrbitModeData> orbitData);

  void FixedUpdate() override;
  void Update() override;
  void LateUpdate() override;
  virtual void UpdateCameraMode(xqUpdateMode mode);
  virtual void CameraZoomInput();

 private:
  // Guards the three engine callbacks, which is why the steps can use `mainTarget` unchecked.
  bool Active() const { return localCamera && mainTarget; }
  bool InsideUsable() const { return insideModeData && insideModeData->useMode; }
  bool OutsideUsable() const { return outsideModeData && outsideModeData->useMode; }
  bool OrbitUsable() const { return orbitModeData && orbitModeData->useMode; }
  void Detach(VehicleCameraMode mode);
  void AttachTo(Transform* pivot, VehicleCameraMode mode);
  void ChangeView();
  void ReadLook();
  void InsideStep();
  void OutsideStep();
  void OrbitStep();
};

}  // namespace com::kestrun::games
