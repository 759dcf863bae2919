#include "platform/media/Camera.h"

#include "platform/engine/GameObject.h"

float Camera::CullDistance(int layer) const {
  if (layer < 0 || layer >= kLayers) return farClipPlane;
  float d = layerCullDistances[static_cast<size_t>(layer)];
  return d > 0 && d < farClipPlane ? d : farClipPlane;
}

Camera* Camera::main() {
  for (GameObject* go : GameObject::FindGameObjectsWithTag("MainCamera"))
    if (Camera* c = go->GetComponent<Camera>(); c && c->enabled()) return c;
  return nullptr;
}
