// The street's car picks: drivable cars in the traffic's paint, the parked cars beside the
// villa's road that the walking player may take, and the pick button on the HUD.
#include <string>
#include <vector>

#include "game/world/StreetVehicles.h"
#include "scenes/GamePlayAreas.h"

namespace scenes::gameplay {
namespace {
// The traffic's own models, by a traffic spot's index; the box truck (10) sits tall.
const std::vector<PlayerCarDesign>& TrafficCarDesigns() {
  auto car = [](const char* name, const char* title, Color paint, float mass, float torque, float topSpeed,
                Vector3 body = {1.8f, 1.1f, 4.3f}, float wheelBase = 2.6f) {
    CarSpec tuning;
    tuning.mass = mass;
    tuning.maxEngineTorque = torque;
    tuning.topSpeed = topSpeed;
    tuning.bodySize = body;
    tuning.wheelBase = wheelBase;
    // No part models: the showroom's rims, spoilers and plates are not the traffic's.
    return PlayerCarDesign{name, tuning, paint, title, "Traffic", "FWD", "E", 0, 0, 0, 0};
  };
  static const std::vector<PlayerCarDesign> cars = {
      car("StreetSedan", "Sedan", {0.75f, 0.75f, 0.78f}, 1350, 190, 180),
      car("StreetHatch", "Hatch", {0.2f, 0.5f, 0.3f}, 1100, 150, 170, {1.75f, 1.15f, 3.9f}, 2.45f),
      car("StreetTaxi", "Taxi", {1, 0.8f, 0.05f}, 1400, 190, 180),
      car("StreetWagon", "Wagon", {0.45f, 0.3f, 0.2f}, 1450, 200, 180, {1.8f, 1.2f, 4.6f}, 2.7f),
      car("StreetCompact", "Compact", {0.9f, 0.9f, 0.85f}, 1000, 140, 165, {1.7f, 1.1f, 3.7f}, 2.4f),
      car("StreetSuv", "SUV", {0.15f, 0.15f, 0.2f}, 1900, 300, 180, {1.8f, 1.5f, 4.6f}, 2.8f),
      car("StreetPickup", "Pickup", {0.6f, 0.1f, 0.1f}, 1850, 280, 170, {1.8f, 1.3f, 5}, 3),
      car("StreetMinivan", "Minivan", {0.3f, 0.45f, 0.65f}, 1700, 240, 170, {1.8f, 1.5f, 4.8f}, 2.9f),
      car("StreetCoupe", "Coupe", {0.55f, 0.05f, 0.2f}, 1250, 220, 200),
      car("StreetVan", "Van", {0.95f, 0.95f, 0.95f}, 2000, 300, 160, {1.8f, 1.9f, 4.9f}, 3),
      car("StreetTruck", "Box Truck", {0.95f, 0.55f, 0.1f}, 2600, 480, 140, {1.8f, 2.2f, 5.4f}, 3.3f),
  };
  return cars;
}

// A parked car's look and body, with the marker beside its driver's door that offers it.
void PickSpot(GameObject* parent, const PlayerCarDesign& d, Vector3 at, float yaw,
              CarPickManager::VehicleType type, int index) {
  GameObject* car = Marker(d.name, parent, at, yaw);
  // Parked, it wears no parts: those follow the showroom's chosen car.
  CarShell(*car, d);
  auto* body = car->AddComponent<BoxCollider>();
  body->SetSize(d.tuning.bodySize);
  body->SetCenter({0, d.tuning.bodyBottom + d.tuning.bodySize.y / 2, 0});
  GameObject* marker = LocalMarker("CarPickMarker", car, {-2.2f, 0.6f, 0});
  marker->SetTag("CarPick");
  auto* volume = marker->AddComponent<BoxCollider>();
  volume->SetSize({1.5f, 1, 3});
  volume->SetIsTrigger(true);
  auto* pick = marker->AddComponent<CarPickManager>();
  pick->_vehicleType = type;
  pick->carPickIndex = index;
}
}  // namespace

void CarPicks(Hub& hub, GameObject* world, GameObject* canvas) {
  const std::vector<PlayerCarDesign>& traffic = TrafficCarDesigns();
  for (const PlayerCarDesign& model : traffic) hub.trafficCarModels.push_back(PlayerCar(model));

  // On the pavement west of the villa's road, facing south, their driver's doors to the road.
  GameObject* picks = build::Object("CarPicks", world);
  constexpr int kTruck = 10;
  constexpr int kSupercar = 12;
  PickSpot(picks, traffic[kTruck], {-9, 0, 30}, 180, CarPickManager::VehicleType::TrafficCar, kTruck);
  PickSpot(picks, PlayerCarDesigns()[kSupercar], {-9, 0, 45}, 180, CarPickManager::VehicleType::personalCar,
           kSupercar);

  // Beside the camera button: shown while the character stands at a spot.
  GameObject* hud = hub.cameraBtn ? &hub.cameraBtn->transform().parent()->gameObject() : canvas;
  GameObject* pickButton = &build::ButtonFor("carPickButton", hud, &hub, &Hub::OnClickCarPick)->gameObject();
  pickButton->SetActive(false);
  hub.carPickButton = pickButton;
  hub.adText = &build::Label("adText", pickButton, "Watch a video to drive it")->gameObject();
  hub.loadingRewardedpanel = build::Panel("loadingRewardedpanel", canvas, false);
  build::Label("LoadingText", hub.loadingRewardedpanel.get(), "Loading video...");
}
}  // namespace scenes::gameplay
