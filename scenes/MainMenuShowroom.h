#pragma once
// The car showroom of the main menu: the cars on display, the garage's buttons and
// figures, the customisation panels, and the menu camera's orbit cameras.
class GameObject;
class MainMenuManager;

namespace scenes {
// The menu's other screens are laid out above this fraction of the screen's height.
constexpr float kShowroomPanelsTop = 0.5f;
void BuildShowroom(MainMenuManager& menu, GameObject* canvas);
}  // namespace scenes
