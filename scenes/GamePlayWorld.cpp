// The open world's city: ground, roads and buildings, the spawn points, the villa and
// casino, the street props, the trigger volumes, water and the parked police cars.
#include "platform/animation/Animator.h"
#include "platform/media/Light.h"
#include "platform/packages/traffic/TrafficSpawner.h"
#include "platform/physics/Rigidbody.h"
#include "scenes/GamePlayAreas.h"
#include "scenes/GamePlayLevels.h"

namespace scenes::gameplay {
// The ground is an 800 m square with a harbour basin cut into its east edge; walls along
// the edge keep cars on the map.
void Ground(GameObject* world) {
  Box("Ground", world, {-50, -0.5f, 0}, {700, 1, 800});
  Box("GroundEastSouth", world, {350, -0.5f, -100}, {100, 1, 600});
  Box("GroundEastNorth", world, {350, -0.5f, 350}, {100, 1, 100});
  GameObject* harbour = build::Object("Harbour", world);
  Box("HarbourFloor", harbour, {350, -7, 250}, {100, 2, 100});
  Box("QuayWest", harbour, {299.5f, -3.5f, 250}, {1, 5, 100});
  Box("QuayEast", harbour, {400.5f, -3.5f, 250}, {1, 5, 100});
  Box("QuaySouth", harbour, {350, -3.5f, 199.5f}, {100, 5, 1});
  Box("QuayNorth", harbour, {350, -3.5f, 300.5f}, {100, 5, 1});
  GameObject* edge = build::Object("MapEdge", world);
  Box("MapEdgeNorth", edge, {0, 2, 398}, {800, 4, 4});
  Box("MapEdgeSouth", edge, {0, 2, -398}, {800, 4, 4});
  Box("MapEdgeEast", edge, {398, 2, 0}, {4, 4, 800});
  Box("MapEdgeWest", edge, {-398, 2, 0}, {4, 4, 800});
  for (const char* piece : {"Ground", "GroundEastSouth", "GroundEastNorth"})
    world->transform().Find(piece)->gameObject().GetComponent<MeshRenderer>()->sharedMaterials = {
        Material::Shared("Pavement", {0.55f, 0.6f, 0.5f})};
  GameObject* roads = build::Object("Roads", world);
  Material* asphalt = Material::Shared("Asphalt", {0.22f, 0.22f, 0.24f});
  for (int i = -2; i <= 2; ++i) {
    auto* northSouth = Marker("RoadNorthSouth" + std::to_string(i), roads, {i * 100.0f, 0, 0})->AddComponent<MeshRenderer>();
    northSouth->shape = RenderShape::Primitive(RenderShape::Kind::Plane, {12, 0, 796}, {0, 0.02f, 0});
    northSouth->sharedMaterials = {asphalt};
    auto* eastWest = Marker("RoadEastWest" + std::to_string(i), roads, {0, 0, i * 100.0f})->AddComponent<MeshRenderer>();
    eastWest->shape = RenderShape::Primitive(RenderShape::Kind::Plane, {796, 0, 12}, {0, 0.03f, 0});
    eastWest->sharedMaterials = {asphalt};
  }
  GameObject* buildings = build::Object("Buildings", world);
  int n = 0;
  for (int x = -2; x < 2; ++x)
    for (int z = -2; z < 2; ++z) {
      if (x == -2 && z == 1) continue;  // the stadium's block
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
    GameObject* marker = Volume(std::string(tag) + "Marker", v, {x += 30, 1, -200}, {6, 2, 6}, tag);
    ChallengeMarkerParts(*marker);
  }
  // Under the whole map and well beyond its edge: whatever falls meets it.
  Volume("LevelFailedPlane", v, {0, -45, 0}, {1200, 10, 1200}, "LevelFailed");
  Volume("LevelComplete", v, {200, 1, 200}, {10, 2, 2}, "LevelComplete");
  GameObject* boxes = build::Object("DestructionBoxes", world);
  for (int i = 0; i < 6; ++i) Box("woodenbox2", boxes, {150.0f + i * 3, 0.5f, -100}, {1, 1, 1}, "woodenbox2");
  GameObject* stadium = Marker("Stadium", world, {-150, 0, 150});
  GameObject* ball = Marker("Football", stadium, {-150, 1, 150});
  ball->AddComponent<SphereCollider>()->SetRadius(1);
  ball->AddComponent<Rigidbody>()->SetMass(5);

  // The harbour basin: its water lies 1 m below the quay.
  GameObject* water = Volume("Water", world, {350, -3.5f, 250}, {100, 5, 100}, "Water");
  hub.waterPosition = Marker("waterPosition", water, {285, 0.5f, 250}, 270);
}

void Places(Hub& hub, GameObject* world) {
  GameObject* spawns = build::Object("spawnPosition", world);
  // On the streets, each facing down its street.
  const struct {
    Vector3 at;
    float yaw;
  } points[] = {{{100, 0.5f, -20}, 0}, {{-100, 0.5f, 60}, 180}, {{20, 0.5f, 100}, 90}, {{-60, 0.5f, -100}, 270}};
  for (size_t i = 0; i < std::size(points); ++i)
    hub.spawnPosition.push_back(Marker("SpawnPoint" + std::to_string(i), spawns, points[i].at, points[i].yaw));
  GameObject* villa = build::Object("Villa", world);
  hub.villaCarPosition = Marker("villaCarPosition", villa, {0, 0.5f, 0});
  hub.villaPlayerPosition = Marker("villaPlayerPosition", villa, {-4, 0, -6}, 90);
  GameObject* casino = build::Object("Casino", world);
  // At the car's resting height: the car stands there kinematic, and a rider gets out only
  // of a car on the ground.
  hub.casinoCarPosition = Marker("casinoCarPosition", casino, {-200, 0, -40});
  hub.casinoPlayerPosition = Marker("casinoPlayerPosition", casino, {-200, 0, -30});
  hub.respawnPosition = hub.spawnPosition.front();
}

void Traffic(Hub& hub, GameObject* world) {
  hub.trafficManager = build::Object("trafficManager", world);
  hub.trafficSpawner = build::Object("trafficSpawner", world);
  hub.trafficSpawner->AddComponent<TrafficSpawner>();
  hub.trafficCarsContainer = build::Object("trafficCarsContainer", world);
  GameObject* police = build::Object("policeCars", world);
  // Parked along the north street.
  for (int i = 0; i < 3; ++i) {
    GameObject* car =
        Box("ParkedPoliceCar" + std::to_string(i), police, {-60.0f + i * 8, 0.7f, 106}, {1.9f, 1.4f, 4.6f});
    car->transform().SetRotation(Quaternion::Euler(0, 90, 0));
    hub.policeCars.push_back(car);
  }
}
}  // namespace scenes::gameplay
