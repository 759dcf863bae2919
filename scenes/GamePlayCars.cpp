// The open world's player cars: the showroom's sixteen designs as loadable templates.
#include <vector>

#include "game/player/PlayerCarManager.h"
#include "platform/media/Light.h"
#include "platform/media/ParticleSystem.h"
#include "platform/media/Renderer.h"
#include "platform/packages/carphysics/CarBuilder.h"
#include "scenes/GamePlayAreas.h"

namespace scenes::gameplay {
namespace {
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
}  // namespace

void PlayerCars(Hub& hub) {
  for (const CarDesign& car : Cars()) hub.playerCarsReferences.emplace_back(PlayerCar(car));
}
}  // namespace scenes::gameplay
