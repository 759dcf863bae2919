#pragma once
// The road-traffic package, headless: a spawner that keeps traffic cars and pedestrians
// on the lanes of the road grid, made from templates under a container object, each moved
// along its lane by a TrafficLaneFollower. It keeps at most `totalCarCount` cars and
// places at most `spawnAmount` at a time; what it made and finds destroyed or switched
// off (a wreck, a pedestrian knocked down) it clears away and replaces. The first batch
// comes one interval after start, so the limits set while the world starts apply to it.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Prefab.h"

// A lane as the points a follower drives through, in order.
struct TrafficLane {
  std::vector<Vector3> points;
  bool loop = true;
};

class TrafficSpawner : public Behaviour {
 public:
  int totalCarCount = 20;
  int spawnAmount = 10;
  int totalPedestrianCount = 12;
  float spawnInterval = 2;  // seconds between refills
  float carSpeed = 10;      // m/s along the lanes
  float pedestrianSpeed = 1.4f;

  std::vector<Prefab> carTemplates;
  std::vector<Prefab> pedestrianTemplates;
  std::vector<TrafficLane> carLanes;
  std::vector<TrafficLane> pedestrianLanes;
  Ref<GameObject> container;

  int liveCars() const { return static_cast<int>(cars_.size()); }
  int livePedestrians() const { return static_cast<int>(pedestrians_.size()); }
  // One refill now: clears what is gone and spawns up to the limits.
  void Refill();

  void Update() override;

 private:
  struct Spawned {
    std::vector<Ref<GameObject>>& list;
    const std::vector<Prefab>& templates;
    const std::vector<TrafficLane>& lanes;
    int limit;
    int batch;
    float speed;
  };
  void Fill(const Spawned& kind, size_t& nextLane);
  void Sweep(std::vector<Ref<GameObject>>& list);

  std::vector<Ref<GameObject>> cars_;
  std::vector<Ref<GameObject>> pedestrians_;
  size_t nextCarLane_ = 0;
  size_t nextPedestrianLane_ = 0;
  size_t nextCarTemplate_ = 0;
  float sinceRefill_ = 0;
};

// Moves its object along a lane at a steady speed, turned along its heading; a body on
// the object is moved kinematically so other bodies meet it.
class TrafficLaneFollower : public Behaviour {
 public:
  TrafficLane lane;
  float speed = 10;
  int nextPoint = 1;

  void FixedUpdate() override;
};
