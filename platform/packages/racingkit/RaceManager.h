#pragma once
// The racing kit's race manager. While its object is shown it runs one race: it places a
// temporary player car and the opponents on the grid, counts down with every car held,
// then follows each racer round `racingCheckpoints` in order for `totalLaps` laps and
// ranks them; when the player crosses the line the race UI shows the result. Hiding the
// object ends the race and removes its cars.
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Prefab.h"

class CarController;
class RaceUI;

class RaceManager : public Behaviour {
 public:
  enum class RaceState { Idle, Countdown, Racing, Finished };

  struct Racer {
    Ref<GameObject> car;
    bool player = false;
    int lap = 0;             // laps completed
    int nextCheckpoint = 0;  // index into racingCheckpoints
    bool finished = false;
    float finishTime = 0;    // seconds since the start signal
  };

  // ---- designer values
  Prefab playerCar;
  std::vector<Prefab> opponentCars;
  // The grid: the player's slot first, then one per opponent.
  std::vector<Ref<GameObject>> startPositions;
  std::vector<Ref<GameObject>> racingCheckpoints;
  int totalLaps = 1;
  int countdownFrom = 3;
  // A racer passes a checkpoint when it comes this close (metres, on the ground plane).
  float checkpointRadius = 12;
  float opponentSpeed = 90;  // km/h the kit's drivers aim for
  Ref<RaceUI> raceUI;        // found by type when unset

  // The car the player races in; empty outside a race.
  GameObject* temporaryPlayerObject() const { return player_.get(); }
  RaceState state() const { return state_; }
  const std::vector<Racer>& racers() const { return racers_; }
  // 1 for the leader; 0 outside a race.
  int PositionOf(const GameObject* car) const;
  int PlayerPosition() const { return PositionOf(player_.get()); }
  float raceTime() const { return raceTime_; }

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  // Ordinal text of a position: "1st", "2nd", "3rd", "4th", ... "11th", "21st".
  static std::string Ordinal(int position);

 private:
  Routine Countdown();
  void Spawn();
  void RemoveCars();
  void Hold(bool held);
  void Advance(Racer& racer);
  void Finish(Racer& racer);
  std::vector<const Racer*> Ranking() const;
  RaceUI* Ui();

  RaceState state_ = RaceState::Idle;
  std::vector<Racer> racers_;
  Ref<GameObject> player_;
  float raceTime_ = 0;
  int finishedCount_ = 0;
};
