// The open world's weather, damage and police panels, and the people and cars of its
// streets.
#include <string>
#include <vector>

#include "game/player/PlayerCarManager.h"
#include "game/world/Enemy_Handler.h"
#include "game/world/GamePlayManager.h"
#include "game/world/PoliceCars.h"
#include "game/world/StreetPeople.h"
#include "game/world/StreetVehicles.h"
#include "platform/animation/Animation.h"
#include "platform/animation/Animator.h"
#include "platform/media/AudioSource.h"
#include "platform/media/Light.h"
#include "platform/media/ParticleSystem.h"
#include "platform/media/Renderer.h"
#include "platform/media/SkinnedMeshRenderer.h"
#include "platform/packages/carphysics/CarAIController.h"
#include "platform/packages/carphysics/CarBuilder.h"
#include "platform/packages/traffic/TrafficSpawner.h"
#include "platform/packages/waypoints/WaypointMover.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/physics/Rigidbody.h"
#include "scenes/GamePlayAreas.h"
#include "scenes/SceneBuilding.h"

namespace scenes::gameplay {
namespace {

// A fallen person's limbs neither strike nor damage the car that knocked them down.
constexpr int kRagdollLayer = 10;
// Paired with kRagdollLayer in BuildStreetLife. It has to equal the layer the player's car is
// really on, or the wrong pair of layers would be ignored.
constexpr int kPlayerCarLayer = 25;

// Creates an object at a position in the world, turned by yaw degrees about the vertical axis. Use
// SetLocalPosition, as the cart's wheels do, for a place measured from the parent.
GameObject* At(const std::string& name, GameObject* parent, Vector3 position, float yaw = 0, bool active = true) {
  GameObject* go = build::Object(name, parent, active);
  go->transform().SetPosition(position);
  go->transform().SetRotation(Quaternion::Euler(0, yaw, 0));
  return go;
}

// Makes a placed panel a button for `handler`.
void Bind(const Ref<GameObject>& panel, Hub& hub, void (Hub::*handler)()) {
  // A panel that was not placed is passed over without a message, so its button is simply missing.
  GameObject* go = panel.get();
  if (!go) return;
  Button* button = go->GetComponent<Button>();
  // Reuses a Button the panel already has. Listeners are added and not replaced, so binding the
  // same handler twice would run it twice for a single click.
  if (!button) button = go->AddComponent<Button>();
  button->onClick.AddListener([target = Ref<Hub>(&hub), handler] {
    if (Hub* h = target.get()) (h->*handler)();
  });
}

// Looks at direct children only and returns the first match, or null when there is none. The
// parent itself is used without a test, so it must not be null.
GameObject* ChildNamed(GameObject* parent, const std::string& name) {
  for (Transform* child : parent->transform().children())
    if (child->gameObject().name() == name) return &child->gameObject();
  return nullptr;
}

// ---------------------------------------------------------------- weather

const char* const kCityMaterials[] = {"Asphalt", "Sidewalk", "Facade",    "Glass",   "Roof",      "Grass",
                                      "Trees",   "Concrete", "Brick",     "Windows", "ShopFront", "Tower",
                                      "Lamps",   "Metal",    "RoadLines", "Park"};

// ---------------------------------------------------------------- people

Prefab Ragdoll(const std::string& name) {
  // A Prefab here is a name with a function that dresses an empty root. The function captures
  // nothing, so it does not depend on anything that lived when the prefab was made.
  return Prefab{name, [](GameObject& root) {
                  for (const char* part : {"Hips", "Chest", "Head"}) {
                    GameObject* bone = build::Object(part, &root);
                    // The layer is set on the bones because they carry the colliders, and the rule
                    // against hitting the player's car goes by the collider's own layer.
                    bone->SetLayer(kRagdollLayer);
                    bone->AddComponent<Rigidbody>()->SetMass(10);
                    bone->AddComponent<SphereCollider>()->SetRadius(0.15f);
                  }
                  build::Object("Body", &root)->AddComponent<SkinnedMeshRenderer>();
                }};
}

}  // namespace

// Gives a person a body, voice and model and stores them in the fields that StreetPerson's
// subclasses share. Pedestrians and enemies both pass through here, so a change reaches both. The
// caller adds the person component first and passes it in; it should sit on the same object, or
// its fields would point at another person's parts.
void PersonBody(GameObject& go, StreetPerson& person, bool female) {
  auto* body = go.AddComponent<Rigidbody>();
  body->SetMass(70);
  body->SetConstraints(RigidbodyConstraints::FreezeRotation);
  auto* capsule = go.AddComponent<CapsuleCollider>();
  // Half of the height, which puts the capsule's foot at the object's origin, so a person placed
  // at y 0 stands on the ground.
  capsule->SetCenter({0, 0.9f, 0});
  capsule->SetHeight(1.8f);
  capsule->SetRadius(0.3f);
  Animator* animator = go.AddComponent<Animator>();
  animator->AddState("Walk");
  auto* voice = go.AddComponent<AudioSource>();
  // The model is a child of its own and person.mesh refers to that child, so it can be hidden
  // while the root keeps its collider and scripts.
  GameObject* model = build::Object("mesh", &go);
  model->AddComponent<SkinnedMeshRenderer>();
  person.rb = body;
  person.cc = capsule;
  person.anm = animator;
  person.hitvoice = voice;
  person.mesh = model;
  person.isFemale = female;
  // Both clips are set for everyone; isFemale above is what tells the two cases apart.
  person.maleVoice = AudioClip{"MaleHit", 1};
  person.femaleVoice = AudioClip{"FemaleHit", 1};
  person.ragdoll = Ragdoll("PedestrianRagdoll");
}

namespace {
void Pedestrian(GameObject* parent, const std::string& name, Vector3 at, bool female) {
  GameObject* go = At(name, parent, at);
  PersonBody(*go, *go->AddComponent<PedestrianManager>(), female);
}

// Makes an enemy from the same steps BuildStreetLife uses for the ones it places by hand:
// Enemy_Handler, PersonBody, then ArmFighter. Keep the two in step, or spawned and placed enemies
// will differ.
Prefab EnemyTemplate(const std::string& name) {
  return Prefab{name, [](GameObject& go) {
                  PersonBody(go, *go.AddComponent<Enemy_Handler>(), false);
                  ArmFighter(go);
                }};
}

// A simpler person than PersonBody makes: a capsule without a Rigidbody, and a ragdoll that is
// already there as an inactive child instead of a prefab to be created later.
void PedestrianWithRagdoll(GameObject* parent, const std::string& name, Vector3 at) {
  GameObject* go = At(name, parent, at);
  auto* capsule = go->AddComponent<CapsuleCollider>();
  capsule->SetCenter({0, 0.9f, 0});
  capsule->SetHeight(1.8f);
  capsule->SetRadius(0.3f);
  build::Object("mesh", go)->AddComponent<SkinnedMeshRenderer>();
  GameObject* ragdoll = build::Object("ragdoll", go, false);
  ragdoll->AddComponent<Animation>()->clip = "Fall";
  build::Object("Body", ragdoll)->AddComponent<SkinnedMeshRenderer>();
  go->AddComponent<PedestrianAI>()->ragdoll = ragdoll;
}

void Walker(GameObject* parent, const std::string& name, Vector3 from, Vector3 to) {
  GameObject* go = At(name, parent, from);
  build::Object("mesh", go)->AddComponent<SkinnedMeshRenderer>();
  auto* walker = go->AddComponent<PersonController>();
  // The target hangs on the shared parent and not on the walker. As the walker's child it would
  // move along with it and could never be reached.
  walker->target = At(name + "Target", parent, to);
  walker->moveSpeed = 1.5f;
}

// ---------------------------------------------------------------- cars

Prefab Wreck(const std::string& name) {
  // The wreck left by a destroyed car, used for the traffic cars and for the hub's
  // destroyedCarObj. Its particles start as soon as it is dressed.
  return Prefab{name, [](GameObject& root) {
                  root.AddComponent<Rigidbody>()->SetMass(1200);
                  root.AddComponent<BoxCollider>()->SetSize({1.8f, 1, 4.2f});
                  root.AddComponent<ParticleSystem>()->Play();
                }};
}

// A chasing police car: driven by the AI after the player's car, sirens on.
Prefab ChasingPoliceCar() {
  // The recipe for both the hub's policeChasingCar and the policeCar of each dressed player car,
  // so tuning it here changes both. BuildCar comes first, as the AI and the police parts are added
  // to a finished car.
  return Prefab{"policeChasingCar", [](GameObject& root) {
                  CarSpec design;
                  design.mass = 1600;
                  design.topSpeed = 180;
                  design.maxEngineTorque = 420;
                  BuildCar(root, design);
                  auto* ai = root.AddComponent<CarAIController>();
                  ai->mode = CarAIController::Mode::FollowTarget;
                  // Read when a police car is actually dressed and not when the prefab is made, so
                  // it follows the player's car of that moment. With no player car then, the
                  // target is left unset.
                  if (PlayerCarManager* player = PlayerCarManager::Instance.get()) ai->target = &player->gameObject();
                  // Lower than the design's top speed of 180, so the chase is held back by the AI
                  // and not by the car.
                  ai->maximumSpeed = 120;
                  root.AddComponent<PoliceCarHandler>();
                  // The sirens start inactive, which is why PoliceCarSirenOn sits on the root and
                  // only refers to them: a component on the inactive object would not run.
                  GameObject* sirens = build::Object("sirenLights", &root, false);
                  auto* on = root.AddComponent<PoliceCarSirenOn>();
                  on->delay = 1;
                  on->sirenLights = sirens;
                  auto* blink = sirens->AddComponent<PoliceSirenLight>();
                  blink->redlight = build::Object("redlight", sirens, false);
                  blink->blueLight = build::Object("blueLight", sirens, false);
                  blink->delay = 0.4f;
                }};
}

Prefab TrafficCar(const std::string& name, bool police) {
  // The flag is captured by value because the function runs after TrafficCar has returned.
  return Prefab{name, [police](GameObject& root) {
                  root.SetTag("TrafficCar");
                  auto* body = root.AddComponent<Rigidbody>();
                  body->SetMass(1300);
                  // A kinematic body is not moved by forces or hits, so it stays in its lane until
                  // a script moves it.
                  body->SetIsKinematic(true);
                  root.AddComponent<BoxCollider>()->SetSize({1.8f, 1.4f, 4.3f});
                  root.AddComponent<MeshRenderer>();
                  auto* handler = root.AddComponent<TrafficCarHandler>();
                  handler->isPoliceCar = police;
                  handler->destroyedCar = Wreck("TrafficWreck");
                  handler->buringEffect = build::Object("buringEffect", &root, false);
                  if (police) {
                    // The sensor the player's car drives into; its parent is the car.
                    GameObject* sensor = build::Object("POLICE_CAR", &root);
                    // Tags are not inherited, so the sensor needs its own to be taken for a
                    // traffic car on contact.
                    sensor->SetTag("TrafficCar");
                    auto* box = sensor->AddComponent<BoxCollider>();
                    // Larger than the solid box of 1.8 by 1.4 by 4.3: it reaches 0.3 further on
                    // either side and 0.35 further at front and back, so a car touches the sensor
                    // before it hits the body.
                    box->SetSize({2.4f, 2, 5});
                    box->SetIsTrigger(true);
                  }
                }};
}

Prefab TrafficPedestrian() {
  return Prefab{"Traffic_Pedistrain", [](GameObject& root) {
                  // Carries the same tag as the cars, so code that goes by the tag alone treats
                  // this pedestrian as traffic.
                  root.SetTag("TrafficCar");
                  auto* capsule = root.AddComponent<CapsuleCollider>();
                  capsule->SetCenter({0, 0.9f, 0});
                  capsule->SetHeight(1.8f);
                  capsule->SetRadius(0.3f);
                  // As a trigger the capsule reports contacts but stops nothing, so a car drives
                  // through the pedestrian instead of being blocked.
                  capsule->SetIsTrigger(true);
                  root.AddComponent<Rigidbody>()->SetIsKinematic(true);
                  build::Object("mesh", &root)->AddComponent<SkinnedMeshRenderer>();
                  root.AddComponent<Traffic_Pedistrain>()->Fighther_Template = EnemyTemplate("StreetFighter");
                }};
}

// Two lanes per road, one each way, 3 m either side of its middle.
void AddRoadLanes(std::vector<TrafficLane>& lanes, bool northSouth, float at, float offset) {
  // The lanes run from -380 to 380 along the road, while at gives the road's place on the other
  // axis. The distance from the middle is the caller's: 3 for cars and 9 for pedestrians. For a
  // north-south road at -200 with offset 3, the first lane goes up at x -197 and the second comes
  // back at x -203.
  constexpr float kEnd = 380;
  auto point = [&](float along, float side) {
    return northSouth ? Vector3{at + side, 0.7f, along} : Vector3{along, 0.7f, at + side};
  };
  // The order of the two points is the direction of travel. The second lane swaps the ends and the
  // sign of the offset together, which is what keeps opposite traffic on opposite sides.
  lanes.push_back({{point(-kEnd, offset), point(kEnd, offset)}, true});
  lanes.push_back({{point(kEnd, -offset), point(-kEnd, -offset)}, true});
}

WaypointPath* Path(const std::string& name, GameObject* parent, std::vector<Vector3> points) {
  auto* path = build::Object(name, parent)->AddComponent<WaypointPath>();
  path->points = std::move(points);
  return path;
}
}  // namespace

// ---------------------------------------------------------------- areas

void BuildWeather(Hub& hub, GameObject* world) {
  hub.sunnySky = Material::Shared("SunnySky");
  hub.nightSky = Material::Shared("NightSky");
  hub.rainySky = Material::Shared("RainySky");
  hub.snowSky = Material::Shared("SnowSky");
  hub.carMaterial = Material::Shared("WeatherCarTint");
  // A light that is already in the world is reused, because a second directional light would
  // brighten the whole scene twice.
  GameObject* sun = ChildNamed(world, "directionalLight");
  if (!sun) {
    sun = build::Object("directionalLight", world);
    sun->AddComponent<Light>()->type = LightType::Directional;
  }
  hub.directionalLight = sun->GetComponent<Light>();
  GameObject* weather = ChildNamed(world, "Weather");
  if (!weather) weather = build::Object("Weather", world);
  hub.refelection = build::Object("refelection", weather, false);
  hub.cubMapRefelection = Texture{"CityCubeMap"};
  // Both flashes share one name, so tell them apart by their index in thunderLighting. They start
  // inactive and show nothing until switched on.
  for (int i = 0; i < 2; ++i) {
    GameObject* flash = build::Object("thunderLighting", weather, false);
    auto* light = flash->AddComponent<Light>();
    light->type = LightType::Directional;
    light->intensity = 3;
    hub.thunderLighting.push_back(flash);
  }
  GameObject* surfaces = build::Object("CitySurfaces", world);
  // Adds one entry to the materials and to the three texture lists in each round, so an index
  // means the same surface in all four. Index 0 is CityAsphalt with Asphalt_Day, Asphalt_Night and
  // Asphalt_Snow. Skipping an entry in one list would shift every surface after it.
  for (const char* name : kCityMaterials) {
    Material* material = Material::Shared(std::string("City") + name);
    hub.envMaterials.push_back(material);
    // The renderer uses the very material stored in envMaterials, so changing its texture there
    // changes what is drawn.
    build::Object(name, surfaces)->AddComponent<MeshRenderer>()->sharedMaterials = {material};
    hub.sunnyTextures.push_back(Texture{std::string(name) + "_Day"});
    hub.nightTextures.push_back(Texture{std::string(name) + "_Night"});
    hub.snowTextures.push_back(Texture{std::string(name) + "_Snow"});
  }
}

void BuildDamagePanels(Hub& hub, GameObject* canvas) {
  // Hud normally made this object already. The fallback lets the panels be built on a canvas that
  // has no HUD.
  GameObject* hud = ChildNamed(canvas, "HUD");
  if (!hud) hud = build::Object("HUD", canvas);
  hub.displayDamageText = build::Label("displayDamageText", hud, "100%");
  Bind(hub.carResetBtn, hub, &Hub::OnClickResetCar);
  build::ButtonFor("WatchVideoToFillHealth", hud, &hub, &Hub::WatchVideoToFillHealth);
  build::ButtonFor("OnClickRepairCar", hud, &hub, &Hub::OnClickRepairCar);
  if (GameObject* failed = hub.failedPanel.get())
    build::ButtonFor("WatchVideoToSkipLevel", failed, &hub, &Hub::WatchVideoToSkipLevel);

  hub.destroyedCarObj = Wreck("destroyedCarObj");
  hub.wastedPanel1 = build::Panel("wastedPanel1", canvas, false);
  hub.racingWastedPanel = build::Panel("racingWastedPanel", canvas, false);
  // The pairs hold the addresses of the two hub fields, so the assignment in the loop fills the
  // hub itself. Both panels get the same buttons and handlers, which means the handlers cannot
  // tell from the call which panel was pressed.
  for (auto [panel, name] :
       {std::pair{&hub.revivePanel, "revivePanel"}, {&hub.racingRevivePanel, "racingRevivePanel"}}) {
    GameObject* p = build::Panel(name, canvas, false);
    *panel = p;
    build::ButtonFor("WatchVideoToRevived", p, &hub, &Hub::WatchVideoToRevived);
    build::ButtonFor("OnCloseRevivePanel", p, &hub, &Hub::OnCloseRevivePanel);
    // This is just the text of the price; the button below passes no amount to its handler.
    build::Label("ReviveCoinsPrice", p, "1000");
    build::ButtonFor("OnClickReviveWithCoins", p, &hub, &Hub::OnClickReviveWithCoins);
  }
}

void BuildPolice(Hub& hub, GameObject* world, GameObject* canvas) {
  // The buildings must already stand in the world, as their layer is set once, here.
  // DressPlayerCar gives the car a mask for the same layer, so a building added later would be
  // missed by it. Only direct children are changed.
  if (GameObject* buildings = ChildNamed(world, "Buildings"))
    for (Transform* building : buildings->transform().children()) building->gameObject().SetLayer(kBuildingLayer);
  hub.policeChasingCar = ChasingPoliceCar();
  // Keeps a parent the hub already has. The parked cars below are moved under whichever one is in
  // place.
  if (!hub.policeCarsParent) hub.policeCarsParent = build::Object("policeCarsParent", world);
  for (auto& parked : hub.policeCars)
    if (GameObject* car = parked.get()) {
      car->SetTag("PoliceCar");
      // The true keeps each car where it stands in the world while its parent changes.
      car->transform().SetParent(&hub.policeCarsParent->transform(), true);
    }
  hub.escapedPanel = build::Panel("escapedPanel", canvas, false);
}

void BuildStreetLife(Hub& hub, GameObject* world) {
  // The rule holds for the two layers as a whole, so it also covers ragdolls that are created
  // later.
  Physics::IgnoreLayerCollision(kRagdollLayer, kPlayerCarLayer);
  GameObject* streets = build::Object("Streets", world);
  // A crossing on the east road, and a few more people about the city.
  GameObject* crossing = build::Object("Crossing", streets);
  // Three people at z -40, -30 and -20; the middle one is female, since only i = 1 is odd.
  for (int i = 0; i < 3; ++i)
    Pedestrian(crossing, "Pedestrian" + std::to_string(i), {200, 0, -40.0f + i * 10}, i % 2 == 1);
  Pedestrian(streets, "PedestrianByThePark", {-186, 0, 120}, true);
  GameObject* enemies = build::Object("Enemies", streets);
  for (int i = 0; i < 2; ++i) {
    GameObject* enemy = At("Enemy" + std::to_string(i), enemies, {-230.0f, 0, -60.0f + i * 4});
    PersonBody(*enemy, *enemy->AddComponent<Enemy_Handler>(), false);
    ArmFighter(*enemy);
  }
  PedestrianWithRagdoll(streets, "PedestrianAI", {-150, 0, -100});
  Walker(streets, "Walker0", {-120, 0, 80}, {-120, 0, 20});
  Walker(streets, "Walker1", {120, 0, -80}, {80, 0, -80});
  GameObject* cyclist = At("Cyclist", streets, {-180, 0, -215});
  for (const char* part : {"Hips", "Chest"}) {
    GameObject* bone = build::Object(part, cyclist);
    bone->AddComponent<Rigidbody>()->SetMass(10);
    bone->AddComponent<SphereCollider>()->SetRadius(0.2f);
  }
  auto* ragdoll = cyclist->AddComponent<DisableRagdoll>();
  // The cyclist is its own ragdoll: the bones above are its children, so the component is pointed
  // at the object it sits on.
  ragdoll->RagdollPerson = cyclist;
  ragdoll->Cyclist = build::Object("Bicycle", cyclist);
  ragdoll->Disable = true;
  cyclist->AddComponent<Animator>()->AddState("Ride");

  // Traffic on the outer roads, with the pedestrians on their pavements.
  if (GameObject* spawnerObject = hub.trafficSpawner.get())
    if (auto* spawner = spawnerObject->GetComponent<TrafficSpawner>()) {
      // The spawner gets everything it needs here: the parent for its cars, what to spawn, and
      // where to drive or walk.
      spawner->container = hub.trafficCarsContainer;
      spawner->carTemplates = {TrafficCar("TrafficSedan", false), TrafficCar("TrafficVan", false),
                               TrafficCar("TrafficPolice", true)};
      spawner->pedestrianTemplates = {TrafficPedestrian()};
      // Three roads with two lanes each give six car lanes. The pedestrians get four, along the
      // roads at x -200 and z 200; the road at z -200 has none.
      AddRoadLanes(spawner->carLanes, true, -200, 3);
      AddRoadLanes(spawner->carLanes, false, -200, 3);
      AddRoadLanes(spawner->carLanes, false, 200, 3);
      AddRoadLanes(spawner->pedestrianLanes, true, -200, 9);
      AddRoadLanes(spawner->pedestrianLanes, false, 200, 9);
    }

  // A dummy car at the south-west junction that takes the path the player's car points.
  GameObject* junction = build::Object("DummyJunction", streets);
  // Starts exactly on the first point of rightpath, while backpath begins 40 further south.
  GameObject* dummy = At("dumyplayer", junction, {-300, 0.7f, -300});
  dummy->AddComponent<WaypointMover>()->speed = 8;
  WaypointPath* right = Path("rightpath", junction, {{-300, 0.7f, -300}, {-260, 0.7f, -300}, {-300, 0.7f, -260}});
  WaypointPath* back = Path("backpath", junction, {{-300, 0.7f, -340}, {-340, 0.7f, -340}});
  const CarHandleTrigger::Direction directions[] = {
      CarHandleTrigger::Direction::left, CarHandleTrigger::Direction::right, CarHandleTrigger::Direction::front,
      CarHandleTrigger::Direction::back};
  for (int i = 0; i < 4; ++i) {
    // The centres are 12 apart, at x -320, -308, -296 and -284. With boxes 6 wide this leaves gaps
    // of 6, so a small object is in one volume at a time and gets one direction.
    GameObject* volume = At("CarHandleTrigger" + std::to_string(i), junction, {-320.0f + i * 12, 1, -280});
    auto* box = volume->AddComponent<BoxCollider>();
    box->SetSize({6, 2, 2});
    box->SetIsTrigger(true);
    auto* trigger = volume->AddComponent<CarHandleTrigger>();
    trigger->direction = directions[i];
    // The four volumes share the two paths and the dummy car, and differ only in place and
    // direction.
    trigger->rightpath = right;
    trigger->backpath = back;
    trigger->dumyplayer = dummy;
  }
  // A hand cart on its ray-cast springs beside the junction.
  GameObject* cart = At("SuspensionCart", junction, {-330, 0.6f, -330});
  cart->AddComponent<Rigidbody>()->SetMass(40);
  cart->AddComponent<BoxCollider>()->SetSize({1, 0.5f, 1.6f});
  auto* springs = cart->AddComponent<CarSuspension>();
  for (Vector3 corner :
       {Vector3{-0.5f, -0.2f, 0.7f}, {0.5f, -0.2f, 0.7f}, {-0.5f, -0.2f, -0.7f}, {0.5f, -0.2f, -0.7f}}) {
    GameObject* wheel = build::Object("wheel", cart);
    // The corners are measured from the cart, so they move with it. They lie on its sides, 0.5
    // from the middle, and at y -0.2, just above the box's underside at -0.25.
    wheel->transform().SetLocalPosition(corner);
    springs->wheels.push_back(wheel);
  }
}

void DressPlayerCar(GameObject& root, PlayerCarManager& car, const std::string& name) {
  // Smoke and fire are built with the car but kept inactive, so showing damage means switching an
  // object on and not creating one.
  car.smokeParticles = build::Object("smokeParticles", &root, false);
  car.smokeParticles->AddComponent<ParticleSystem>()->Play();
  car.fireParticles = build::Object("fireParticles", &root, false);
  car.fireParticles->AddComponent<ParticleSystem>()->Play();
  // The texture names are formed from the car's name, so a car called "Sedan" would use
  // "SedanLightFire" and "SedanDarkFire". Renaming a car means renaming its textures.
  car.lightfireTexture = Texture{name + "LightFire"};
  car.darkfireTexture = Texture{name + "DarkFire"};
  car.policeCar = ChasingPoliceCar();
  car.player = &root;
  car.groundLayer = LayerMask::Of(kGroundLayer);
  // Must name the layer that BuildPolice puts on the buildings, which is why both use
  // kBuildingLayer.
  car.buildingLayer = LayerMask::Of(kBuildingLayer);
}
}  // namespace scenes::gameplay
