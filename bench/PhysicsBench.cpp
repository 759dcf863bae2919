// One physics step of a city: 1 player car, 100 AI cars and 200 static colliders at the
// driving step of 0.005 s, through our layer (the whole engine frame: car controllers, AI
// drivers, wheels, callbacks) and, in the same run, the same bodies in a bare Bullet world
// with the same suspension rays done by hand. The bare rays are the very ray test our
// wheels make (the physics layer's own: one broadphase query per car for its four rays,
// an exact slab test for boxes and Bullet's GJK cast for other shapes, the car's own
// shapes passed before the narrowphase, the closest hit kept), and the bare bodies are the
// same bodies in the same states (cars active, statics asleep with their bounds left
// alone, as our layer keeps them), so the work below our layer is the same on both sides
// and the ratio is what our layer adds: the tyre model, car controllers, AI drivers and
// the engine's frame against a four-line spring. The same pair of worlds with half the AI
// cars gives the cost of one more car on each side. Steps of all four worlds are
// interleaved, so load on the machine falls on every side alike.
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <chrono>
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

struct BareCar {
  std::unique_ptr<btCompoundShape> shape;
  std::unique_ptr<btRigidBody> body;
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

  explicit BareWorld(int aiCars) {
    world.setGravity(btVector3(0, -9.81f, 0));
    // Statics in the state our layer keeps them in: asleep, their bounds left alone.
    world.setForceUpdateAllAabbs(false);
    AddStatic(groundShape, {150, -1, 150});
    for (int i = 0; i < kStatics; ++i) AddStatic(buildingShape, StaticSpot(i));
    AddCar({-30, 0, 0});
    for (int i = 0; i < aiCars; ++i) AddCar(CarSpot(i));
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
  void AddCar(Vector3 at) {
    BareCar car;
    car.shape = std::make_unique<btCompoundShape>();
    car.shape->addChildShape(btTransform(btQuaternion::getIdentity(), btVector3(0, 0.35f, 0)), &chassisShape);
    btVector3 inertia;
    car.shape->calculateLocalInertia(1400, inertia);
    car.body = std::make_unique<btRigidBody>(1400, nullptr, car.shape.get(), inertia);
    car.body->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(at.x, at.y + 0.45f, at.z)));
    world.addRigidBody(car.body.get());
    cars.push_back(std::move(car));
  }
  physics_detail::RayBatch rays;
  // Four suspension rays and springs per car (one broadphase query for the four, as our
  // wheels make it), and a gentle push forward.
  void Step() {
    for (BareCar& car : cars) {
      btRigidBody& b = *car.body;
      const btTransform& t = b.getWorldTransform();
      btVector3 up = t.getBasis().getColumn(1);
      btVector3 mounts[4], ends[4];
      btVector3 lo(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT), hi = -lo;
      int n = 0;
      for (float x : {-0.775f, 0.775f})
        for (float z : {-1.3f, 1.3f}) {
          mounts[n] = t * btVector3(x, -0.01f, z);
          ends[n] = mounts[n] - up * 0.54f;
          for (const btVector3& p : {mounts[n], ends[n]}) {
            lo.setMin(p);
            hi.setMax(p);
          }
          ++n;
        }
      rays.Gather(world, lo, hi);
      for (int i = 0; i < n; ++i) {
        WheelRay ray(mounts[i], ends[i], &b);
        rays.RayTest(mounts[i], ends[i], ray);
        if (!ray.hasHit()) continue;
        float compression = std::clamp(0.54f * (1 - ray.m_closestHitFraction), 0.0f, 0.2f);
        btVector3 at = ray.m_hitPointWorld - b.getCenterOfMassPosition();
        float damper = -b.getVelocityInLocalPoint(at).dot(up) * 4000;
        b.applyForce(up * (compression * 34000 + damper), at);
      }
      b.applyCentralForce(t.getBasis().getColumn(2) * 2000);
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
