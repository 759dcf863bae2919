#pragma once
// The parking puzzle's rules that need no scene: the win's coins, a car's yaw on the grid,
// the road check between two leaving cars, and the random next level.
#include "platform/engine/Math.h"

namespace parking {

// Twice the cars, at least 14 and at most 24, plus one on odd level ids at either end.
int CoinReward(int cars, int levelId);

// The yaw brought into [0, 360) and rounded to the nearest quarter turn.
int GridYaw(float yawDegrees);

// Whether `current` must wait for `other` on their common road: the other is not well ahead
// (more than its own length nearer the finish) and the two are closer than half their summed
// lengths (whole cells) plus 10.
bool MustWaitFor(Vector3 current, int currentLength, Vector3 other, int otherLength, Vector3 finish);

// The level played after the database's end: any other than `previous`; 0 for one level;
// -1 (nothing to play) for none.
int RandomOtherLevel(int count, int previous);

}  // namespace parking
