#pragma once
// The settings panel both the main menu and the open world place: one row per option (its
// label and its -1 / +1 buttons), the unit toggles and the two volume sliders, wired to
// the panel component that owns them. Objects are named after the fields that hold them;
// buttons after the handler and its argument, e.g. "SetMobileController(1)".
#include <string>

class GameObject;
class SettingsOptions;
class Slider;
class Text;

namespace scenes {
struct SettingsPanelUi {
  GameObject* root = nullptr;
  Slider* musicSlider = nullptr;
  Text* musicValue = nullptr;
  Slider* carvolumeSlider = nullptr;
  Text* carVolumeValue = nullptr;
};

// Builds the panel under `parent` (inactive unless `active`) and sets the panel's label,
// toggle and slider fields. The sliders call the panel's SetMusic and SetCarVolume; the
// unit toggles act as a group and call SetUnits(index) when switched on.
SettingsPanelUi BuildSettingsPanel(GameObject* parent, SettingsOptions& panel,
                                   const std::string& name = "SettingsPanel", bool active = false);
}  // namespace scenes
