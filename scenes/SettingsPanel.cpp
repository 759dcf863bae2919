/*
 * Builds a settings panel and wires it to a SettingsOptions component in both directions: the
 * controls call its handlers, and its fields receive the labels, toggles and sliders. The option
 * rows come from a table, one line of objects per entry, while the units and volumes are built by
 * hand. The unit and volume callbacks reach the component through a Ref tested for null, so a
 * control that outlives it does not call it.
 */
#include "scenes/SettingsPanel.h"

#include <vector>

#include "game/menus/SettingsOptions.h"
#include "scenes/FramePlacements.h"
#include "scenes/SceneBuilding.h"

namespace scenes {
namespace {
using Option = SettingsOptions::Option;
using Handler = void (SettingsOptions::*)(int);

// Ties one option to its handler and to the field that shows its value. Both are pointers to
// members, so the one table serves whichever panel is passed in.
struct Row {
  Option option;
  const char* handler;
  Handler step;
  const char* labelField;
  Ref<Text> SettingsOptions::*label;
};

const std::vector<Row>& Rows() {
  static const std::vector<Row> rows = {
      {Option::Controls, "SetMobileController", &SettingsOptions::SetMobileController, "controllerTypeText",
       &SettingsOptions::controllerTypeText},
      {Option::ControlLayout, "ControllerLayout", &SettingsOptions::ControllerLayout, "layoutValue",
       &SettingsOptions::layoutValue},
      {Option::HandBrake, "HandBrakeOption", &SettingsOptions::HandBrakeOption, "handbrakeOptionText",
       &SettingsOptions::handbrakeOptionText},
      {Option::AccelerationControl, "AccelrationControl", &SettingsOptions::AccelrationControl, "accelerationValue",
       &SettingsOptions::accelerationValue},
      {Option::ReverseOption, "reverseOption", &SettingsOptions::reverseOption, "reverseOptionText",
       &SettingsOptions::reverseOptionText},
      {Option::Graphics, "SetGraphicQualtiy", &SettingsOptions::SetGraphicQualtiy, "qualityText",
       &SettingsOptions::qualityText},
      {Option::TextureQuality, "SetTextureQualtiy", &SettingsOptions::SetTextureQualtiy, "textureText",
       &SettingsOptions::textureText},
      {Option::AnisotropicTextures, "SetAnisotropicTexture", &SettingsOptions::SetAnisotropicTexture, "anisotropicText",
       &SettingsOptions::anisotropicText},
      {Option::AntiAliasing, "SetAntiAliasing", &SettingsOptions::SetAntiAliasing, "antiAlisingText",
       &SettingsOptions::antiAlisingText},
      {Option::Shadow, "SetShadow", &SettingsOptions::SetShadow, "shadowText", &SettingsOptions::shadowText},
  };
  return rows;
}

Slider* VolumeSlider(const std::string& name, GameObject* parent) {
  Slider* s = build::Object(name, parent)->AddComponent<Slider>();
  s->minValue = 0;
  s->maxValue = 1;
  return s;
}
}  // namespace

SettingsPanelUi BuildSettingsPanel(GameObject* parent, SettingsOptions& panel, const std::string& name, bool active) {
  SettingsPanelUi ui;
  ui.root = build::Panel(name, parent, active);

  for (const Row& row : Rows()) {
    GameObject* line = build::Object(SettingsOptions::Key(row.option), ui.root);
    // The option's first label serves as the starting text, so Labels must return at least one
    // entry for each option in the table.
    panel.*row.label = build::Label(row.labelField, line, SettingsOptions::Labels(row.option).front());
    build::ButtonFor(std::string(row.handler) + "(-1)", line, &panel, row.step, -1);
    build::ButtonFor(std::string(row.handler) + "(1)", line, &panel, row.step, 1);
  }

  GameObject* unitRow = build::Object("units", ui.root);
  // Emptied first so that building again for the same component leaves two toggles, not four; the
  // indexes below count on that.
  panel.units.clear();
  for (int i = 0; i < 2; ++i) {
    Toggle* t = build::Object("SetUnits(" + std::to_string(i) + ")", unitRow)->AddComponent<Toggle>();
    build::Label("Label", &t->gameObject(), i == 0 ? "KM/H" : "MP/H");
    panel.units.push_back(t);
  }
  Ref<SettingsOptions> target = &panel;
  // A second pass, because each listener needs the other toggle, which must exist by then: 1 - i
  // pairs 0 with 1 and 1 with 0.
  for (int i = 0; i < 2; ++i) {
    Ref<Toggle> other = panel.units[static_cast<size_t>(1 - i)];
    panel.units[static_cast<size_t>(i)]->onValueChanged.AddListener([target, other, i](bool on) {
      if (!on) return;
      // Done silently, so the other toggle's own listener does not run.
      if (Toggle* o = other.get()) o->SetIsOnWithoutNotify(false);  // one unit at a time
      if (SettingsOptions* p = target.get()) p->SetUnits(i);
    });
  }

  ui.musicSlider = VolumeSlider("musicSlider", ui.root);
  ui.musicValue = build::Label("musicValue", ui.root, "0");
  ui.carvolumeSlider = VolumeSlider("carvolumeSlider", ui.root);
  ui.carVolumeValue = build::Label("carVolumeValue", ui.root, "0");
  // The slider's new value is dropped here, as SetMusic takes no argument.
  ui.musicSlider->onValueChanged.AddListener([target](float) {
    if (SettingsOptions* p = target.get()) p->SetMusic();
  });
  ui.carvolumeSlider->onValueChanged.AddListener([target](float) {
    if (SettingsOptions* p = target.get()) p->SetCarVolume();
  });
  panel.musicSlider = ui.musicSlider;
  panel.musicValue = ui.musicValue;
  panel.carvolumeSlider = ui.carvolumeSlider;
  // Takes `ui` as a whole, so it comes after both sliders have been stored in it.
  AddSliderFills(ui);
  panel.carVolumeValue = ui.carVolumeValue;
  return ui;
}
}  // namespace scenes
