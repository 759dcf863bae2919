// The options both settings panels share: steps, wrap-around, storage, labels and how the
// menu and the world apply them.
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "game/menus/SettingPanel.h"
#include "game/menus/SettingsManager.h"
#include "game/world/GamePlayManager.h"
#include "platform/media/AudioSource.h"
#include "platform/media/QualitySettings.h"
#include "platform/packages/carphysics/CarController.h"
#include "platform/packages/carphysics/CarSettings.h"
#include "platform/store/PlayerPrefs.h"
#include "scenes/SceneBuilding.h"
#include "scenes/SettingsPanel.h"
#include "tests/support/EngineFixture.h"

namespace {
using Option = SettingsOptions::Option;

// The menu's flavour of the options, with its two sources, as the main menu holds them.
class MenuOptions : public SettingsOptions {
 public:
  MenuOptions() : SettingsOptions(Panel::Menu) {}
  Ref<AudioSource> musicSource, carSource;

 protected:
  // The base class asks for its sound sources through these two overrides, so the shared volume
  // code can work on whichever sources the menu has been given.
  AudioSource* MusicSource() const override { return musicSource.get(); }
  AudioSource* CarSoundSource() const override { return carSource.get(); }
};

// Boots either a world panel or a menu panel around the same shared options, and reads results
// back the way a player would meet them: through named buttons and labels.
class SettingsTest : public EngineTest {
 protected:
  // A world panel built as the world scene places it; it applies the stored values at start.
  void BootWorld() {
    Boot([this] {
      GameObject* canvas = build::Object("Canvas");
      GameObject* holder = build::Object("SettingsManager", canvas);
      world = holder->AddComponent<SettingsManager>();
      world->music = build::Object("music", holder)->AddComponent<AudioSource>();
      // The panel is built under the canvas, beside the holder of the options and not below it.
      // LabelOf therefore has to search from the root.
      scenes::BuildSettingsPanel(canvas, *world, "SettingsPanel", true);
    });
    Frames(1);
  }
  void BootMenu() {
    Boot([this] {
      GameObject* canvas = build::Object("Canvas");
      GameObject* holder = build::Object("MenuOptions", canvas);
      menu = holder->AddComponent<MenuOptions>();
      menu->musicSource = build::Object("mainMenuMusic", holder)->AddComponent<AudioSource>();
      menu->carSource = build::Object("carMusic", holder)->AddComponent<AudioSource>();
      scenes::BuildSettingsPanel(canvas, *menu, "SettingsPanel", true);
    });
    Frames(1);
  }
  static std::string LabelOf(SettingsOptions& panel, const std::string& field) {
    for (GameObject* go : Engine::Current().Objects())
      if (go->name() == field &&
          go->transform().IsChildOf(&panel.gameObject().transform().root()->gameObject().transform()))
        if (Text* t = go->GetComponent<Text>()) return t->text;
    return "<none>";
  }
  // Presses the first object of that name that has a Button. False means that no such button was
  // found or that the press was refused, so callers assert on it.
  bool Press(const std::string& name) {
    for (GameObject* go : engine->Objects())
      if (go->name() == name)
        if (Button* b = go->GetComponent<Button>()) return b->Press();
    return false;
  }

  // Each pointer is set only by the boot that builds its panel and is null until then.
  SettingsManager* world = nullptr;
  MenuOptions* menu = nullptr;
};

// These readers turn engine state into plain ints, so that the step table can hold them all as one
// function type.
int ControllerType() { return static_cast<int>(CarSettings::Instance().mobileController); }
int Anisotropic() { return static_cast<int>(QualitySettings::anisotropicFiltering()); }
// Packs both shadow settings into one number: all shadows with 4 cascades give 10 + 4 = 14, and
// disabled shadows without cascades give 0.
int ShadowState() {
  return (QualitySettings::shadows() == ShadowQuality::All ? 10 : 0) + QualitySettings::shadowCascades();
}

// One press of a step button: the index before it, the index and label after it, and the engine
// value that must follow from it.
struct StepCase {
  const char* button;  // the handler and its argument, as the button is named
  Option option;
  int start;
  int stored;
  const char* labelField;
  const char* label;
  // Left empty for options such as the layout or the hand brake, where the test checks only the
  // index, the store and the label.
  std::function<int()> applied;  // what the world made of it
  int expectedApplied;
};

TEST_F(SettingsTest, EveryStepWrapsStoresLabelsAndAppliesInTheWorld) {
  // Most rows step over an end of the list: Controls has three choices, so 2 plus 1 gives 0 and 0
  // minus 1 gives 2. The last column is the engine's value, which can differ from the index:
  // graphics 0 to 3 become quality levels 0, 2, 3 and 5, and anti-aliasing 0 to 3 becomes 0, 2, 4
  // and 8 samples.
  const std::vector<StepCase> cases = {
      {"SetMobileController(1)", Option::Controls, 2, 0, "controllerTypeText", "BUTTONS", ControllerType, 0},
      {"SetMobileController(-1)", Option::Controls, 0, 2, "controllerTypeText", "TILT", ControllerType, 2},
      {"SetMobileController(1)", Option::Controls, 0, 1, "controllerTypeText", "STEERING", ControllerType, 1},
      {"ControllerLayout(1)", Option::ControlLayout, 1, 0, "layoutValue", "LEFT", nullptr, 0},
      {"ControllerLayout(-1)", Option::ControlLayout, 0, 1, "layoutValue", "RIGHT", nullptr, 0},
      {"HandBrakeOption(1)", Option::HandBrake, 0, 1, "handbrakeOptionText", "OFF", nullptr, 0},
      {"HandBrakeOption(1)", Option::HandBrake, 1, 0, "handbrakeOptionText", "ON", nullptr, 0},
      {"AccelrationControl(-1)", Option::AccelerationControl, 0, 1, "accelerationValue", "MANUAL", nullptr, 0},
      {"reverseOption(1)", Option::ReverseOption, 1, 0, "reverseOptionText", "AUTO", nullptr, 0},
      {"SetGraphicQualtiy(1)", Option::Graphics, 3, 0, "qualityText", "LOW", QualitySettings::GetQualityLevel, 0},
      {"SetGraphicQualtiy(1)", Option::Graphics, 0, 1, "qualityText", "MEDIUM", QualitySettings::GetQualityLevel, 2},
      {"SetGraphicQualtiy(1)", Option::Graphics, 1, 2, "qualityText", "HIGH", QualitySettings::GetQualityLevel, 3},
      {"SetGraphicQualtiy(-1)", Option::Graphics, 0, 3, "qualityText", "ULTRA", QualitySettings::GetQualityLevel, 5},
      {"SetTextureQualtiy(1)", Option::TextureQuality, 3, 0, "textureText", "FULL RES",
       QualitySettings::masterTextureLimit, 0},
      {"SetTextureQualtiy(-1)", Option::TextureQuality, 0, 3, "textureText", "EIGHTH RES",
       QualitySettings::masterTextureLimit, 3},
      {"SetTextureQualtiy(1)", Option::TextureQuality, 1, 2, "textureText", "QUARTER RES",
       QualitySettings::masterTextureLimit, 2},
      {"SetAnisotropicTexture(1)", Option::AnisotropicTextures, 2, 0, "anisotropicText", "DISABLED", Anisotropic, 0},
      {"SetAnisotropicTexture(-1)", Option::AnisotropicTextures, 0, 2, "anisotropicText", "FORCED ON", Anisotropic, 2},
      {"SetAnisotropicTexture(1)", Option::AnisotropicTextures, 0, 1, "anisotropicText", "PER TEXTURE", Anisotropic, 1},
      {"SetAntiAliasing(1)", Option::AntiAliasing, 3, 0, "antiAlisingText", "DISABLED", QualitySettings::antiAliasing,
       0},
      {"SetAntiAliasing(1)", Option::AntiAliasing, 0, 1, "antiAlisingText", "2x MULTI SAMPLING",
       QualitySettings::antiAliasing, 2},
      {"SetAntiAliasing(1)", Option::AntiAliasing, 1, 2, "antiAlisingText", "4x MULTI SAMPLING",
       QualitySettings::antiAliasing, 4},
      {"SetAntiAliasing(-1)", Option::AntiAliasing, 0, 3, "antiAlisingText", "8x MULTI SAMPLING",
       QualitySettings::antiAliasing, 8},
      {"SetShadow(1)", Option::Shadow, 1, 0, "shadowText", "DISABLED", ShadowState, 0},
      {"SetShadow(-1)", Option::Shadow, 0, 1, "shadowText", "ENABLED", ShadowState, 14},
  };
  BootWorld();
  for (const StepCase& c : cases) {
    SCOPED_TRACE(std::string(c.button) + " from " + std::to_string(c.start));
    // Index gives a reference, so the start is set directly, without storing or applying anything.
    // Each row therefore stands on its own, although all of them share one booted world.
    world->Index(c.option) = c.start;
    ASSERT_TRUE(Press(c.button));
    EXPECT_EQ(world->Index(c.option), c.stored);
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(PlayerPrefs::GetInt(SettingsOptions::Key(c.option), -1), c.stored);
    EXPECT_EQ(LabelOf(*world, c.labelField), c.label);
    if (c.applied) {
      EXPECT_EQ(c.applied(), c.expectedApplied);
    }
  }
}

TEST_F(SettingsTest, TheWorldLogsTheDrivingAidStepsAndTheMenuDoesNot) {
  BootWorld();
  // Clearing the log here keeps lines from the start of the panel out of the count.
  engine->log().Clear();
  world->HandBrakeOption(1);
  EXPECT_TRUE(Logged("Value 1"));
  world->AccelrationControl(1);
  world->reverseOption(1);
  // The three options each step from 0 to 1, so the same line must appear three times.
  EXPECT_EQ(engine->log().Count("Value 1"), 3);

  BootMenu();
  engine->log().Clear();
  menu->HandBrakeOption(1);
  menu->AccelrationControl(1);
  menu->reverseOption(1);
  // The text ends before the number, so a logged step to any value would be caught.
  EXPECT_FALSE(Logged("Value "));
}

TEST_F(SettingsTest, TheWorldPanelAppliesTheStoredValuesWhenItStartsAndChangesNone) {
  const std::vector<std::pair<std::string, int>> stored = {
      {"Controls", 1},      {"ControlLayout", 1}, {"HandBrake", 1},      {"AccelerationControl", 1},
      {"ReverseOption", 0}, {"Graphics", 3},      {"TextureQuality", 2}, {"AnisotropicTextures", 2},
      {"AntiAliasing", 3},  {"Shadow", 0},        {"Units", 1}};
  // The store is filled before the boot because the panel reads it when it starts.
  for (auto& [key, value] : stored) PlayerPrefs::SetInt(key, value);
  BootWorld();

  // Starting the panel must only read: each key still holds the number written above.
  for (auto& [key, value] : stored) EXPECT_EQ(PlayerPrefs::GetInt(key, -1), value) << key;
  EXPECT_EQ(world->controllerIndex, 1);
  EXPECT_EQ(world->textureIndex, 2);
  EXPECT_EQ(LabelOf(*world, "controllerTypeText"), "STEERING");
  EXPECT_EQ(LabelOf(*world, "layoutValue"), "RIGHT");
  EXPECT_EQ(LabelOf(*world, "qualityText"), "ULTRA");
  EXPECT_EQ(LabelOf(*world, "textureText"), "QUARTER RES");
  EXPECT_EQ(LabelOf(*world, "antiAlisingText"), "8x MULTI SAMPLING");
  EXPECT_EQ(LabelOf(*world, "shadowText"), "DISABLED");
  // In the world ULTRA is quality level 5 only; the detailed options follow their own keys.
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 5);
  // The texture limit of 2 and the 8 samples below come from their own keys. The menu's ULTRA
  // preset would have given 0 and 4.
  EXPECT_EQ(QualitySettings::masterTextureLimit(), 2);
  EXPECT_EQ(QualitySettings::anisotropicFiltering(), AnisotropicFiltering::ForceEnable);
  EXPECT_EQ(QualitySettings::antiAliasing(), 8);
  EXPECT_EQ(QualitySettings::shadows(), ShadowQuality::Disable);
  EXPECT_EQ(QualitySettings::shadowCascades(), 0);
  EXPECT_EQ(CarSettings::Instance().mobileController, MobileControllerType::SteeringWheel);
  EXPECT_EQ(CarSettings::Instance().units, SpeedUnit::MPH);
  // MPH is unit 1, so the second toggle must be on and the first one off.
  EXPECT_TRUE(world->units[1]->isOn());
  EXPECT_FALSE(world->units[0]->isOn());
}

TEST_F(SettingsTest, AStoredValueOutsideItsRangeIsTakenAsTheNearestUntilAStepWrapsIt) {
  PlayerPrefs::SetInt("Graphics", 7);
  // Quality starts at a level that none of the four choices uses, so the 5 seen below must have
  // been applied by the panel.
  QualitySettings::SetQualityLevel(1);
  BootWorld();
  EXPECT_EQ(world->graphicsIndex, 3);
  EXPECT_EQ(LabelOf(*world, "qualityText"), "ULTRA");
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 5);
  EXPECT_EQ(PlayerPrefs::GetInt("Graphics"), 7);  // the store is left as it was
  EXPECT_TRUE(engine->log().Contains("Stored Graphics 7 is not one of its options; using 3"));
  // The step starts from the corrected 3, not from the stored 7, so one step up wraps to 0. Only
  // this step replaces the stored value.
  world->SetGraphicQualtiy(1);
  EXPECT_EQ(PlayerPrefs::GetInt("Graphics"), 0);
  EXPECT_EQ(LabelOf(*world, "qualityText"), "LOW");
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);
}

TEST_F(SettingsTest, StepsOntoUltraInTheMenuStoreTheDetailPresetButKeepTheDetailLabels) {
  BootMenu();
  // Anti-aliasing is switched off first, so the 4 samples below can only come from the ULTRA
  // preset.
  QualitySettings::SetAntiAliasing(0);
  menu->graphicsIndex = 2;
  menu->SetGraphicQualtiy(1);
  EXPECT_EQ(LabelOf(*menu, "qualityText"), "ULTRA");
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 5);
  EXPECT_EQ(QualitySettings::masterTextureLimit(), 0);
  EXPECT_EQ(QualitySettings::anisotropicFiltering(), AnisotropicFiltering::Enable);
  EXPECT_EQ(QualitySettings::antiAliasing(), 4);
  EXPECT_EQ(QualitySettings::shadows(), ShadowQuality::All);
  EXPECT_EQ(QualitySettings::shadowCascades(), 4);
  // The preset is stored as option indexes, not as engine values: anti-aliasing index 2 stands for
  // 4 samples, and shadow index 1 for enabled.
  EXPECT_EQ(PlayerPrefs::GetInt("TextureQuality", -1), 0);
  EXPECT_EQ(PlayerPrefs::GetInt("AnisotropicTextures", -1), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("AntiAliasing", -1), 2);
  EXPECT_EQ(PlayerPrefs::GetInt("Shadow", -1), 1);
  // The store now says 2, but the panel's index and label stay where they were. Code that needs
  // the stored detail must read the key and not the index.
  EXPECT_EQ(LabelOf(*menu, "antiAlisingText"), "DISABLED");
  EXPECT_EQ(menu->antialiasingIndex, 0);

  // The lower levels of the menu are quality levels only.
  menu->SetGraphicQualtiy(1);
  // From ULTRA, index 3, the step wraps to index 0 and quality level 0. The next one reaches index
  // 1, which is level 2.
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);
  menu->SetGraphicQualtiy(1);
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);
}

TEST_F(SettingsTest, AMenuStartUnderUltraKeepsTheStoredDetailOptions) {
  PlayerPrefs::SetInt("Graphics", 3);
  PlayerPrefs::SetInt("TextureQuality", 2);
  PlayerPrefs::SetInt("AntiAliasing", 3);
  PlayerPrefs::SetInt("Shadow", 0);
  BootMenu();
  // Stepping onto ULTRA writes the detail preset to the store, but applying a stored ULTRA must
  // not, or each start would overwrite the player's own detail choices.
  menu->ApplyStoredSettings();  // as the menu does when it starts
  menu->ApplyStoredSettings();  // and again at its next start
  EXPECT_EQ(PlayerPrefs::GetInt("TextureQuality"), 2);
  // This key was not set above, so its absence shows that a start does not write defaults either.
  EXPECT_FALSE(PlayerPrefs::HasKey("AnisotropicTextures"));
  EXPECT_EQ(PlayerPrefs::GetInt("AntiAliasing"), 3);
  EXPECT_EQ(PlayerPrefs::GetInt("Shadow"), 0);
  EXPECT_EQ(LabelOf(*menu, "textureText"), "QUARTER RES");
  EXPECT_EQ(LabelOf(*menu, "antiAlisingText"), "8x MULTI SAMPLING");
  // The menu's own ULTRA preset is what the graphics get; its detail options are labels.
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 5);
  EXPECT_EQ(QualitySettings::antiAliasing(), 4);
  EXPECT_EQ(QualitySettings::masterTextureLimit(), 0);
  // In the menu this step changes only the option: the index wraps from 3 to 0 and is stored,
  // while the graphics keep the preset's 4 samples.
  menu->SetAntiAliasing(1);
  EXPECT_EQ(QualitySettings::antiAliasing(), 4);
  EXPECT_EQ(PlayerPrefs::GetInt("AntiAliasing"), 0);
}

TEST_F(SettingsTest, ReapplyingTheStoredControllerTypeNeverChangesIt) {
  for (int stored = 0; stored <= 2; ++stored) {
    SCOPED_TRACE("Controls " + std::to_string(stored));
    PlayerPrefs::SetInt("Controls", stored);
    Boot([this] {
      world = build::Object("SettingsManager")->AddComponent<SettingsManager>();
      scenes::BuildSettingsPanel(&world->gameObject(), *world, "SettingsPanel", true);
      // This call runs inside Boot, so the type is applied once before the panel has started and
      // again when the panel reads the store.
      world->ApplyMobileController(PlayerPrefs::GetInt("Controls"));  // the hub before the panel starts
    });
    Frames(1);
    // Applying has to set the type and not step it, so repeated calls must leave the index, the
    // store and the car settings at the same number.
    for (int i = 0; i < 3; ++i) world->ApplyMobileController(PlayerPrefs::GetInt("Controls"));
    world->ApplyStoredSettings();
    world->ApplyMobileController(PlayerPrefs::GetInt("Controls"));
    EXPECT_EQ(PlayerPrefs::GetInt("Controls"), stored);
    EXPECT_EQ(world->controllerIndex, stored);
    EXPECT_EQ(ControllerType(), stored);
    EXPECT_EQ(LabelOf(*world, "controllerTypeText"), SettingsOptions::Labels(Option::Controls)[stored]);
  }
}

TEST_F(SettingsTest, VolumeSlidersSetTheSourceStoreTheValueAndShowItTimesAHundred) {
  BootMenu();
  // SetValue notifies the slider's listeners, so this one call must reach the text, the source and
  // the store: 0.35 is shown as 35.
  menu->musicSlider->SetValue(0.35f);
  EXPECT_EQ(menu->musicValue->text, "35");
  EXPECT_FLOAT_EQ(menu->musicSource->volume(), 0.35f);
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("MusicVolume"), 0.35f);
  menu->carvolumeSlider->SetValue(0.5f);
  EXPECT_EQ(menu->carVolumeValue->text, "50");
  EXPECT_FLOAT_EQ(menu->carSource->volume(), 0.5f);
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("CarVolume"), 0.5f);

  // Here the values go the other way. The store is changed behind the panel's back, and
  // ApplyStoredVolumes must bring slider, text and source into line with it.
  PlayerPrefs::SetFloat("MusicVolume", 0.2f);
  PlayerPrefs::SetFloat("CarVolume", 0.8f);
  menu->ApplyStoredVolumes();
  EXPECT_FLOAT_EQ(menu->musicSlider->value(), 0.2f);
  EXPECT_EQ(menu->musicValue->text, "20");
  EXPECT_FLOAT_EQ(menu->carSource->volume(), 0.8f);
}

TEST_F(SettingsTest, TheWorldCarVolumeSetsTheHubsCarEngineAndSkipsAMissingCar) {
  BootWorld();
  // Neither GamePlayManager::Instance nor a vehicle has been set up by this test yet, so the
  // slider must cope without a car.
  world->carvolumeSlider->SetValue(0.6f);  // no hub, no car: stored and shown only
  EXPECT_EQ(world->carVolumeValue->text, "60");
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("CarVolume"), 0.6f);

  GameObject* hubObject = GameObject::Create("GamePlayManager");
  auto* hub = hubObject->AddComponent<GamePlayManager>();
  hub->SetEnabled(false);  // only its registry is needed here
  // The panel reaches the car through this static instance, so it has to be set, along with
  // playerVehicle, before the slider moves again.
  GamePlayManager::Instance = hub;
  GameObject* car = GameObject::Create("Car");
  auto* controller = car->AddComponent<CarController>();
  hub->playerVehicle = car;
  world->carvolumeSlider->SetValue(0.8f);
  EXPECT_FLOAT_EQ(controller->maxEngineSoundVolume, 0.8f);
  // The idle sound gets half of the slider's value: 0.8 gives 0.4, while the maximum takes the
  // full 0.8.
  EXPECT_FLOAT_EQ(controller->idleEngineSoundVolume, 0.4f);
  EXPECT_EQ(world->carVolumeValue->text, "80");
}

TEST_F(SettingsTest, UnitTogglesActAsAGroupAndSetTheSpeedUnit) {
  BootWorld();
  EXPECT_TRUE(world->units[0]->isOn());
  // Switching one toggle on must also switch the other off; the test does not touch the first
  // toggle itself.
  world->units[1]->SetIsOn(true);
  EXPECT_EQ(PlayerPrefs::GetInt("Units"), 1);
  EXPECT_EQ(CarSettings::Instance().units, SpeedUnit::MPH);
  EXPECT_FALSE(world->units[0]->isOn());
  // SetUnits is called directly this time. The expected value is 0, so the read below uses -1 as
  // its default to prove that the key was written.
  world->SetUnits(0);
  EXPECT_EQ(PlayerPrefs::GetInt("Units", -1), 0);
  EXPECT_EQ(CarSettings::Instance().units, SpeedUnit::KMH);
}

TEST_F(SettingsTest, TheSmallPanelPausesAllSoundFlipsMusicAndTruncatesTheQuality) {
  SettingPanel* panel = nullptr;
  AudioSource* source = nullptr;
  Boot([&] {
    GameObject* go = build::Object("SettingPanel");
    panel = go->AddComponent<SettingPanel>();
    Slider* slider = build::Object("MySLider", go)->AddComponent<Slider>();
    // The slider's range must reach past 2.7, or the value set further down would be limited
    // before QualityFun reads it.
    slider->maxValue = 5;
    panel->MySLider = slider;
    source = build::Object("Music", go)->AddComponent<AudioSource>();
  });
  source->Play();
  panel->Soundfun();
  // The flag is true while the sound is paused, not while it can be heard. It is static, so the
  // second call below also puts it back to false.
  EXPECT_TRUE(SettingPanel::issound);
  EXPECT_TRUE(AudioListener::pause());
  EXPECT_FALSE(source->isPlaying());
  panel->Soundfun();
  EXPECT_FALSE(SettingPanel::issound);
  EXPECT_TRUE(source->isPlaying());

  panel->Musicfun();
  EXPECT_TRUE(SettingPanel::ismusic);
  panel->Musicfun();
  EXPECT_FALSE(SettingPanel::ismusic);

  panel->MySLider->SetValue(2.7f);
  // The quality is cut to a whole number and not rounded: 2.7 gives level 2, not 3.
  panel->QualityFun();
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);
}
// Uses the ends of int's range, where adding or subtracting one before the range check would
// overflow.
TEST_F(SettingsTest, StoredIndexesOutOfRangeAreTakenAsTheNearestAndStepSafely) {
  const int lowest = std::numeric_limits<int>::min();
  const int highest = std::numeric_limits<int>::max();
  PlayerPrefs::SetInt("Shadow", highest);
  PlayerPrefs::SetInt("Controls", lowest);
  PlayerPrefs::SetInt("HandBrake", highest);
  PlayerPrefs::SetInt("Graphics", -1);
  BootWorld();
  // Values too high become the last option and values too low the first: Shadow ends at 1 of its
  // two choices, and Controls at 0.
  EXPECT_EQ(world->Index(Option::Shadow), 1);
  EXPECT_EQ(world->Index(Option::Controls), 0);
  EXPECT_EQ(world->Index(Option::HandBrake), 1);
  EXPECT_EQ(world->Index(Option::Graphics), 0);
  EXPECT_EQ(LabelOf(*world, "shadowText"), "ENABLED");
  EXPECT_TRUE(engine->log().Contains("Stored Shadow 2147483647 is not one of its options; using 1"));
  EXPECT_TRUE(engine->log().Contains("Stored Controls -2147483648 is not one of its options; using 0"));
  // The step starts from the corrected 1 and wraps to 0, which then replaces the huge number in
  // the store.
  ASSERT_TRUE(Press("SetShadow(1)"));
  EXPECT_EQ(PlayerPrefs::GetInt("Shadow"), 0);

  // Even an index set at the end of int's range steps round without overflowing.
  world->Index(Option::Controls) = highest;
  // The index is first brought to the nearest choice, 2, and then wraps to 0. Taking 2147483648
  // modulo 3 would give 2 instead.
  world->SetMobileController(1);
  EXPECT_EQ(world->Index(Option::Controls), 0);
  world->Index(Option::HandBrake) = lowest;
  // The lowest int counts as 0, and one step down from there wraps to 1, the last of the two
  // choices.
  world->HandBrakeOption(-1);
  EXPECT_EQ(world->Index(Option::HandBrake), 1);
  // The hub hands the stored controller type straight to the panel.
  world->ApplyMobileController(highest);
  // Applying a type limits it to the last choice, 2, but does not wrap it as a step would.
  EXPECT_EQ(world->controllerIndex, 2);
}

}  // namespace
