/*
 * Runs one race each time the object is enabled. OnEnable clears leftovers, spawns the racers held
 * on the grid and starts the Countdown coroutine, which releases them and sets the state to
 * Racing. From then on Update adds to the race clock and passes each unfinished racer to Advance,
 * which counts checkpoints and laps and calls Finish after the last lap. The player's finish sets
 * the state to Finished, which stops the clock and the opponents' progress in later frames.
 * Ranking sorts the racers afresh from this progress whenever a position is asked for.
 */
#include "platform/packages/racingkit/RaceManager.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/packages/carphysics/CarController.h"
#include "platform/packages/racingkit/RaceAIDriver.h"
#include "platform/packages/racingkit/RaceUI.h"

namespace {
Vector3 Flat(Vector3 v) { return {v.x, 0, v.z}; }
}  // namespace

std::string RaceManager::Ordinal(int position) {
  // The last two digits settle the teens: 11, 12 and 111 keep "th", while 21 passes the test and
  // gets "st" from its last digit.
  int tens = position % 100;
  const char* suffix = "th";
  if (tens < 11 || tens > 13) {
    switch (position % 10) {
      case 1: suffix = "st"; break;
      case 2: suffix = "nd"; break;
      case 3: suffix = "rd"; break;
      default: break;
    }
  }
  return std::to_string(position) + suffix;
}

RaceUI* RaceManager::Ui() {
  if (!raceUI) raceUI = Object::FindObjectOfType<RaceUI>();
  return raceUI.get();
}

void RaceManager::OnEnable() {
  RemoveCars();
  raceTime_ = 0;
  finishedCount_ = 0;
  if (racingCheckpoints.empty()) {
    Debug::LogError("[race] no checkpoints: the race cannot start");
    state_ = RaceState::Idle;
    return;
  }
  Spawn();
  if (!player_) Debug::LogError("[race] no player car template: the race runs without the player");
  StartCoroutine(Countdown());
}

void RaceManager::OnDisable() {
  RemoveCars();
  state_ = RaceState::Idle;
  // Uses the stored reference rather than Ui(), so that ending a race does not search for a UI.
  if (RaceUI* ui = raceUI.get()) ui->HideAll();
}

void RaceManager::Spawn() {
  auto slot = [this](size_t i, Vector3& at, Quaternion& rotation) {
    GameObject* start = i < startPositions.size() ? startPositions[i].get() : nullptr;
    if (!start) return false;
    at = start->transform().position();
    rotation = start->transform().rotation();
    return true;
  };
  std::vector<Vector3> route;
  for (const Ref<GameObject>& checkpoint : racingCheckpoints)
    if (GameObject* go = checkpoint.get()) route.push_back(go->transform().position());
  Vector3 at;
  Quaternion rotation;
  if (playerCar && slot(0, at, rotation)) {
    player_ = Object::Instantiate(playerCar, at, rotation);
    // Must be added before the opponents, because Update reads the player's lap from the front of
    // racers_.
    racers_.push_back({player_, true});
  }
  for (size_t i = 0; i < opponentCars.size(); ++i) {
    // Opponent i takes slot i + 1 because slot 0 is the player's, even when no player is spawned.
    // A skipped opponent leaves its slot empty rather than shifting the others.
    if (!opponentCars[i] || !slot(i + 1, at, rotation)) {
      Debug::LogWarning("[race] opponent " + std::to_string(i) + " has no car or no grid slot: it does not race");
      continue;
    }
    GameObject* car = Object::Instantiate(opponentCars[i], at, rotation);
    auto* driver = car->GetComponent<RaceAIDriver>();
    if (!driver) driver = car->AddComponent<RaceAIDriver>();
    driver->route = route;
    driver->maximumSpeed = opponentSpeed;
    // Matches the radius Advance uses; a larger reach would let the driver turn away before its
    // checkpoint counted.
    driver->reachDistance = checkpointRadius;
    racers_.push_back({car, false});
  }
  // Hold walks racers_ and reads player_, so it has to come after both are filled.
  Hold(true);
}

void RaceManager::RemoveCars() {
  for (Racer& racer : racers_)
    if (GameObject* car = racer.car.get()) Object::Destroy(car);
  racers_.clear();
  player_.reset();
}

void RaceManager::Hold(bool held) {
  if (GameObject* car = player_.get())
    if (auto* controller = car->GetComponent<CarController>()) {
      controller->canControl = !held;
      controller->handbrakeInput = held ? 1 : 0;
    }
  for (Racer& racer : racers_)
    if (GameObject* car = racer.car.get())
      if (auto* driver = car->GetComponent<RaceAIDriver>()) driver->held = held;
}

Routine RaceManager::Countdown() {
  state_ = RaceState::Countdown;
  // With countdownFrom at 3 this shows 3, 2 and 1 a second apart, and the start comes after three
  // seconds. Zero or less skips the wait.
  for (int left = countdownFrom; left > 0; --left) {
    if (RaceUI* ui = Ui()) ui->ShowCountdown(left);
    Debug::Log("[race] countdown " + std::to_string(left));
    co_await WaitForSeconds{1};
  }
  if (RaceUI* ui = Ui()) ui->ShowGo();
  Debug::Log("[race] go");
  Hold(false);
  state_ = RaceState::Racing;
}

void RaceManager::Update() {
  if (state_ != RaceState::Racing) return;
  raceTime_ += Time::deltaTime();
  for (Racer& racer : racers_)
    if (!racer.finished && racer.car) Advance(racer);
  // The player, when there is one, is the first racer.
  if (state_ != RaceState::Racing || !player_) return;
  // Not reached in the frame the player finishes, since Finish has already put up the result.
  // Completed laps count from 0, so a player with none is shown on lap 1.
  if (RaceUI* ui = Ui())
    ui->ShowRacing(std::min(racers_.front().lap + 1, totalLaps), totalLaps, PlayerPosition(),
                   static_cast<int>(racers_.size()));
}

void RaceManager::Advance(Racer& racer) {
  // A checkpoint that was removed counts as passed.
  GameObject* checkpoint = racingCheckpoints[static_cast<size_t>(racer.nextCheckpoint)].get();
  Vector3 here = Flat(racer.car->transform().position());
  if (checkpoint && Vector3::Distance(here, Flat(checkpoint->transform().position())) > checkpointRadius) return;
  // A racer passes at most one checkpoint per frame and must take them in order, so reaching a
  // later one early gains nothing.
  racer.nextCheckpoint += 1;
  if (racer.nextCheckpoint < static_cast<int>(racingCheckpoints.size())) return;
  // The last checkpoint in the list doubles as the finish line: with four of them, passing index 3
  // wraps to 0 and completes a lap.
  racer.nextCheckpoint = 0;
  racer.lap += 1;
  if (racer.player) Debug::Log("[race] lap " + std::to_string(racer.lap) + " of " + std::to_string(totalLaps));
  if (racer.lap >= totalLaps) Finish(racer);
}

void RaceManager::Finish(Racer& racer) {
  racer.finished = true;
  racer.finishTime = raceTime_;
  finishedCount_ += 1;
  if (auto* driver = racer.car->GetComponent<RaceAIDriver>()) driver->held = true;
  if (!racer.player) return;
  // Ranking places finished racers by finishTime, so finished and finishTime must be set before
  // the position is read.
  int position = PositionOf(racer.car.get());
  Debug::Log("[race] finished " + Ordinal(position));
  if (auto* controller = racer.car->GetComponent<CarController>()) {
    controller->canControl = false;
    controller->handbrakeInput = 1;
  }
  state_ = RaceState::Finished;
  if (RaceUI* ui = Ui()) ui->ShowFinish(position);
}

std::vector<const RaceManager::Racer*> RaceManager::Ranking() const {
  std::vector<const Racer*> ranked;
  for (const Racer& racer : racers_)
    if (racer.car) ranked.push_back(&racer);
  auto toNext = [this](const Racer& r) {
    GameObject* next = racingCheckpoints[static_cast<size_t>(r.nextCheckpoint)].get();
    // A removed checkpoint gives distance 0, in line with Advance treating it as passed.
    return next ? Vector3::Distance(Flat(r.car->transform().position()), Flat(next->transform().position())) : 0.0f;
  };
  // Finished racers lead, earliest first; the rest go by laps, then checkpoints, then the shorter
  // distance to the next one. The sort is stable, so racers that tie keep their order in racers_,
  // with the player ahead.
  std::stable_sort(ranked.begin(), ranked.end(), [&](const Racer* a, const Racer* b) {
    if (a->finished != b->finished) return a->finished;
    if (a->finished) return a->finishTime < b->finishTime;
    if (a->lap != b->lap) return a->lap > b->lap;
    if (a->nextCheckpoint != b->nextCheckpoint) return a->nextCheckpoint > b->nextCheckpoint;
    return toNext(*a) < toNext(*b);
  });
  return ranked;
}

int RaceManager::PositionOf(const GameObject* car) const {
  if (!car || state_ == RaceState::Idle) return 0;
  std::vector<const Racer*> ranked = Ranking();
  for (size_t i = 0; i < ranked.size(); ++i)
    if (ranked[i]->car.get() == car) return static_cast<int>(i) + 1;
  return 0;
}
