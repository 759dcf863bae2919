// One physics step of a city: 1 player car, 100 AI cars and 200 static colliders at the
// driving step of 0.005 s, through our layer (the whole engine frame: car controllers, AI
// drivers, wheels, callbacks) and, in the same run, the same bodies in a bare Bullet world
// whose cars are Bullet's own raycast vehicle (suspension, tyre friction, engine, brakes
// and steering), the car a game written on bare Bullet would drive. Both sides' wheels make
// the very same ray test (the physics layer's own: one broadphase query per car for its
// four rays, an exact slab test for boxes and Bullet's GJK cast for other shapes, the
// car's own shapes passed before the narrowphase, the closest hit kept), the bare bodies
// are the same bodies in the same states (cars active, statics asleep with their bounds
// left alone, as our layer keeps them), and the bare drivers steer the same laps at the
// same speeds, so the ratio is what our car and our layer cost against Bullet's car on
// bare Bullet. The same pair of worlds with half the AI cars gives the cost of one more
// car on each side. Steps of all four worlds are interleaved, so load on the machine falls
// on every side alike.
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/packages/carphysics/CarAIController.h"
#include "platform/packages/carphysics/CarBuilder.h"
#include "platform/packages/carphysics/CarController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
// The benchmark alone reaches inside the physics layer: for the very same ray test.
#include "platform/physics/internal/RayTest.h"

namespace {
constexpr float kStep = 0.005f;
constexpr int kGrid = 10;          // up to 10 x 10 AI cars, 30 m apart
constexpr float kSpacing = 30;
constexpr int kStatics = 200;
constexpr int kAICars = kGrid * kGrid;
constexpr int kFewerAICars = kAICars / 2;

Vector3 CarSpot(int i) { return {static_cast<float>(i % kGrid) * kSpacing, 0, static_cast<float>(i / kGrid) * kSpacing}; }
// Buildings between the cars' laps: two per grid cell.
Vector3 StaticSpot(int i) {
  Vector3 cell = CarSpot(i / 2);
  return cell + Vector3{15, 2, i % 2 ? 15.0f : 7.5f};
}

struct OurWorld {
  Engine engine;
  int aiCars;
  explicit OurWorld(int cars) : aiCars(cars) {
    engine.AddScene("Bench", [cars] {
      GameObject* ground = GameObject::Create("Ground");
      ground->transform().SetPosition({150, -1, 150});
      ground->AddComponent<BoxCollider>()->SetSize({2000, 2, 2000});
      for (int i = 0; i < kStatics; ++i) {
        GameObject* b = GameObject::Create("Building");
        b->transform().SetPosition(StaticSpot(i));
        b->AddComponent<BoxCollider>()->SetSize({4, 4, 4});
      }
      GameObject* player = GameObject::Create("Player");
      player->SetTag("Player");
      player->transform().SetPosition({-30, 0, 0});
      BuildCar(*player)->OverrideInputs({0.5f, 0.2f, 0, 0});
      for (int i = 0; i < cars; ++i) {
        GameObject* go = GameObject::Create("AICar");
        Vector3 at = CarSpot(i);
        go->transform().SetPosition(at);
        BuildCar(*go);
        auto* ai = go->AddComponent<CarAIController>();
        ai->maximumSpeed = 40;
        ai->waypoints = {at + Vector3{0, 0, 12}, at + Vector3{10, 0, 12}, at + Vector3{10, 0, 0}, at};
      }
    });
    engine.LoadSceneNow(0);
    Time::SetFixedDeltaTime(kStep);
  }
  // Every car a body and every building a collider, or the figures would mean nothing.
  bool Complete() {
    PhysicsWorld* world = engine.FindSubsystem<PhysicsWorld>();
    return world && world->bodyCount() == aiCars + 1 && world->colliderCount() == (aiCars + 1) * 5 + kStatics + 1;
  }
  void Step() { engine.Frame(kStep); }
};

// The same ray test as our wheels make.
struct WheelRay : btCollisionWorld::ClosestRayResultCallback {
  const btCollisionObject* self;
  WheelRay(const btVector3& from, const btVector3& to, const btCollisionObject* car)
      : ClosestRayResultCallback(from, to), self(car) {
    m_flags = btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
  }
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return proxy->m_clientObject != self && ClosestRayResultCallback::needsCollision(proxy);
  }
};

// Bullet's own vehicle casts its wheels' rays through this: the very ray test our wheels
// make, against the objects gathered for the whole car. A hit on a plain collision object
// (the ground, a building) stands on Bullet's fixed body, as a static does.
struct BatchRaycaster : btVehicleRaycaster {
  const physics_detail::RayBatch& rays;
  const btCollisionObject* self = nullptr;
  explicit BatchRaycaster(const physics_detail::RayBatch& batch) : rays(batch) {}
  void* castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) override {
    WheelRay ray(from, to, self);
    rays.RayTest(from, to, ray);
    if (!ray.hasHit()) return nullptr;
    result.m_hitPointInWorld = ray.m_hitPointWorld;
    result.m_hitNormalInWorld = ray.m_hitNormalWorld.normalized();
    result.m_distFraction = ray.m_closestHitFraction;
    auto* body = const_cast<btRigidBody*>(btRigidBody::upcast(ray.m_collisionObject));
    return body ? body : &btTypedConstraint::getFixedBody();
  }
};

// A car as a game on bare Bullet makes it: Bullet's raycast vehicle (suspension, tyre
// friction, engine and steering) on the same chassis, wheels and springs as ours, its
// driver steering for the same laps.
struct BareCar {
  std::unique_ptr<btCompoundShape> shape;
  std::unique_ptr<btRigidBody> body;
  std::unique_ptr<BatchRaycaster> raycaster;
  std::unique_ptr<btRaycastVehicle> vehicle;
  std::vector<btVector3> laps;  // none for the player's car, which holds its inputs
  size_t next = 0;
};

struct BareWorld {
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
  btBoxShape groundShape{btVector3(1000, 1, 1000)};
  btBoxShape buildingShape{btVector3(2, 2, 2)};
  btBoxShape chassisShape{btVector3(0.9f, 0.55f, 2.15f)};
  std::vector<std::unique_ptr<btCollisionObject>> statics;
  std::vector<BareCar> cars;
  physics_detail::RayBatch rays;

  explicit BareWorld(int aiCars) {
    world.setGravity(btVector3(0, -9.81f, 0));
    // Statics in the state our layer keeps them in: asleep, their bounds left alone.
    world.setForceUpdateAllAabbs(false);
    AddStatic(groundShape, {150, -1, 150});
    for (int i = 0; i < kStatics; ++i) AddStatic(buildingShape, StaticSpot(i));
    AddCar({-30, 0, 0}, false);
    for (int i = 0; i < aiCars; ++i) AddCar(CarSpot(i), true);
  }
  ~BareWorld() {
    for (auto& c : cars) world.removeRigidBody(c.body.get());
    for (auto& s : statics) world.removeCollisionObject(s.get());
  }
  void AddStatic(btCollisionShape& shape, Vector3 at) {
    auto o = std::make_unique<btCollisionObject>();
    o->setCollisionShape(&shape);
    o->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(at.x, at.y, at.z)));
    o->setActivationState(ISLAND_SLEEPING);
    world.addCollisionObject(o.get());
    statics.push_back(std::move(o));
  }
  void AddCar(Vector3 at, bool lapping) {
    constexpr float kMass = 1400, kRadius = 0.34f, kTravel = 0.2f;
    BareCar car;
    car.shape = std::make_unique<btCompoundShape>();
    car.shape->addChildShape(btTransform(btQuaternion::getIdentity(), btVector3(0, 0.35f, 0)), &chassisShape);
    btVector3 inertia;
    car.shape->calculateLocalInertia(kMass, inertia);
    car.body = std::make_unique<btRigidBody>(kMass, nullptr, car.shape.get(), inertia);
    car.body->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(at.x, at.y + 0.45f, at.z)));
    car.body->setActivationState(DISABLE_DEACTIVATION);
    // Continuous collision as ours sets it up for the same chassis: swept beyond a quarter
    // of its smallest size per step.
    car.body->setCcdMotionThreshold(0.275f);
    car.body->setCcdSweptSphereRadius(0.44f);
    world.addRigidBody(car.body.get());
    car.raycaster = std::make_unique<BatchRaycaster>(rays);
    car.raycaster->self = car.body.get();
    // The same springs as ours: a quarter of the car at half travel, dampers just under critical.
    btRaycastVehicle::btVehicleTuning tuning;
    // Bullet's springs and dampers are per unit of the car's mass.
    tuning.m_suspensionStiffness = 9.81f / (kTravel * 0.5f) / 4;
    tuning.m_suspensionCompression = tuning.m_suspensionDamping = 2 * 0.6f * std::sqrt(tuning.m_suspensionStiffness / 4);
    tuning.m_maxSuspensionTravelCm = kTravel * 100;
    tuning.m_frictionSlip = 1;
    tuning.m_maxSuspensionForce = 1e5f;  // ours has no cap but a bump stop
    car.vehicle = std::make_unique<btRaycastVehicle>(tuning, car.body.get(), car.raycaster.get());
    car.vehicle->setCoordinateSystem(0, 1, 2);
    for (float z : {1.3f, -1.3f})
      for (float x : {-0.775f, 0.775f})
        car.vehicle->addWheel(btVector3(x, -0.01f, z), btVector3(0, -1, 0), btVector3(-1, 0, 0), kTravel, kRadius,
                              tuning, z > 0);
    if (lapping)
      for (Vector3 corner : {Vector3{0, 0, 12}, Vector3{10, 0, 12}, Vector3{10, 0, 0}, Vector3{}})
        car.laps.emplace_back(at.x + corner.x, 0, at.z + corner.z);
    cars.push_back(std::move(car));
  }
  // Steering for the next corner of the lap, and a steady throttle (the player's car
  // holds half throttle and a little steer, as ours does).
  static void Drive(BareCar& car) {
    btRaycastVehicle& v = *car.vehicle;
    float steer = 0.2f, force = 1500, brake = 0;
    if (!car.laps.empty()) {
      const btTransform& t = car.body->getWorldTransform();
      btVector3 here = t.getOrigin();
      btVector3 goal = car.laps[car.next];
      if (btVector3(goal.x() - here.x(), 0, goal.z() - here.z()).length() < 8) car.next = (car.next + 1) % car.laps.size();
      btVector3 local = t.invXform(car.laps[car.next]);
      steer = std::clamp(std::atan2(local.x(), local.z()) / btRadians(38), -1.0f, 1.0f);
      // As our driver: slower into a corner, braking when too fast.
      float desired = 40 * (1 - 0.4f * std::fabs(steer)), speed = v.getCurrentSpeedKmHour();
      force = speed < desired - 2 ? 3000 : 0;
      brake = speed > desired + 5 ? 60 : 0;
    }
    for (int w = 0; w < 2; ++w) v.setSteeringValue(steer * btRadians(38), w);
    for (int w = 2; w < 4; ++w) {
      v.applyEngineForce(force, w);
      v.setBrake(brake, w);
    }
  }
  // Each car's rays meet the objects gathered once for the car (as our wheels' do), then
  // the world steps.
  void Step() {
    for (BareCar& car : cars) {
      Drive(car);
      const btTransform& t = car.body->getWorldTransform();
      btVector3 up = t.getBasis().getColumn(1);
      btVector3 lo(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT), hi = -lo;
      for (int i = 0; i < car.vehicle->getNumWheels(); ++i) {
        const btWheelInfo& w = car.vehicle->getWheelInfo(i);
        btVector3 mount = t * w.m_chassisConnectionPointCS;
        for (const btVector3& p : {mount, mount - up * (w.m_suspensionRestLength1 + w.m_wheelsRadius)}) {
          lo.setMin(p);
          hi.setMax(p);
        }
      }
      rays.Gather(world, lo, hi);
      car.vehicle->updateVehicle(kStep);
    }
    world.stepSimulation(kStep, 0, kStep);
  }
};

void PhysicsStepOursVersusBareBullet(benchmark::State& state) {
  OurWorld ours(kAICars), oursFewer(kFewerAICars);
  if (!ours.Complete() || !oursFewer.Complete()) {
    state.SkipWithError("the benchmark's world did not build: some cars or buildings are missing from the physics");
    return;
  }
  BareWorld bare(kAICars), bareFewer(kFewerAICars);
  for (int i = 0; i < 200; ++i) {  // let the cars settle on their wheels
    ours.Step();
    bare.Step();
    oursFewer.Step();
    bareFewer.Step();
  }
  using Clock = std::chrono::steady_clock;
  auto seconds = [](Clock::time_point from, Clock::time_point to) { return std::chrono::duration<double>(to - from).count(); };
  double oursSeconds = 0, bareSeconds = 0, oursFewerSeconds = 0, bareFewerSeconds = 0;
  long long steps = 0;
  for (auto _ : state) {
    auto t0 = Clock::now();
    ours.Step();
    auto t1 = Clock::now();
    bare.Step();
    auto t2 = Clock::now();
    oursFewer.Step();
    auto t3 = Clock::now();
    bareFewer.Step();
    auto t4 = Clock::now();
    oursSeconds += seconds(t0, t1);
    bareSeconds += seconds(t1, t2);
    oursFewerSeconds += seconds(t2, t3);
    bareFewerSeconds += seconds(t3, t4);
    ++steps;
  }
  if (steps == 0 || bareSeconds <= 0 || bareSeconds <= bareFewerSeconds) return;
  const double perStep = 1e6 / static_cast<double>(steps);
  const double extraCars = kAICars - kFewerAICars;
  state.counters["ours_us_per_step"] = oursSeconds * perStep;
  state.counters["bare_us_per_step"] = bareSeconds * perStep;
  state.counters["ratio"] = oursSeconds / bareSeconds;
  state.counters["ours_us_per_extra_car"] = (oursSeconds - oursFewerSeconds) * perStep / extraCars;
  state.counters["bare_us_per_extra_car"] = (bareSeconds - bareFewerSeconds) * perStep / extraCars;
  state.counters["extra_car_ratio"] = (oursSeconds - oursFewerSeconds) / (bareSeconds - bareFewerSeconds);
}
BENCHMARK(PhysicsStepOursVersusBareBullet)->Unit(benchmark::kMillisecond);

}  // namespace
