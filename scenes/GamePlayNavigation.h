#pragma once
class GameObject;

namespace scenes {
// The walkable mesh of the open world: ground, roads and buildings, for a character of
// radius 0.3 and height 1.8.
void NavigationVolume(GameObject* world);
}  // namespace scenes
