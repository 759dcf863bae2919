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
// The showroom's cars, by "SelectedVehicle": from the van and the classic (about 11 s to
// 100 km/h) to the supercar and the hypercar (about 3 s), with grip to match.
const std::vector<PlayerCarDesign>& Cars() {
  auto car = [](const char* name, float topSpeed, float mass, float torque, float grip, Color paint) {
    CarSpec spec;
    spec.topSpeed = topSpeed;
    spec.mass = mass;
    spec.maxEngineTorque = torque;
    spec.grip = grip;
    return PlayerCarDesign{name, spec, paint};
  };
  static const std::vector<PlayerCarDesign> cars = {
      car("Hatchback", 170, 1150, 140, 0.95f, {0.85f, 0.1f, 0.1f}),
      car("Sedan", 190, 1400, 200, 1, {0.1f, 0.2f, 0.8f}),
      car("Coupe", 220, 1300, 260, 1.05f, {1, 0.8f, 0}),
      car("Pickup", 165, 1900, 260, 0.9f, {0.3f, 0.3f, 0.3f}),
      car("Taxi", 180, 1450, 190, 1, {1, 0.85f, 0.1f}),
      car("Muscle", 235, 1600, 420, 1, {0.1f, 0.1f, 0.1f}),
      car("Roadster", 240, 1200, 280, 1.15f, {0.9f, 0.4f, 0}),
      car("Van", 150, 2100, 220, 0.9f, {0.95f, 0.95f, 0.95f}),
      car("Jeep", 175, 1850, 250, 0.95f, {0.2f, 0.45f, 0.2f}),
      car("Rally", 215, 1250, 300, 1.3f, {0, 0.6f, 0.9f}),
      car("GrandTourer", 260, 1650, 450, 1.2f, {0.5f, 0, 0.1f}),
      car("Drifter", 225, 1280, 320, 0.85f, {0.6f, 0, 0.8f}),
      car("Supercar", 300, 1450, 550, 1.4f, {0.95f, 0.3f, 0.6f}),
      car("Classic", 160, 1350, 150, 0.9f, {0.4f, 0.25f, 0.1f}),
      car("Police", 230, 1600, 380, 1.15f, {0.05f, 0.05f, 0.3f}),
      car("Hypercar", 320, 1400, 700, 1.6f, {0.8f, 0.8f, 0.85f}),
  };
  return cars;
}

void CarParts(GameObject& root, const PlayerCarDesign& d) {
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
  manager->enterPosition = Marker("enterPosition", &root, {-1.2f, 0, 0}, 90);  // at the door, facing it
  manager->woodbox = Prefab{"WoodBoxBroken", [](GameObject& go) { go.AddComponent<ParticleSystem>()->Play(); }};
  DressPlayerCar(root, *manager, name);
}

Prefab PlayerCar(const PlayerCarDesign& d) {
  return Prefab{d.name, [d](GameObject& root) {
                  root.SetTag("Player");
                  root.SetLayer(25);
                  BuildCar(root, d.spec);
                  CarParts(root, d);
                }};
}
}  // namespace

const std::vector<PlayerCarDesign>& PlayerCarDesigns() { return Cars(); }

void PlayerCars(Hub& hub) {
  for (const PlayerCarDesign& car : Cars()) hub.playerCarsReferences.emplace_back(PlayerCar(car));
}
}  // namespace scenes::gameplay
