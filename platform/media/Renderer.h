#pragma once
// What draws an object: its shared materials (assets, see Material.h) and a switch.
#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/media/Material.h"

struct Mesh;

class Renderer : public Behaviour {
 public:
  // What it covers in the world, as the scene places it.
  Bounds bounds;
  // Assets that live as long as the engine; empty slots are allowed.
  std::vector<Material*> sharedMaterials;
  Material* sharedMaterial() const { return sharedMaterials.empty() ? nullptr : sharedMaterials.front(); }
  // This renderer's own copy of its first material, made on first use, so changing it
  // (a scrolling texture) leaves the shared asset alone. Null without a material.
  Material* material() {
    if (!instance_ && sharedMaterial()) instance_ = std::make_unique<Material>(*sharedMaterial());
    return instance_.get();
  }

 private:
  std::unique_ptr<Material> instance_;
};

class MeshRenderer : public Renderer {};

// The mesh an object shows; a shared asset, so several objects may show one.
class MeshFilter : public Behaviour {
 public:
  std::shared_ptr<const Mesh> sharedMesh;
};
