/*
 * Copies the target's position whenever it is set or updated, and keeps the last one once the
 * target is gone.
 */
#include "platform/packages/minimap/MiniMap.h"

#include "platform/engine/GameObject.h"

void MiniMap::SetTarget(GameObject* newTarget) {
  target = newTarget;
  LateUpdate();
}

void MiniMap::LateUpdate() {
  if (GameObject* t = target.get()) center_ = t->transform().position();
}
