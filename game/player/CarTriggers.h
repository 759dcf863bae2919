#pragma once
// What both of the player's car components (free ride and racing) do alike when they
// drive into the street: knock down a street prop, and hide or show the weather in tunnels.
class GameObject;
class GamePlayManager;

namespace car_triggers {
// Swaps a street prop ("Poll", "Dustbin", "SignalLight", "SpeedBoard120", "StopSign",
// "SignBoard", "LeftRight", "FireHydrant") for the hub's knock-down version of it, placed
// where the prop stood. False, changing nothing, for any other object or when the hub has
// no such version.
bool KnockDownStreetProp(GamePlayManager* hub, GameObject& prop);
// The stored weather's effects ("Rainy" the rain, "Snow" the snow) shown or hidden; false
// when the weather has none.
bool ShowWeatherEffects(GamePlayManager* hub, bool show);
}  // namespace car_triggers
