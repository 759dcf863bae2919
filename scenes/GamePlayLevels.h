#pragma once
// The open world's levels, their panels and the challenge markers' parts: each called
// with one line from the world's builder.
class GameObject;
class GamePlayManager;

namespace scenes {
// The level lists (checkpoint runs, destruction, mega ramps, new mega ramps, parkour,
// police chases) with their spawn points, the ramp car, and the level scene objects.
void BuildLevels(GamePlayManager& hub, GameObject* world);
// The level HUD, the countdown, the end panels and their buttons, the challenge offer,
// the level clock and the racing panels.
void BuildLevelPanels(GamePlayManager& hub, GameObject* canvas);
// A challenge marker's guide line (under its first child) and its turning label.
void ChallengeMarkerParts(GameObject& marker);
}  // namespace scenes
