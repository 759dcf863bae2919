/*
 * Turns finger movement on the spin pad into the cue controller's trick-shot offset. showPad opens
 * the pad, a press records where both markers stand, each drag moves them together and writes the
 * offset, and the release closes the pad. The spinShown and myTurn flags live on the cue
 * controller and decide whether a release or a press counts. The local positions read in Start are
 * the zero point for the offset and for resetPositions.
 */
#include "game/arcade/billiards/SpinController.h"

#include "platform/animation/Animator.h"
#include "platform/engine/Format.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/media/Camera.h"
#include "platform/engine/Log.h"
#include "platform/packages/eightball/CueController.h"
#include "platform/physics/Collider.h"

// Looks the controller up again as long as it has none, so the pad also works when the white ball
// appears after Start.
bool SpinController::FindCueController() {
  if (!cueControllerScript)
    if (GameObject* white = GameObject::Find("WhiteBall")) cueControllerScript = white->GetComponent<eightball::CueController>();
  return static_cast<bool>(cueControllerScript);
}

void SpinController::Start() {
  if (blackRect) {
    blackRectAnimator_ = blackRect->GetComponent<Animator>();
    rectCollider = blackRect->GetComponent<BoxCollider>();
  }
  // Closed until its button opens it, so it takes no finger meant for the table.
  if (rectCollider) rectCollider->SetEnabled(false);
  if (GameObject* big = GameObject::Find("cueSpinBallBig")) bigBallAnimator_ = big->GetComponent<Animator>();
  FindCueController();
  if (circle2) initialPosStart = circle2->transform().localPosition();
  if (circle1) localPosInit = circle1->transform().localPosition();
}

void SpinController::showPad() {
  if (!FindCueController()) return;
  cueControllerScript->spinShown = true;
  if (rectCollider) rectCollider->SetEnabled(true);
}

void SpinController::OnPress() {
  if (!FindCueController() || !cueControllerScript->myTurn || !circle1 || !circle2) return;
  if (!firstTouchDone) {
    initialPos = circle1->transform().position();
    initialPosCircle2 = circle2->transform().position();
    firstTouchDone = true;
    // The centre is taken at the first press and then kept. On later presses the marker may
    // already sit off centre, and measuring from there would let it creep beyond kRadius.
    if (!centreTaken_) {
      centerStart = initialPos;
      centreTaken_ = true;
      Debug::Log(Format::Fixed(centerStart.x, 2) + "  " + Format::Fixed(centerStart.y, 2));
    }
  }
  mouseDown = true;
}

void SpinController::OnDrag(Vector3 pointerWorld) {
  if (!mouseDown || !circle1 || !circle2) return;
  Vector3 offset{pointerWorld.x - centerStart.x, pointerWorld.y - centerStart.y, 0};
  // Shortens the offset but keeps its direction: (3, 4) has length 5 and becomes (0.99, 1.32),
  // which has length 1.65.
  if (offset.magnitude() > kRadius) offset = offset.normalized() * kRadius;
  Vector3 marker{centerStart.x + offset.x, centerStart.y + offset.y, circle1->transform().position().z};
  circle1->transform().SetPosition(marker);
  // Measured from this press, not from the centre, because initialPosCircle2 was recorded at the
  // same press.
  Vector3 moved = marker - initialPos;
  circle2->transform().SetPosition(initialPosCircle2 + Vector3{moved.x, moved.y, 0});
  Vector3 delta = circle2->transform().localPosition() - initialPosStart;
  // The picture's x goes into the offset's y and its y into z. A local shift of (10, -4) gives (0,
  // -0.5, 0.2).
  if (FindCueController()) cueControllerScript->trickShotOffset = {0, delta.x / -20, delta.y / -20};
}

// The finger on the screen, at the marker's depth in the world.
void SpinController::OnMouseDrag() {
  Camera* camera = Camera::main();
  if (!camera || !circle1) return;
  Vector3 pointer = Input::mousePosition();
  // ScreenToWorldPoint needs a distance from the camera. Using the marker's own keeps the point in
  // the marker's plane, so it stays under the finger.
  float depth = circle1->transform().position().z - camera->transform().position().z;
  OnDrag(camera->ScreenToWorldPoint({pointer.x, pointer.y, depth}));
}

void SpinController::OnRelease() {
  // A release while the pad is closed ends here, so the closing animations do not play again.
  if (!FindCueController() || !cueControllerScript->spinShown) return;
  mouseDown = false;
  // Makes the next press record fresh start positions; the centre is left as it is.
  firstTouchDone = false;
  cueControllerScript->spinShown = false;
  if (bigBallAnimator_) bigBallAnimator_->Play("CueSpinFadeOut");
  if (blackRectAnimator_) blackRectAnimator_->Play("ChangeAlphaBackwards");
  if (rectCollider) rectCollider->SetEnabled(false);
}

void SpinController::resetPositions() {
  if (circle1) circle1->transform().SetLocalPosition(localPosInit);
  if (circle2) circle2->transform().SetLocalPosition(initialPosStart);
  // The offset is cleared along with the markers, so the next shot matches the picture.
  if (FindCueController()) cueControllerScript->trickShotOffset = Vector3::zero();
}

// Both markers get the same local position, and the trick-shot offset is not touched.
void SpinController::changePositionOpponent(Vector3 pos) {
  if (circle1) circle1->transform().SetLocalPosition(pos);
  if (circle2) circle2->transform().SetLocalPosition(pos);
}
