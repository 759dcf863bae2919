/*
 * Assembles a car from a CarSpec: the body and its collider go on the root, then four child
 * objects get a wheel collider and a CarWheel each. Spring, damper and mounting height are all
 * derived from mass, wheel radius and suspension travel, so changing one of those moves the others
 * with it. BuildCar adds the controller on top.
 */
#include "platform/packages/carphysics/CarBuilder.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/packages/carphysics/CarController.h"
#include "platform/packages/carphysics/CarWheel.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"

namespace {
constexpr float kGravity = 9.81f;
constexpr float kDampingRatio = 0.6f;

struct WheelPlace {
  const char* name;
  CarAxle axle;
  bool left;
};
constexpr WheelPlace kWheels[] = {{"FrontLeftWheel", CarAxle::Front, true},
                                  {"FrontRightWheel", CarAxle::Front, false},
                                  {"RearLeftWheel", CarAxle::Rear, true},
                                  {"RearRightWheel", CarAxle::Rear, false}};
}  // namespace

void BuildCarChassis(GameObject& root, const CarSpec& design) {
  auto* body = root.AddComponent<Rigidbody>();
  body->SetMass(design.mass);
  // Swept collision keeps a fast car from passing through thin walls between two steps.
  body->SetCollisionDetectionMode(CollisionDetectionMode::ContinuousDynamic);
  // Low centre of mass: the car leans in corners but stays on its wheels.
  body->SetCenterOfMass({0, design.bodyBottom + 0.18f * design.bodySize.y, 0});

  auto* chassis = root.AddComponent<BoxCollider>();
  chassis->SetSize(design.bodySize);
  chassis->SetCenter({0, design.bodyBottom + design.bodySize.y * 0.5f, 0});
  // Bodywork glances off walls: a grippy body corner would pivot a scraping car into a spin.
  chassis->SetMaterial({0.2f, 0.2f, 0, PhysicMaterialCombine::Minimum});

  // Springs sized so the car rests at half travel; dampers just under critical.
  float quarter = design.mass / 4;
  // With the default spec each wheel carries 350 kg over 0.1 m of sag: 350·9.81/0.1 = 34335 N/m.
  // The floor of 0.01 avoids dividing by a zero travel.
  float spring = quarter * kGravity / std::max(0.01f, design.suspensionDistance * 0.5f);
  float damper = 2 * kDampingRatio * std::sqrt(spring * quarter);
  // Half the travel is used up at rest, so the wheel centre settles one radius above the root's
  // origin: mounted at 0.44 m, it hangs at 0.34 m.
  float mountHeight = design.wheelRadius + design.suspensionDistance * 0.5f;

  for (const WheelPlace& place : kWheels) {
    GameObject* go = GameObject::Create(place.name, &root.transform());
    float x = (place.left ? -0.5f : 0.5f) * design.trackWidth;
    float z = (place.axle == CarAxle::Front ? 0.5f : -0.5f) * design.wheelBase;
    go->transform().SetLocalPosition({x, mountHeight, z});
    go->SetTag(root.tag());
    go->SetLayer(root.layer());
    auto* wheel = go->AddComponent<WheelCollider>();
    wheel->radius = design.wheelRadius;
    wheel->suspensionDistance = design.suspensionDistance;
    wheel->suspensionSpring = {spring, damper};
    wheel->forceAppPointDistance = 0.2f;
    wheel->forwardFriction.stiffness = 1.1f * design.grip;
    wheel->sidewaysFriction.stiffness = design.grip;
    auto* carWheel = go->AddComponent<CarWheel>();
    carWheel->axle = place.axle;
    carWheel->isLeft = place.left;
    carWheel->canSteer = place.axle == CarAxle::Front;
    carWheel->canPower = place.axle == CarAxle::Rear;
    carWheel->canHandbrake = place.axle == CarAxle::Rear;
  }
}

// The chassis comes first so that the wheels exist when the controller's Awake looks for them.
CarController* BuildCar(GameObject& root, const CarSpec& design) {
  BuildCarChassis(root, design);
  auto* car = root.AddComponent<CarController>();
  car->topSpeed = design.topSpeed;
  car->maxEngineTorque = design.maxEngineTorque;
  return car;
}
