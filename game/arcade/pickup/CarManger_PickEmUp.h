#pragma once
// The pick-up car's hold-to-drive: while the button is held the car speeds up along its
// path; let go, it falls back to its lowest speed; while a passenger boards or leaves it
// does not answer the button.
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"

class PathMover;

class CarManger_PickEmUp : public Behaviour {
 public:
  float topSpeed = 15;
  float MinSpeed = 15;
  float addSpeed = 2;
  float delay = 0.05f;
  float slowTime = 0.5f;
  Ref<PathMover> move;
  float currentSpeed = 0;
  // The speed counter of the car, for the crash push and the camera.
  static inline float SpeedCustom = 0;
  Ref<GameObject> BrakeLights;
  bool down = false;

  void Start() override;
  void Update() override;

  void PressedState() { down = true; }
  void ReleasedState() { down = false; }

 private:
  Routine SlowDown();
  void Brakes(bool on);
};
