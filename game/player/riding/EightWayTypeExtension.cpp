/*
 * Sorts a two-axis input into one of eight directions by fixed thresholds on each axis. Both
 * overloads of Get8WayType first filter out empty input, then pass the rest on to
 * Translate8WayType.
 */
#include "game/player/riding/EightWayTypeExtension.h"

namespace com::kestrun::games {

namespace {
// Zero comes back unchanged.
float Sign(float v) { return v > 0 ? 1.0f : (v < 0 ? -1.0f : v); }
bool Centered(float v) { return -0.25f < v && v < 0.25f; }
}  // namespace

xq8WayType EightWayTypeExtension::Get8WayType(Vector2 input) {
  if (input.x * input.x + input.y * input.y < 1e-10f) return xq8WayType::None;
  return Translate8WayType(input.x, input.y);
}

xq8WayType EightWayTypeExtension::Get8WayType(Vector3 input) {
  if (input.x == 0 && input.y == 0 && input.z == 0) return xq8WayType::None;
  // Height alone passes the zero test above but still ends as None, since only x and z count.
  return Translate8WayType(input.x, input.z);
}

xq8WayType EightWayTypeExtension::Translate8WayType(float x, float y) {
  // (0.7, 0.7) is NorthEast and (0.7, 0.1) is East, while (0.7, 0.3) matches no case and falls
  // through to None.
  if (x >= 0.5f) {
    if (y >= 0.5f) return xq8WayType::NorthEast;
    if (Centered(y)) return xq8WayType::East;
    if (y <= -0.5f) return xq8WayType::SouthEast;
  }
  if (y <= -0.5f && Centered(x)) return xq8WayType::South;
  if (x <= -0.5f) {
    if (y <= -0.5f) return xq8WayType::SouthWest;
    if (Centered(y)) return xq8WayType::West;
    if (y >= 0.5f) return xq8WayType::NorthWest;
  }
  if (y >= 0.5f && Centered(x)) return xq8WayType::North;
  return xq8WayType::None;
}

Vector2 EightWayTypeExtension::ClampInput(Vector2 input) { return {Sign(input.x), Sign(input.y)}; }
Vector2 EightWayTypeExtension::ClampInput(Vector3 input) { return {Sign(input.x), Sign(input.z)}; }

}  // namespace com::kestrun::games
