#pragma once
// The traffic of a pick-up level: waves of two cars, one on each of two paths across the
// car's way, a wave every `delay` seconds until `numberof_waves` have gone out.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Routine.h"

class WaypointPath;

class Trafiic_Spawner : public Behaviour {
 public:
  // The random offsets run from 0 to this, into the templates.
  static constexpr int kLastOffset = 5;

  int numberof_waves = 0;
  float delay = 1;
  std::vector<Prefab> Traffic_cars;  // at least numberof_waves + kLastOffset of them
  std::vector<Ref<WaypointPath>> Traffic_Path;  // two; the first child of each is its spawn point
  int i = 0, i1 = 0;
  int j = 0;

  void OnEnable() override;

 private:
  Routine Waves();
  void Spawn(int index, size_t side);
  bool reportedMissing_ = false;
};
