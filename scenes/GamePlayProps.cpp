// The open world's moving props east of the villa, the car park, the bird and the jet,
// and the football stadium with its opponent.
#include <memory>

#include "game/frame/CameraComponents.h"
#include "game/player/SuspensionSportcar.h"
#include "game/world/CarFootball.h"
#include "game/world/WorldProps.h"
#include "platform/animation/Animator.h"
#include "platform/media/ParticleSystem.h"
#include "platform/media/Renderer.h"
#include "platform/packages/carphysics/CarBuilder.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"
#include "scenes/GamePlayAreas.h"

namespace scenes::gameplay {
namespace {
GameObject* Burst(const std::string& name, GameObject* parent) {
  GameObject* go = build::Object(name, parent, false);
  go->AddComponent<ParticleSystem>();
  return go;
}

// The strip south of building 10 (x 110 to 190, z 15), driven along eastwards: the sliding
// door, the garage door, the spring pad, the turning ramp and the crates.
void DoorsAndPads(GameObject* props) {
  GameObject* sliding = Marker("SlidingDoor", props, {120, 0, 15});
  auto* door = sliding->AddComponent<SlidingDoor>();
  door->leftDoor = Box("leftDoor", sliding, {120, 2, 13.5f}, {0.3f, 4, 3});
  door->rightDoor = Box("rightDoor", sliding, {120, 2, 16.5f}, {0.3f, 4, 3});
  door->leftOpenPosition = {0, 2, -4.5f};
  door->rightOpenPosition = {0, 2, 4.5f};

  GameObject* garage = Marker("GarageGate", props, {135, 0, 15});
  auto* gate = garage->AddComponent<GarageDoorHandler>();
  gate->leftDoor = Marker("leftHinge", garage, {135, 0, 12});
  gate->rightDoor = Marker("rightHinge", garage, {135, 0, 18});
  Box("leftLeaf", gate->leftDoor.get(), {135, 2, 13.5f}, {0.3f, 4, 3});
  Box("rightLeaf", gate->rightDoor.get(), {135, 2, 16.5f}, {0.3f, 4, 3});
  gate->leftOpenRotation = Quaternion::Euler(0, -90, 0);
  gate->rightOpenRotation = Quaternion::Euler(0, 90, 0);

  // The spring's motion throws what stands on the pad a fifth of a second into it.
  GameObject* pad = Volume("SpringPad", props, {150, 0.5f, 15}, {4, 1, 4}, "Untagged");
  Animator* spring = pad->AddComponent<Animator>();
  spring->AddState("Idle");
  spring->AddState("L3_SP1", AnimatorStateSettings{}.Length(0.6f).Event(0.2f, "AddForce"));
  spring->AddTransition(AnimatorTransitionSettings::Between("L3_SP1", "Idle").ExitTime(1));
  auto* effect = pad->AddComponent<SpringEffect>();
  effect->delay = 1;
  effect->repeatTime = 3;

  // Whatever rides the ramp's seat, just above its deck, is carried round.
  GameObject* ramp = Box("RotatingRamp", props, {170, 0.2f, 15}, {6, 0.4f, 6});
  Volume("RampSeat", ramp, {170, 1.5f, 15}, {6, 2, 6}, "Untagged")->AddComponent<RotatingRamp_Handler>();
  auto* turn = ramp->AddComponent<ObjectRotator>();
  turn->targetObject = ramp;
  turn->rotationSpeed = 20;
  turn->isRotating = true;

  for (int i = 0; i < 3; ++i) {
    GameObject* crate = Volume("DestructionCrate" + std::to_string(i), props, {185, 0.5f, 11.0f + i * 4}, {1, 1, 1},
                               "Untagged");
    crate->AddComponent<MeshRenderer>();
    crate->AddComponent<DestructionBox>()->particles = Burst("crateParticles", crate);
  }
}

// The strip north of building 10 (z 85): explosive barrels and loose cones.
void BarrelsAndCones(GameObject* props) {
  for (int i = 0; i < 3; ++i) {
    GameObject* barrel = Box("TNTBarrel" + std::to_string(i), props, {130.0f + i * 15, 0.6f, 85}, {1, 1.2f, 1}, "TNT");
    barrel->AddComponent<MeshRenderer>();
  }
  // Cones the car knocks loose, and a pole that starts to fall when it is touched.
  for (int i = 0; i < 4; ++i) Volume("LooseCone" + std::to_string(i), props, {120.0f + i * 3, 0.4f, 92}, {0.5f, 0.8f, 0.5f}, "AddRigidbody");
  // The touch zone stands over the pole and reaches the car's roof as it comes near.
  GameObject* pole = Volume("FallingPole", props, {180, 2.05f, 92}, {4, 2, 4}, "Untagged");
  Box("poleBody", pole, {180, 0.5f, 92}, {0.3f, 1, 0.3f});
  pole->AddComponent<Add_Rigidbody>();
}

// A car park filled with parked cars in the block south-west of the villa.
void CarPark(GameObject* props) {
  GameObject* park = Marker("CarPark", props, {-85, 0.7f, -50});
  park->AddComponent<MeshRenderer>()->bounds = {{-85, 0, -50}, {16, 0.1f, 40}};
  auto* grid = park->AddComponent<GridSpawner>();
  grid->spacing = 5;
  grid->itemTemplate = Prefab{"ParkedCar", [](GameObject& car) {
                                car.AddComponent<BoxCollider>()->SetSize({1.8f, 1.4f, 4.3f});
                                car.AddComponent<MeshRenderer>();
                              }};
}

// A bird over the villa's drive, and a plane circling through the jet zone.
void Sky(GameObject* props) {
  GameObject* bird = Marker("Bird", props, {0, 30, 60});
  build::Object("birdWings", bird)->AddComponent<wings>()->speed = 180;

  // The plane flies low round the street north of the villa and through the jet zone.
  GameObject* zone = Volume("JetZone", props, {0, 6, 155}, {20, 8, 20}, "Untagged");
  zone->AddComponent<JetEnabled>();
  GameObject* pivot = Marker("PlaneRoute", props, {0, 6, 130});
  auto* route = pivot->AddComponent<ObjectRotator>();
  route->targetObject = pivot;
  route->rotationSpeed = 30;
  route->isRotating = true;
  GameObject* plane = Box("Plane", pivot, {25, 6, 130}, {3, 2, 8}, "Fly");
  plane->AddComponent<Rigidbody>()->SetIsKinematic(true);
  Burst("jet", plane)->SetActive(true);
}

// Triangles of a stand sloping up away from the pitch, in its own space: from (0, 0, 0)
// to (0, 6, 8), `width` wide along x.
std::shared_ptr<const Mesh> StandMesh(float width) {
  auto mesh = std::make_shared<Mesh>();
  float h = width / 2;
  mesh->vertices = {{-h, 0, 0}, {h, 0, 0}, {h, 6, 8}, {-h, 6, 8}};
  mesh->triangles = {0, 2, 1, 0, 3, 2};
  return mesh;
}

void Opponent(GameObject* stadium, GameObject* ball, std::vector<Ref<GameObject>>& inside) {
  GameObject* car = Marker("FootballOpponent", stadium, {-150, 0, 178}, 180);
  CarSpec design;
  design.mass = 1200;
  BuildCarChassis(*car, design);
  auto* ai = car->AddComponent<FootballCarAIController>();
  ai->target = ball;
  auto wheel = [car](const char* name) { return car->transform().Find(name)->gameObject().GetComponent<WheelCollider>(); };
  ai->frontLeftWheel = wheel("FrontLeftWheel");
  ai->frontRightWheel = wheel("FrontRightWheel");
  ai->rearLeftWheel = wheel("RearLeftWheel");
  ai->rearRightWheel = wheel("RearRightWheel");
  ai->frontLeftTransform = build::Object("frontLeftTransform", car);
  ai->frontRightTransform = build::Object("frontRightTransform", car);
  ai->rearLeftTransform = build::Object("rearLeftTransform", car);
  ai->rearRightTransform = build::Object("rearRightTransform", car);
  ai->centerOfMass = Marker("centerOfMass", car, car->transform().TransformPoint({0, 0.4f, 0}));
  inside.emplace_back(car);
}
}  // namespace

void BuildWorldProps(GameObject* world) {
  GameObject* props = build::Object("WorldProps", world);
  DoorsAndPads(props);
  BarrelsAndCones(props);
  CarPark(props);
  Sky(props);
}

// The pitch fills the stadium's block (x -180 to -114, z 114 to 186) inside walls the
// opponent backs off from; the way in is the gap at the south-east corner, where the
// entrance trigger switches the world to the stadium set.
void BuildStadium(Hub& hub, GameObject* world) {
  GameObject* stadium = GameObject::Find("Stadium");
  if (!stadium) stadium = Marker("Stadium", world, {-150, 0, 150});
  GameObject* walls = build::Object("PitchWalls", stadium);
  Box("WallNorth", walls, {-147, 1, 186}, {68, 2, 1}, "Climb");
  Box("WallWest", walls, {-180.5f, 1, 150}, {1, 2, 70.8f}, "Climb");
  Box("WallSouth", walls, {-155.5f, 1, 114}, {51, 2, 1}, "Climb");
  Box("WallEast", walls, {-113.5f, 1, 157.7f}, {1, 2, 55.4f}, "Climb");
  Volume("BoundaryCol", stadium, {-147, 5.1f, 150}, {65.6f, 10, 70.8f}, "BoundaryCol");
  Volume("GoalNorth", stadium, {-150, 1.6f, 183}, {10, 3, 3}, "Pot");
  Volume("GoalSouth", stadium, {-150, 1.6f, 117}, {10, 3, 3}, "Pot");
  hub.goalParticels = Burst("goalParticels", stadium);

  GameObject* ball = GameObject::Find("Football");
  if (ball) ball->AddComponent<FootballController>()->resetPosition = Marker("kickOffSpot", stadium, ball->transform().position());

  GameObject* entrance = Volume("StadiumEntrance", stadium, {-122, 2.1f, 122}, {10, 4, 10}, "Untagged");
  auto* manager = entrance->AddComponent<StadiumManager>();
  GameObject* stands = build::Object("StadiumStands", stadium);
  const struct {
    const char* name;
    Vector3 at;
    float yaw, width;
  } standPlaces[] = {{"StandNorth", {-147, 0, 188}, 0, 68}, {"StandWest", {-183, 0, 150}, 270, 70}};
  for (const auto& s : standPlaces) {
    GameObject* stand = Marker(s.name, stands, s.at, s.yaw);
    stand->AddComponent<MeshCollider>()->SetSharedMesh(StandMesh(s.width));
    manager->objectColliders.emplace_back(stand);
  }
  manager->stadiumObjects.emplace_back(stands);
  if (ball) Opponent(stadium, ball, manager->stadiumObjects);
  if (GameObject* street = GameObject::Find("StreetProps")) manager->otherObjects.emplace_back(street);

  // Four more balls hang over the pitch, above the boundary, and drop when the player drives in.
  GameObject* release = Volume("FootballsRelease", stadium, {-126, 2.1f, 126}, {6, 4, 6}, "Untagged");
  auto* balls = release->AddComponent<footballs_lvl>();
  for (int i = 0; i < 4; ++i) {
    GameObject* extra = Marker("footbal" + std::to_string(i), stadium, {-170.0f + i * 13, 12, 135});
    extra->AddComponent<SphereCollider>()->SetRadius(1);
    auto* body = extra->AddComponent<Rigidbody>();
    body->SetMass(5);
    body->SetIsKinematic(true);
    balls->footbals.emplace_back(body);
  }
}

namespace {
GameObject* Part(const std::string& name, GameObject* parent, Vector3 local) {
  GameObject* go = build::Object(name, parent);
  go->transform().SetLocalPosition(local);
  return go;
}

// The supercar's visible suspension: a spring, damper cap, wishbone, drive shaft and tie
// rod per wheel, the sway bar and the steering wheel.
void Suspension(GameObject& root) {
  auto* suspension = root.AddComponent<SuspensionSportcar>();
  GameObject* parts = build::Object("SuspensionParts", &root);
  auto wheel = [&root](const char* name) { return root.transform().Find(name)->gameObject().GetComponent<WheelCollider>(); };
  for (const char* name : {"FrontLeftWheel", "FrontRightWheel"}) {
    WheelCollider* wc = wheel(name);
    Vector3 at = wc->transform().localPosition();
    std::string n = name;
    FrontWheel w;
    w.wheelCollider = wc;
    w.Wheel = Part(n + "Rim", parts, at);
    w.Spring = Part(n + "Spring", parts, at + Vector3{0, 0.3f, 0});
    w.AbsorberCap = Part(n + "AbsorberCap", parts, at + Vector3{0, 0.5f, 0});
    w.AbsorberDuster = Part(n + "AbsorberDuster", parts, at + Vector3{0, 0.35f, 0});
    w.KnuckleTarget = Part(n + "KnuckleTarget", parts, at);
    w.SteeringDummy = Part(n + "SteeringDummy", parts, at);
    w.Wishbone = Part(n + "Wishbone", parts, {at.x * 0.4f, at.y - 0.1f, at.z});
    w.WishboneTarget = Part(n + "WishboneTarget", parts, at + Vector3{0, -0.1f, 0});
    w.Driveshaft = Part(n + "Driveshaft", parts, {0, at.y, at.z});
    w.DriveshaftTarget = Part(n + "DriveshaftTarget", parts, at);
    w.TieRod = Part(n + "TieRod", parts, {at.x * 0.3f, at.y, at.z - 0.15f});
    w.TieRodEnd = Part(n + "TieRodEnd", parts, at + Vector3{0, 0, -0.15f});
    w.SteeringRackDuster = Part(n + "SteeringRackDuster", parts, {at.x * 0.2f, at.y, at.z - 0.15f});
    suspension->frontWheels.push_back(w);
  }
  for (const char* name : {"RearLeftWheel", "RearRightWheel"}) {
    WheelCollider* wc = wheel(name);
    Vector3 at = wc->transform().localPosition();
    std::string n = name;
    RearWheel w;
    w.wheelCollider = wc;
    w.Wheel = Part(n + "Rim", parts, at);
    w.BrakeDisk = Part(n + "BrakeDisk", parts, at);
    w.Spring = Part(n + "Spring", parts, at + Vector3{0, 0.3f, 0});
    w.AbsorberCap = Part(n + "AbsorberCap", parts, at + Vector3{0, 0.5f, 0});
    w.Absorber = Part(n + "Absorber", parts, at + Vector3{0, 0.3f, 0});
    w.AbsorberTarget = Part(n + "AbsorberTarget", parts, at);
    w.Wishbone = Part(n + "Wishbone", parts, {at.x * 0.4f, at.y - 0.1f, at.z});
    w.WishboneTarget = Part(n + "WishboneTarget", parts, at + Vector3{0, -0.1f, 0});
    w.Driveshaft = Part(n + "Driveshaft", parts, {0, at.y, at.z});
    w.DriveshaftTarget = Part(n + "DriveshaftTarget", parts, at);
    suspension->rearWheels.push_back(w);
  }
  OtherElements& o = suspension->other;
  Vector3 frontLeft = suspension->frontWheels[0].wheelCollider->transform().localPosition();
  o.SwayBarLeftPart = Part("SwayBarLeftPart", parts, {frontLeft.x * 0.6f, frontLeft.y, frontLeft.z - 0.3f});
  o.SwayBarRightPart = Part("SwayBarRightPart", parts, {-frontLeft.x * 0.6f, frontLeft.y, frontLeft.z - 0.3f});
  o.SwayBarBridge = Part("SwayBarBridge", parts, {0, frontLeft.y, frontLeft.z - 0.3f});
  o.SteeringWheel = Part("SteeringWheel", parts, {-0.4f, 0.9f, 0.4f});
  o.SteeringCoupling = Part("SteeringCoupling", parts, {-0.4f, 0.6f, 0.9f});
}
}  // namespace

// What every player car carries for the props: the barrels' and loose props' contacts;
// the supercar also shows its suspension.
void DressPlayerCarProps(GameObject& root, const std::string& name) {
  root.AddComponent<CollisionDetector>();
  if (name == "Supercar") Suspension(root);
}
}  // namespace scenes::gameplay
