#pragma once
// Shows or hides a scene object the menu's components hold; an empty slot is skipped.
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

inline void SetShown(const Ref<GameObject>& object, bool on) {
  if (GameObject* go = object.get()) go->SetActive(on);
}

// The child at `index` of an object, or null when the object or the child is missing.
inline GameObject* ChildOf(GameObject* object, int index) {
  if (!object || index < 0 || index >= object->transform().childCount()) return nullptr;
  return &object->transform().GetChild(index)->gameObject();
}
