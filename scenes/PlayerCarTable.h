#pragma once
// The one table of the player's cars: car i is the showroom's car i and the world's
// loadable car i ("SelectedVehicle"). Both build the same look on their cars: the body on
// the car's own shared material, glass, rim and neon on the three materials they share, and
// the rim, spoiler and plate models with their part components.
#include <array>
#include <string>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/packages/carphysics/CarBuilder.h"

class GameObject;

namespace scenes {
struct PlayerCarDesign {
  const char* name;
  CarSpec tuning;
  Color paint;
  // The showroom's record.
  const char* carName;
  const char* carType;
  const char* driveType;
  const char* vehicleClass;
  int vehiclesPrice;
  // Part models on the car; 0 where the car takes no parts of that kind.
  int rims;
  int spoilers;
  int plates;
};
const std::vector<PlayerCarDesign>& PlayerCarDesigns();

// The three materials every car shares with the showroom.
extern const char* const kGlassMaterial;
extern const char* const kRimMaterial;
extern const char* const kNeonMaterial;
// The car's body material, "NameBody".
std::string BodyMaterialName(const PlayerCarDesign& d);

// Builds the look on `root` as four children: body, glass, neon, parts (in that order).
// Returns the body.
GameObject* CarLook(GameObject& root, const PlayerCarDesign& d, bool gamePlayCar);
// The look without its part models: body, glass and neon. Returns the body.
GameObject* CarShell(GameObject& root, const PlayerCarDesign& d);
}  // namespace scenes
