#pragma once
// The player's car mover in the pick-up drive: the package's path mover with the way back
// onto the path after a continue video.
#include "platform/packages/waypoints/PathMover.h"

class PickEmUpCarMover : public PathMover {
 public:
  PickEmUpCarMover();

  // The car goes on from the crash waypoint a second later.
  void ResetCar_AfterFail();
  void gotoway();
};
