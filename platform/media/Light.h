#pragma once
// A light as data: nothing is lit headless, but the game sets and reads these values.
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

enum class LightType { Directional, Point, Spot };
enum class LightShadows { None, Hard, Soft };

class Light : public Behaviour {
 public:
  LightType type = LightType::Point;
  Color color = Color::white();
  float intensity = 1;
  float range = 10;
  LightShadows shadows = LightShadows::None;
};
