#pragma once
// What a pointer (a finger or the mouse) does to the element or collider under it, and
// the handlers a component implements to hear it. The event system (EventSystem.h) finds
// the handler by walking up from the touched object to the first one that has it.
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"

// One thing under a screen point: a UI element or a 3D collider.
struct RaycastResult {
  Ref<GameObject> gameObject;
  bool isUi = false;
  float distance = 0;       // along the camera ray, for colliders
  Vector3 worldPosition;    // where a collider was hit
  Vector2 screenPosition;
};

struct PointerEventData {
  int pointerId = -1;  // a finger's id, or -1 for the left mouse button
  Vector2 position;
  Vector2 delta;  // since the last frame
  Vector2 pressPosition;
  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;
  Ref<GameObject> pointerEnter;  // what it is over
  Ref<GameObject> pointerPress;  // what took the press; it gets the release wherever that is
  Ref<GameObject> pointerDrag;   // what is being dragged
  bool dragging = false;
  bool eligibleForClick = false;
};

class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& e) = 0;
};
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& e) = 0;
};
// A press and release on the same object (not turned into a drag).
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& e) = 0;
};
class IPointerEnterHandler {
 public:
  virtual ~IPointerEnterHandler() = default;
  virtual void OnPointerEnter(PointerEventData& e) = 0;
};
class IPointerExitHandler {
 public:
  virtual ~IPointerExitHandler() = default;
  virtual void OnPointerExit(PointerEventData& e) = 0;
};
class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& e) = 0;
};
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(PointerEventData& e) = 0;
};
class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& e) = 0;
};

// Pointer events bound in the scene to handlers, as a designer wires a hold button.
class EventTrigger : public Behaviour,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IPointerEnterHandler,
                     public IPointerExitHandler {
 public:
  Event<> onPointerDown, onPointerUp, onPointerClick, onPointerEnter, onPointerExit;
  void OnPointerDown(PointerEventData&) override { onPointerDown.Invoke(); }
  void OnPointerUp(PointerEventData&) override { onPointerUp.Invoke(); }
  void OnPointerClick(PointerEventData&) override { onPointerClick.Invoke(); }
  void OnPointerEnter(PointerEventData&) override { onPointerEnter.Invoke(); }
  void OnPointerExit(PointerEventData&) override { onPointerExit.Invoke(); }
};
