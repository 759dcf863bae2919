/*
 * Runs shots in the solver and copies the resulting ball positions to the scene objects. Strike
 * starts the motion, and each FixedUpdate advances it until the solver is at rest. Positions flow
 * one way, so moving a ball object directly doesn't move the solver's ball.
 */
#include "platform/packages/eightball/BilliardTable.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/physics/Rigidbody.h"

namespace eightball {

void BilliardTable::Rack() {
  solver_.Rack();
  moving_ = false;
  // SyncObjects hides potted balls but never shows one again, so they are reactivated here.
  for (auto& b : balls)
    if (b) b->SetActive(true);
  SyncObjects();
}

void BilliardTable::Strike(double directionDegrees, double speed, double side, double height) {
  solver_.Strike(directionDegrees, speed, side, height);
  moving_ = true;
}

void BilliardTable::Place(int ball, Vec2 position) {
  if (ball < 0 || ball >= solver_.ballCount()) return;
  solver_.Place(ball, position);
  if (ball < static_cast<int>(balls.size()) && balls[ball]) balls[ball]->SetActive(true);
  SyncObjects();
}

void BilliardTable::FixedUpdate() {
  if (!moving_) return;
  solver_.Step(Time::deltaTime());
  SyncObjects();
  if (solver_.AtRest()) {
    // Cleared before the event, so that a listener may call Strike at once without its new shot
    // being cancelled.
    moving_ = false;
    onShotEnded.Invoke();
  }
}

void BilliardTable::SyncObjects() {
  for (int i = 0; i < static_cast<int>(balls.size()) && i < solver_.ballCount(); ++i) {
    GameObject* go = balls[i].get();
    if (!go) continue;
    if (!solver_.onTable(i)) {
      if (go->activeSelf()) go->SetActive(false);
      continue;
    }
    Vec2 p = solver_.position(i);
    Vector3 at{static_cast<float>(p.x), static_cast<float>(p.y), ballZ};
    if (Rigidbody* rb = go->GetComponent<Rigidbody>()) rb->SetPosition(at);
    go->transform().SetPosition(at);
  }
}

}  // namespace eightball
