#pragma once
// Where a police car or officer may be placed: a ray from 10 m above the candidate point
// straight down, 20 m long, must meet the ground and no building.
#include "platform/engine/Math.h"

struct GroundProbe {
  bool ground = false;    // the ray met the ground layers
  bool building = false;  // the same ray met the building layers
  Vector3 point;          // where it met the ground

  bool usable() const { return ground && !building; }
  static GroundProbe At(Vector3 candidate, int groundLayer, int buildingLayer);
};
