#pragma once
// The engine's random numbers: one generator per engine, seeded with 0 so that tests and
// headless runs repeat exactly; InitState reseeds it.
#include <random>

#include "platform/engine/Engine.h"
#include "platform/engine/Math.h"

class RandomState : public EngineSubsystem {
 public:
  explicit RandomState(Engine&) {}
  std::mt19937& generator() { return generator_; }

 private:
  std::mt19937 generator_{0};
};

class Random {
 public:
  static void InitState(unsigned seed);
  // An integer from min up to but not including max (min when the range is empty).
  static int Range(int min, int maxExclusive);
  // A float from min to max, both included.
  static float Range(float min, float max);
  // A uniform value from 0 to 1, both included.
  static float value() { return Range(0.0f, 1.0f); }
  // A point drawn evenly from inside the sphere of radius 1.
  static Vector3 insideUnitSphere();
};
