#pragma once
// The parking puzzle's scene and its designer data: every level with the order of swipes
// that clears it.
#include <array>
#include <string>
#include <vector>

namespace scenes {

struct ParkingMove {
  int car;                // index in the level's cars ("Car" + index in the scene)
  std::string direction;  // up, down, left or right, as the finger goes on the screen
};

struct ParkingDesign {
  int width, height;
  std::vector<std::array<int, 4>> cars;       // length in cells, column, row, angle
  std::vector<std::array<int, 2>> obstacles;  // column, row
  std::vector<ParkingMove> solution;
};

// By database index; level ids 4 and 9 are the boss levels.
const std::vector<ParkingDesign>& ParkingDesigns();

}  // namespace scenes
