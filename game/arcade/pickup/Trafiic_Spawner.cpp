/*
 * Sends out traffic from a coroutine that starts when the object is enabled. Each wave picks one
 * car template per path by adding the wave number j to that path's random offset, so successive
 * waves walk through the template list. Spawn then puts the copy at the start of its path and
 * hands it the path to drive.
 */
#include "game/arcade/pickup/Trafiic_Spawner.h"

#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/packages/waypoints/PathMover.h"

void Trafiic_Spawner::OnEnable() {
  // The upper bound is exclusive, hence the + 1. With i at 5, wave 3 takes template 8 for the
  // first path.
  i = Random::Range(0, kLastOffset + 1);
  i1 = Random::Range(0, kLastOffset + 1);
  StartCoroutine(Waves());
}

Routine Trafiic_Spawner::Waves() {
  while (j < numberof_waves) {
    Spawn(j + i, 0);
    Spawn(j + i1, 1);
    co_await WaitForSeconds{delay};
    ++j;
  }
}

void Trafiic_Spawner::Spawn(int index, size_t side) {
  WaypointPath* path = side < Traffic_Path.size() ? Traffic_Path[side].get() : nullptr;
  // The sign is tested before the index is cast to size_t for the lookup below.
  if (index < 0 || index >= static_cast<int>(Traffic_cars.size()) || !path) {
    // Too short a list is the level's fault: that wave car stays away.
    if (!reportedMissing_)
      Debug::LogError("Traffic spawner " + name() + ": no template " + std::to_string(index) + " of " +
                      std::to_string(Traffic_cars.size()) + " or no path " + std::to_string(side) +
                      "; the car is skipped");
    // One report per spawner is enough, since later waves would repeat it.
    reportedMissing_ = true;
    return;
  }
  Transform& p = path->transform();
  const Vector3 at = p.childCount() > 0 ? p.GetChild(0)->position() : p.position();
  GameObject* car = Object::Instantiate(Traffic_cars[static_cast<size_t>(index)], at, Quaternion::identity());
  if (auto* mover = car->GetComponent<PathMover>()) mover->SetPath(path);
  car->transform().SetParent(&transform());
}
