#pragma once
// Eight compass directions of a stick or movement input, and the input squared to -1, 0, 1.
#include "platform/engine/Math.h"

namespace com::kestrun::games {

enum class xq8WayType { None, NorthEast, East, SouthEast, South, SouthWest, West, NorthWest, North };

class EightWayTypeExtension {
 public:
  static xq8WayType Get8WayType(Vector2 input);
  static xq8WayType Get8WayType(Vector3 input);  // X and Z
  // Between the bands (0.25 to 0.5 on an axis) there is no direction.
  static xq8WayType Translate8WayType(float x, float y);
  static Vector2 ClampInput(Vector2 input);
  static Vector2 ClampInput(Vector3 input);  // X and Z
};

}  // namespace com::kestrun::games
