// The crash racer: an endless five-lane road, traffic, gold, the player's car, its camera
// and the game's screens, on the second hyper-casual template.
#include <memory>

#include "game/arcade/crashracer/CameraControllerCrashy.h"
#include "game/arcade/crashracer/GameManager.h"
#include "game/arcade/crashracer/PlayerController.h"
#include "game/arcade/crashracer/UIManagerCrashyRacing.h"
#include "platform/animation/Animator.h"
#include "platform/media/AudioSource.h"
#include "platform/media/Camera.h"
#include "platform/media/ParticleSystem.h"
#include "platform/media/Renderer.h"
#include "platform/packages/hypercasual2/DailyReward.h"
#include "platform/packages/hypercasual2/Managers.h"
#include "platform/packages/hypercasual2/Sharing.h"
#include "platform/packages/hypercasual2/TrafficCar.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "scenes/SceneBuilding.h"
#include "scenes/SceneTable.h"

using namespace hypercasual2;

namespace scenes {
namespace {
constexpr float kPieceLength = 40;
// Lanes are 4 apart and centred on x = 0. The outer ones at 8 and -8 lie inside the 24-wide road,
// whose edges are at 12 and -12, and inside the barriers at 11 and -11.
constexpr float kLaneXs[] = {-8, -4, 0, 4, 8};

// The position is relative to the parent, so these markers keep their place on a road piece
// wherever the piece is put.
GameObject* Tagged(const std::string& name, GameObject& parent, const std::string& tag, Vector3 local) {
  GameObject* go = build::Object(name, &parent);
  go->SetTag(tag);
  go->transform().SetLocalPosition(local);
  return go;
}

// The bounds are centred on the object's world position at the moment of the call, so an object
// with a place of its own must be moved there first, as BuildPlayer does.
MeshRenderer* Shape(GameObject& go, const std::string& material, Vector3 size) {
  auto* renderer = go.AddComponent<MeshRenderer>();
  renderer->sharedMaterials = {Material::Shared(material)};
  renderer->bounds = {go.transform().position(), size};
  return renderer;
}

// A road piece: the ground first (its renderer gives the piece's length), the land and
// barriers beside the road, and a start point per lane.
void FillRoadPiece(GameObject& piece) {
  GameObject* ground = build::Object("Road", &piece);
  Shape(*ground, "CrashyRoad", {24, 0.1f, kPieceLength});
  auto* floor = ground->AddComponent<BoxCollider>();
  // The collider is 80 wide against the visible 24, so there is also ground under the land at the
  // sides. It is 1 high and centred at -0.5, which puts its top exactly at y = 0.
  floor->SetSize({80, 1, kPieceLength});
  floor->SetCenter({0, -0.5f, 0});
  Tagged("LeftLand", piece, "LeftLand", {-16, 0, 0});
  Tagged("RightLand", piece, "RightLand", {16, 0, 0});
  Tagged("LeftBarrier", piece, "LeftBarrier", {-11, 0.5f, 0});
  Tagged("RightBarrier", piece, "RightBarrier", {11, 0.5f, 0});
  // With a length of 40 the start points lie at z = -10, halfway between the middle of the piece
  // and its end at -20.
  for (float x : kLaneXs) Tagged("Path", piece, "Path", {x, 0, -kPieceLength / 4});
}

Prefab Scenery(const std::string& name, Vector3 size) {
  // The name and size are captured by value because the recipe is run after this function has
  // returned. The name also picks the material: "Tree" uses "CrashyTree". Scenery gets no
  // collider, unlike traffic.
  return {name, [name, size](GameObject& go) {
            go.SetTag("TreeAndRock");
            Shape(go, "Crashy" + name, size);
          }};
}

Prefab TrafficKind(const std::string& name, Vector3 size) {
  return {name, [name, size](GameObject& go) {
            go.SetTag("Car");
            Shape(go, "Crashy" + name, size);
            // The collider has the same size as the drawn shape, so a hit matches what the player
            // sees.
            go.AddComponent<BoxCollider>()->SetSize(size);
            auto* body = go.AddComponent<Rigidbody>();
            body->SetMass(2);
            // With x frozen a struck car cannot be pushed sideways out of its lane, and with
            // rotation frozen it cannot tip or spin; it can still move along y and z.
            body->SetConstraints(RigidbodyConstraints::FreezeRotation | RigidbodyConstraints::FreezePositionX);
            go.AddComponent<TrafficCar>();
          }};
}

// Sets only the eight corner points of a box centred on the origin.
std::shared_ptr<const Mesh> BoxMesh(Vector3 size) {
  auto mesh = std::make_shared<Mesh>();
  Vector3 h = size * 0.5f;
  // The bits of i choose the sides: 1 for x, 2 for y, 4 for z. For size {2, 1, 4}, i = 5 sets the
  // x and z bits and gives the corner {1, -0.5, 2}.
  for (int i = 0; i < 8; ++i) mesh->vertices.push_back({i & 1 ? h.x : -h.x, i & 2 ? h.y : -h.y, i & 4 ? h.z : -h.z});
  return mesh;
}

void BuildTemplate() {
  GameObject* root = build::Object("HyperCasualTemplate");
  root->AddComponent<ScoreManager>();
  auto* sound = root->AddComponent<SoundManager>();
  // Music and effects get separate sources on separate child objects, so one can be stopped or
  // muted without the other.
  sound->musicSource = build::Object("Music", root)->AddComponent<AudioSource>();
  sound->effectSource = build::Object("Effects", root)->AddComponent<AudioSource>();
  sound->background = {"CrashyMusic"};
  sound->gameOver = {"CrashyGameOver"};
  sound->coin = {"CrashyGold"};
  sound->button = {"CrashyClick"};
  auto* characters = root->AddComponent<CharacterManager>();
  // All the selectable cars use a 2 x 1 x 4 box, the size of the player's collider in BuildPlayer.
  // A model of another size would no longer match that collider.
  for (const char* model : {"Sedan", "Sports", "Pickup"})
    characters->models.push_back({model, BoxMesh({2, 1, 4}), Material::Shared(std::string("Crashy") + model)});
  root->AddComponent<ScreenshotSharer>();
  root->AddComponent<PremiumFeatures>();
  build::Object("CoinManager", root)->AddComponent<CoinManager>();
  build::Object("DailyRewardController", root)->AddComponent<DailyRewardController>();
}

PlayerController* BuildPlayer() {
  GameObject* car = build::Object("PlayerCar");
  car->SetTag("Player");
  // The box is 1 high, so at y = 0.6 its underside starts 0.1 above the road's surface at y = 0
  // and the car does not begin inside the ground.
  car->transform().SetPosition({0, 0.6f, 0});
  auto* player = car->AddComponent<PlayerController>();
  car->AddComponent<MeshFilter>();
  // The starting look is the sedan, the first entry of the character list.
  Shape(*car, "CrashySedan", {2, 1, 4});
  car->AddComponent<BoxCollider>()->SetSize({2, 1, 4});
  // A second, trigger-only collider beside the solid box. At the start its centre is at 0.6 + 0.5
  // = 1.1, so with radius 0.5 it reaches down to 0.6; centred on the car it would reach down to
  // 0.1 and touch the road as soon as the car settled.
  auto* gold = car->AddComponent<SphereCollider>();
  gold->SetIsTrigger(true);
  gold->SetRadius(0.5f);
  gold->SetCenter({0, 0.5f, 0});  // clear of the road under the car
  auto* body = car->AddComponent<Rigidbody>();
  // Only rotation is frozen. Unlike the traffic, the player's car must stay free to move along x
  // to change lanes.
  body->SetConstraints(RigidbodyConstraints::FreezeRotation);
  // The particle object is made at the root, not under the car, so it does not move with the car
  // by itself.
  player->particle = build::Object("SpeedParticle")->AddComponent<ParticleSystem>();
  return player;
}

// Needs the finished player. The road, gold and traffic are handed over as recipes; only the first
// road piece is built here.
GameManager* BuildGameManager(PlayerController* player) {
  auto* gm = build::Object("GameManager")->AddComponent<GameManager>();
  gm->playerController = player;
  gm->horizontalThresholdSwipe = 0.1f;
  gm->initialPathNumber = 6;
  gm->minCarSpeed = 8;
  gm->maxCarSpeed = 16;
  gm->treeAndRockFrequency = 0.5f;
  gm->carFrequency = 0.8f;
  gm->reverseCarFrequency = 0.3f;
  gm->goldFrequency = 0.5f;
  // Three empty root objects for the manager to use as parents.
  gm->unactiveCarManager = build::Object("UnactiveCars");
  gm->activeCarManager = build::Object("ActiveCars");
  gm->treeAndRockManager = build::Object("TreeAndRocks");
  GameObject* first = build::Object("FirstPath");
  // The first piece is filled by the same function that serves as the recipe for the later ones,
  // so every piece has the same length, tags and lane points.
  FillRoadPiece(*first);
  gm->firstPath = first;
  gm->pathTemplate = {"Path", FillRoadPiece};
  gm->leftLampTemplate = {"LeftLamp", [](GameObject& go) { Shape(go, "CrashyLamp", {0.3f, 6, 0.3f}); }};
  gm->rightLampTemplate = {"RightLamp", [](GameObject& go) { Shape(go, "CrashyLamp", {0.3f, 6, 0.3f}); }};
  gm->goldTemplate = {"Gold", [](GameObject& go) {
                        go.SetTag("Gold");
                        Shape(go, "CrashyGold", {1, 1, 0.2f});
                        auto* trigger = go.AddComponent<SphereCollider>();
                        // As a trigger the gold does not block or slow the cars that drive through
                        // it. Its radius of 0.6 reaches slightly past the 1-wide coin, whose half
                        // width is 0.5.
                        trigger->SetIsTrigger(true);
                        trigger->SetRadius(0.6f);
                      }};
  gm->treeAndRockArray = {Scenery("Tree", {2, 6, 2}), Scenery("Rock", {3, 2, 3})};
  // Widths must stay under the lane spacing of 4. Two buses side by side, each 2.6 wide, still
  // leave a gap of 1.4.
  gm->carArray = {TrafficKind("Taxi", {2, 1.4f, 4}), TrafficKind("Bus", {2.6f, 3, 9}), TrafficKind("Truck", {2.4f, 2.6f, 7})};
  return gm;
}

void BuildCamera(PlayerController* player) {
  GameObject* go = build::Object("Main Camera");
  go->SetTag("MainCamera");
  // Starts 8 above and 12 behind the world origin, where the player's car begins, and looks down
  // at 20 degrees.
  go->transform().SetPosition({0, 8, -12});
  go->transform().SetEulerAngles({20, 0, 0});
  go->AddComponent<Camera>()->fieldOfView = 60;
  auto* follow = go->AddComponent<CameraControllerCrashy>();
  // The link goes both ways: the camera gets the car to follow, and the player gets the camera
  // controller.
  follow->playerTransform = &player->gameObject();
  player->cameraController = follow;
}

// Takes handlers without arguments only. Buttons are created in list order and named by the first
// item of each pair.
void Buttons(GameObject* parent, UIManagerCrashyRacing* ui, std::initializer_list<std::pair<const char*, void (UIManagerCrashyRacing::*)()>> handlers) {
  for (auto& [name, handler] : handlers) build::ButtonFor(name, parent, ui, handler);
}

void BuildScreens(UIManagerCrashyRacing* ui) {
  using UI = UIManagerCrashyRacing;
  GameObject* canvas = build::Object("mainCanvas");
  canvas->AddComponent<Canvas>();
  ui->mainCanvas = canvas;

  GameObject* header = build::Panel("header", canvas);
  ui->header = header;
  ui->score = build::Label("score", header, "0");
  // The animator sits on the score label's own object. The two states are registered without a
  // transition between them.
  auto* scoreAnimator = ui->score->gameObject().AddComponent<Animator>();
  scoreAnimator->AddState("Idle");
  scoreAnimator->AddState("NewScore");
  ui->bestScore = build::Label("bestScore", header, "0");
  ui->coinText = build::Label("coinText", header, "0");
  build::ButtonFor("EndGame", header, ui, &UI::EndGame);

  ui->title = &build::Label("title", canvas, "CRASHY RACING")->gameObject();
  ui->newBestScore = &build::Label("newBestScore", canvas, "NEW BEST!")->gameObject();
  ui->playBtn = &build::ButtonFor("StartGame", canvas, ui, &UI::StartGame)->gameObject();
  ui->restartBtn = &build::ButtonFor("RestartGame", canvas, ui, &UI::RestartGame)->gameObject();

  GameObject* menu = build::Panel("menuButtons", canvas);
  ui->menuButtons = menu;
  Buttons(menu, ui,
          {{"ShowSettingsUI", &UI::ShowSettingsUI}, {"ShowCharacterSelectionScene", &UI::ShowCharacterSelectionScene},
           {"ShowStoreUI", &UI::ShowStoreUI}, {"RateApp", &UI::RateApp}, {"OpenFacebookPage", &UI::OpenFacebookPage},
           {"OpenTwitterPage", &UI::OpenTwitterPage}, {"ExitGame", &UI::ExitGame}});
  // These three are made one by one instead of in the list above because the UI manager keeps
  // their objects.
  ui->leaderboardBtn = &build::ButtonFor("ShowLeaderboardUI", menu, ui, &UI::ShowLeaderboardUI)->gameObject();
  ui->achievementBtn = &build::ButtonFor("ShowAchievementsUI", menu, ui, &UI::ShowAchievementsUI)->gameObject();
  ui->watchRewardedAdBtn = &build::ButtonFor("WatchRewardedAd", menu, ui, &UI::WatchRewardedAd)->gameObject();

  Button* daily = build::ButtonFor("GrabDailyReward", canvas, ui, &UI::GrabDailyReward);
  ui->dailyRewardBtn = &daily->gameObject();
  ui->dailyRewardBtnText = build::Label("dailyRewardBtnText", &daily->gameObject(), "");
  auto* dailyAnimator = daily->gameObject().AddComponent<Animator>();
  // The triggers and states are registered before the transitions below that refer to them by
  // name.
  dailyAnimator->AddTrigger("activate");
  dailyAnimator->AddTrigger("deactivate");
  dailyAnimator->AddState("Inactive");
  dailyAnimator->AddState("Active");
  dailyAnimator->AddTransition(AnimatorTransitionSettings::Between("", "Active").When(AnimatorConditionMode::If, "activate"));
  dailyAnimator->AddTransition(
      AnimatorTransitionSettings::Between("", "Inactive").When(AnimatorConditionMode::If, "deactivate"));

  GameObject* tutorial = build::Panel("tutorial", canvas, false);
  ui->tutorial = tutorial;
  // Both hints are created shown inside the hidden tutorial panel, so opening the panel alone
  // would show the two together.
  ui->swipeLR = &build::Label("swipeLR", tutorial, "SWIPE LEFT OR RIGHT TO CHANGE LANE")->gameObject();
  ui->swipeUp = &build::Label("swipeUp", tutorial, "SWIPE UP")->gameObject();
  build::ButtonFor("ShowSwipeup", tutorial, ui, &UI::ShowSwipeup);

  GameObject* board = build::Panel("velocityBoard", canvas);
  ui->velocityBoard = board;
  ui->velocityText = build::Label("velocityText", board, "0");
  ui->velocityNote = &build::Label("velocityNote", board, "TOP SPEED")->gameObject();

  GameObject* settings = build::Panel("settingsUI", canvas, false);
  ui->settingsUI = settings;
  // The on and off captions are children of the same button and both start shown; which one is
  // visible is left to the UI manager. Music works the same way.
  GameObject* sound = &build::ButtonFor("ToggleSound", settings, ui, &UI::ToggleSound)->gameObject();
  ui->soundOnBtn = &build::Label("soundOnBtn", sound, "SOUND ON")->gameObject();
  ui->soundOffBtn = &build::Label("soundOffBtn", sound, "SOUND OFF")->gameObject();
  GameObject* music = &build::ButtonFor("ToggleMusic", settings, ui, &UI::ToggleMusic)->gameObject();
  ui->musicOnBtn = &build::Label("musicOnBtn", music, "MUSIC ON")->gameObject();
  ui->musicOffBtn = &build::Label("musicOffBtn", music, "MUSIC OFF")->gameObject();
  build::ButtonFor("ButtonClickSound", settings, ui, &UI::ButtonClickSound);
  build::ButtonFor("HideSettingsUI", settings, ui, &UI::HideSettingsUI);

  GameObject* store = build::Panel("storeUI", canvas, false);
  ui->storeUI = store;
  build::ButtonFor("HideStoreUI", store, ui, &UI::HideStoreUI);

  GameObject* share = build::Panel("shareUI", canvas, false);
  ui->shareUI = share;
  ui->shareUIController = share->AddComponent<ShareUIController>();
  build::ButtonFor("HideShareUI", share, ui, &UI::HideShareUI);

  GameObject* reward = build::Panel("rewardUI", canvas, false);
  ui->rewardUI = reward;
  auto* rewardController = reward->AddComponent<RewardUIController>();
  rewardController->animator = reward->AddComponent<Animator>();
  rewardController->animator->AddTrigger("show");
  build::ButtonFor("HideRewardUI", reward, ui, &UI::HideRewardUI);
  // Lays out the main canvas once all its controls exist. The selection canvas below is separate
  // and needs its own call.
  build::LayOutControls(canvas);

  // A canvas of its own at the root, not a child of mainCanvas, so hiding the main canvas leaves
  // the car selection untouched.
  GameObject* selection = build::Object("characterSelectionUI");
  selection->AddComponent<Canvas>();
  ui->characterSelectionUI = selection;
  GameObject* cars = build::Panel("carSelection", selection);
  build::ButtonFor("CloseCharacterSelectionScene", cars, ui, &UI::CloseCharacterSelectionScene);
  build::LayOutControls(selection);
}
}  // namespace

// The player comes before the screens, the manager and the camera, since each of them stores a
// pointer to it or its object.
void BuildCrashyRacing() {
  BuildTemplate();
  PlayerController* player = BuildPlayer();
  // The screens start before the manager, so a restart's straight start hides the start panel.
  auto* ui = build::Object("UIManager")->AddComponent<UIManagerCrashyRacing>();
  ui->playerController = player;
  BuildScreens(ui);
  BuildGameManager(player);
  BuildCamera(player);
}
}  // namespace scenes
