// A parking car leaving the lot: the wait for the road, the drive to the lot's edge, the
// turn onto the road and the drive to its end; the emoji bubbles; snapshot and restore.
#include <algorithm>
#include <cmath>
#include <string>

#include "game/arcade/parking/LevelController.h"
#include "game/arcade/parking/MovableController.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/packages/tweening/Tween.h"
#include "platform/physics/Collider.h"

using hypercasual::AudioService;

void MovableController::OnTriggerEnter(Collider& other) {
  // A bouncing car is refused, since Bounce still writes its position. Once isFinishing_ is set,
  // later triggers and collisions are ignored too.
  if (!isMoving || isFinishing_ || isCollisionMovement || !other.isTrigger()) return;
  isFinishing_ = true;
  // Must come before the next line, which asks for the finish position of this road.
  road_ = &other.gameObject();
  StartCoroutine(MoveToFinish(LevelController::GetFinishPosition(Road())));
  AudioService::PlaySound(AudioService::Sound::DrivingAway);
}

Routine MovableController::MoveToFinish(Vector3 finishPosition) {
  // The finish is stored before the copy is passed on, so a snapshot taken during the wait already
  // knows where the car is going.
  finishSnap.finishPosition = finishPosition;
  finishSnap.Save(FinishStage::WAITING, Position(), Euler());
  co_await MoveToFinish(finishSnap);
}

Vector3 MovableController::EdgeTarget() const {
  const Level* level = LevelController::CurrentLevel();
  const Vector2Int size = level ? level->Size() : Level().Size();
  const float w = static_cast<float>(size.x), h = static_cast<float>(size.y);
  // A reversing car goes 1.5 further out than one driving forward, before its different turn
  // begins. On a lot 15 deep, driving towards +z, the targets are 16.5 and 15.
  const float past = isMovingBackwards ? 1.5f : 0.0f;
  Vector3 target = Position();
  target.y = 0;
  const Vector3 d = movementDirection;
  // The direction lies on one axis, so one branch fits, and only that coordinate changes. The car
  // leaves in its own lane.
  if (d.z > 0.5f) target.z = h + past;
  else if (d.z < -0.5f) target.z = -past;
  else if (d.x > 0.5f) target.x = w + past;
  else target.x = -past;
  return target;
}

// Runs the stages from the saved one to the end. A snapshot from ROTATING skips the wait and the
// drive to the edge; each save comes before its stage moves the car.
Routine MovableController::MoveToFinish(FinishSnap snap) {
  FinishStage stage = snap.stage;
  if (stage == FinishStage::WAITING) {
    co_await IsOtherFinishingMovableClose();
    EmojiesShow(0);
    stage = FinishStage::MOVING_IN_PARKING;
  }
  if (stage == FinishStage::MOVING_IN_PARKING) {
    if (exhaustParticle) exhaustParticle->Play();
    // The target depends on the current position and direction, so it is worked out after the wait
    // and again after a restore.
    const Vector3 target = EdgeTarget();
    finishSnap.Save(FinishStage::MOVING_IN_PARKING, Position(), Euler());
    co_await MoveToTarget(target, false);
    stage = FinishStage::ROTATING;
  }
  if (stage == FinishStage::ROTATING) {
    finishSnap.Save(FinishStage::ROTATING, Position(), Euler());
    if (isMovingBackwards)
      co_await BeckwardsCircle();
    else
      co_await MoveInCircle();
    stage = FinishStage::FINISHING;
  }
  EmojiesShow(1);
  finishSnap.Save(FinishStage::FINISHING, Position(), Euler());
  // Read from the member, which both ways into this routine fill before starting it.
  co_await MoveToTarget(finishSnap.finishPosition, false);
  LevelController::MovableFinished(this);
  if (exhaustParticle) exhaustParticle->Stop();
  isFinishing_ = false;
}

Routine MovableController::IsOtherFinishingMovableClose() {
  // Asks again every half second and passes at once when the road is free. The nudge takes 0.3 s
  // in all, so the part is back at rest before its position is read for the next round.
  while (LevelController::IsOtherFinishingMovableClose(this)) {
    isWaiting_ = true;
    if (collidablePart) {
      Transform& part = collidablePart->transform();
      const Vector3 rest = part.localPosition();
      const Vector3 nudge = rest + Vector3::forward() * (isMovingBackwards ? -0.3f : 0.3f);
      Sequence s = Tweening::NewSequence();
      s.Append(Tweening::MoveLocal(part, nudge, 0.15f).SetEase(Ease::OutQuad));
      s.Append(Tweening::MoveLocal(part, rest, 0.15f).SetEase(Ease::InOutSine));
      s.SetTarget(&gameObject());
    }
    AudioService::PlaySound(AudioService::Sound::ShortHorn);
    co_await WaitForSeconds{0.5f};
  }
  isWaiting_ = false;
}

Routine MovableController::MoveToTarget(Vector3 target, bool /*final*/) {
  while (Vector3::Distance(Position(), target) > 0.001f) {
    const Vector3 to = target - Position();
    const float step = TurnSpeed() * Time::deltaTime();
    const float left = to.magnitude();
    // The step is cut to the distance left, so a long frame lands on the target instead of jumping
    // past it and back. The speed is read each frame and may still be growing.
    SetPosition(step >= left ? target : Position() + to * (step / left));
    if (step >= left) break;
    co_await NextFrame{};
  }
}

Routine MovableController::MoveInCircle() {
  const float radius = 2.5f;
  const float v = TurnSpeed();
  const float startYaw = Euler().y;
  const float a0 = startYaw * Mathf::Deg2Rad;
  // The centre lies 2.5 to the car's right. From yaw 0 the quarter circle ends 2.5 further right
  // and 2.5 further ahead, facing yaw 90.
  const Vector3 centre = Position() + Vector3(std::cos(a0), 0, -std::sin(a0)) * radius;
  // The quarter arc's length, 2.5 times pi / 2, over the speed: about 0.196 s at speed 20.
  const float duration = 3.926991f / v;
  const float rate = 90 / duration;
  auto place = [&](float yawDeg) {
    const float r = yawDeg * Mathf::Deg2Rad;
    SetPosition(centre + Vector3(-std::cos(r), 0, std::sin(r)) * radius);
    SetEuler({0, yawDeg, 0});
  };
  for (float t = 0;;) {
    co_await NextFrame{};
    t += Time::deltaTime();
    if (t >= duration) break;
    place(startYaw + t * rate);
  }
  // The last frame overshoots the duration, so the end pose is set exactly and not from t.
  place(startYaw + 90);
}

// Reverses to a standstill on one arc, then pulls forward on a second, each turning 45 degrees to
// the left. A car that left in reverse at yaw 180 ends at yaw 90, just as one that left forward at
// yaw 0 does after MoveInCircle.
Routine MovableController::BeckwardsCircle() {
  const float a = 400;
  const float v = TurnSpeed();
  // T is the time to brake from v to rest and d the way covered. At speed 20, T is 0.05 s and d is
  // 0.5; r is then about 0.64, the radius at which d spans an eighth of a circle.
  const float T = v / a;
  const float d = a * T * T / 2;
  const float r = 4 * d / Mathf::PI;
  const float a0 = Euler().y * Mathf::Deg2Rad;
  const Vector3 c1 = Position() + Vector3(std::cos(a0), 0, -std::sin(a0)) * r;
  auto first = [&](float angle) {
    SetPosition(c1 + Vector3(-std::cos(angle), 0, std::sin(angle)) * r);
    SetEuler({0, angle * Mathf::Rad2Deg, 0});
  };
  for (float t = 0;;) {
    co_await NextFrame{};
    t += Time::deltaTime();
    if (t >= T) break;
    first(a0 - (v * t - a * t * t / 2) / r);
  }
  const float a1 = a0 - d / r;
  first(a1);
  // Taken from the end of the first arc, so first(a1) must have run. The centre is now on the
  // car's other side, which lets it drive forward while the yaw keeps falling.
  const Vector3 c2 = Position() + Vector3(-std::cos(a1), 0, std::sin(a1)) * r;
  auto second = [&](float angle) {
    SetPosition(c2 + Vector3(std::cos(angle), 0, -std::sin(angle)) * r);
    SetEuler({0, angle * Mathf::Rad2Deg, 0});
  };
  for (float t = 0;;) {
    co_await NextFrame{};
    t += Time::deltaTime();
    if (t >= T) break;
    second(a1 - (a * t * t / 2) / r);
  }
  second(a1 - d / r);
}

void MovableController::EmojiesShow(int value) {
  for (auto& e : Emojies)
    if (e) e->SetActive(false);
  // Kind 0 draws from bubbles 0 to 3, kind 1 from 5 to 8: only among those the car has.
  int first = value == 0 ? 0 : value == 1 ? 5 : -1;
  if (first < 0) return;
  // Cut to the bubbles present: with 7 of them kind 1 draws 5 or 6, with 5 it shows none.
  const int last = std::min(first + 4, static_cast<int>(Emojies.size()));
  if (last <= first) return;
  const int index = Random::Range(first, last);
  if (!Emojies[static_cast<size_t>(index)]) return;
  Emojies[static_cast<size_t>(index)]->SetActive(true);
  // An older timer could otherwise hide the new bubble before its second is over.
  StopCoroutine(emojiHide_);
  emojiHide_ = StartCoroutine(HideEmoji(index));
}

Routine MovableController::HideEmoji(int index) {
  co_await WaitForSeconds{1};
  // The list is public and may have changed during the wait, so index and slot are checked again.
  if (index < static_cast<int>(Emojies.size()) && Emojies[static_cast<size_t>(index)])
    Emojies[static_cast<size_t>(index)]->SetActive(false);
  Debug::Log("Rmojies" + std::to_string(index));
}

MovableController::State MovableController::CreateState() const {
  return {Position(), Euler(), speed, offset, movementDirection, isMoving, isFinishing_, isMovingBackwards,
          finishSnap, bodyColor};
}

void MovableController::Init(const State& state, const MovableObjectData& data) {
  data_ = data;
  speed = state.speed;
  offset = state.offset;
  movementDirection = state.movementDirection;
  isMoving = state.isMoving;
  isFinishing_ = state.isFinishing;
  isMovingBackwards = state.isMovingBackwards;
  finishSnap = state.finishSnap;
  SetBodyColor(state.bodyColor);
  // A leaving car goes back to the start of its stage, not to the pose of the snapshot. Speed,
  // direction and finishSnap are set above because the routine reads them.
  if (isFinishing_) {
    SetPosition(finishSnap.position);
    SetEuler(finishSnap.euler);
    StartCoroutine(MoveToFinish(finishSnap));
  } else {
    SetPosition(state.position);
    SetEuler(state.euler);
  }
  road_.reset();
  isInteractable_ = true;
  propertyBlock.SetFloat(GRAYSCALE_INTENSITY_ID, 0);
  ApplyBlock();
  isCollisionMovement = false;
}

void MovableController::Restore(const std::any& state, const hypercasual::PuzzleLevel& level, int index) {
  const auto* own = dynamic_cast<const Level*>(&level);
  // The pointer form gives null for another type instead of throwing, so a foreign snapshot is
  // logged and the car stays as it is.
  const auto* saved = std::any_cast<State>(&state);
  if (!own || !saved) {
    Debug::LogError("MovableController: nothing to restore car " + std::to_string(index) + " from");
    return;
  }
  Init(*saved, own->GetMovableObject(index));
}
