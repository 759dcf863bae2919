// The open world "GamePlay": the hub, its cars and city (GamePlayCars.cpp,
// GamePlayWorld.cpp), the cameras, the character on foot, the HUD and the world's
// settings panel.
#include <map>
#include <optional>
#include <vector>

#include "game/menus/SettingsManager.h"
#include "game/world/GamePlayManager.h"
#include "platform/animation/Animator.h"
#include "platform/media/AudioSource.h"
#include "platform/media/Camera.h"
#include "platform/packages/carphysics/CarCamera.h"
#include "platform/packages/carphysics/CarController.h"
#include "platform/packages/carphysics/CarMobileControls.h"
#include "platform/packages/carphysics/CarSettings.h"
#include "platform/packages/minimap/MiniMap.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "scenes/FramePlacements.h"
#include "scenes/GamePlayAreas.h"
#include "scenes/GamePlayLevels.h"
#include "scenes/RewardedVideoGate.h"
#include "scenes/SceneBuilding.h"
#include "scenes/SceneTable.h"
#include "scenes/SettingsPanel.h"

namespace scenes {
namespace {
using namespace gameplay;

// Sets hub.maincam, which the motion blur in NitroButton and the orbit camera in
// BuildDrivingSchool are attached to. Both skip their work when it is null, so this has to run
// before them.
void Cameras(Hub& hub) {
  GameObject* rig = build::Object("carCamera");
  hub.carCamera = rig->AddComponent<CarCamera>();
  build::Object("CarCameraView", rig)->AddComponent<Camera>()->fieldOfView = 55;
  // The scene's main camera rides with the chase rig, so the player sees the car.
  GameObject* main = build::Object("Main Camera", rig);
  main->SetTag("MainCamera");
  hub.maincam = main->AddComponent<Camera>();
  hub.maincam->fieldOfView = 55;
}

// The character on foot, with its camera, found by the tag "Player".
void OnFoot(Hub& hub) {
  // The body, capsule and Animator made here are the base for the later steps on the character.
  // RidingCharacter returns early when hub.tpsPlayer is empty and adds its states to this Animator
  // without testing for it.
  GameObject* player = build::Object("tpsPlayer");
  player->SetTag("Player");
  auto* body = player->AddComponent<Rigidbody>();
  body->SetMass(70);
  // Keeps the body upright: a knock can push the character along but cannot tip the capsule over.
  body->SetConstraints(RigidbodyConstraints::FreezeRotation);
  auto* capsule = player->AddComponent<CapsuleCollider>();
  // A centre at half the height puts the bottom of the capsule at 0.9 - 0.9 = 0, so the object's
  // origin lies at the character's feet. Change the height and the centre together.
  capsule->SetCenter({0, 0.9f, 0});
  capsule->SetHeight(1.8f);
  capsule->SetRadius(0.3f);
  Animator* animator = player->AddComponent<Animator>();
  animator->AddBool("isMobile");
  animator->AddState("Idle");
  // The eight layers start at weight 0, and the last argument is true for "Hands" alone. The
  // std::string makes that test compare the text; two plain char pointers would be compared by
  // address.
  for (const char* layer : {"UnderBody", "RightArm", "LeftArm", "UpperBody", "FullBody", "Phone", "Riding", "Hands"})
    animator->AddLayer(layer, 0, layer == std::string("Hands"));
  hub.tpsPlayer = player;
  GameObject* cam = build::Object("tpsCam");
  build::Object("ThirdPersonCamera", cam)->AddComponent<Camera>();
  hub.tpsCam = cam;
}

// What the package's on-screen control under each driving button does.
std::optional<CarUIButton::ButtonType> DrivingButtonType(const std::string& name) {
  using T = CarUIButton::ButtonType;
  // Keyed by the object names that DrivingControls passes in, so renaming a button there without
  // changing its key here leaves it without a CarUIButton. The steering wheel is missing on
  // purpose of the lookup: it yields nullopt and gets a CarSteeringWheel instead.
  static const std::map<std::string, T> kTypes{{"gasButton", T::Gas},       {"brakeButton", T::Brake},
                                               {"handbrakeButton", T::Handbrake}, {"leftButton", T::Left},
                                               {"rightButton", T::Right},    {"Nos_Button", T::Boost}};
  auto it = kTypes.find(name);
  return it == kTypes.end() ? std::nullopt : std::optional(it->second);
}

// One driving button and its two layout markers.
void DrivingButton(GameObject* canvas, const std::string& name, Ref<GameObject>& button, Ref<GameObject>& left,
                   Ref<GameObject>& right, const std::string& leftName, const std::string& rightName, Vector3 leftAt,
                   Vector3 rightAt) {
  // The three Ref parameters are fields of the hub, so the assignments in this function are what
  // fills them.
  button = build::Panel(name, canvas);
  // The button starts on the left layout's place. Both places also remain as markers, so it can be
  // moved from one layout to the other later.
  button->transform().SetPosition(leftAt);
  button->AddComponent<RectTransform>()->sizeDelta = {100, 100};
  if (auto type = DrivingButtonType(name)) button->AddComponent<CarUIButton>()->buttonType = *type;
  if (name == "steeringWheel") button->AddComponent<CarSteeringWheel>();
  left = Marker(leftName, canvas, leftAt);
  right = Marker(rightName, canvas, rightAt);
}

// Left and right in the marker names tell the layouts apart, not the sides of the screen. In the
// left layout the wheel is at x 250 and the gas at 1750; in the right one the wheel is at 1600 and
// the gas at 170. The argument order matters for that reason: left place first, then right.
void DrivingControls(Hub& hub, GameObject* canvas) {
  GameObject* controls = build::Object("carCanvas", canvas);
  controls->AddComponent<Canvas>()->SetEnabled(false);  // the world starts on foot
  hub.carCanvas = controls;
  DrivingButton(controls, "gasButton", hub.gasButton, hub.gasLeftPosition, hub.gasRightPosition, "gasLeftPosition",
                "gasRightPosition", {1750, 150, 0}, {170, 150, 0});
  DrivingButton(controls, "brakeButton", hub.brakeButton, hub.brakeLeftPosition, hub.brakeRightPosition,
                "brakeLeftPosition", "brakeRightPosition", {1550, 130, 0}, {370, 130, 0});
  DrivingButton(controls, "handbrakeButton", hub.handbrakeButton, hub.handbrakeLeftPosition, hub.handbrakeRightPosition,
                "handbrakeLeftPosition", "handbrakeRightPosition", {1650, 330, 0}, {270, 330, 0});
  DrivingButton(controls, "leftButton", hub.leftButton, hub.leftBtnPositionLeft, hub.leftBtnPositionRight,
                "leftBtnPositionLeft", "leftBtnPositionRight", {150, 150, 0}, {1450, 150, 0});
  DrivingButton(controls, "rightButton", hub.rightButton, hub.rightBtnPositionLeft, hub.rightBtnPositionRight,
                "rightBtnPositionLeft", "rightBtnPositionRight", {350, 150, 0}, {1650, 150, 0});
  DrivingButton(controls, "steeringWheel", hub.steeringWheel, hub.steeringPositionLeft, hub.steeringPositionRight,
                "steeringPositionLeft", "steeringPositionRight", {250, 250, 0}, {1600, 250, 0});
  DrivingButton(controls, "Nos_Button", hub.Nos_Button, hub.Nos_PositionLeft, hub.Nos_PositionRight, "Nos_PositionLeft",
                "Nos_PositionRight", {1750, 400, 0}, {170, 400, 0});
  // The leave button sits with the driving controls, so it shows only while the player drives.
  hub.carExitBtn = build::Panel("carExitBtn", controls);
  hub.carExitBtn->transform().SetPosition({1500, 420, 0});
  hub.carExitBtn->AddComponent<RectTransform>()->sizeDelta = {100, 100};
  // A separate object from Nos_Button above, which is the one that carries the Boost control and
  // later receives Nos_Limit from AddNitroButton.
  hub.nosButton = build::Panel("nosButton", controls);
  hub.speedUnitDisplay = build::Label("speedUnitDisplay", controls, "KM/H");
}

void Hud(Hub& hub, GameObject* canvas) {
  // Other steps find this object by its name. If it were renamed, BuildRewards would put its
  // displays straight on the canvas and BuildDamagePanels would create a second HUD.
  GameObject* hud = build::Object("HUD", canvas);
  // uI0 to uI5 start inactive, and their order in the list follows the number in the name.
  for (int i = 0; i < 6; ++i) hub.uI.push_back(build::Object("uI" + std::to_string(i), hud, false));
  hub.Minimap = build::Panel("Minimap", hud);
  build::Object("MiniMapView", hub.Minimap.get())->AddComponent<MiniMap>();
  hub.Ad_Sec = build::Panel("Ad_Sec", hud, false);
  hub.carRepairIcon = build::Panel("carRepairIcon", hud);
  hub.carRepairIcon->AddComponent<Animator>()->AddState("Pulse");
  hub.hitAnimatedText = build::Object("hitAnimatedText", hud, false);
  hub.carDamageBar = build::Panel("carDamageBar", hud)->GetComponent<Image>();
  hub.unlockCarText = build::Label("unlockCarText", hud, "1 /15");
  hub.completeMissionText = build::Label("completeMissionText", hud, "0 /10");
  hub.checkpointCollect = build::Label("checkpointCollect", hud, "");
  // Displays disables this text later, so it has to be made before BuildRewards runs.
  hub.pointsDisplay = build::Label("pointsDisplay", hud, "0");
  // One handler serves both directions, with the argument fixed when the button is built. The
  // button that pauses sits on the HUD and the one that resumes sits inside the pause panel, where
  // it can be reached only while that panel is shown.
  build::ButtonFor("OnClickPause(True)", hud, &hub, &Hub::OnClickPause, true);
  build::ButtonFor("OnClickHome", hud, &hub, &Hub::OnClickHome);
  build::ButtonFor("MapOpen(True)", hud, &hub, &Hub::MapOpen, true);
  build::ButtonFor("MapOpen(False)", hud, &hub, &Hub::MapOpen, false);
  build::ButtonFor("MobileOnOff(True)", hud, &hub, &Hub::MobileOnOff, true);
  build::ButtonFor("MobileOnOff(False)", hud, &hub, &Hub::MobileOnOff, false);

  // Like the other panels built inactive below, this one is filled while hidden. Its children need
  // no switching of their own, because they appear and disappear with it.
  hub.pausePanel = build::Panel("pausePanel", canvas, false);
  build::ButtonFor("OnClickPause(False)", hub.pausePanel.get(), &hub, &Hub::OnClickPause, false);
  build::ButtonFor("OnresumeMinimP", hub.pausePanel.get(), &hub, &Hub::OnresumeMinimP);

  hub.challangePanel = build::Panel("challangePanel", canvas, false);
  hub.rewardAmount = build::Label("rewardAmount", hub.challangePanel.get(), "");
  hub.descriptionText = build::Label("descriptionText", hub.challangePanel.get(), "");
  // Titles and images are added in pairs, so the same index in levelTitleText and levelImage
  // belongs to the same entry.
  for (int i = 0; i < 2; ++i) {
    hub.levelTitleText.push_back(build::Label("levelTitleText" + std::to_string(i), hub.challangePanel.get(), ""));
    hub.levelImage.push_back(
        build::Panel("levelImage" + std::to_string(i), hub.challangePanel.get())->GetComponent<Image>());
  }
  hub.challangeNotificationPanel = build::Panel("challangeNotificationPanel", canvas, false);
  hub.capturePanel = build::Panel("capturePanel", canvas, false);
  hub.weaponAlertPanel = build::Panel("weaponAlertPanel", canvas, false);
  GameObject* modeChange = build::Panel("ModeChangePanel", canvas, false);
  build::ButtonFor("Mode_Change_Cancel", modeChange, &hub, &Hub::Mode_Change_Cancel);

  hub.loadingAssetsPanel = build::Panel("loadingAssetsPanel", canvas, false);
  build::Label("LoadingText", hub.loadingAssetsPanel.get(), "Loading...");
  hub.Loading = build::Panel("Loading", canvas, false);
  hub.parkourSprite = "ParkourIcon";
  hub.checkpointSprite = "CheckpointIcon";
  hub.destructionsprite = "DestructionIcon";
  hub.policechasesprite = "PoliceChaseIcon";
  hub.racingSprite = "RacingIcon";
}

void Sound(Hub& hub) {
  GameObject* sound = build::Object("Sound");
  auto* music = build::Object("music", sound)->AddComponent<AudioSource>();
  music->clip = AudioClip{"CityTheme", 142};
  music->loop = true;
  music->playOnAwake = true;
  // Settings copies this reference into its manager, so the music source must be in the hub before
  // Settings runs.
  hub.music = music;
  hub.CheckPoint_Sound = build::Object("CheckPoint_Sound", sound)->AddComponent<AudioSource>();
  hub.CheckPoint_Sound->clip = AudioClip{"CheckPoint", 1};
}

// The world's settings panel; its volume sliders are the hub's, which sets them at start.
void Settings(Hub& hub, GameObject* canvas) {
  auto* settings = build::Object("SettingsManager", canvas)->AddComponent<SettingsManager>();
  settings->music = hub.music;
  hub.setting_manager = settings;
  SettingsPanelUi ui = BuildSettingsPanel(canvas, *settings);
  // The opening button sits on the canvas, outside the panel, because a button inside a hidden
  // panel could not be pressed. The closing one can sit inside and hides itself with the panel.
  build::ButtonFor("SettingsPanel.SetActive(True)", canvas, ui.root, &GameObject::SetActive, true);
  build::ButtonFor("SettingsPanel.SetActive(False)", ui.root, ui.root, &GameObject::SetActive, false);
  hub.musicSlider = ui.musicSlider;
  hub.musicValue = ui.musicValue;
  hub.carvolumeSlider = ui.carvolumeSlider;
  hub.carVolumeValue = ui.carVolumeValue;
  Ref<Hub> target = &hub;
  // Clears whatever listeners the two sliders came with, so that from here on a move of either one
  // calls the hub's handler alone. This has to stay ahead of the AddListener calls below, or it
  // would remove those as well.
  for (Slider* slider : {ui.musicSlider, ui.carvolumeSlider}) slider->onValueChanged.RemoveAllListeners();
  // The slider's new value is ignored because SetMusic takes no argument. The Ref is looked up on
  // each change, so a slider that outlives the hub does nothing.
  ui.musicSlider->onValueChanged.AddListener([target](float) {
    if (Hub* h = target.get()) h->SetMusic();
  });
  ui.carvolumeSlider->onValueChanged.AddListener([target](float) {
    if (Hub* h = target.get()) h->SetCarVolume();
  });
}
}  // namespace

// Builds the scene in an order that later steps depend on, since they pick up what earlier ones
// left in the hub or find it by name. The world comes first, then the cameras, the character and
// the sound, then the canvas with its controls and panels, and last the parts that attach to
// several of these.
void BuildGamePlay() {
  auto* hub = build::Object("GamePlayManager")->AddComponent<GamePlayManager>();
  hub->Car_Set_Speed = 130;
  AddRewardedVideoGate();
  PlayerCars(*hub);

  GameObject* world = build::Object("World");
  Physics::SetFloorHeight(-60);  // below the failure plane (-50 to -40): nothing falls for ever
  Ground(world);
  Places(*hub, world);
  StreetProps(*hub, world);
  TriggerVolumes(*hub, world);
  Traffic(*hub, world);
  BuildLevels(*hub, world);
  NavigationVolume(world);
  hub->allCheckPoints_Parent = build::Object("allCheckPoints_Parent", world, false);
  hub->racingObject = build::Object("racingObject", world, false);
  hub->checkPointPrefeb = build::Object("checkPointPrefeb", world, false);
  hub->checkPointParticles = build::Object("checkPointParticles", world, false);
  // BuildWeather looks for a child of the world with exactly this name and adds its flashes and
  // reflection to it. Built later or under another name, the weather would be split over two
  // objects.
  GameObject* weather = build::Object("Weather", world);
  hub->rainParticeles.push_back(build::Object("rainParticeles", weather, false));
  hub->snowParticeles.push_back(build::Object("snowParticeles", weather, false));
  BuildWeather(*hub, world);
  BuildStreetLife(*hub, world);
  BuildWorldProps(world);
  BuildStadium(*hub, world);

  Cameras(*hub);
  OnFoot(*hub);
  Sound(*hub);
  GameObject* canvas = build::Object("Canvas");
  canvas->AddComponent<Canvas>();
  // Set before the panels are built because NitroButton parents its two effects to hub.uiCanvas.
  hub->uiCanvas = canvas;
  DrivingControls(*hub, canvas);
  Hud(*hub, canvas);
  Settings(*hub, canvas);
  BuildLevelPanels(*hub, canvas);
  BuildDamagePanels(*hub, canvas);
  AddWorldFrameComponents(*hub, canvas);
  BuildPolice(*hub, world, canvas);
  CasinoAndVilla(*hub, world, canvas);
  BuildRewards(*hub, world, canvas);
  BuildRacing(*hub);
  BuildDrivingSchool(*hub, world);
  BuildPhone(*hub, canvas);
  Character(*hub);
  WalkingButtons(*hub);
  // Comes after the steps that add controls to the canvas, so that the walking buttons as well as
  // the driving ones exist when the layout is worked out.
  build::LayOutControls(canvas, 0.5f, 1);  // the driving buttons keep the lower half
}
}  // namespace scenes
