/*
 * Moves the camera between the pose it had at Start and the pose of the target, with position and
 * rotation animated together. Without a target neither trip takes place.
 */
#include "game/arcade/roulette/CameraControllerRoulette.h"

#include "platform/engine/GameObject.h"
#include "platform/packages/tweening/Tween.h"

void CameraControllerRoulette::Start() {
  originPosition = transform().position();
  originRotation = transform().rotation();
}

void CameraControllerRoulette::GoToTarget() {
  if (GameObject* t = target.get()) MoveTo(t->transform().position(), t->transform().rotation(), 0);
}

void CameraControllerRoulette::GoToOrigin() {
  if (target) MoveTo(originPosition, originRotation, kBackDelay);
}

// Join runs the rotation alongside the move, so both end after animationTime. The way back waits
// kBackDelay first, the way in does not.
void CameraControllerRoulette::MoveTo(Vector3 position, Quaternion rotation, float delay) {
  Sequence s = Tweening::NewSequence();
  s.Append(Tweening::Move(transform(), position, animationTime).SetEase(animationStyle));
  s.Join(Tweening::Rotate(transform(), rotation.eulerAngles(), animationTime).SetEase(animationStyle));
  s.SetDelay(delay);
  s.SetTarget(&gameObject());
}
