#include "platform/packages/carphysics/CarWheel.h"

#include "platform/engine/GameObject.h"

// A component lookup walks every component of the object: done once.
WheelCollider* CarWheel::FindWheelCollider() const {
  WheelCollider* wheel = GetComponent<WheelCollider>();
  wheelCollider_ = wheel;
  return wheel;
}

void CarWheel::LateUpdate() {
  // Most wheels (traffic, AI) have no model to pose: nothing else is looked up for them.
  GameObject* modelObject = wheelModel.get();
  if (!modelObject) return;
  Transform* model = &modelObject->transform();
  WheelCollider* wheel = wheelCollider();
  if (!wheel) return;
  Vector3 position;
  Quaternion rotation;
  wheel->GetWorldPose(position, rotation);
  // Camber leans the top of the wheel towards the car.
  model->SetPositionAndRotation(position, rotation * Quaternion::AngleAxis(isLeft ? camber : -camber, Vector3::forward()));
}
