/*
 * Small stateless helpers for rounding, remapping, parenting, layer tests and tilting a direction.
 */
#include "game/player/riding/QXTUtilities.h"

#include <cmath>

#include "platform/engine/Transform.h"

namespace com::kestrun::games {

float QXTMath::Round(float value, int digits) {
  double scale = std::pow(10.0, digits);
  double scaled = static_cast<double>(value) * scale;
  // 2.5 at 0 digits gives 2, and 3.5 gives 4.
  return static_cast<float>(std::nearbyint(scaled) / scale);  // the default rounding mode is to even
}

// inMin and inMax must differ, since their difference is the divisor.
float QXTMath::Remap(float value, float inMin, float inMax, float outMin, float outMax) {
  return (value - inMin) * (outMax - outMin) / (inMax - inMin) + outMin;
}

void QXTTransform::SetLocalParent(Transform& node, Transform* parent) {
  node.SetParent(parent, false);
  node.SetLocalPosition(Vector3::zero());
  node.SetLocalRotation(Quaternion::identity());
  node.SetLocalScale(Vector3::one());
}

bool QXTEngine::LayerMaskContains(int mask, int layer) {
  // Shifting by a count outside 0 to 31 is undefined, so those layers are turned away first.
  if (layer < 0 || layer > 31) return false;
  return mask == (mask | static_cast<int>(1u << layer));
}

Vector3 QXTVector::UpAngleDirection(float upAngle, Vector3 forward) {
  float length = forward.magnitude();
  float flat = std::sqrt(forward.x * forward.x + forward.z * forward.z);
  if (length < 1e-6f || flat < 1e-6f) return forward;
  // Tilting (0, 0, 2) by 30 degrees gives about (0, 1, 1.73), still of length 2.
  float pitch = std::atan2(forward.y, flat) + upAngle * Mathf::Deg2Rad;
  Vector3 heading{forward.x / flat, 0, forward.z / flat};
  return (heading * std::cos(pitch) + Vector3::up() * std::sin(pitch)) * length;
}

}  // namespace com::kestrun::games
