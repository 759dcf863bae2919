#pragma once
// Puts a drivable car together on an object, as the package's set-up wizard would: a
// body with a box collider, four wheel objects ("FrontLeftWheel", "FrontRightWheel",
// "RearLeftWheel", "RearRightWheel") with wheel colliders and CarWheels, and the
// controller. Front wheels steer, rear wheels drive and take the handbrake.
#include <string>

#include "platform/engine/Math.h"

class CarController;
class GameObject;

struct CarSpec {
  float mass = 1400;                        // kg
  Vector3 bodySize{1.8f, 1.1f, 4.3f};       // chassis box, metres
  float bodyBottom = 0.25f;                 // chassis underside above the ground, at rest
  float wheelRadius = 0.34f;
  float wheelBase = 2.6f;                   // front to rear axle
  float trackWidth = 1.55f;                 // left to right wheel
  float suspensionDistance = 0.2f;
  float topSpeed = 200;                     // km/h
  float maxEngineTorque = 200;              // N·m
  float grip = 1;                           // tyres' friction, times an ordinary road tyre's
};

// Builds on `root`, which keeps its name, tag and layer; its origin is the ground under
// the car at rest. Returns the controller.
CarController* BuildCar(GameObject& root, const CarSpec& design = {});
// The body and its four wheels without the controller, for a car driven by code that
// works its wheel colliders itself.
void BuildCarChassis(GameObject& root, const CarSpec& design = {});
