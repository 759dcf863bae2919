/*
 * Looks levels up with a bounds check, passes integer settings on to PlayerPrefs and maps grid
 * cells to world positions.
 */
#include "platform/packages/hypercasual/Puzzle.h"

#include "platform/engine/Log.h"
#include "platform/store/PlayerPrefs.h"

namespace hypercasual {

PuzzleLevel* LevelDatabase::level(int index) const {
  if (index < 0 || index >= count()) {
    Debug::LogError("[puzzle] no level " + std::to_string(index) + " in a database of " + std::to_string(count()));
    return nullptr;
  }
  return levels[static_cast<size_t>(index)].get();
}

int Settings::GetInt(const std::string& key, int defaultValue) { return PlayerPrefs::GetInt(key, defaultValue); }
void Settings::SetInt(const std::string& key, int value) { PlayerPrefs::SetInt(key, value); }

// Row 0 gives z = lotRows, so on a lot of 6 rows cell (2, 1) lands at (2, 0, 5).
Vector3 CellCorner(Vector2Int cell, int lotRows) {
  return {static_cast<float>(cell.x), 0, static_cast<float>(lotRows - cell.y)};
}

}  // namespace hypercasual
