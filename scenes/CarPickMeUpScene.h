#pragma once
// The pick-up drive's scene ("CarPickMeUp" from the menu, "ArcadeCarPickMeUp" from the
// casino): its designer data and the areas the builder fills.
#include <string>
#include <vector>

#include "platform/engine/Math.h"

class GameObject;
class Manger_Pickemup;

namespace scenes {

struct PickUpStop {
  bool pick;            // a pick-up ("PassengerPick") or a drop ("PassengerDrop")
  float along;          // how far up the road (y) the stop stands
  std::string popUp;    // the pop-up when the passenger is done; empty for none
};

struct PickUpLevel {
  std::vector<PickUpStop> stops;
  float turnX;  // where the road bends at its top
  int waves;
  float waveDelay;
};

// By level index ("Level_PickEmUp" wraps round them).
const std::vector<PickUpLevel>& PickUpLevels();

constexpr int kPickUpCars = 8;
constexpr float kWaypointSpacing = 10;
// The two traffic lanes cross the road near its start.
constexpr float kLaneOneY = 16, kLaneTwoY = 24, kLaneHalfWidth = 36;

// The areas of the scene; the manager's fields are filled as each is placed.
void BuildPickUpWorld(Manger_Pickemup& manager);
void BuildPickUpScreens(Manger_Pickemup& manager);

}  // namespace scenes
