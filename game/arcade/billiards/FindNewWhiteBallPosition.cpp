#include "game/arcade/billiards/FindNewWhiteBallPosition.h"

#include "game/arcade/billiards/GameManagerBilliard.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/packages/eightball/BilliardTable.h"
#include "platform/packages/eightball/TableSolver.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

namespace {
bool IsBall(const GameObject& go) { return go.tag().find("Ball") != std::string::npos; }
}  // namespace

void FindNewWhiteBallPosition::findNewPosition() {
  GameManagerBilliard& gm = GameManagerBilliard::Instance();
  GameObject* white = gm.whiteBall.get();
  if (!white) {
    Debug::LogError("FindNewWhiteBallPosition: there is no cue ball to place.");
    return;
  }
  // The cue ball stops where it is and keeps its height on the table.
  if (auto* table = Object::FindObjectOfType<eightball::BilliardTable>()) {
    eightball::Vec2 at = table->solver().position(eightball::TableSolver::kCueBall);
    if (table->solver().onTable(eightball::TableSolver::kCueBall)) table->Place(eightball::TableSolver::kCueBall, at);
  }
  newPos = {0, -0.69f, -0.24f};
  transform().SetPosition(newPos);
  steps_ = 0;
  findNew = true;
}

// Each frame of the search asks the world what the probe overlaps, so a start point
// that is already free ends the search at once; the search gives up after a bounded
// number of steps at the last place it reached.
void FindNewWhiteBallPosition::Update() {
  if (!findNew) return;
  triggerCollides = Overlaps();
  if (triggerCollides && steps_ < kMaxSteps) {
    newPos.x += kStep;
    transform().SetPosition(newPos);
    steps_++;
    return;
  }
  if (triggerCollides) Debug::LogWarning("FindNewWhiteBallPosition: no free place found; the cue ball stays at the last one.");
  Finish();
}

bool FindNewWhiteBallPosition::Overlaps() const {
  GameObject* white = GameManagerBilliard::Instance().whiteBall.get();
  for (Collider* c : Physics::OverlapSphere(newPos, probeRadius, Physics::AllLayers, QueryTriggerInteraction::Ignore)) {
    GameObject& go = c->gameObject();
    if (&go != white && &go != &gameObject() && go.activeInHierarchy() && IsBall(go)) return true;
  }
  return false;
}

void FindNewWhiteBallPosition::Finish() {
  findNew = false;
  GameObject* white = GameManagerBilliard::Instance().whiteBall.get();
  if (!white) return;
  if (auto* table = Object::FindObjectOfType<eightball::BilliardTable>())
    table->Place(eightball::TableSolver::kCueBall, {newPos.x, newPos.y});
  else
    white->transform().SetPosition(newPos);
  white->SetActive(true);
  if (GameObject* hand = ballHand.get())
    hand->transform().SetPosition({newPos.x, newPos.y, hand->transform().position().z});
}

void FindNewWhiteBallPosition::OnTriggerEnter(Collider& other) {
  if (!IsBall(other.gameObject())) return;
  Debug::Log("Trigger enter");
  triggerCollides = true;
}

void FindNewWhiteBallPosition::OnTriggerExit(Collider& other) {
  if (!IsBall(other.gameObject())) return;
  Debug::Log("Trigger exit");
  triggerCollides = false;
}
