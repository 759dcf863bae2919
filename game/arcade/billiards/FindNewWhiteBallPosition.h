#pragma once
// The cue-ball re-spot probe: from a start point it steps along the table until no ball
// is in the way, and puts the cue ball there.
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

class Collider;
class GameObject;

class FindNewWhiteBallPosition : public Behaviour {
 public:
  static constexpr int kMaxSteps = 120;
  static constexpr float kStep = -0.1f;

  Ref<GameObject> ballHand;
  bool triggerCollides = true;
  bool findNew = false;
  Vector3 newPos;
  float probeRadius = 0.15f;

  void findNewPosition();
  void Update() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

 private:
  bool Overlaps() const;
  void Finish();
  int steps_ = 0;
};
