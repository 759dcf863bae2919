#pragma once
// Areas of the main menu built in files of their own.
#include <vector>

class Button;
class GameObject;
class MainMenuManager;

namespace scenes {
// The mission and level pickers between the modes and the weathers, the unlock-timer
// keeper, and the locks on the driving school, the racing button and three weathers.
void BuildModePickers(MainMenuManager& menu, GameObject* canvas, const std::vector<Button*>& modes,
                      const std::vector<Button*>& weathers);
// The character screen: its canvas, camera and two dressed models, opened from the main panel.
void BuildCharacterScreen(MainMenuManager& menu, GameObject* canvas);
// The profile panel with its name and badge pickers; the top bar's name, badge and buttons.
void BuildProfile(MainMenuManager& menu);
// The version label, the back key's exit panel and the coin shop.
void BuildMenuExtras(MainMenuManager& menu, GameObject* canvas);
}  // namespace scenes
