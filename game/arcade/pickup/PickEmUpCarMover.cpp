/*
 * Puts the car back on its path at the waypoint number stored in PlayerPrefs, one second after a
 * fail, then stores 0 so the number serves only once.
 */
#include "game/arcade/pickup/PickEmUpCarMover.h"

#include <string>

#include "platform/engine/Engine.h"
#include "platform/store/PlayerPrefs.h"

PickEmUpCarMover::PickEmUpCarMover() { Callable("gotoway", [this] { gotoway(); }); }

void PickEmUpCarMover::ResetCar_AfterFail() { Invoke("gotoway", 1); }

void PickEmUpCarMover::gotoway() {
  const int waypoint = PlayerPrefs::GetInt("WayPoint");
  GoToWaypoint(waypoint);
  Debug::Log("WayPoint" + std::to_string(waypoint));
  PlayerPrefs::SetInt("WayPoint", 0);
}
