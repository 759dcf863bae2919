#pragma once
// Areas of the open world built in their own files; BuildGamePlay calls each with one line.
#include <string>

class GameObject;
class GamePlayManager;
class PlayerCarManager;

namespace scenes {
// Sky, sun, lightning, the reflection probe and the city's weathered materials.
void BuildWeather(GamePlayManager& hub, GameObject* world);
// The damage bar's text, the wreck, the wasted and revive panels and their buttons.
void BuildDamagePanels(GamePlayManager& hub, GameObject* canvas);
// The police: the chasing car, the parked police cars, the light and escape panel.
void BuildPolice(GamePlayManager& hub, GameObject* world, GameObject* canvas);
// Pedestrians, enemies, walkers, the traffic's templates and lanes, the dummy car.
void BuildStreetLife(GamePlayManager& hub, GameObject* world);
// What every player car carries for damage and the police: smoke, fire, fire textures,
// its police template and the probe's layers.
void DressPlayerCar(GameObject& root, PlayerCarManager& car, const std::string& name);
}  // namespace scenes
