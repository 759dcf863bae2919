// The table of the player's cars, and the open world's player cars built from it as
// loadable templates.
#include <vector>

#include "game/menus/CarParts.h"
#include "game/player/PlayerCarManager.h"
#include "platform/media/Light.h"
#include "platform/media/ParticleSystem.h"
#include "platform/media/Renderer.h"
#include "platform/packages/carphysics/CarBuilder.h"
#include "scenes/FramePlacements.h"
#include "scenes/GamePlayAreas.h"

namespace scenes {
// Turns rows of car data into drivable cars. PlayerCars makes one template per row of
// PlayerCarDesigns, and nothing is built until a template's function runs on a root object. That
// function sets tag and layer, runs BuildCar with the row's tuning, then CarParts, which builds
// the visible car through CarLook and CarShell and fills in a PlayerCarManager. CarParts ends by
// handing the root to the areas that add damage, rewards, props, riding and walking. CarShell also
// works alone, for parked cars that need a look but no manager. Body, glass, rim and neon
// materials are requested by name.
const char* const kGlassMaterial = "CarGlass";
const char* const kRimMaterial = "CarRims";
const char* const kNeonMaterial = "CarNeon";

// The player's cars, by "SelectedVehicle": from the van and the classic (about 11 s to
// 100 km/h) to the supercar and the hypercar (about 3 s), with grip to match. Cars 1, 3
// and 4 unlock by a rewarded video, 7, 12 and 14 by distance driven, 18 by rating the
// game; the rest sell for coins.
const std::vector<PlayerCarDesign>& PlayerCarDesigns() {
  // What a row adds to the driving figures. The two counts come last with defaults, so a row names
  // them only when it differs: the Buggy ends in 20000, 0, 0 and has neither rims nor spoilers.
  struct Shop {
    const char* title;
    const char* type;
    const char* drive;
    const char* vehicleClass;
    int price;
    int rims = 4, spoilers = 3;
  };
  // Tuning fields not set here, body size among them, keep CarSpec's defaults, so the rows differ
  // only in speed, mass, torque, grip, paint and shop data. The closing 3 gives each car the same
  // number of plates.
  auto car = [](const char* name, float topSpeed, float mass, float torque, float grip, Color paint, Shop shop) {
    CarSpec tuning;
    tuning.topSpeed = topSpeed;
    tuning.mass = mass;
    tuning.maxEngineTorque = torque;
    tuning.grip = grip;
    return PlayerCarDesign{name, tuning, paint, shop.title, shop.type, shop.drive, shop.vehicleClass, shop.price,
                           shop.rims, shop.spoilers, 3};
  };
  // A row's position is the car's index: PlayerCars adds templates in this order and CarPicks
  // takes the Supercar as number 12, so inserting or moving a row renumbers those after it. Built
  // once, on the first call, so the returned reference stays valid. Names must differ, as material
  // names come from them.
  static const std::vector<PlayerCarDesign> cars = {
      car("Hatchback", 170, 1150, 140, 0.95f, {0.85f, 0.1f, 0.1f}, {"City Hatch", "Hatchback", "FWD", "D", 0}),
      car("Sedan", 190, 1400, 200, 1, {0.1f, 0.2f, 0.8f}, {"Family Sedan", "Sedan", "FWD", "D", 0}),
      car("Coupe", 220, 1300, 260, 1.05f, {1, 0.8f, 0}, {"Sport Coupe", "Coupe", "RWD", "C", 5000}),
      car("Pickup", 165, 1900, 260, 0.9f, {0.3f, 0.3f, 0.3f}, {"Work Pickup", "Pickup", "4WD", "E", 0}),
      car("Taxi", 180, 1450, 190, 1, {1, 0.85f, 0.1f}, {"City Taxi", "Sedan", "FWD", "D", 0}),
      car("Muscle", 235, 1600, 420, 1, {0.1f, 0.1f, 0.1f}, {"Muscle V8", "Muscle", "RWD", "B", 25000}),
      car("Roadster", 240, 1200, 280, 1.15f, {0.9f, 0.4f, 0}, {"Roadster", "Convertible", "RWD", "B", 12000}),
      car("Van", 150, 2100, 220, 0.9f, {0.95f, 0.95f, 0.95f}, {"Delivery Van", "Van", "RWD", "E", 0}),
      car("Jeep", 175, 1850, 250, 0.95f, {0.2f, 0.45f, 0.2f}, {"Trail Jeep", "Off-road", "4WD", "D", 9000}),
      car("Rally", 215, 1250, 300, 1.3f, {0, 0.6f, 0.9f}, {"Rally Hatch", "Rally", "AWD", "C", 15000}),
      car("GrandTourer", 260, 1650, 450, 1.2f, {0.5f, 0, 0.1f}, {"Grand Tourer", "Coupe", "RWD", "A", 40000}),
      car("Drifter", 225, 1280, 320, 0.85f, {0.6f, 0, 0.8f}, {"Drift King", "Coupe", "RWD", "B", 30000}),
      car("Supercar", 300, 1450, 550, 1.4f, {0.95f, 0.3f, 0.6f}, {"Supercar", "Super", "AWD", "S", 0}),
      car("Classic", 160, 1350, 150, 0.9f, {0.4f, 0.25f, 0.1f}, {"Classic 69", "Classic", "RWD", "E", 999}),
      car("Police", 230, 1600, 380, 1.15f, {0.05f, 0.05f, 0.3f}, {"Interceptor", "Police", "AWD", "A", 0}),
      car("Hypercar", 320, 1400, 700, 1.6f, {0.8f, 0.8f, 0.85f}, {"Hypercar", "Hyper", "AWD", "S", 1234567}),
      car("Buggy", 140, 900, 150, 1.1f, {0.9f, 0.9f, 0.2f}, {"Dune Buggy", "Buggy", "RWD", "E", 20000, 0, 0}),
      car("Limousine", 200, 2300, 380, 0.95f, {0.05f, 0.05f, 0.05f}, {"Limousine", "Limousine", "RWD", "A", 35000, 4, 0}),
      car("Cabrio", 250, 1350, 360, 1.2f, {0.2f, 0.8f, 0.9f}, {"Cabrio GT", "Convertible", "RWD", "S", 0, 4, 0}),
  };
  return cars;
}

// "Taxi" gives "TaxiBody". CarShell and CarParts both get the name here, so the painted body and
// the manager's bodyMaterial ask for the same material.
std::string BodyMaterialName(const PlayerCarDesign& d) { return std::string(d.name) + "Body"; }

namespace {
// Names count from zero: four rims become Rim0 to Rim3. A count of 0 gives an empty list, and a
// null material leaves the objects without a renderer.
std::vector<Ref<GameObject>> Models(GameObject* parent, const std::string& name, int count, const char* material) {
  std::vector<Ref<GameObject>> models;
  for (int k = 0; k < count; ++k) {
    GameObject* go = build::Object(name + std::to_string(k), parent, false);
    if (material) go->AddComponent<MeshRenderer>()->sharedMaterials = {Material::Shared(material)};
    models.emplace_back(go);
  }
  return models;
}
}  // namespace

GameObject* CarShell(GameObject& root, const PlayerCarDesign& d) {
  GameObject* body = build::Object("body", &root);
  auto* paint = body->AddComponent<MeshRenderer>();
  paint->sharedMaterials = {Material::Shared(BodyMaterialName(d), d.paint)};
  // A lower body over the chassis and a glass cabin on it.
  const Vector3 size = d.tuning.bodySize;
  const float bottom = d.tuning.bodyBottom;
  // The two boxes share the height without gap or overlap. For a height of 2.2 the lower one is
  // 1.21 tall, centred 0.605 above the bottom; the cabin is 0.99 tall, centred at 1.705, so it
  // spans 1.21 to 2.2.
  paint->shape = RenderShape::Primitive(RenderShape::Kind::Box, {size.x, size.y * 0.55f, size.z}, {0, bottom + size.y * 0.275f, 0});
  auto* glass = build::Object("glass", &root)->AddComponent<MeshRenderer>();
  glass->sharedMaterials = {Material::Shared(kGlassMaterial, {0.2f, 0.26f, 0.32f})};
  glass->shape = RenderShape::Primitive(RenderShape::Kind::Box, {size.x * 0.85f, size.y * 0.45f, size.z * 0.5f},
                                        {0, bottom + size.y * 0.775f, -size.z * 0.05f});
  build::Object("neon", &root)->AddComponent<MeshRenderer>()->sharedMaterials = {Material::Shared(kNeonMaterial)};
  return body;
}

GameObject* CarLook(GameObject& root, const PlayerCarDesign& d, bool gamePlayCar) {
  GameObject* body = CarShell(root, d);
  GameObject* parts = build::Object("parts", &root);

  auto* rims = parts->AddComponent<RimsCustomization>();
  rims->isGamePlayCar = gamePlayCar;
  // Set whatever d.rims says, so a car with no rim models still has a default tyre object.
  rims->hasDefaultTyre = true;
  rims->defaultTyre = build::Object("defaultTyre", parts);
  rims->tyreRubber = build::Object("tyreRubber", parts, false);
  rims->rims = Models(parts, "Rim", d.rims, kRimMaterial);

  auto* spoilers = parts->AddComponent<SpoilersCustomization>();
  spoilers->isGamePlayCar = gamePlayCar;
  // With a count of 0, as on the Limousine, no default spoiler is made or announced and the list
  // below stays empty.
  if (d.spoilers > 0) {
    spoilers->hasDefaultspoiler = true;
    spoilers->defaultspoiler = build::Object("defaultspoiler", parts);
  }
  spoilers->spoilers = Models(parts, "Spoiler", d.spoilers, nullptr);

  auto* plates = parts->AddComponent<LicensePlatesCustomization>();
  plates->isGamePlayCar = gamePlayCar;
  plates->LicensePlates = Models(parts, "Plate", d.plates, nullptr);
  return body;
}
}  // namespace scenes

namespace scenes::gameplay {
namespace {
void CarParts(GameObject& root, const PlayerCarDesign& d) {
  auto* manager = root.AddComponent<PlayerCarManager>();
  std::string name = d.name;
  manager->body = CarLook(root, d, true);
  manager->bodyMaterial = Material::Shared(BodyMaterialName(d), d.paint);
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
  // CarLook must have run by now: the child is found by the name CarShell gives it, so both places
  // must change together.
  manager->neonLight = &root.transform().Find("neon")->gameObject();
  manager->carShadow = build::Object("carShadow", &root);
  manager->carShadow->AddComponent<MeshRenderer>()->SetEnabled(false);
  manager->waterSplash = build::Object("waterSplash", &root, false);
  manager->dummyPlayer = build::Object("dummyPlayer", &root, false);
  manager->hitParticele = build::Object("hitParticele", &root)->AddComponent<ParticleSystem>();
  // Beside the driver's door, facing it, within the rider's reach of the door.
  manager->playerStartingPostion = LocalMarker("playerStartingPostion", &root, {-2, 0, 0}, 90);
  // A fixed offset, not derived from the body size: beside a body 1.8 wide it stands 0.3 clear of
  // the side.
  manager->enterPosition = LocalMarker("enterPosition", &root, {-1.2f, 0, 0}, 90);  // at the door, facing it
  manager->woodbox = Prefab{"WoodBoxBroken", [](GameObject& go) {
                             go.AddComponent<ParticleSystem>()->Play();
                             AddBrokenBoxEffect(go);
                           }};
  // These calls come last because they receive the manager with the fields above already filled
  // in.
  DressPlayerCar(root, *manager, name);
  DressPlayerCarRewards(root, *manager);
  DressPlayerCarProps(root, name);
  RidingCar(root, *manager);
  WalkingCar(root, *manager);
}
}  // namespace

Prefab PlayerCar(const PlayerCarDesign& d) {
  // The design is captured by copy because the function runs later, when the caller's reference
  // may be gone.
  return Prefab{d.name, [d](GameObject& root) {
                  root.SetTag("Player");
                  root.SetLayer(25);
                  BuildCar(root, d.tuning);
                  CarParts(root, d);
                }};
}

void PlayerCars(Hub& hub) {
  // Appends in table order, so a template's index matches its car's only if the list was empty
  // before; a second call would add every car again.
  for (const PlayerCarDesign& car : PlayerCarDesigns()) hub.playerCarsReferences.emplace_back(PlayerCar(car));
}
}  // namespace scenes::gameplay
