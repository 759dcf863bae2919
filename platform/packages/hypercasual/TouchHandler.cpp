/*
 * Turns the pointer's state each frame into a stage tap or a swipe: a press picks a piece by ray,
 * and later frames with the button held measure the distance from the press point until it is long
 * enough to hand to the piece. The tutorial narrows this twice, by leaving just the taught piece
 * interactable, which Pick checks, and by judging the swipe's direction before TryMove. SetUp
 * needs the level's pieces spawned beforehand, since it looks the taught one up in the spawner's
 * list.
 */
#include "platform/packages/hypercasual/TouchHandler.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/media/Camera.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/ui/EventSystem.h"

namespace hypercasual {

namespace {
bool RayFromScreen(Vector2 at, int layer, RaycastHit& hit) {
  Camera* cam = Camera::main();
  if (!cam) return false;
  Ray ray = cam->ScreenPointToRay({at.x, at.y, 0});
  return Physics::Raycast(ray.origin, ray.direction, hit, TouchHandler::kRayLength, LayerMask::Of(layer),
                          QueryTriggerInteraction::Ignore) &&
         hit.collider;
}
}  // namespace

PuzzleMovable* Tutorial::Taught() const {
  if (!spawner) return nullptr;
  const auto& all = spawner->movables();
  if (movableIndex < 0 || movableIndex >= static_cast<int>(all.size())) return nullptr;
  return all[static_cast<size_t>(movableIndex)].get();
}

void Tutorial::SetUp(const PuzzleLevel* level) {
  // Compared by pointer, so the level passed in must be the database's own object and not an equal
  // copy.
  running_ = level && database && database->count() > levelIndex && level == database->levels[levelIndex].get() &&
             Taught();
  if (hand) hand->SetActive(running_);
  if (!running_ || !spawner) return;
  for (PuzzleMovable* m : spawner->ActiveMovables()) m->SetInteractable(m == Taught());
}

bool Tutorial::Approves(const PuzzleMovable& movable, Vector2 delta) const {
  if (!running_) return true;
  if (&movable != Taught()) return false;
  Camera* cam = Camera::main();
  if (!cam) return true;
  // Along the hint, from its tail to its nose as the screen shows them.
  Vector3 nose = cam->WorldToScreenPoint(movable.FrontPoint());
  Vector3 tail = cam->WorldToScreenPoint(movable.BackPoint());
  // `delta` is press minus current, so its negation is the finger's travel, and a positive dot
  // product means less than 90 degrees off the hint. With hint (0, 80), delta (10, -60) becomes
  // finger (-10, 60) and scores 4800: approved.
  Vector2 hint(nose.x - tail.x, nose.y - tail.y);
  Vector2 finger = delta * -1.0f;
  return hint.x * finger.x + hint.y * finger.y > 0;
}

void Tutorial::Done() {
  if (!running_) return;
  running_ = false;
  if (hand) hand->SetActive(false);
  if (spawner)
    for (PuzzleMovable* m : spawner->ActiveMovables()) m->SetInteractable(true);
}

bool TouchHandler::WinTap(Vector2 at) {
  RaycastHit hit;
  // A tap that finds the tagged collider is used up here; one that hits nothing on that layer, or
  // comes with no main camera, goes on to onWinTap.
  if (RayFromScreen(at, WorldSpaceButton::kLayer, hit) && hit.collider->CompareTag(WorldSpaceButton::kTag)) {
    if (auto* button = hit.collider->GetComponent<WorldSpaceButton>()) button->Press();
    return true;
  }
  if (onWinTap) onWinTap();
  return true;
}

void TouchHandler::Pick(Vector2 at) {
  picked_.reset();
  moved_ = false;
  if (!touchEnabled) return;
  RaycastHit hit;
  if (!RayFromScreen(at, kMovableLayer, hit)) return;
  auto* movable = hit.collider->GetComponentInParent<PuzzleMovable>();
  if (!movable || !movable->Interactable()) return;
  picked_ = movable;
  pressedAt_ = at;
}

void TouchHandler::Update() {
  Vector3 mouse = Input::mousePosition();
  Vector2 at(mouse.x, mouse.y);
  if (Input::GetMouseButtonDown(0)) {
    // Cleared before the early returns below, so a press on a panel or a stage leaves no earlier
    // piece to be swiped while the button is held.
    picked_.reset();
    // Presses on the game's panels are theirs.
    if (EventSystem::current().IsPointerOverGameObject()) return;
    if (startStage && startStage()) {
      if (onStartTap) onStartTap();
      return;
    }
    if (winStage && winStage()) {
      WinTap(at);
      return;
    }
    Pick(at);
    return;
  }
  if (!Input::GetMouseButton(0)) {
    picked_.reset();
    return;
  }
  PuzzleMovable* movable = picked_.get();
  if (!movable || moved_ || !touchEnabled) return;
  Vector2 delta = pressedAt_ - at;
  // The limit itself does not count: a drag of (30, 40) is exactly 50 pixels and still waits,
  // while (30, 41) goes through.
  if (delta.magnitude() <= kSwipePixels) return;
  // Set before the tutorial is asked, so a refused swipe also uses up the press and the finger
  // must lift and press again.
  moved_ = true;
  const bool teaching = tutorial && tutorial->running();
  if (teaching && !tutorial->Approves(*movable, delta)) return;
  movable->TryMove(delta);
  if (teaching) {
    tutorial->Done();
    return;
  }
  if (ui) ui->ShowReplayButton();
  replayAllowed = true;
}

}  // namespace hypercasual
