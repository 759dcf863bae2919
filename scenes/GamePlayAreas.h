#pragma once
// The areas of the open world "GamePlay", one builder per area, and the small placing
// helpers they share. BuildGamePlay calls each area with one line.
#include <string>
#include <vector>

#include "game/player/PlayerCarManager.h"
#include "game/world/GamePlayManager.h"
#include "platform/packages/carphysics/CarBuilder.h"
#include "platform/media/Renderer.h"
#include "platform/physics/Collider.h"
#include "scenes/PlayerCarTable.h"
#include "scenes/SceneBuilding.h"

namespace scenes::gameplay {
using Hub = GamePlayManager;

inline GameObject* Marker(const std::string& name, GameObject* parent, Vector3 position, float yaw = 0) {
  GameObject* go = build::Object(name, parent);
  go->transform().SetPosition(position);
  go->transform().SetRotation(Quaternion::Euler(0, yaw, 0));
  return go;
}

inline GameObject* Box(const std::string& name, GameObject* parent, Vector3 position, Vector3 size,
                       const std::string& tag = "Untagged", bool trigger = false) {
  GameObject* go = Marker(name, parent, position);
  go->SetTag(tag);
  auto* box = go->AddComponent<BoxCollider>();
  box->SetSize(size);
  box->SetIsTrigger(trigger);
  // Solid boxes are seen (drawn as their collider); trigger volumes are not.
  if (!trigger) go->AddComponent<MeshRenderer>()->sharedMaterials = {Material::Shared("Concrete", {0.7f, 0.69f, 0.66f})};
  return go;
}

inline GameObject* Volume(const std::string& name, GameObject* parent, Vector3 position, Vector3 size,
                          const std::string& tag) {
  return Box(name, parent, position, size, tag, true);
}

// The showroom's cars as loadable templates, by "SelectedVehicle".
using scenes::PlayerCarDesign;
using scenes::PlayerCarDesigns;
void PlayerCars(Hub& hub);

// The city: ground, roads, buildings and the sun.
void Ground(GameObject* world);
// Spawn points, the villa and the casino.
void Places(Hub& hub, GameObject* world);
void StreetProps(Hub& hub, GameObject* world);
// The tagged volumes the player's car reacts to, the destruction boxes, the football, water.
void TriggerVolumes(Hub& hub, GameObject* world);
void Traffic(Hub& hub, GameObject* world);

// Sky, sun, lightning, the reflection probe and the city's weathered materials.
void BuildWeather(Hub& hub, GameObject* world);
// The damage bar's text, the wreck, the wasted and revive panels and their buttons.
void BuildDamagePanels(Hub& hub, GameObject* canvas);
// The police: the chasing car, the parked police cars, the light and escape panel.
void BuildPolice(Hub& hub, GameObject* world, GameObject* canvas);
// Pedestrians, enemies, walkers, the traffic's templates and lanes, the dummy car.
void BuildStreetLife(Hub& hub, GameObject* world);
// What every player car carries for damage and the police: smoke, fire, fire textures,
// its police template and the probe's layers.
void DressPlayerCar(GameObject& root, PlayerCarManager& car, const std::string& name);
// The casino hall, the villa's rooms and stations, and their panels.
void CasinoAndVilla(Hub& hub, GameObject* world, GameObject* canvas);
// The wallet and distance displays, the distance-reward track, the coin burst, street
// coins, speed cameras and the nitro button (after the HUD).
void BuildRewards(Hub& hub, GameObject* world, GameObject* canvas);
// The nitro button's component and its pointer bindings on a driving button.
void AddNitroButton(GameObject& button);
// The race in `racingObject`: the lobby, the racing kit with its circuit, racing car,
// opponents, camera and race UI around the racing panels (after the rewards).
void BuildRacing(Hub& hub);
// What every player car carries for coins and nitro.
void DressPlayerCarRewards(GameObject& root, PlayerCarManager& car);
// The walkable mesh over ground, roads and buildings, for a character of radius 0.3 and height 1.8.
void NavigationVolume(GameObject* world);
// The character on foot and its camera, on the hub's `tpsPlayer` and `tpsCam`.
void Character(Hub& hub);
}  // namespace scenes::gameplay
