/*
 * Puts together the whole main menu scene. BuildMainMenu creates the manager first, and the
 * builders after it store what they make in the manager's fields, where later builders find it;
 * this makes the order of the calls matter. Buttons call methods of the manager, while the
 * switching of panels is mostly attached to the same buttons as extra actions. The showroom,
 * profile, character screen and extras come from other builders, which are given the same manager
 * and canvas.
 */
#include <string>
#include <vector>

#include "game/menus/MainMenuManager.h"
#include "platform/animation/Animator.h"
#include "platform/engine/ActivationEvents.h"
#include "platform/media/AudioSource.h"
#include "platform/media/Camera.h"
#include "platform/packages/dailyreward/DailyRewardInterface.h"
#include "scenes/FramePlacements.h"
#include "scenes/MainMenuAreas.h"
#include "scenes/MainMenuShowroom.h"
#include "scenes/RewardedVideoGate.h"
#include "scenes/SceneBuilding.h"
#include "scenes/SceneTable.h"
#include "scenes/SettingsPanel.h"

namespace scenes {
namespace {
const char* const kStorePage = "https://play.google.com/store/apps/details?id=com.citydrive.game";
const char* const kWeathers[] = {"Sunny", "Rainy", "Snow", "Night"};
// One button is made per mode, and its number is the argument to setmode. BuildModePickers indexes
// the buttons up to 3, so fewer than four would break it.
const int kModes = 4;

using Menu = MainMenuManager;

using build::AlsoSets;
using build::SwitchButton;

void BuildCamera(Menu& menu) {
  GameObject* cam = build::Object("maincamera");
  cam->SetTag("MainCamera");
  cam->AddComponent<Camera>();
  auto* animator = cam->AddComponent<Animator>();
  // The parameters have to exist on the animator before other code sets them by name, so the
  // spelling matters.
  for (const char* parameter : {"IsGarage", "CustomizationOn", "BackView"}) animator->AddBool(parameter);
  animator->AddState("Cam1");
  menu.maincamera = cam;
  menu.MaincameraAnimator = animator;
  menu.unlockCamAnimation = build::Object("unlockCamAnimation", nullptr, false);
}

void BuildSounds(Menu& menu) {
  // The loop flag decides everything else about a source: a looping one gets a 120 second clip and
  // plays on awake, a one-shot gets 0.2 seconds and waits to be played.
  auto source = [](const std::string& name, const std::string& clip, bool loop) {
    auto* s = build::Object(name)->AddComponent<AudioSource>();
    s->clip = AudioClip{clip, loop ? 120.0f : 0.2f};
    s->loop = loop;
    s->playOnAwake = loop;
    return s;
  };
  // The fields filled here are read later, as the showroom and the profile both copy clickSound,
  // so the sounds must be built before them.
  menu.mainMenuMusic = source("mainMenuMusic", "MenuTheme", true);
  menu.carMusic = source("carMusic", "EngineIdle", true);
  menu.clickSound = source("clickSound", "Click", false);
}

void BuildMainPanel(Menu& menu, GameObject* canvas, GameObject* settings) {
  GameObject* main = build::Panel("mainPanel", canvas);
  menu.mainPanel = main;
  // The drive button leaves the main panel for the mode selection or the loading bar.
  AlsoSets(build::ButtonFor("OnClickDrive", main, &menu, &Menu::OnClickDrive), main, false);
  build::ButtonFor("GoToGarage", main, &menu, &Menu::GoToGarage);
  build::ButtonFor("DirectStart", main, &menu, &Menu::DirectStart);
  build::ButtonFor("EnterToCasino", main, &menu, &Menu::EnterToCasino);
  // The last argument is bound to the button, so the two Scene buttons share one method and differ
  // in the number passed.
  build::ButtonFor("Scene(3)", main, &menu, &Menu::Scene, 3);
  build::ButtonFor("Scene(4)", main, &menu, &Menu::Scene, 4);
  build::ButtonFor("UnlockedAnimation", main, &menu, &Menu::UnlockedAnimation);
  build::ButtonFor("CheckReward", main, &menu, &Menu::CheckReward);
  build::ButtonFor("OnExit", main, &menu, &Menu::OnExit);
  // The button sits inside a holder object, and it is the holder that the manager keeps, so hiding
  // the holder takes the button with it.
  GameObject* rateUs = build::Object("rateUsButton", main);
  build::ButtonFor("RateUs", rateUs, &menu, &Menu::RateUs);
  menu.rateUsButton = rateUs;
  menu.rateUsAddress = kStorePage;
  SwitchButton("Settings", main, settings, true);
  AddMenuStoreLinks(main);
  // Each time the main panel opens: the casino invitation after a world visit, the notice
  // of a new version.
  auto* opened = main->AddComponent<ActivationEvents>();
  // Attached to the panel's activation, not called once, so the check is repeated whenever the
  // player comes back to the main panel.
  opened->onEnable.AddListener([ref = Ref<Menu>(&menu)] {
    if (Menu* m = ref.get()) m->ShowCasinoPanel();
  });
  opened->onEnable.AddListener([ref = Ref<Menu>(&menu)] {
    if (Menu* m = ref.get()) m->OpenUpdatePanel();
  });
}

void BuildModeAndWeather(Menu& menu, GameObject* canvas) {
  // The three panels are made before their buttons, because the weather buttons refer to the
  // garage and the pickers read the mode and weather panels from the manager.
  GameObject* modes = build::Panel("modeSelectionPanel", canvas, false);
  GameObject* weather = build::Panel("environmentPanel", canvas, false);
  GameObject* garage = build::Panel("garagePanel", canvas, false);
  menu.modeSelectionPanel = modes;
  menu.environmentPanel = weather;
  menu.garagePanel = garage;

  // Every mode goes on to its level pickers or to the weather choice.
  std::vector<Button*> modeButtons, weatherButtons;
  // Hiding the mode panel is common to the four modes. What opens next differs by mode and is
  // added in BuildModePickers, which is why the buttons are collected.
  for (int mode = 0; mode < kModes; ++mode) {
    Button* b = build::ButtonFor("setmode(" + std::to_string(mode) + ")", modes, &menu, &Menu::setmode, mode);
    AlsoSets(b, modes, false);
    modeButtons.push_back(b);
  }
  AlsoSets(build::ButtonFor("OnBackToMain", modes, &menu, &Menu::OnBackToMain), modes, false);

  // A weather leads into the garage, where the drive button starts the world.
  for (const char* w : kWeathers) {
    // The weather name is passed as a std::string of its own, so "Snow" reaches OnClickEnvironment
    // as text and not as an index.
    Button* b = build::ButtonFor(std::string("OnClickEnvironment(") + w + ")", weather, &menu,
                                 &Menu::OnClickEnvironment, std::string(w));
    AlsoSets(b, weather, false);
    AlsoSets(b, garage, true);
    weatherButtons.push_back(b);
  }
  AlsoSets(build::ButtonFor("OnBackToMain", weather, &menu, &Menu::OnBackToMain), weather, false);
  // Must follow both loops, which fill the two vectors in order, and the assignments of the mode
  // and weather panels above.
  BuildModePickers(menu, canvas, modeButtons, weatherButtons);

  build::ButtonFor("OnClickDrive", garage, &menu, &Menu::OnClickDrive);
  build::ButtonFor("OnBackToMain", garage, &menu, &Menu::OnBackToMain);

  GameObject* custom = build::Panel("customizationPanel", canvas, false);
  build::ButtonFor("OnBackCustomization", custom, &menu, &Menu::OnBackCustomization);
  menu.customizationPanel = custom;
}

void BuildLoading(Menu& menu, GameObject* canvas) {
  GameObject* loading = build::Panel("loadingPanel", canvas, false);
  menu.loadingPanel = loading;
  // The backgrounds all start hidden, so one has to be switched on before a picture shows behind
  // the bar.
  for (int i = 0; i < 4; ++i) menu.bgimages.push_back(build::Panel("bgimages" + std::to_string(i), loading, false));
  Image* bar = build::Object("loadingBar", loading)->AddComponent<Image>();
  // Starts empty, in step with the "00%" text below.
  bar->SetFillAmount(0);
  menu.loadingBar = bar;
  menu.loadingText = build::Label("loadingText", loading, "00%");
  menu.blackscreenLoading = build::Panel("blackscreenLoading", canvas, false);
}

// Apart from the top bar, what is created here starts hidden and waits in the manager's fields to
// be shown.
void BuildOverlays(Menu& menu, GameObject* canvas) {
  menu.uperbar = build::Panel("uperbar", canvas);
  menu.Profilepanel = build::Panel("Profilepanel", canvas, false);
  menu.fadeInOutPanel = build::Panel("fadeInOutPanel", canvas, false);
  menu.touchPadPanel = build::Panel("touchPadPanel", canvas, false);

  GameObject* newUser = build::Panel("newUserPanel", canvas, false);
  build::Label("Welcome", newUser, "Welcome to the city! Pick a mode and a weather, then drive.");
  menu.newUserPanel = newUser;
  // Made without a parent, outside the canvas, so showing the welcome panel does not show the
  // particles; they need switching on separately.
  menu.newuserParticles = build::Object("newuserParticles", nullptr, false);

  GameObject* casino = build::Panel("casinoPanel", canvas, false);
  build::Label("Invitation", casino, "The casino is open: try the arcade machines!");
  build::ButtonFor("EnterToCasino", casino, &menu, &Menu::EnterToCasino);
  menu.casinoPanel = casino;

  GameObject* update = build::Panel("updatePanel", canvas, false);
  build::Label("Notice", update, "A new version of the game is here.");
  menu.updatePanel = update;
}

// The daily-reward package's window: a canvas with its reward panel.
void BuildDailyReward(Menu& menu) {
  // This window brings its own canvas under its own root, and the manager keeps the root, not the
  // reward panel.
  GameObject* root = build::Object("dailyreward");
  auto* window = root->AddComponent<DailyRewardInterface>();
  GameObject* canvasObject = build::Object("DailyRewardCanvas", root);
  window->canvas = canvasObject->AddComponent<Canvas>();
  GameObject* reward = build::Panel("rewardPanel", canvasObject, false);
  build::Label("RewardText", reward, "Daily reward");
  window->rewardPanel = reward;
  menu.dailyreward = root;
}
}  // namespace

// The order is a chain of needs. The settings panel comes before the main panel, whose button
// opens it; the mode screens create the garage and customisation panels that the showroom fills;
// the overlays create the top bar used by the showroom, the profile and the extras. Moving a call
// ahead of what it reads would hand it null fields.
void BuildMainMenu() {
  auto* menu = build::Object("MainMenuManager")->AddComponent<MainMenuManager>();
  AddRewardedVideoGate();
  BuildCamera(*menu);
  BuildSounds(*menu);

  GameObject* canvas = build::Object("Canvas");
  canvas->AddComponent<Canvas>();
  SettingsPanelUi settings = BuildSettingsPanel(canvas, *menu);
  SwitchButton("CloseSettings", settings.root, settings.root, false);
  BuildMainPanel(*menu, canvas, settings.root);
  BuildModeAndWeather(*menu, canvas);
  BuildLoading(*menu, canvas);
  BuildOverlays(*menu, canvas);
  BuildShowroom(*menu, canvas);
  BuildProfile(*menu);
  BuildCharacterScreen(*menu, canvas);
  // Follows BuildProfile, which puts the ProfileEnable component and its coin button on the top
  // bar; without them the shop would have no button to open it.
  BuildMenuExtras(*menu, canvas);
  AddMenuFrameComponents(*menu);
  // Runs once the canvas has been filled, so that the controls added by the builders above are
  // there to be placed. The daily reward window has a canvas of its own and is built afterwards.
  build::LayOutControls(canvas, kShowroomPanelsTop, 1);
  BuildDailyReward(*menu);
}
}  // namespace scenes
