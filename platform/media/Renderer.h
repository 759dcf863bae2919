#pragma once
// What draws an object: its shared materials (assets, see Material.h) and a switch.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/media/Material.h"

class Renderer : public Behaviour {
 public:
  // Assets that live as long as the engine; empty slots are allowed.
  std::vector<Material*> sharedMaterials;
  Material* sharedMaterial() const { return sharedMaterials.empty() ? nullptr : sharedMaterials.front(); }
};

class MeshRenderer : public Renderer {};
