#pragma once
// The cue-ball spin pad: the player drags a marker across a picture of the cue ball; how
// far off centre it sits becomes the trick-shot offset of the next shot. It sits on the
// pad's backdrop, whose collider takes the finger while the pad is open.
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

class Animator;
class BoxCollider;
class GameObject;
namespace eightball {
class CueController;
}

class SpinController : public Behaviour {
 public:
  // How far the marker may leave the pad's centre.
  static constexpr float kRadius = 1.65f;

  Ref<GameObject> circle1;  // the draggable marker
  Ref<GameObject> circle2;  // the marker on the big cue-ball picture
  bool mouseDown = false;
  Vector3 initialPosStart;  // rest local position of circle2
  Vector3 initialPos, initialPosCircle2;
  bool firstTouchDone = false;
  Ref<eightball::CueController> cueControllerScript;
  Ref<GameObject> blackRect;
  Vector3 localPosInit;  // rest local position of circle1
  float fT = 0;
  Vector3 centerStart;
  Ref<BoxCollider> rectCollider;

  void Start() override;
  // The pad opens (its button), is pressed, dragged to a point of the world, let go.
  void showPad();
  void OnPress();
  void OnDrag(Vector3 pointerWorld);
  void OnRelease();
  void OnMouseDown() override { OnPress(); }
  void OnMouseDrag() override;
  void OnMouseUp() override { OnRelease(); }
  void resetPositions();
  void changePositionOpponent(Vector3 pos);

 private:
  bool FindCueController();
  Ref<Animator> blackRectAnimator_, bigBallAnimator_;
  bool centreTaken_ = false;
};
