#pragma once
// The race's checkpoints: the handler lights the first when the race starts (the racing
// car lights each next one as it passes), and each checkpoint shows a beacon whose top
// rises with the racer's distance, and that distance in metres.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

class LineRenderer;
class RaceManager;
class Text;

class RacingModeHandler : public Behaviour {
 public:
  // Set when the first handler wakes; a destroyed handler reads empty.
  static inline Ref<RacingModeHandler> instance;

  std::vector<Ref<GameObject>> racingCheckpoints;

  void Awake() override;
  void Start() override;
};

class RacingModeCheckPoint : public Behaviour {
 public:
  Ref<LineRenderer> line;
  // The beacon's foot and top (the top moves to the beacon's height).
  Ref<GameObject> pos1, pos2;
  float height = 0;
  float min = 0;
  float max = 0;
  Ref<GameObject> target;  // the racer; the race's player car once there is one
  Ref<Text> distanceDisplay;
  Ref<RaceManager> raceManager;

  void Start() override;
  void Update() override;
};
