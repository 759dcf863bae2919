/*
 * Looks up level entries and car colours and answers a bad index with an empty entry or white, so
 * a faulty level does not read past a list. ObstacleAt and MovableAt build on the checked getters
 * and turn an entry into what the template places.
 */
#include "game/arcade/parking/ParkingRecords.h"

#include "platform/engine/Log.h"
#include "platform/engine/Random.h"

namespace {
template <class T>
T EntryAt(const std::vector<T>& list, int index, const char* what) {
  // Checked before the cast to size_t, which would turn a negative index into a huge one.
  if (index < 0 || index >= static_cast<int>(list.size())) {
    Debug::LogError(std::string("Level: no ") + what + " " + std::to_string(index) + " among " +
                    std::to_string(list.size()));
    return {};
  }
  return list[static_cast<size_t>(index)];
}
}  // namespace

ObstacleData Level::GetObstacle(int index) const { return EntryAt(obstacles, index, "obstacle"); }
MovableObjectData Level::GetMovableObject(int index) const { return EntryAt(movableObjects, index, "movable object"); }

hypercasual::PlacedObject Level::ObstacleAt(int index) const {
  ObstacleData d = GetObstacle(index);
  // An empty entry, from a bad index or a level without a kind there, gives an empty placement.
  if (!d.obstacle) return {};
  // The template pointer leads into the kind, which the level's own list keeps alive after this
  // copy is gone.
  return {&d.obstacle->ObstacleTemplate(), d.obstacle->Size(), d.position, d.angle};
}

hypercasual::PlacedObject Level::MovableAt(int index) const {
  MovableObjectData d = GetMovableObject(index);
  if (!d.movableObject) return {};
  return {&d.movableObject->MovableTemplate(), d.movableObject->Size(), d.position, d.angle};
}

Color GameConfigurations::GetMovableBodyColor(int index) const {
  if (index < 0 || index >= ColorsCount()) return Color::white();
  return bodyColors[static_cast<size_t>(index)];
}

Color GameConfigurations::GetRandomMovableBodyColor() const {
  if (bodyColors.empty()) {
    Debug::LogError("GameConfigurations: no body colours, the car stays white");
    return Color::white();
  }
  return GetMovableBodyColor(Random::Range(0, ColorsCount()));
}
