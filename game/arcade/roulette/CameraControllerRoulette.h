#pragma once
// Takes the camera close to the wheel for a spin and back to the table after it.
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/packages/tweening/Ease.h"

class CameraControllerRoulette : public Behaviour {
 public:
  static constexpr float kBackDelay = 0.45f;
  Ref<GameObject> target;
  Vector3 originPosition;
  Quaternion originRotation;
  float animationTime = 1;
  Ease animationStyle = Ease::InOutSine;

  void Start() override;
  void GoToTarget();
  void GoToOrigin();

 private:
  void MoveTo(Vector3 position, Quaternion rotation, float delay);
};
