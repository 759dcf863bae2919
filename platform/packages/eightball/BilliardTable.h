#pragma once
// The table in the scene: the solver and the ball objects it moves. Each ball keeps a
// kinematic sphere collider (tagged "...Ball") so that the scene's overlap queries see
// it; the solver, not the physics world, decides how the balls move.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/packages/eightball/TableSolver.h"

class GameObject;

namespace eightball {

class BilliardTable : public Behaviour {
 public:
  // Scene data: the balls by number (0 the cue ball), and the height of their centres.
  std::vector<Ref<GameObject>> balls;
  float ballZ = 0;
  // Raised once the balls of a shot are all still.
  Event<> onShotEnded;

  TableSolver& solver() { return solver_; }
  const TableSolver& solver() const { return solver_; }
  // Racks the balls and shows them all.
  void Rack();
  void Strike(double directionDegrees, double speed, double side, double height);
  bool moving() const { return moving_; }
  // Puts a ball on the table (the cue ball in hand, a re-spot) and its object there.
  void Place(int ball, Vec2 position);
  // A potted ball's object is hidden; the others follow the solver.
  void SyncObjects();

  void FixedUpdate() override;

 private:
  TableSolver solver_;
  bool moving_ = false;
};

}  // namespace eightball
