#pragma once
// A passenger of the pick-up drive: walks to the car at a pick-up, away from it at a drop,
// stands a moment and goes; the car waits meanwhile. The walk's end is bound in the scene
// to Picked or Drop.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

class Animator;
class PathMover;

class Passenger_Handler : public Behaviour {
 public:
  static constexpr float kStepSeconds = 1;

  Ref<Animator> Ani;
  Ref<PathMover> move;
  Ref<Animator> stand;
  bool LastDropBool = false;
  // The manager's pop-up text when the passenger is done; empty for none.
  std::string PopUp_Inst;

  void OnEnable() override;

  void Pick_Passenger_Walk();
  void Picked();
  void Drop();

 private:
  Routine pickedDelay();
  Routine DropDelay();
  void Arrive();
  void StandStill();
};
