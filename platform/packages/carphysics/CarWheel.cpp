#include "platform/packages/carphysics/CarWheel.h"

#include "platform/engine/GameObject.h"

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
