// "ParkingJamGame": the parking puzzle on the hyper-casual template, in portrait.
#include "scenes/ParkingJamScene.h"

#include <memory>
#include <string>

#include "game/arcade/parking/GameController.h"
#include "game/arcade/parking/GameUIController.h"
#include "game/arcade/parking/LevelController.h"
#include "game/arcade/parking/MovableController.h"
#include "platform/media/Camera.h"
#include "platform/media/ParticleSystem.h"
#include "platform/packages/hypercasual/AdsWrapper.h"
#include "platform/packages/hypercasual/LevelSpawner.h"
#include "platform/packages/hypercasual/ObstacleTilt.h"
#include "platform/packages/hypercasual/TouchHandler.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "scenes/SceneBuilding.h"
#include "scenes/SceneTable.h"

namespace scenes {
namespace {

using namespace hypercasual;

// CarTemplate and ObstacleTemplate set these layers on the root, the object that also carries the
// box collider, so cars and cones can be told apart by layer.
constexpr int kCarLayer = 8;
constexpr int kObstacleLayer = 9;
// The number of bubble objects each car template creates and lists in its Emojies, so valid
// indices run from 0 to 8.
constexpr int kEmojies = 9;
// The gap that keeps neighbours apart: a car that starts moving touches nothing yet.
constexpr float kClearance = 0.1f;

// Carries the components from one builder to the next. Each field stays empty until its builder
// has run: BuildCamera fills rig, BuildEnvironment fills environment, and BuildTemplate fills the
// rest. A builder may therefore read only what an earlier one has set.
struct Parts {
  Ref<CameraRig> rig;
  Ref<Environment> environment;
  Ref<ObjectPools> pools;
  Ref<LevelSpawner> spawner;
  Ref<TouchHandler> touch;
  Ref<Tutorial> tutorial;
  Ref<UIController> ui;
  Ref<AdsWrapper> ads;
};

std::shared_ptr<GameConfigurations> Configurations() {
  auto c = std::make_shared<GameConfigurations>();
  c->maxSpeed = 20;
  c->acceleration = 60;
  c->bodyColors = {{0.91f, 0.22f, 0.24f}, {0.2f, 0.52f, 0.93f}, {0.98f, 0.76f, 0.18f},
                   {0.3f, 0.75f, 0.36f},  {0.6f, 0.35f, 0.8f},  {0.97f, 0.52f, 0.2f}};
  // Each entry is an ease, a duration and an offset. BuildTemplate turns the list, in this order,
  // into the spawner's obstacleTilt; the offsets go 8, then -4, and end on 0.
  c->collisionData = {{Ease::OutQuad, 0.1f, 8}, {Ease::InOutSine, 0.15f, -4}, {Ease::OutBounce, 0.1f, 0}};
  return c;
}

// Makes the template for a car one cell wide and `length` cells long along its local z axis. The
// lambda captures length by value, because it can run long after this function has returned.
Prefab CarTemplate(int length) {
  return Prefab{"Car" + std::to_string(length), [length](GameObject& go) {
                  const float l = static_cast<float>(length);
                  go.SetLayer(kCarLayer);
                  go.SetTag("Car");
                  auto* box = go.AddComponent<BoxCollider>();
                  // Each side is short of its cells by kClearance, so a car of length 2 gets a box
                  // of 0.9 by 1.9 and one of length 3 gets 0.9 by 2.9. Cars in adjoining cells are
                  // left 0.1 apart.
                  box->SetSize({1 - kClearance, 1, l - kClearance});
                  // Raised by half the box's height, so the box stands on the root's origin and
                  // spans y from 0 to 1.
                  box->SetCenter({0, 0.5f, 0});
                  auto* rb = go.AddComponent<Rigidbody>();
                  // With gravity off and every axis frozen, the physics neither drops the car nor
                  // pushes it when something touches it; the body is there to take part in
                  // collisions, not to drive the motion.
                  rb->SetUseGravity(false);
                  rb->SetConstraints(RigidbodyConstraints::FreezeAll);
                  GameObject* body = build::Object("collidablePart", &go);
                  // Only the model is turned by 90 degrees. The collider and the particles sit in
                  // the root's own axes, where z is the car's length.
                  body->transform().SetLocalEulerAngles({0, 90, 0});
                  auto* renderer = body->AddComponent<MeshRenderer>();
                  renderer->sharedMaterials = {Material::Shared("ParkingCar")};
                  GameObject* exhaust = build::Object("exhaustParticle", &go);
                  // Local +z is the front: the exhaust sits at the rear end and the hit effect at
                  // the nose. For length 3 that is z = -1.5 and 1.5, just outside the box, whose
                  // ends are at -1.45 and 1.45.
                  exhaust->transform().SetLocalPosition({0, 0.3f, -l / 2});
                  GameObject* hit = build::Object("hitParticle", &go);
                  hit->transform().SetLocalPosition({0, 0.3f, l / 2});
                  auto* car = go.AddComponent<MovableController>();
                  car->movableRenderer = renderer;
                  car->collidablePart = body;
                  car->exhaustParticle = exhaust->AddComponent<ParticleSystem>();
                  car->hitParticle = hit->AddComponent<ParticleSystem>();
                  for (int i = 0; i < kEmojies; ++i) {
                    GameObject* bubble = build::Object("Emoji" + std::to_string(i), &go, false);
                    bubble->transform().SetLocalPosition({0, 2, 0});
                    car->Emojies.push_back(bubble);
                  }
                }};
}

Prefab ObstacleTemplate() {
  return Prefab{"Cone", [](GameObject& go) {
                  go.SetLayer(kObstacleLayer);
                  auto* box = go.AddComponent<BoxCollider>();
                  box->SetSize({1 - kClearance, 1, 1 - kClearance});
                  box->SetCenter({0, 0.5f, 0});
                  build::Object("Model", &go)->AddComponent<MeshRenderer>()->sharedMaterials = {
                      Material::Shared("ParkingCone")};
                  go.AddComponent<ObstacleTilt>();
                }};
}

// Turns the designs into the database's levels in the same order, so a level's index here equals
// its index in ParkingDesigns. All cars of one length share one MovableObject, and all cones share
// one Obstacle.
std::shared_ptr<LevelDatabase> Database() {
  auto car2 = std::make_shared<MovableObject>();
  car2->movableTemplate = CarTemplate(2);
  car2->size = {1, 2};
  auto car3 = std::make_shared<MovableObject>();
  car3->movableTemplate = CarTemplate(3);
  car3->size = {1, 3};
  auto cone = std::make_shared<Obstacle>();
  cone->obstacleTemplate = ObstacleTemplate();
  auto db = std::make_shared<LevelDatabase>();
  for (const ParkingDesign& d : ParkingDesigns()) {
    auto level = std::make_shared<Level>();
    level->size = {d.width, d.height};
    // Cars are added in design order, which keeps the car index of a ParkingMove valid for
    // movableObjects. Lengths must be 2 or 3, since any length other than 3 selects the two-cell
    // car.
    for (const auto& [length, col, row, angle] : d.cars)
      level->movableObjects.push_back({length == 3 ? car3 : car2, {col, row}, angle});
    for (const auto& [col, row] : d.obstacles) level->obstacles.push_back({cone, {col, row}, 0});
    db->levels.push_back(level);
  }
  return db;
}

void BuildCamera(Parts& p) {
  GameObject* cam = build::Object("Main Camera");
  cam->SetTag("MainCamera");
  auto* camera = cam->AddComponent<Camera>();
  auto* rig = cam->AddComponent<CameraRig>();
  rig->cam = camera;
  rig->winParticle = build::Object("winParticle", cam)->AddComponent<ParticleSystem>();
  p.rig = rig;
  // A starting size, the same 6 by 8 that BuildEnvironment passes to LayOut, so the camera and the
  // lot begin in agreement. Change both together.
  rig->InitForLevel({6, 8});
}

void BuildEnvironment(Parts& p, GameObject* winCanvas) {
  GameObject* root = build::Object("Environment");
  auto* env = root->AddComponent<Environment>();
  GameObject* lot = build::Object("Lot", root);
  lot->AddComponent<MeshRenderer>()->sharedMaterials = {Material::Shared("ParkingLot")};
  env->lot = lot;
  // Under the lot and its roads, a little below the cars so that none ever touches it.
  GameObject* ground = build::Object("Ground", root);
  // The box is 0.1 high around y = -0.2, so its top is at -0.15, while the cars' boxes start at 0.
  ground->transform().SetPosition({5, -0.2f, 5});
  ground->AddComponent<BoxCollider>()->SetSize({80, 0.1f, 80});
  // The order fixes the slots in env->roads: 0 is north, 1 south, 2 east and 3 west.
  const char* roads[4] = {"RoadNorth", "RoadSouth", "RoadEast", "RoadWest"};
  for (int i = 0; i < 4; ++i) {
    GameObject* road = build::Object(roads[i], root);
    // A trigger reports an overlap without blocking, so a car can pass through a road's box.
    road->AddComponent<BoxCollider>()->SetIsTrigger(true);
    env->roads[i] = road;
  }
  env->logo = build::Object("Logo", root, false);
  GameObject* panel = build::Object("WinPanel", root, false);
  // These buttons are objects in the world with a box collider, not canvas buttons. Their tag and
  // layer come from WorldSpaceButton's own constants, so the two sides cannot drift apart.
  auto worldButton = [panel](const std::string& name, float x) {
    GameObject* go = build::Object(name, panel);
    go->SetTag(WorldSpaceButton::kTag);
    go->SetLayer(WorldSpaceButton::kLayer);
    go->transform().SetLocalPosition({x, 0, -3});
    go->AddComponent<BoxCollider>()->SetSize({2.4f, 0.5f, 1.2f});
    return go->AddComponent<WorldSpaceButton>();
  };
  // The buttons are 2.4 wide and centred at -1.5 and 1.5, so they cover -2.7 to -0.3 and 0.3 to
  // 2.7, with a gap of 0.6 between them.
  env->collectButton = worldButton("CollectButton", -1.5f);
  env->multiplyButton = worldButton("MultiplyButton", 1.5f);
  env->winPanel = panel;
  env->winCanvas = winCanvas;
  // Found by child position, not by name: BuildCanvas must keep winLevelText as child 0 and
  // winCoinsText as child 2 of this panel.
  env->winLevelText = winCanvas->transform().GetChild(0)->gameObject().GetComponent<Text>();
  env->winCoinsText = winCanvas->transform().GetChild(2)->gameObject().GetComponent<Text>();
  p.environment = env;
  // Comes after the lot and the roads have been assigned, so that the layout has them to work on.
  env->LayOut({6, 8});
}

void BuildTemplate(Parts& p, const std::shared_ptr<LevelDatabase>& db,
                   const std::shared_ptr<GameConfigurations>& config) {
  build::Object("AudioService")->AddComponent<AudioService>();
  p.ads = build::Object("AdsWrapper")->AddComponent<AdsWrapper>();
  p.pools = build::Object("Pools")->AddComponent<ObjectPools>();
  auto* spawner = build::Object("LevelSpawner")->AddComponent<LevelSpawner>();
  spawner->pools = p.pools;
  // The values are copied once, while the scene is built; a later change to the configuration's
  // list does not reach the spawner.
  for (const CollisionData& step : config->CollisionData())
    spawner->obstacleTilt.push_back({step.EaseFunction(), step.Duration(), step.Offset()});
  p.spawner = spawner;
  p.ui = build::Object("TemplateUI")->AddComponent<UIController>();
  GameObject* touchObject = build::Object("TouchHandler");
  auto* tutorial = touchObject->AddComponent<Tutorial>();
  tutorial->database = db;
  tutorial->spawner = spawner;
  // The tutorial points at the car that the first level's solution moves first. This needs at
  // least one design, with at least one move in its solution, because front() on an empty vector
  // is undefined.
  tutorial->movableIndex = ParkingDesigns().front().solution.front().car;
  tutorial->hand = build::Object("TutorialHand", touchObject, false);
  auto* touch = touchObject->AddComponent<TouchHandler>();
  touch->tutorial = tutorial;
  touch->ui = p.ui;
  p.touch = touch;
  p.tutorial = tutorial;
}

// The canvas's screens, from the start menu to the developer panel.
GameUIController* BuildCanvas(GameObject* canvas, const Parts& p) {
  using UI = GameUIController;
  auto* ui = canvas->AddComponent<UI>();
  // Both references are copied out of Parts here, so BuildCamera and BuildTemplate must have run
  // already.
  ui->templateUi = p.ui;
  ui->cameraRig = p.rig;

  GameObject* top = build::Object("safeAreaPanel", canvas);
  ui->safeAreaPanel = top->AddComponent<RectTransform>();
  // The full width of the screen and its top 5 percent.
  ui->safeAreaPanel->Stretch({0, 0.95f}, {1, 1});
  ui->levelText = build::Label("levelText", top, "LEVEL 1");
  ui->coinsAmountText = build::Label("coinsAmountText", top, "0");

  GameObject* menu = build::Object("MainMenu", canvas);
  ui->MainMenu = menu;
  GameObject* levels = build::Object("LevelSelection", canvas, false);
  ui->LevelSelection = levels;
  // The designer's button from the start menu to the level grids.
  GameObject* openObject = build::Object("OpenLevelSelection", menu);
  openObject->AddComponent<Image>();
  // The handler keeps Refs and tests them on each click, so a click after either object is gone
  // skips that object.
  openObject->AddComponent<Button>()->onClick.AddListener([menu = Ref<GameObject>(menu), levels = Ref<GameObject>(levels)] {
    if (menu) menu->SetActive(false);
    if (levels) levels->SetActive(true);
  });
  GameObject* modes = &build::ButtonFor("Modes", menu, ui, &UI::Modes)->gameObject();
  GameObject* exitBtn = &build::ButtonFor("ExitBtn", menu, ui, &UI::ExitBtn)->gameObject();
  GameObject* arcadeExit = &build::ButtonFor("ExitGame", menu, ui, &UI::ExitGame)->gameObject();
  arcadeExit->SetActive(false);
  // The names cross here: the controller's exitBtn field holds the ExitGame button, which starts
  // hidden, while the button named ExitBtn goes into uiBtn.
  ui->exitBtn = arcadeExit;
  ui->uiBtn = {modes, exitBtn};

  build::ButtonFor("ModeSelect(0)", levels, ui, &UI::ModeSelect, 0);
  build::ButtonFor("ModeSelect(1)", levels, ui, &UI::ModeSelect, 1);
  GameObject* normal = build::Object("LevelsBtn_Parent", levels);
  GameObject* boss = build::Object("BossLevelsBtn_Parent", levels, false);
  ui->LevelsBtn_Parent = normal;
  ui->BossLevelsBtn_Parent = boss;
  // Prepares a level button in its locked state: it takes no clicks, and its three marks are
  // created hidden.
  auto gridButton = [](Button* b) {
    b->interactable = false;
    for (const char* mark : {"Unlocked", "Number", "Stars"}) build::Object(mark, &b->gameObject(), false);
    return Ref<GameObject>(&b->gameObject());
  };
  const int count = static_cast<int>(ParkingDesigns().size());
  // Button numbers start at 1, so the button for level k is at LevelsBtn[k - 1].
  for (int k = 1; k <= count; ++k)
    ui->LevelsBtn.push_back(
        gridButton(build::ButtonFor("LevelSelect(" + std::to_string(k) + ")", normal, ui, &UI::LevelSelect, k)));
  // One boss button for every full five levels: 10 levels give two, 9 give only one. Boss b stands
  // for level number 5b, which is database index 5b - 1, so bosses 1 and 2 match ids 4 and 9.
  for (int b = 1; b * 5 <= count; ++b)
    ui->BossLevelsBtn.push_back(
        gridButton(build::ButtonFor("BossSelect(" + std::to_string(b) + ")", boss, ui, &UI::BossSelect, b)));

  GameObject* play = build::Object("GamePlay", canvas, false);
  ui->GamePlay = play;
  build::ButtonFor("Pausebtn", play, ui, &UI::Pausebtn);
  ui->replayButton = build::ButtonFor("ReplayButton", play, ui, &UI::ReplayButton);
  ui->skipButton = build::ButtonFor("SkipButton", play, ui, &UI::SkipButton);
  build::ButtonFor("Home", play, ui, &UI::Home);

  GameObject* pause = build::Object("Pause", canvas, false);
  ui->Pause = pause;
  build::ButtonFor("Resume", pause, ui, &UI::Resume);
  build::ButtonFor("Home", pause, ui, &UI::Home);

  GameObject* quit = build::Object("Exit", canvas, false);
  ui->Exit = quit;
  build::ButtonFor("Exit_Yes", quit, ui, &UI::Exit_Yes);
  build::ButtonFor("Exit_No", quit, ui, &UI::Exit_No);

  GameObject* dev = build::Object("devPanel", canvas, false);
  ui->devPanel = dev;
  build::ButtonFor("FirstLevelButton", dev, ui, &UI::FirstLevelButton);
  build::ButtonFor("PreviousLevel", dev, ui, &UI::PreviousLevel);
  build::ButtonFor("NextLevelButton", dev, ui, &UI::NextLevelButton);
  build::ButtonFor("HideButton", dev, ui, &UI::HideButton);

  // The win panel's labels; the template's environment shows and hides it.
  GameObject* complete = build::Object("Complete", canvas, false);
  // BuildEnvironment looks up these labels by child index, so MoreGames has to stay between them;
  // adding or reordering children here breaks that lookup.
  build::Label("winLevelText", complete, "");
  build::Object("MoreGames", complete);
  build::Label("winCoinsText", complete, "0");
  // Both fields refer to the same object, so showing or hiding it through one also affects the
  // other.
  ui->Complete = complete;
  ui->completePanel = complete;

  // Runs once all the controls exist, and before the two positions below are set by hand, so that
  // the layout cannot replace them. The 0.95 meets the lower edge of safeAreaPanel.
  build::LayOutControls(canvas, 0.75f, 0.95f);
  // The in-play buttons start slid out; the level's start slides them in.
  ui->replayButton->GetComponent<RectTransform>()->SetAnchoredPosition({200, 470});
  ui->skipButton->GetComponent<RectTransform>()->SetAnchoredPosition({-200, 470});
  return ui;
}

}  // namespace

// Builds the whole scene, in an order set by what each step reads. The canvas needs the rig and
// the template's UI, the environment needs the canvas's win panel, and the two controllers come
// last because they are wired to all of these.
void BuildParkingJamGame() {
  Parts p;
  auto db = Database();
  auto config = Configurations();
  BuildCamera(p);
  BuildTemplate(p, db, config);

  GameObject* canvas = build::Object("Canvas");
  canvas->AddComponent<Canvas>();
  GameUIController* ui = BuildCanvas(canvas, p);
  BuildEnvironment(p, ui->Complete.get());

  GameObject* controllers = build::Object("GameController");
  auto* game = controllers->AddComponent<GameController>();
  // The same database object that the tutorial holds, so both see the same levels under the same
  // indices.
  game->levelDatabase = db;
  game->gameConfigurations = config;
  game->ads = p.ads;
  game->touch = p.touch;
  game->ui = p.ui;
  game->cameraRig = p.rig;
  game->environment = p.environment;
  // Sits on the same object as GameController and receives the same rig, environment, UI and touch
  // handler, so both controllers act on one set of parts.
  auto* level = controllers->AddComponent<LevelController>();
  level->environment = p.environment;
  level->spawner = p.spawner;
  level->pools = p.pools;
  level->cameraRig = p.rig;
  level->ui = p.ui;
  level->tutorial = p.tutorial;
  level->touch = p.touch;
}

}  // namespace scenes
