#pragma once
// The options both settings panels share: keys, ranges, labels and wrap-around, and how
// each option is applied. The main menu's settings (MainMenuManager) and the open
// world's panel (SettingsManager) derive from this class; they differ only where their
// scene applies an option differently, which the panel kind given at construction says.
//
// A derived panel names its audio sources (MusicSource, CarSoundSource) and calls
// ApplyStoredSettings when it starts; the menu then calls ApplyStoredVolumes.
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/ui/Ui.h"

class AudioSource;
class GameObject;

// Volume slider rules shared with the hub's own sliders.
namespace settings {
// A volume shown as value x 100, formatted "0".
std::string VolumeLabel(float value);
// The slider's value stored under `key` and shown on `label`; empty without a slider.
std::optional<float> StoreSlider(Slider* slider, const std::string& key, Text* label);
// "MusicVolume": the source plays at the slider's value.
void StoreMusic(Slider* slider, AudioSource* source, Text* label);
// "CarVolume": the car's engine sounds at the slider's value, idling at half of it.
void StoreCarVolume(Slider* slider, Text* label, GameObject* car);
}  // namespace settings

class SettingsOptions : public Behaviour {
 public:
  enum class Panel { Menu, World };
  enum class Option {
    Controls,
    ControlLayout,
    HandBrake,
    AccelerationControl,
    ReverseOption,
    Graphics,
    TextureQuality,
    AnisotropicTextures,
    AntiAliasing,
    Shadow,
  };
  static constexpr int kOptionCount = 10;
  // The stored key of an option and the label of each of its values (index = value).
  static const std::string& Key(Option option);
  static const std::vector<std::string>& Labels(Option option);

  explicit SettingsOptions(Panel panel);

  // Index of each stepped option; 0 until the panel applies the stored values.
  int controllerIndex = 0;
  int lay_Index = 0;
  int handbrake_Index = 0;
  int acel_Index = 0;
  int rev_Index = 0;
  int graphicsIndex = 0;
  int textureIndex = 0;
  int anisotropicIndex = 0;
  int antialiasingIndex = 0;
  int shadowIndex = 0;

  Ref<Text> controllerTypeText;
  Ref<Text> layoutValue;
  Ref<Text> handbrakeOptionText;
  Ref<Text> accelerationValue;
  Ref<Text> reverseOptionText;
  Ref<Text> qualityText;
  Ref<Text> textureText;
  Ref<Text> anisotropicText;
  Ref<Text> antiAlisingText;
  Ref<Text> shadowText;
  // Index 0 kilometres, 1 miles.
  std::vector<Ref<Toggle>> units;
  Ref<Slider> musicSlider;
  Ref<Text> musicValue;
  Ref<Slider> carvolumeSlider;
  Ref<Text> carVolumeValue;

  // Option buttons pass +1 or -1: the value wraps, is stored at once, labelled and applied.
  void SetMobileController(int step);
  void ControllerLayout(int step);
  void HandBrakeOption(int step);
  void AccelrationControl(int step);
  void reverseOption(int step);
  void SetGraphicQualtiy(int step);
  void SetTextureQualtiy(int step);
  void SetAnisotropicTexture(int step);
  void SetAntiAliasing(int step);
  void SetShadow(int step);
  // Bound to the unit toggles: stores "Units" and sets the speed unit.
  void SetUnits(int index);
  // Bound to the sliders: volume from the slider, stored, labelled value x 100.
  void SetMusic();
  void SetCarVolume();

  // The stored controller type applied as it is (the stored value never changes).
  void ApplyMobileController(int controls);
  // Every stepped option set to its stored value and applied, in the panels' order,
  // then the units and their toggle.
  void ApplyStoredSettings();
  // The menu's sliders from "MusicVolume" and "CarVolume", then SetMusic and SetCarVolume.
  void ApplyStoredVolumes();

  int& Index(Option option);
  Panel panel() const { return panel_; }

 protected:
  virtual AudioSource* MusicSource() const = 0;
  // The menu's car-sound source; the world sets the player car's engine instead.
  virtual AudioSource* CarSoundSource() const { return nullptr; }

 private:
  void Step(Option option, int step);
  // Labels and applies `value` when it is one the option knows; `stepped` tells a step
  // by the player from a stored value being re-applied.
  void Apply(Option option, int value, bool stepped);
  void ApplyGraphics(int value, bool stepped);
  void ApplyDetail(Option option, int value);
  Ref<Text> Label(Option option) const;

  Panel panel_;
};
