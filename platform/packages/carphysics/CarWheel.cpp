#include "platform/packages/carphysics/CarWheel.h"

#include "platform/engine/GameObject.h"

// The car asks for it several times per wheel and physics step; a component lookup
// walks every component of the object.
WheelCollider* CarWheel::wheelCollider() const {
  WheelCollider* wheel = wheelCollider_.get();
  if (!wheel) {
    wheel = GetComponent<WheelCollider>();
    wheelCollider_ = wheel;
  }
  return wheel;
}

void CarWheel::LateUpdate() {
  Transform* model = wheelModel ? &wheelModel->transform() : nullptr;
  WheelCollider* wheel = wheelCollider();
  if (!model || !wheel) return;
  Vector3 position;
  Quaternion rotation;
  wheel->GetWorldPose(position, rotation);
  // Camber leans the top of the wheel towards the car.
  model->SetPositionAndRotation(position, rotation * Quaternion::AngleAxis(isLeft ? camber : -camber, Vector3::forward()));
}
