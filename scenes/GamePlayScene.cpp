// The open world "GamePlay": ground, roads and buildings, water, the spawn points, the
// villa and casino, the loadable player cars, the street props and the trigger volumes
// the player's car reacts to, the cameras, the HUD and the world's settings panel.
#include <vector>

#include "game/menus/SettingsManager.h"
#include "game/player/PlayerCarManager.h"
#include "game/world/GamePlayManager.h"
#include "platform/animation/Animator.h"
#include "platform/media/AudioSource.h"
#include "platform/media/Camera.h"
#include "platform/media/Light.h"
#include "platform/media/ParticleSystem.h"
#include "platform/media/Renderer.h"
#include "platform/packages/carphysics/CarBuilder.h"
#include "platform/packages/carphysics/CarCamera.h"
#include "platform/packages/carphysics/CarController.h"
#include "platform/packages/minimap/MiniMap.h"
#include "platform/packages/traffic/TrafficSpawner.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "scenes/GamePlayAreas.h"
#include "scenes/RewardedVideoGate.h"
#include "scenes/SceneBuilding.h"
#include "scenes/SceneTable.h"
#include "scenes/SettingsPanel.h"

namespace scenes {
namespace {
using Hub = GamePlayManager;

GameObject* Marker(const std::string& name, GameObject* parent, Vector3 position, float yaw = 0) {
  GameObject* go = build::Object(name, parent);
  go->transform().SetPosition(position);
  go->transform().SetRotation(Quaternion::Euler(0, yaw, 0));
  return go;
}

GameObject* Box(const std::string& name, GameObject* parent, Vector3 position, Vector3 size,
                const std::string& tag = "Untagged", bool trigger = false) {
  GameObject* go = Marker(name, parent, position);
  go->SetTag(tag);
  auto* box = go->AddComponent<BoxCollider>();
  box->SetSize(size);
  box->SetIsTrigger(trigger);
  return go;
}

GameObject* Volume(const std::string& name, GameObject* parent, Vector3 position, Vector3 size,
                   const std::string& tag) {
  return Box(name, parent, position, size, tag, true);
}

// ---------------------------------------------------------------- the player cars

struct CarDesign {
  const char* name;
  float topSpeed;
  float mass;
  float torque;
  Color paint;
};

// The showroom's cars, by "SelectedVehicle".
const std::vector<CarDesign>& Cars() {
  static const std::vector<CarDesign> cars = {
      {"Hatchback", 170, 1150, 240, {0.85f, 0.1f, 0.1f}},
      {"Sedan", 190, 1400, 300, {0.1f, 0.2f, 0.8f}},
      {"Coupe", 220, 1300, 340, {1, 0.8f, 0}},
      {"Pickup", 165, 1900, 380, {0.3f, 0.3f, 0.3f}},
      {"Taxi", 180, 1450, 300, {1, 0.85f, 0.1f}},
      {"Muscle", 235, 1600, 460, {0.1f, 0.1f, 0.1f}},
      {"Roadster", 240, 1200, 380, {0.9f, 0.4f, 0}},
      {"Van", 150, 2100, 360, {0.95f, 0.95f, 0.95f}},
      {"Jeep", 175, 1850, 400, {0.2f, 0.45f, 0.2f}},
      {"Rally", 215, 1250, 360, {0, 0.6f, 0.9f}},
      {"GrandTourer", 260, 1650, 520, {0.5f, 0, 0.1f}},
      {"Drifter", 225, 1280, 400, {0.6f, 0, 0.8f}},
      {"Supercar", 300, 1450, 600, {0.95f, 0.3f, 0.6f}},
      {"Classic", 160, 1350, 260, {0.4f, 0.25f, 0.1f}},
      {"Police", 230, 1600, 450, {0.05f, 0.05f, 0.3f}},
      {"Hypercar", 320, 1400, 700, {0.8f, 0.8f, 0.85f}},
  };
  return cars;
}

void CarParts(GameObject& root, const CarDesign& d) {
  auto* manager = root.AddComponent<PlayerCarManager>();
  std::string name = d.name;
  GameObject* body = build::Object("body", &root);
  body->AddComponent<MeshRenderer>()->sharedMaterials = {Material::Shared(name + "Body", d.paint)};
  manager->body = body;
  manager->bodyMaterial = Material::Shared(name + "Body", d.paint);
  manager->bodyTexture = Texture{name + "Clean"};
  GameObject* interior = build::Object("Interior", &root, false);
  manager->Interior = interior;
  manager->RPMNeedle = build::Object("RPMNeedle", interior);
  manager->KMHNeedle = build::Object("KMHNeedle", interior);
  manager->displayspeed = &build::Label("displayspeed", interior, "0")->gameObject();
  manager->brakeLights = build::Object("brakeLights", &root, false);
  manager->reverseLight = build::Object("reverseLight", &root, false);
  manager->frontLight = build::Object("frontLight", &root);
  manager->frontLight->AddComponent<Light>()->type = LightType::Spot;
  manager->neonLight = build::Object("neonLight", &root);
  manager->carShadow = build::Object("carShadow", &root);
  manager->carShadow->AddComponent<MeshRenderer>()->SetEnabled(false);
  manager->waterSplash = build::Object("waterSplash", &root, false);
  manager->dummyPlayer = build::Object("dummyPlayer", &root, false);
  manager->hitParticele = build::Object("hitParticele", &root)->AddComponent<ParticleSystem>();
  manager->playerStartingPostion = build::Object("playerStartingPostion", &root);
  manager->playerStartingPostion->transform().SetLocalPosition({-2, 0, 0});  // beside the driver's door
  manager->woodbox = Prefab{"WoodBoxBroken", [](GameObject& go) { go.AddComponent<ParticleSystem>()->Play(); }};
  DressPlayerCar(root, *manager, name);
}

Prefab PlayerCar(const CarDesign& d) {
  return Prefab{d.name, [d](GameObject& root) {
                  root.SetTag("Player");
                  root.SetLayer(25);
                  CarSpec design;
                  design.mass = d.mass;
                  design.topSpeed = d.topSpeed;
                  design.maxEngineTorque = d.torque;
                  BuildCar(root, design);
                  CarParts(root, d);
                }};
}

// ---------------------------------------------------------------- the world

void Ground(GameObject* world) {
  Box("Ground", world, {0, -0.5f, 0}, {800, 1, 800});
  GameObject* roads = build::Object("Roads", world);
  for (int i = -2; i <= 2; ++i) {
    Marker("RoadNorthSouth" + std::to_string(i), roads, {i * 100.0f, 0, 0});
    Marker("RoadEastWest" + std::to_string(i), roads, {0, 0, i * 100.0f});
  }
  GameObject* buildings = build::Object("Buildings", world);
  int n = 0;
  for (int x = -2; x < 2; ++x)
    for (int z = -2; z < 2; ++z) {
      float height = 12.0f + static_cast<float>((x * 7 + z * 3 + 20) % 5) * 8;
      Box("Building" + std::to_string(n++), buildings, {x * 100.0f + 50, height / 2, z * 100.0f + 50},
          {40, height, 40});
    }
  GameObject* sun = build::Object("directionalLight", world);
  auto* light = sun->AddComponent<Light>();
  light->type = LightType::Directional;
  light->shadows = LightShadows::Soft;
  sun->transform().SetRotation(Quaternion::Euler(50, -30, 0));
}

// The street props in a row along the villa's road, and their knock-down versions.
void StreetProps(Hub& hub, GameObject* world) {
  struct Prop {
    const char* name;
    const char* tag;
    Ref<GameObject> Hub::*knockedDown;
    const char* field;
  };
  const Prop props[] = {
      {"StreetPoll", "Poll", &Hub::pollObject, "pollObject"},
      {"StreetDustbin", "Dustbin", &Hub::dustbin, "dustbin"},
      {"StreetSignalLight", "SignalLight", &Hub::signalLight, "signalLight"},
      {"StreetFireHydrant", "FireHydrant", &Hub::fireHydrant, "fireHydrant"},
      {"StreetSpeedBoard", "SpeedBoard120", &Hub::speedBoard, "speedBoard"},
      {"StreetStopSign", "StopSign", &Hub::stopSign, "stopSign"},
      {"StreetSignBoard", "SignBoard", &Hub::signBoard, "signBoard"},
      {"StreetLeftRight", "LeftRight", &Hub::leftRightBoard, "leftRightBoard"},
  };
  GameObject* parent = build::Object("StreetProps", world);
  float z = 20;
  for (const Prop& p : props) {
    // The first stands in the villa's drive; the others line the east road.
    Vector3 at = p.knockedDown == &Hub::pollObject ? Vector3{0, 1, 20} : Vector3{6, 1, z += 12};
    Volume(p.name, parent, at, {0.6f, 2, 0.6f}, p.tag);
    GameObject* down = build::Object(p.field, parent, false);
    down->AddComponent<Rigidbody>()->SetMass(30);
    down->AddComponent<BoxCollider>()->SetSize({0.6f, 0.3f, 2});
    hub.*p.knockedDown = down;
  }
}

void TriggerVolumes(Hub& hub, GameObject* world) {
  GameObject* v = build::Object("Triggers", world);
  // Straight ahead of the villa: a zero-gravity zone across the drive.
  Volume("NoGravityZone", v, {0, 3, 50}, {12, 6, 16}, "NoGravity");
  Volume("Tunnel", v, {-100, 4, 0}, {12, 8, 60}, "Tunnel");
  GameObject* door = Volume("GarageDoor", v, {-20, 2, 5}, {4, 4, 1}, "DoorOpen");
  Animator* opens = door->AddComponent<Animator>();
  opens->AddState("Closed");
  opens->AddState("Open");
  opens->SetEnabled(false);
  Volume("StartPoint", v, {100, 1, 30}, {8, 2, 2}, "StartPoint");
  const char* markers[] = {"Parkour",    "MegaRamp", "NewMegaRamp", "PoliceChase", "Racing", "CheckPointChallange",
                           "Destruction"};
  float x = -150;
  for (const char* tag : markers) {
    GameObject* marker = Volume(std::string(tag) + "Marker", v, {x += 30, 1, -160}, {6, 2, 6}, tag);
    build::Object("CheckPointLiner", marker);
  }
  Volume("LevelFailedPlane", v, {0, -20, 0}, {800, 1, 800}, "LevelFailed");
  Volume("LevelComplete", v, {200, 1, 200}, {10, 2, 2}, "LevelComplete");
  GameObject* boxes = build::Object("DestructionBoxes", world);
  for (int i = 0; i < 6; ++i) Box("woodenbox2", boxes, {150.0f + i * 3, 0.5f, -150}, {1, 1, 1}, "woodenbox2");
  GameObject* ball = Marker("Football", world, {-150, 1, 150});
  ball->AddComponent<SphereCollider>()->SetRadius(1);
  ball->AddComponent<Rigidbody>()->SetMass(5);

  GameObject* water = Volume("Water", world, {250, -1, 250}, {100, 2, 100}, "Water");
  hub.waterPosition = Marker("waterPosition", water, {190, 0.5f, 250}, 90);
}

void Places(Hub& hub, GameObject* world) {
  GameObject* spawns = build::Object("spawnPosition", world);
  const Vector3 points[] = {{100, 0.5f, -20}, {-100, 0.5f, 60}, {20, 0.5f, 100}, {-60, 0.5f, -100}};
  for (size_t i = 0; i < std::size(points); ++i)
    hub.spawnPosition.push_back(Marker("SpawnPoint" + std::to_string(i), spawns, points[i]));
  GameObject* villa = build::Object("Villa", world);
  hub.villaCarPosition = Marker("villaCarPosition", villa, {0, 0.5f, 0});
  hub.villaPlayerPosition = Marker("villaPlayerPosition", villa, {-4, 0, -6}, 90);
  GameObject* casino = build::Object("Casino", world);
  Marker("casinoCarPosition", casino, {-200, 0.5f, -40});
  Marker("casinoPlayerPosition", casino, {-200, 0, -30});
  hub.respawnPosition = hub.spawnPosition.front();
}

void Traffic(Hub& hub, GameObject* world) {
  hub.trafficManager = build::Object("trafficManager", world);
  hub.trafficSpawner = build::Object("trafficSpawner", world);
  hub.trafficSpawner->AddComponent<TrafficSpawner>();
  hub.trafficCarsContainer = build::Object("trafficCarsContainer", world);
  GameObject* police = build::Object("policeCars", world);
  for (int i = 0; i < 3; ++i)
    hub.policeCars.push_back(
        Box("ParkedPoliceCar" + std::to_string(i), police, {-60.0f + i * 8, 0.7f, 40}, {1.9f, 1.4f, 4.6f}));
}

void Cameras(Hub& hub) {
  GameObject* main = build::Object("Main Camera");
  main->SetTag("MainCamera");
  hub.maincam = main->AddComponent<Camera>();
  GameObject* rig = build::Object("carCamera");
  hub.carCamera = rig->AddComponent<CarCamera>();
  build::Object("CarCameraView", rig)->AddComponent<Camera>()->fieldOfView = 55;
}

// The character on foot, with its camera, found by the tag "Player".
void OnFoot(Hub& hub) {
  GameObject* player = build::Object("tpsPlayer");
  player->SetTag("Player");
  auto* body = player->AddComponent<Rigidbody>();
  body->SetMass(70);
  body->SetConstraints(RigidbodyConstraints::FreezeRotation);
  auto* capsule = player->AddComponent<CapsuleCollider>();
  capsule->SetCenter({0, 0.9f, 0});
  capsule->SetHeight(1.8f);
  capsule->SetRadius(0.3f);
  Animator* animator = player->AddComponent<Animator>();
  animator->AddBool("isMobile");
  animator->AddState("Idle");
  hub.tpsPlayer = player;
  GameObject* cam = build::Object("tpsCam");
  build::Object("ThirdPersonCamera", cam)->AddComponent<Camera>();
  hub.tpsCam = cam;
}

// One driving button and its two layout markers.
void DrivingButton(GameObject* canvas, const std::string& name, Ref<GameObject>& button, Ref<GameObject>& left,
                   Ref<GameObject>& right, const std::string& leftName, const std::string& rightName, Vector3 leftAt,
                   Vector3 rightAt) {
  button = build::Panel(name, canvas);
  button->transform().SetPosition(leftAt);
  left = Marker(leftName, canvas, leftAt);
  right = Marker(rightName, canvas, rightAt);
}

void DrivingControls(Hub& hub, GameObject* canvas) {
  GameObject* controls = build::Object("carCanvas", canvas);
  controls->AddComponent<Canvas>();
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
  hub.nosButton = build::Panel("nosButton", controls);
  hub.speedUnitDisplay = build::Label("speedUnitDisplay", controls, "KM/H");
}

void Hud(Hub& hub, GameObject* canvas) {
  GameObject* hud = build::Object("HUD", canvas);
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
  hub.pointsDisplay = build::Label("pointsDisplay", hud, "0");
  hub.leavechallangebtn = build::Panel("leavechallangebtn", hud, false);
  build::ButtonFor("OnClickPause(True)", hud, &hub, &Hub::OnClickPause, true);
  build::ButtonFor("OnClickHome", hud, &hub, &Hub::OnClickHome);
  build::ButtonFor("MapOpen(True)", hud, &hub, &Hub::MapOpen, true);
  build::ButtonFor("MapOpen(False)", hud, &hub, &Hub::MapOpen, false);
  build::ButtonFor("MobileOnOff(True)", hud, &hub, &Hub::MobileOnOff, true);
  build::ButtonFor("MobileOnOff(False)", hud, &hub, &Hub::MobileOnOff, false);

  hub.pausePanel = build::Panel("pausePanel", canvas, false);
  build::ButtonFor("OnClickPause(False)", hub.pausePanel.get(), &hub, &Hub::OnClickPause, false);
  build::ButtonFor("OnresumeMinimP", hub.pausePanel.get(), &hub, &Hub::OnresumeMinimP);

  hub.challangePanel = build::Panel("challangePanel", canvas, false);
  hub.rewardAmount = build::Label("rewardAmount", hub.challangePanel.get(), "");
  hub.descriptionText = build::Label("descriptionText", hub.challangePanel.get(), "");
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
  build::ButtonFor("SettingsPanel.SetActive(True)", canvas, ui.root, &GameObject::SetActive, true);
  build::ButtonFor("SettingsPanel.SetActive(False)", ui.root, ui.root, &GameObject::SetActive, false);
  hub.musicSlider = ui.musicSlider;
  hub.musicValue = ui.musicValue;
  hub.carvolumeSlider = ui.carvolumeSlider;
  hub.carVolumeValue = ui.carVolumeValue;
  Ref<Hub> target = &hub;
  for (Slider* slider : {ui.musicSlider, ui.carvolumeSlider}) slider->onValueChanged.RemoveAllListeners();
  ui.musicSlider->onValueChanged.AddListener([target](float) {
    if (Hub* h = target.get()) h->SetMusic();
  });
  ui.carvolumeSlider->onValueChanged.AddListener([target](float) {
    if (Hub* h = target.get()) h->SetCarVolume();
  });
}
}  // namespace

void BuildGamePlay() {
  auto* hub = build::Object("GamePlayManager")->AddComponent<GamePlayManager>();
  hub->Car_Set_Speed = 130;
  AddRewardedVideoGate();
  for (const CarDesign& car : Cars()) hub->playerCarsReferences.emplace_back(PlayerCar(car));

  GameObject* world = build::Object("World");
  Ground(world);
  Places(*hub, world);
  StreetProps(*hub, world);
  TriggerVolumes(*hub, world);
  Traffic(*hub, world);
  hub->allCheckPoints_Parent = build::Object("allCheckPoints_Parent", world, false);
  hub->racingObject = build::Object("racingObject", world, false);
  hub->checkPointPrefeb = build::Object("checkPointPrefeb", world, false);
  hub->checkPointParticles = build::Object("checkPointParticles", world, false);
  GameObject* weather = build::Object("Weather", world);
  hub->rainParticeles.push_back(build::Object("rainParticeles", weather, false));
  hub->snowParticeles.push_back(build::Object("snowParticeles", weather, false));
  BuildWeather(*hub, world);
  BuildStreetLife(*hub, world);

  Cameras(*hub);
  OnFoot(*hub);
  Sound(*hub);
  GameObject* canvas = build::Object("Canvas");
  canvas->AddComponent<Canvas>();
  hub->uiCanvas = canvas;
  DrivingControls(*hub, canvas);
  Hud(*hub, canvas);
  BuildDamagePanels(*hub, canvas);
  BuildPolice(*hub, world, canvas);
  Settings(*hub, canvas);
}
}  // namespace scenes
