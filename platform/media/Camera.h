#pragma once
// A camera as the game configures it: field of view, clip planes and per-layer cull
// distances (0 for a layer means the far clip plane), and the projection between the world
// and the screen. The camera looks along its transform's forward axis with its up axis
// up, over the whole screen; screen points are pixels from the bottom left with z the
// distance in front of the camera, viewport points the same on 0..1.
#include <array>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

class Camera : public Behaviour {
 public:
  static constexpr int kLayers = 32;

  float fieldOfView = 60;
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  std::array<float, kLayers> layerCullDistances{};
  bool layerCullSpherical = false;
  bool orthographic = false;
  float orthographicSize = 5;  // half the view's height in world units
  Color backgroundColor{0.192f, 0.302f, 0.475f, 0};

  // Width over height of the screen it draws to.
  float aspect() const;
  int pixelWidth() const;
  int pixelHeight() const;

  Vector3 WorldToViewportPoint(Vector3 world) const;
  Vector3 WorldToScreenPoint(Vector3 world) const;
  Vector3 ViewportToWorldPoint(Vector3 viewport) const;
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  Vector3 ScreenToViewportPoint(Vector3 screen) const;
  Vector3 ViewportToScreenPoint(Vector3 viewport) const;
  // From the near plane through the point (along the view for an orthographic camera).
  Ray ViewportPointToRay(Vector3 viewport) const;
  Ray ScreenPointToRay(Vector3 screen) const;

  // The distance beyond which objects of `layer` are not drawn.
  float CullDistance(int layer) const;

  // The first active, enabled camera tagged "MainCamera".
  static Camera* main();

 private:
  // Half the view's width and height at a distance of 1 (perspective) or at all (orthographic).
  Vector2 HalfExtent() const;
};
