#pragma once
// A camera as the game configures it: field of view, clip planes and per-layer cull
// distances (0 for a layer means the far clip plane).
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
  // An orthographic camera sees `orthographicSize` units up and down from its centre.
  bool orthographic = false;
  float orthographicSize = 5;
  Color backgroundColor{0.19f, 0.30f, 0.47f, 0};

  // The distance beyond which objects of `layer` are not drawn.
  float CullDistance(int layer) const;

  // The first active, enabled camera tagged "MainCamera".
  static Camera* main();
};
