/*
 * Converts points between world, viewport (0 to 1 across the view) and screen pixels, and builds
 * rays from them. Screen conversions go through the viewport ones, and both viewport directions
 * share HalfExtent(), which keeps them inverse to each other. In all the point results for
 * viewport and screen, z is the distance along the camera's forward axis in world units.
 */
#include "platform/media/Camera.h"

#include <cmath>

#include "platform/engine/Device.h"
#include "platform/engine/GameObject.h"

float Camera::CullDistance(int layer) const {
  if (layer < 0 || layer >= kLayers) return farClipPlane;
  float d = layerCullDistances[static_cast<size_t>(layer)];
  // A layer distance can only shorten the view: with the far plane at 1000, 50 stays 50, while 0
  // and 2000 both give 1000.
  return d > 0 && d < farClipPlane ? d : farClipPlane;
}

Camera* Camera::main() {
  for (GameObject* go : GameObject::FindGameObjectsWithTag("MainCamera"))
    if (Camera* c = go->GetComponent<Camera>(); c && c->enabled()) return c;
  return nullptr;
}

int Camera::pixelWidth() const { return Screen::width(); }
int Camera::pixelHeight() const { return Screen::height(); }

float Camera::aspect() const {
  int h = pixelHeight();
  // A screen without height counts as square, which avoids dividing by 0.
  return h > 0 ? static_cast<float>(pixelWidth()) / static_cast<float>(h) : 1;
}

Vector2 Camera::HalfExtent() const {
  // The perspective value is the half height at distance 1, to be multiplied by depth: 60 degrees
  // gives tan(30) = 0.577. The orthographic one holds at any depth.
  float halfHeight = orthographic ? orthographicSize : std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
  return {halfHeight * aspect(), halfHeight};
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  const Transform& t = transform();
  Vector3 local = Quaternion::Inverse(t.rotation()) * (world - t.position());
  Vector2 half = HalfExtent();
  // A point in the camera's own plane has no perspective position; it maps to the centre.
  float depth = orthographic ? 1 : (std::fabs(local.z) > 1e-6f ? local.z : 0);
  if (depth == 0) return {0.5f, 0.5f, local.z};
  // In an orthographic view with half.x 10, a local x of 5 gives 0.5 + 0.5 * 5 / 10 = 0.75. In
  // perspective, a point behind the camera has a negative z, which also mirrors x and y, so check
  // z before using them.
  return {0.5f + 0.5f * local.x / (depth * half.x), 0.5f + 0.5f * local.y / (depth * half.y), local.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 v) const {
  const Transform& t = transform();
  Vector2 half = HalfExtent();
  float scale = orthographic ? 1 : v.z;
  // The reverse of WorldToViewportPoint: 0.75 becomes (1.5 - 1) * 10 = 5. In perspective a z of 0
  // yields the camera's own position.
  Vector3 local((v.x * 2 - 1) * half.x * scale, (v.y * 2 - 1) * half.y * scale, v.z);
  return t.position() + t.rotation() * local;
}

Vector3 Camera::ScreenToViewportPoint(Vector3 s) const {
  float w = static_cast<float>(pixelWidth()), h = static_cast<float>(pixelHeight());
  return {w > 0 ? s.x / w : 0, h > 0 ? s.y / h : 0, s.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 v) const {
  return {v.x * static_cast<float>(pixelWidth()), v.y * static_cast<float>(pixelHeight()), v.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }
Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

Ray Camera::ViewportPointToRay(Vector3 v) const {
  Vector3 onNear = ViewportToWorldPoint({v.x, v.y, nearClipPlane});
  if (orthographic) return Ray(onNear, transform().forward());
  // Perspective rays spread from the camera but start on the near plane. nearClipPlane must not be
  // 0, or the direction has no length.
  return Ray(onNear, onNear - transform().position());
}

Ray Camera::ScreenPointToRay(Vector3 screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }
