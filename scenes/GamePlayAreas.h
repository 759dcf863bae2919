#pragma once
// The areas of the open world "GamePlay", one builder per area, and the small placing
// helpers they share. BuildGamePlay calls each area with one line.
#include <string>
#include <vector>

#include "game/player/PlayerCarManager.h"
#include "game/world/GamePlayManager.h"
#include "game/world/StreetPeople.h"
#include "platform/packages/carphysics/CarBuilder.h"
#include "platform/media/Renderer.h"
#include "platform/physics/Collider.h"
#include "scenes/PlayerCarTable.h"
#include "scenes/SceneBuilding.h"

namespace scenes::gameplay {
using Hub = GamePlayManager;

// Buildings stand on their own layer so the police probes can tell them from the ground.
constexpr int kGroundLayer = 0;
constexpr int kBuildingLayer = 9;

inline GameObject* Marker(const std::string& name, GameObject* parent, Vector3 position, float yaw = 0) {
  GameObject* go = build::Object(name, parent);
  go->transform().SetPosition(position);
  go->transform().SetRotation(Quaternion::Euler(0, yaw, 0));
  return go;
}

// A marker placed in its parent's space: what a template's builder uses, as the template's
// root may already stand at its spawn pose.
inline GameObject* LocalMarker(const std::string& name, GameObject* parent, Vector3 localPosition, float yaw = 0) {
  GameObject* go = build::Object(name, parent);
  go->transform().SetLocalPosition(localPosition);
  go->transform().SetLocalRotation(Quaternion::Euler(0, yaw, 0));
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
// A drivable car of the player's from a design, with everything it carries in the world:
// the showroom's cars and the street's traffic models alike.
Prefab PlayerCar(const PlayerCarDesign& d);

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
// The moving props: doors, the spring pad, the turning ramp, crates, barrels, loose
// props, the car park, the bird and the jet.
void BuildWorldProps(GameObject* world);
// The football stadium: walls, boundary, goals, the entrance's set switch, the opponent
// and the extra balls (after the street props and the football).
void BuildStadium(Hub& hub, GameObject* world);
// What every player car carries for the props, and the supercar its visible suspension.
void DressPlayerCarProps(GameObject& root, const std::string& name);
// The driving school's parking course, its intro cameras and the main camera's orbit
// (after the cameras).
void BuildDrivingSchool(Hub& hub, GameObject* world);
// The phone panel and its apps (after the HUD, the level panels and the settings), and
// the car canvas's switch to the on-screen controls.
void BuildPhone(Hub& hub, GameObject* canvas);
// The character on foot and its camera, on the hub's `tpsPlayer` and `tpsCam`.
void Character(Hub& hub);
// Its police call, instant draw, trigger actions, inventory and exercise props (on `tpsPlayer`).
void CharacterKit(GameObject& character);
// The living body every street person shares: capsule, body, animator, voice and model.
void PersonBody(GameObject& go, StreetPerson& person, bool female);
// Makes a street enemy a fighter: it chases the character on foot and punches it; its death
// counts towards the police.
void ArmFighter(GameObject& enemy);
// The officers on foot that the character's third defeated enemy, or a shot police car, calls.
Prefab PoliceOfficers();
// Riding: what every player car carries to be boarded (its assistant, driver's door, seat,
// grips and exit point), and the character's rider set-up (after the character).
void RidingCar(GameObject& root, PlayerCarManager& car);
void RidingCharacter(Hub& hub);
// Walking: each car's mini-map marker and door; the HUD's board and leave buttons.
void WalkingCar(GameObject& root, PlayerCarManager& car);
void WalkingButtons(Hub& hub);
// Car picks: the traffic models, the parked cars by the villa's road the walking player may
// take, the pick button with its advert hint and the rewarded video's loading panel.
void CarPicks(Hub& hub, GameObject* world, GameObject* canvas);
}  // namespace scenes::gameplay
