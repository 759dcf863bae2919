/*
 * Casts the same downward ray twice, once per layer set, ignoring triggers. For a candidate at
 * height 5 it runs from 15 to -5; `point` is set only on a ground hit.
 */
#include "game/player/GroundProbe.h"

#include "platform/physics/Physics.h"

GroundProbe GroundProbe::At(Vector3 candidate, int groundLayer, int buildingLayer) {
  constexpr float kRaise = 10;
  constexpr float kLength = 20;
  GroundProbe probe;
  Vector3 from = candidate + Vector3{0, kRaise, 0};
  RaycastHit hit;
  probe.ground = Physics::Raycast(from, Vector3::down(), hit, kLength, groundLayer, QueryTriggerInteraction::Ignore);
  if (probe.ground) probe.point = hit.point;
  probe.building = Physics::Raycast(from, Vector3::down(), kLength, buildingLayer, QueryTriggerInteraction::Ignore);
  return probe;
}
