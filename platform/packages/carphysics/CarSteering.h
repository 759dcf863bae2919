#pragma once
// How the package's drivers (the AI controller, and any driver of another package) turn a
// goal into the car's inputs: steer towards it, and hold a wanted speed with throttle and
// brake, or stop on the handbrake.
#include "platform/engine/Math.h"

class CarController;
class Transform;

namespace CarSteering {
// The steering input (-1 left .. 1 right) that turns the car at `from` towards `goal`.
float SteerTowards(const CarController& car, const Transform& from, Vector3 goal);
// The speed (km/h) a driver wants at that steering: `maximumSpeed` straight on, the share
// `cornerSlowdown` of it at full lock.
float CornerSpeed(float maximumSpeed, float cornerSlowdown, float steer);
// Writes steering, throttle, brake and handbrake for `steer` at `desired` km/h; a desired
// speed of 0 brakes while rolling, then holds the handbrake so the gearbox stays forward.
void Drive(CarController& car, float steer, float desired);
}  // namespace CarSteering
