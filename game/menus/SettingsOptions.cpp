/*
 * Turns option steps and slider moves into stored preferences and engine settings. A button press
 * goes through Step, which wraps the index, stores it and calls Apply; at start
 * ApplyStoredSettings brings each stored index into range and uses the same Apply. Apply sets the
 * label and then branches on the panel kind, because the menu leaves the driving layout and the
 * single detail options to the world panel. Volumes take a separate path through the settings
 * functions, which read the slider, store its value and then pass it to a sound source or a car.
 */
#include "game/menus/SettingsOptions.h"

#include "game/world/GamePlayManager.h"
#include "platform/engine/Format.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Math.h"
#include "platform/media/AudioSource.h"
#include "platform/media/QualitySettings.h"
#include "platform/packages/carphysics/CarController.h"
#include "platform/packages/carphysics/CarSettings.h"
#include "platform/store/PlayerPrefs.h"

namespace {
using Option = SettingsOptions::Option;

// The number of labels is also the option's range: valid values run from 0 to one less than the
// label count.
struct OptionInfo {
  std::string key;
  std::vector<std::string> labels;
};

// Rows are found by the enum's number, so they must stay in the order of Option. A new option
// needs a row here, a higher kOptionCount, and cases in Index and Label.
const OptionInfo& Info(Option option) {
  static const OptionInfo table[SettingsOptions::kOptionCount] = {
      {"Controls", {"BUTTONS", "STEERING", "TILT"}},
      {"ControlLayout", {"LEFT", "RIGHT"}},
      {"HandBrake", {"ON", "OFF"}},
      {"AccelerationControl", {"AUTO", "MANUAL"}},
      {"ReverseOption", {"AUTO", "MANUAL"}},
      {"Graphics", {"LOW", "MEDIUM", "HIGH", "ULTRA"}},
      {"TextureQuality", {"FULL RES", "HALF RES", "QUARTER RES", "EIGHTH RES"}},
      {"AnisotropicTextures", {"DISABLED", "PER TEXTURE", "FORCED ON"}},
      {"AntiAliasing", {"DISABLED", "2x MULTI SAMPLING", "4x MULTI SAMPLING", "8x MULTI SAMPLING"}},
      {"Shadow", {"DISABLED", "ENABLED"}},
  };
  return table[static_cast<int>(option)];
}

constexpr int kUltra = 3;
// Quality level of each "Graphics" value; the menu's ULTRA is a preset of its own.
constexpr int kWorldQualityLevels[] = {0, 2, 3, 5};
constexpr int kUltraQualityLevel = 5;
// Indexed by the option value, so 2, labelled 4x, gives 4 samples. This table and the next need an
// entry for each label.
constexpr int kAntiAliasingSamples[] = {0, 2, 4, 8};
constexpr AnisotropicFiltering kAnisotropic[] = {AnisotropicFiltering::Disable, AnisotropicFiltering::Enable,
                                                 AnisotropicFiltering::ForceEnable};

// A stored index outside its option's range (another version, a hand-edited store) is
// taken as the nearest index the option has.
int NearestValid(Option option, int stored) {
  // Shadow has two labels, so last is 1: a stored 5 becomes 1 and a stored -2 becomes 0. The store
  // itself is not corrected.
  const int last = static_cast<int>(SettingsOptions::Labels(option).size()) - 1;
  const int index = Mathf::Clamp(stored, 0, last);
  if (index != stored)
    Debug::LogWarning("Stored " + SettingsOptions::Key(option) + " " + std::to_string(stored) +
                      " is not one of its options; using " + std::to_string(index));
  return index;
}

void ApplyShadows(bool on) {
  QualitySettings::SetShadows(on ? ShadowQuality::All : ShadowQuality::Disable);
  QualitySettings::SetShadowCascades(on ? 4 : 0);
}
}  // namespace

namespace settings {
std::string VolumeLabel(float value) { return Format::Whole(value * 100.0); }

// The empty result tells callers that there was no slider and nothing was stored, which differs
// from a volume of 0.
std::optional<float> StoreSlider(Slider* slider, const std::string& key, Text* label) {
  if (!slider) return std::nullopt;
  float v = slider->value();
  PlayerPrefs::SetFloat(key, v);
  if (label) label->text = VolumeLabel(v);
  return v;
}

void StoreMusic(Slider* slider, AudioSource* source, Text* label) {
  if (auto v = StoreSlider(slider, "MusicVolume", label); v && source) source->SetVolume(*v);
}

void StoreCarVolume(Slider* slider, Text* label, GameObject* car) {
  auto v = StoreSlider(slider, "CarVolume", label);
  // Checked after storing, so the volume is kept and labelled even when there is no car. With a
  // car, 0.8 gives a maximum of 0.8 and an idle volume of 0.4.
  if (!v || !car) return;
  if (CarController* controller = car->GetComponent<CarController>()) {
    controller->maxEngineSoundVolume = *v;
    controller->idleEngineSoundVolume = *v * 0.5f;
  }
}
}  // namespace settings

const std::string& SettingsOptions::Key(Option option) { return Info(option).key; }
const std::vector<std::string>& SettingsOptions::Labels(Option option) { return Info(option).labels; }

SettingsOptions::SettingsOptions(Panel panel) : panel_(panel) {}

// Returns a reference because Step and ApplyStoredSettings write the index through it. The return
// after the switch covers values outside the enum.
int& SettingsOptions::Index(Option option) {
  switch (option) {
    case Option::Controls:
      return controllerIndex;
    case Option::ControlLayout:
      return lay_Index;
    case Option::HandBrake:
      return handbrake_Index;
    case Option::AccelerationControl:
      return acel_Index;
    case Option::ReverseOption:
      return rev_Index;
    case Option::Graphics:
      return graphicsIndex;
    case Option::TextureQuality:
      return textureIndex;
    case Option::AnisotropicTextures:
      return anisotropicIndex;
    case Option::AntiAliasing:
      return antialiasingIndex;
    case Option::Shadow:
      return shadowIndex;
  }
  return controllerIndex;
}

Ref<Text> SettingsOptions::Label(Option option) const {
  switch (option) {
    case Option::Controls:
      return controllerTypeText;
    case Option::ControlLayout:
      return layoutValue;
    case Option::HandBrake:
      return handbrakeOptionText;
    case Option::AccelerationControl:
      return accelerationValue;
    case Option::ReverseOption:
      return reverseOptionText;
    case Option::Graphics:
      return qualityText;
    case Option::TextureQuality:
      return textureText;
    case Option::AnisotropicTextures:
      return anisotropicText;
    case Option::AntiAliasing:
      return antiAlisingText;
    case Option::Shadow:
      return shadowText;
  }
  return {};
}

void SettingsOptions::SetMobileController(int step) { Step(Option::Controls, step); }
void SettingsOptions::ControllerLayout(int step) { Step(Option::ControlLayout, step); }
void SettingsOptions::HandBrakeOption(int step) { Step(Option::HandBrake, step); }
void SettingsOptions::AccelrationControl(int step) { Step(Option::AccelerationControl, step); }
void SettingsOptions::reverseOption(int step) { Step(Option::ReverseOption, step); }
void SettingsOptions::SetGraphicQualtiy(int step) { Step(Option::Graphics, step); }
void SettingsOptions::SetTextureQualtiy(int step) { Step(Option::TextureQuality, step); }
void SettingsOptions::SetAnisotropicTexture(int step) { Step(Option::AnisotropicTextures, step); }
void SettingsOptions::SetAntiAliasing(int step) { Step(Option::AntiAliasing, step); }
void SettingsOptions::SetShadow(int step) { Step(Option::Shadow, step); }

void SettingsOptions::Step(Option option, int step) {
  int& index = Index(option);
  int last = static_cast<int>(Labels(option).size()) - 1;
  // Added in 64 bits so that a large step cannot overflow int before the range test. Leaving the
  // range lands on the opposite end, whatever the size of the step: for Graphics, 3 plus 1 gives
  // 0, and 0 minus 1 gives 3.
  const long long next = static_cast<long long>(index) + step;
  index = next > last ? 0 : next < 0 ? last : static_cast<int>(next);
  PlayerPrefs::SetInt(Key(option), index);
  // Passing true marks a choice by the player, which lets the menu's ULTRA store its detail
  // values.
  Apply(option, PlayerPrefs::GetInt(Key(option)), true);
}

// Updates the index as well, so the next step continues from the applied type.
void SettingsOptions::ApplyMobileController(int controls) {
  controls = NearestValid(Option::Controls, controls);
  controllerIndex = controls;
  Apply(Option::Controls, controls, false);
}

void SettingsOptions::ApplyStoredSettings() {
  // Runs in enum order, which puts Graphics before the detail options: in the world the stored
  // details are applied after the quality level.
  for (int i = 0; i < kOptionCount; ++i) {
    auto option = static_cast<Option>(i);
    int stored = NearestValid(option, PlayerPrefs::GetInt(Key(option)));
    Index(option) = stored;
    Apply(option, stored, false);
  }
  int unit = PlayerPrefs::GetInt("Units");
  SetUnits(unit);
  // A stored unit without a matching toggle has still been passed to SetUnits; it just turns no
  // toggle on.
  if (unit >= 0 && unit < static_cast<int>(units.size()))
    if (Toggle* t = units[static_cast<size_t>(unit)].get()) t->SetIsOn(true);
}

// Each slider must be set before its Set call, which reads the slider and stores what it finds. In
// the other order the slider's old position would overwrite the stored volume.
void SettingsOptions::ApplyStoredVolumes() {
  if (Slider* s = musicSlider.get()) s->SetValue(PlayerPrefs::GetFloat("MusicVolume"));
  SetMusic();
  if (Slider* s = carvolumeSlider.get()) s->SetValue(PlayerPrefs::GetFloat("CarVolume"));
  SetCarVolume();
}

// The range check at the top also protects the table lookups in ApplyGraphics and ApplyDetail,
// which index with the value unchecked.
void SettingsOptions::Apply(Option option, int value, bool stepped) {
  const auto& labels = Labels(option);
  if (value < 0 || value >= static_cast<int>(labels.size())) return;  // unknown stored value: left as it is
  if (Text* label = Label(option).get()) label->text = labels[static_cast<size_t>(value)];

  bool world = panel_ == Panel::World;
  // Stays null for the menu, so layout changes there move no driving buttons.
  GamePlayManager* hub = world ? GamePlayManager::Instance.get() : nullptr;
  switch (option) {
    case Option::Controls:
      // The cast relies on MobileControllerType having the same order as the Controls labels. The
      // type is set before the hub is asked to place its buttons.
      CarSettings::Instance().mobileController = static_cast<MobileControllerType>(value);
      if (hub) hub->SetLayoutPosition();
      break;
    case Option::ControlLayout:
      if (hub) hub->SetLayoutPosition();
      break;
    case Option::HandBrake:
    case Option::AccelerationControl:
    case Option::ReverseOption:
      if (world) Debug::Log("Value " + std::to_string(value));
      break;
    case Option::Graphics:
      ApplyGraphics(value, stepped);
      break;
    default:
      // In the menu these options are labelled but not applied; the world panel picks them up from
      // the store when it starts.
      if (world) ApplyDetail(option, value);
      break;
  }
}

void SettingsOptions::ApplyGraphics(int value, bool stepped) {
  // The world treats ULTRA as a plain quality level, so the player's separate detail choices are
  // not replaced there.
  if (panel_ == Panel::World || value != kUltra) {
    QualitySettings::SetQualityLevel(kWorldQualityLevels[value]);
    return;
  }
  // The menu's ULTRA is a preset of the detailed options too.
  QualitySettings::SetQualityLevel(kUltraQualityLevel);
  QualitySettings::SetMasterTextureLimit(0);
  QualitySettings::SetAnisotropicFiltering(AnisotropicFiltering::Enable);
  QualitySettings::SetAntiAliasing(4);
  ApplyShadows(true);
  // Stored only when the player steps onto ULTRA: re-applying it at a later start must not
  // overwrite detail the player chose since. The labels keep their text until then.
  if (stepped) {
    // These are option indexes, not engine values: AntiAliasing 2 looks up 4 samples, the same as
    // the direct call above, and AnisotropicTextures 1 looks up Enable.
    PlayerPrefs::SetInt("TextureQuality", 0);
    PlayerPrefs::SetInt("AnisotropicTextures", 1);
    PlayerPrefs::SetInt("AntiAliasing", 2);
    PlayerPrefs::SetInt("Shadow", 1);
  }
}

void SettingsOptions::ApplyDetail(Option option, int value) {
  switch (option) {
    case Option::TextureQuality:
      // The option value serves directly as the limit, so FULL RES is 0 and EIGHTH RES is 3.
      QualitySettings::SetMasterTextureLimit(value);
      break;
    case Option::AnisotropicTextures:
      QualitySettings::SetAnisotropicFiltering(kAnisotropic[value]);
      break;
    case Option::AntiAliasing:
      QualitySettings::SetAntiAliasing(kAntiAliasingSamples[value]);
      break;
    case Option::Shadow:
      ApplyShadows(value == 1);
      break;
    default:
      break;
  }
}

void SettingsOptions::SetUnits(int index) {
  PlayerPrefs::SetInt("Units", index);
  // Anything other than 1 counts as kilometres.
  CarSettings::Instance().units = PlayerPrefs::GetInt("Units") == 1 ? SpeedUnit::MPH : SpeedUnit::KMH;
}

void SettingsOptions::SetMusic() { settings::StoreMusic(musicSlider.get(), MusicSource(), musicValue.get()); }

// The menu has no player car, so it sets the volume of its own source. In the world the car comes
// from the hub, and without a hub or a car the value is still stored and labelled.
void SettingsOptions::SetCarVolume() {
  if (panel_ == Panel::Menu) {
    if (auto v = settings::StoreSlider(carvolumeSlider.get(), "CarVolume", carVolumeValue.get()))
      if (AudioSource* source = CarSoundSource()) source->SetVolume(*v);
    return;
  }
  GamePlayManager* hub = GamePlayManager::Instance.get();
  settings::StoreCarVolume(carvolumeSlider.get(), carVolumeValue.get(), hub ? hub->playerVehicle.get() : nullptr);
}
