// "CarPickMeUp" and "ArcadeCarPickMeUp": the pick-up drive, in portrait. The town lies in
// the x-y plane and the cameras look down the z axis at it.
#include "scenes/CarPickMeUpScene.h"

#include "game/arcade/pickup/CarDamage.h"
#include "game/arcade/pickup/CarManger_PickEmUp.h"
#include "game/arcade/pickup/Manger_Pickemup.h"
#include "game/arcade/pickup/Passenger_Handler.h"
#include "game/arcade/pickup/PickEmUpCarMover.h"
#include "game/arcade/pickup/PickUpFollowers.h"
#include "game/arcade/pickup/Trafiic_Spawner.h"
#include "platform/animation/Animator.h"
#include "platform/media/AudioSource.h"
#include "platform/media/Camera.h"
#include "platform/media/Material.h"
#include "platform/media/ParticleSystem.h"
#include "platform/media/Renderer.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "scenes/SceneBuilding.h"
#include "scenes/SceneTable.h"

namespace scenes {

// Each row lists the stops, then the side the road turns to at its end, the number of traffic
// waves and the delay between them. The first level picks up at 40 and drops at 70. A level needs
// at least one stop, and the stops go in rising order, because Level() takes the last one as the
// far end. The list is built at the first call and lives on, so the reference stays valid.
const std::vector<PickUpLevel>& PickUpLevels() {
  static const std::vector<PickUpLevel> kLevels = {
      {{{true, 40, ""}, {false, 70, ""}}, 20, 3, 2.5f},
      {{{true, 40, "GREAT!"}, {false, 70, ""}, {true, 100, ""}, {false, 130, ""}}, -20, 3, 2.5f},
      {{{true, 40, ""}, {true, 70, "NICE PICK!"}, {false, 100, ""}, {true, 130, ""}, {false, 160, ""}, {false, 190, ""}},
       20, 3, 2},
      {{{true, 40, ""}, {false, 90, "THANK YOU!"}}, -20, 4, 2},
      {{{true, 40, ""}, {true, 70, ""}, {false, 100, ""}, {false, 130, ""}}, 20, 4, 2},
      {{{true, 40, ""}, {false, 70, ""}, {true, 100, ""}, {false, 130, ""}, {true, 160, ""}, {false, 190, "WELL DONE!"}},
       -20, 4, 1.5f},
  };
  return kLevels;
}

namespace {

constexpr float kTrafficSpeed = 12;
constexpr float kPassengerSpeed = 3;
constexpr int kTrafficTemplates = 9;  // more than any level's waves + 5
const Color kTrafficColors[] = {{0.9f, 0.2f, 0.2f}, {0.2f, 0.5f, 0.9f}, {0.95f, 0.8f, 0.2f},
                                {0.3f, 0.75f, 0.35f}, {0.6f, 0.35f, 0.8f}, {0.95f, 0.5f, 0.2f}};

MeshRenderer* Model(GameObject* go, const std::string& material) {
  auto* r = go->AddComponent<MeshRenderer>();
  // Replaces the whole list with one material, so a caller can rely on sharedMaterials[0], as
  // TrafficCar does. The renderer is returned for that use.
  r->sharedMaterials = {Material::Shared(material)};
  return r;
}

// A path object whose children are its waypoints (the first is where it starts).
WaypointPath* Path(const std::string& name, GameObject* parent, const std::vector<Vector3>& points) {
  GameObject* go = build::Object(name, parent);
  auto* path = go->AddComponent<WaypointPath>();
  // The points are kept twice, in the component and as child objects, so both have to change
  // together. They are world positions, wherever the parent stands.
  path->points = points;
  for (size_t i = 0; i < points.size(); ++i)
    build::Object("Waypoint" + std::to_string(i), go)->transform().SetPosition(points[i]);
  return path;
}

Prefab TrafficCar(int index) {
  // The index is captured by value because the template runs later, when a car is spawned and the
  // loop that made it is over.
  return Prefab{"Traffic" + std::to_string(index), [index](GameObject& root) {
                  root.AddComponent<PathMover>()->speed = kTrafficSpeed;
                  GameObject* body = build::Object("TrafficCar", &root);
                  body->SetTag("TrafficCar");
                  // The long side lies along x, since the traffic crosses the player's road, which
                  // runs along y.
                  body->AddComponent<BoxCollider>()->SetSize({4, 2, 1});
                  auto* rb = body->AddComponent<Rigidbody>();
                  // Kinematic, so the car keeps to its path whatever it hits. The player's CarBody
                  // is a free body, which is what lets the two touch.
                  rb->SetIsKinematic(true);
                  rb->SetUseGravity(false);
                  // Material and colour use the same remainder, so template 7 has the material and
                  // the colour of template 1, and the two cannot disagree.
                  Model(body, "PickUpTraffic" + std::to_string(index % 6))->sharedMaterials[0]->SetColor(
                      kTrafficColors[index % 6]);
                }};
}

Passenger_Handler* Passenger(GameObject* group, bool pick, Vector3 stop) {
  GameObject* figure = build::Object("Passenger", group);
  auto* handler = figure->AddComponent<Passenger_Handler>();
  GameObject* walker = build::Object("Walker", figure);
  Model(walker, "PickUpPassenger");
  auto* walk = walker->AddComponent<Animator>();
  walk->AddBool("Walk");
  handler->Ani = walk;
  GameObject* stander = build::Object("Stander", figure);
  auto* stand = stander->AddComponent<Animator>();
  // The standing figure's animator starts switched off, and the handler gets it through `stand` to
  // turn it on when needed.
  stand->SetEnabled(false);
  handler->stand = stand;
  // From the pavement to the car, or from the car back to the pavement and away.
  const Vector3 kerb = stop + Vector3{6, 0, 0}, door = stop + Vector3{1.5f, 0, 0};
  // For a stop at y 40, a pick walks from (6, 40) to (1.5, 40). For one at y 70, a drop walks from
  // (1.5, 70) to (6, 70) and on to (6, 74).
  std::vector<Vector3> walkway = pick ? std::vector<Vector3>{kerb, door}
                                      : std::vector<Vector3>{door, kerb, kerb + Vector3{0, 4, 0}};
  figure->transform().SetPosition(walkway.front());
  auto* mover = figure->AddComponent<PathMover>();
  mover->speed = kPassengerSpeed;
  // The path belongs to the group and not to the figure, or its waypoints would move along with
  // the passenger who walks to them.
  mover->pathContainer = Path("PassengerPath", group, walkway);
  // The listener holds a Ref and not a bare pointer, because the walk may end after the handler is
  // gone; get() is then null and nothing happens. `pick` decides which of the two endings is
  // reported.
  Ref<Passenger_Handler> ref(handler);
  mover->movementEnd.AddListener([ref, pick] {
    if (Passenger_Handler* h = ref.get()) pick ? h->Picked() : h->Drop();
  });
  return handler;
}

void Stop(GameObject* triggers, const PickUpStop& stop, bool lastDrop) {
  GameObject* trigger = build::Object(stop.pick ? "PassengerPick" : "PassengerDrop", triggers);
  const Vector3 at{0, stop.along, 0};
  trigger->transform().SetPosition(at);
  auto* box = trigger->AddComponent<BoxCollider>();
  // A trigger reports the car without stopping it. With a side of 3, the box of a stop at 40
  // reaches from 38.5 to 41.5 along the road.
  box->SetIsTrigger(true);
  box->SetSize({3, 3, 2});
  GameObject* group = build::Object("PassengerGroup", trigger, stop.pick);
  Passenger_Handler* handler = Passenger(group, stop.pick, at);
  handler->LastDropBool = lastDrop;
  handler->PopUp_Inst = stop.popUp;
  GameObject* marker = build::Object("Marker", trigger);
  Model(marker, stop.pick ? "PickUpMarker" : "DropMarker");
}

GameObject* Level(int index, const PickUpLevel& design) {
  GameObject* level = build::Object("Level" + std::to_string(index + 1), nullptr, false);
  // The road goes on for 30 past the last stop, which leaves room before the turn: the first level
  // ends at 70 + 30 = 100.
  const float top = design.stops.back().along + 30;
  std::vector<Vector3> road;
  // Waypoints run straight up from 0, and the turn to the side is added after them. If
  // kWaypointSpacing does not divide `top`, the last straight waypoint lies below it and the final
  // leg slants.
  for (float y = 0; y <= top; y += kWaypointSpacing) road.push_back({0, y, 0});
  road.push_back({design.turnX, top, 0});
  Path("CarPath", level, road);
  GameObject* triggers = build::Object("Triggers", level);
  // Finds the index of the last drop, which can differ from the last stop. In the third level the
  // drops are at indices 2, 4 and 5, so 5 is marked. Without a drop it stays -1, which matches no
  // stop.
  int lastDrop = -1;
  for (size_t i = 0; i < design.stops.size(); ++i)
    if (!design.stops[i].pick) lastDrop = static_cast<int>(i);
  for (size_t i = 0; i < design.stops.size(); ++i) Stop(triggers, design.stops[i], static_cast<int>(i) == lastDrop);
  // A few blocks of the town along the road.
  GameObject* town = build::Object("Town", level);
  // One pair of blocks every 30 units: with a top of 100 they stand at 15, 45 and 75. Their
  // centres are 14 to either side, beyond the pavement at 6 where the passengers wait.
  for (float y = 15; y < top; y += 30) {
    for (float side : {-1.0f, 1.0f}) {
      GameObject* block = build::Object("Building", town);
      block->transform().SetPosition({side * 14, y, 1});
      block->transform().SetLocalScale({8, 12, 1});
      Model(block, "PickUpBuilding");
    }
  }
  GameObject* spawnerObject = build::Object("Trafiic_Spawner", level);
  auto* spawner = spawnerObject->AddComponent<Trafiic_Spawner>();
  spawner->numberof_waves = design.waves;
  spawner->delay = design.waveDelay;
  for (int t = 0; t < kTrafficTemplates; ++t) spawner->Traffic_cars.push_back(TrafficCar(t));
  // The two lanes run in opposite directions: the first from the negative to the positive side,
  // the second back. The first point of each is where its cars start.
  spawner->Traffic_Path = {
      Path("TrafficPath1", spawnerObject, {{-kLaneHalfWidth, kLaneOneY, 0}, {kLaneHalfWidth, kLaneOneY, 0}}),
      Path("TrafficPath2", spawnerObject, {{kLaneHalfWidth, kLaneTwoY, 0}, {-kLaneHalfWidth, kLaneTwoY, 0}})};
  return level;
}

GameObject* PlayerCar(Manger_Pickemup& manager) {
  GameObject* car = build::Object("PlayerCar");
  // The moving parts sit on the root, so the models, the lights and the body below all travel with
  // it as children.
  car->AddComponent<PickEmUpCarMover>();
  auto* drive = car->AddComponent<CarManger_PickEmUp>();
  drive->MinSpeed = 0;  // let go, the car stops
  auto* engine = car->AddComponent<AudioSource>();
  engine->clip = {"PickUpEngine", 2};
  engine->loop = true;
  engine->playOnAwake = true;
  GameObject* lights = build::Object("BrakeLights", car);
  Model(lights, "BrakeLights");
  drive->BrakeLights = lights;
  GameObject* models = build::Object("Models", car);
  // Models are added in order, so MainPlayerCar[i] is "PickUpCar" followed by i.
  for (int i = 0; i < kPickUpCars; ++i) {
    GameObject* model = build::Object("PickUpCar" + std::to_string(i), models, i == 0);
    Model(model, "PickUpCar" + std::to_string(i));
    manager.MainPlayerCar.push_back(model);
  }
  // The body is a free physics body kept on the car: two kinematic bodies never touch.
  GameObject* body = build::Object("CarBody", car);
  body->AddComponent<BoxCollider>()->SetSize({2, 4, 1});
  body->AddComponent<Rigidbody>()->SetUseGravity(false);
  auto* damage = body->AddComponent<CarDamage>();
  // Crash and horn have sources of their own, so they can sound over each other and over the
  // engine's loop.
  damage->CarCrash = build::Object("CarCrash", body)->AddComponent<AudioSource>();
  damage->CarCrash->clip = {"PickUpCrash", 1};
  damage->CarBeep = build::Object("CarBeep", body)->AddComponent<AudioSource>();
  damage->CarBeep->clip = {"PickUpHorn", 1};
  GameObject* smoke = build::Object("CarDamageParticle", body, false);
  smoke->AddComponent<ParticleSystem>();
  damage->CarDamageParticle = smoke;
  return car;
}

void Followers(GameObject* car) {
  GameObject* rig = build::Object("CameraRig");
  // The rig follows the car and the camera is its child, so the offset set below stays fixed
  // relative to the rig.
  rig->AddComponent<CameraFollowOwn>()->target = car;
  GameObject* cam = build::Object("Main Camera", rig);
  cam->SetTag("MainCamera");
  cam->transform().SetLocalPosition({0, 6, -30});
  // A flat town seen straight from above.
  auto* camera = cam->AddComponent<Camera>();
  camera->orthographic = true;
  // This is half the height of the view. With the camera 6 ahead of the rig, the picture reaches
  // from 18 behind the rig to 30 ahead, so more of the road to come is seen.
  camera->orthographicSize = 24;
  GameObject* backdrop = build::Object("Backdrop");
  // Behind the buildings at z 1 and the road at z 0, as seen from the camera at z -30.
  backdrop->transform().SetPosition({0, 0, 2});
  Model(backdrop, "PickUpGrass");
  backdrop->AddComponent<CameraFollow>()->target = car;
  GameObject* shadow = build::Object("CarShadow");
  Model(shadow, "PickUpShadow");
  shadow->AddComponent<ShadowController>()->mainCar = car;
  // A car that loops round the first block behind the start menu.
  GameObject* loop = build::Object("MenuCarPath");
  // The corners are added in driving order, and the menu car starts on the first one. CarMovment
  // gets the bare object and not a WaypointPath, so the children alone describe the loop.
  for (Vector3 p : {Vector3{-8, -6, 0}, Vector3{8, -6, 0}, Vector3{8, -14, 0}, Vector3{-8, -14, 0}})
    build::Object("Point", loop)->transform().SetPosition(p);
  GameObject* menuCar = build::Object("MenuCar");
  menuCar->transform().SetPosition({-8, -6, 0});
  Model(menuCar, "PickUpTraffic0");
  menuCar->AddComponent<CarMovment>()->path = loop;
}

}  // namespace

void BuildPickUpWorld(Manger_Pickemup& manager) {
  GameObject* ground = build::Object("Ground", nullptr, false);
  Model(ground, "PickUpRoad");
  manager.Ground = ground;
  GameObject* levels = build::Object("Levels");
  // Levels[i] in the manager is row i of the table, while the object's name counts from 1:
  // Levels[0] is "Level1".
  for (size_t i = 0; i < PickUpLevels().size(); ++i)
    manager.Levels.push_back(Level(static_cast<int>(i), PickUpLevels()[i]));
  // Level() makes its object without a parent, so the levels are gathered under one object here,
  // once all exist.
  for (const Ref<GameObject>& level : manager.Levels) level->transform().SetParent(&levels->transform());
  GameObject* car = PlayerCar(manager);
  manager.PlayerCar = car;
  // Comes after the car, which the camera rig, the backdrop and the shadow all take as their
  // target.
  Followers(car);
  GameObject* dollars = build::Object("Dollar_Particle", nullptr, false);
  dollars->AddComponent<ParticleSystem>();
  manager.Dollar_Particle = dollars;
  GameObject* sounds = build::Object("Sounds");
  // The order fixes the indices in Sounds: 0 for the pick, 1 for boarding and 2 for the last drop.
  // A new sound belongs at the end.
  for (const char* clip : {"PassengerPicked", "PassengerBoarded", "LastDrop"}) {
    auto* source = build::Object(clip, sounds)->AddComponent<AudioSource>();
    source->clip = {clip, 1};
    manager.Sounds.push_back(source);
  }
}

void BuildCarPickMeUp() {
  // The manager has to exist first, because the world is built straight into its lists and fields.
  auto* manager = build::Object("Manger_Pickemup")->AddComponent<Manger_Pickemup>();
  BuildPickUpWorld(*manager);
  BuildPickUpScreens(*manager);
}

}  // namespace scenes
