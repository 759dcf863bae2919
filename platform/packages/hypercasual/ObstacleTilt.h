#pragma once
// The template's obstacle: it tilts away from a hit through the tilt steps it was given.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/packages/hypercasual/Puzzle.h"

namespace hypercasual {

class ObstacleTilt : public Behaviour {
 public:
  std::vector<TiltStep> steps;
  bool IsTilting() const { return tilting_; }
  // `direction`: the hitting piece's movement, in world axes.
  void Collide(Vector3 direction);
  void OnDisable() override;

 private:
  Routine Tilt(Vector3 axis);
  Transform& Part();
  bool tilting_ = false;
};

}  // namespace hypercasual
