/*
 * Works from plain numbers and vectors and keeps no state; only RandomOtherLevel draws a random
 * number.
 */
#include "game/arcade/parking/ParkingLogic.h"

#include <cmath>

#include "platform/engine/Random.h"

namespace parking {

int CoinReward(int cars, int levelId) {
  const int odd = levelId % 2 != 0 ? 1 : 0;
  int coins = 2 * cars;
  // 5 cars on level 3 give 10, raised to 15; 10 cars give 20 on any level; 13 give 26, cut to 24
  // or 25.
  if (coins <= 14) coins = 14 + odd;
  if (coins >= 26) coins = 24 + odd;
  return coins;
}

int GridYaw(float yawDegrees) {
  float yaw = std::fmod(yawDegrees, 360.0f);
  // fmod keeps the sign, so -90 becomes 270 here.
  if (yaw < 0) yaw += 360;
  // 359.9 rounds to quarter 4, which the remainder turns back into 0.
  int quarter = static_cast<int>(std::lround(yaw / 90.0f)) % 4;
  return quarter * 90;
}

bool MustWaitFor(Vector3 current, int currentLength, Vector3 other, int otherLength, Vector3 finish) {
  const float d1 = Vector3::Distance(current, finish);
  const float d2 = Vector3::Distance(other, finish);
  if (d1 > d2 + static_cast<float>(otherLength)) return false;
  return Vector3::Distance(current, other) < static_cast<float>((currentLength + otherLength) / 2 + 10);
}

int RandomOtherLevel(int count, int previous) {
  if (count <= 0) return -1;
  if (count == 1) return 0;
  // One draw among the others: no retry loop to end.
  int pick = Random::Range(0, count - 1);
  // Picks from previous upwards move up one: with 5 levels and previous 2, draws 0 to 3 become 0,
  // 1, 3 and 4.
  if (previous >= 0 && previous < count && pick >= previous) ++pick;
  return pick;
}

}  // namespace parking
