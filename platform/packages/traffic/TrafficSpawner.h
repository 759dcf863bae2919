#pragma once
// The road-traffic package's spawner, headless: how many traffic cars it keeps on the
// roads at most and how many it places at a time.
#include "platform/engine/Component.h"

class TrafficSpawner : public Behaviour {
 public:
  int totalCarCount = 20;
  int spawnAmount = 10;
};
