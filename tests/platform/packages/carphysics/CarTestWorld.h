#pragma once
// A flat test ground and a car built in code, on the real physics world.
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/packages/carphysics/CarBuilder.h"
#include "platform/packages/carphysics/CarController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "tests/support/EngineFixture.h"

class CarTest : public EngineTest {
 protected:
  // Ground: a 2 km square slab whose top is at y = 0.
  static GameObject* Ground() {
    GameObject* ground = GameObject::Create("Ground");
    auto* box = ground->AddComponent<BoxCollider>();
    box->SetSize({2000, 2, 2000});
    ground->transform().SetPosition({0, -1, 0});
    return ground;
  }

  CarController* SpawnCar(Vector3 at = {0, 0, 0}, const CarSpec& design = {}, const std::string& tag = "Player") {
    GameObject* go = GameObject::Create("Car");
    go->SetTag(tag);
    go->transform().SetPosition(at);
    return BuildCar(*go, design);
  }

  void BootWithGround(float fixedStep) {
    Boot([] { Ground(); });
    Time::SetFixedDeltaTime(fixedStep);
  }

  // Runs until `done` holds or `limit` seconds pass; returns the seconds taken.
  template <class F>
  double RunUntil(F done, double limit) {
    double start = Now();
    while (Now() - start < limit) {
      Frames(1);
      if (done()) break;
    }
    return Now() - start;
  }
};
