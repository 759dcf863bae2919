#pragma once
// The UI event system. Every frame, after the physics steps and before any Update, it
// turns the fingers (or, when none is down, a real mouse) into pointer events on what lies
// under them, and sends the mouse messages (OnMouseDown, ...) to colliders, from the mouse
// or the first finger (which points at nothing once lifted).
//
// What lies under a point is the top UI element that takes touches (by canvas kind,
// sorting order and drawing order, skipping `raycastTarget` off and groups that do not
// block), else the nearest collider on the main camera's ray: UI covers the world, so a
// finger on a button never reaches a collider behind it. A press goes to the first object
// upwards from the touched one that handles it; the release goes to that same object
// wherever the pointer has gone, the click only when released over it.
#include <map>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/ui/PointerEvents.h"

class EventSystem : public EngineSubsystem {
 public:
  static constexpr float kDragThreshold = 10;  // pixels a press moves before it drags

  explicit EventSystem(Engine& engine) : engine_(engine) {}
  static EventSystem& current();

  void BeforeUpdate() override;
  void SceneUnloaded() override;

  // Everything under the screen point that takes touches, the top one first.
  std::vector<RaycastResult> RaycastAll(Vector2 screenPoint);
  // Whether the pointer (a finger's id, or -1 for the mouse) is over a UI element.
  bool IsPointerOverGameObject(int pointerId = -1);
  // A finger that is down, or the mouse (-1) once it has been used; else null.
  const PointerEventData* Pointer(int pointerId) const;

 private:
  void Process(PointerEventData& p, Vector2 position, bool pressed, bool released);
  void Press(PointerEventData& p);
  void Drag(PointerEventData& p);
  void Release(PointerEventData& p);
  void EnterExit(PointerEventData& p, GameObject* target);
  void SendMouseMessages();

  Engine& engine_;
  std::map<int, PointerEventData> pointers_;
  std::map<int, bool> seen_;  // pointers that have had a position
  Ref<GameObject> mouseDown_, mouseOver_;
};
