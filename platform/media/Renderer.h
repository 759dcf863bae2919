#pragma once
// What draws an object: its shared materials (assets, see Material.h) and a switch.
#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/media/Material.h"
#include "platform/media/MaterialPropertyBlock.h"

struct Mesh;

// What a renderer draws, in its object's own units around `center`: a primitive or a
// triangle mesh. `size` is the box's edges, the sphere's, capsule's or cylinder's
// diameter (x) and height (y, along the object's up axis), the plane's width (x) by
// depth (z). Without a shape a renderer draws its object's collider, if it has one.
struct RenderShape {
  enum class Kind { None, Box, Sphere, Capsule, Cylinder, Plane, Mesh };
  Kind kind = Kind::None;
  Vector3 size = Vector3::one();
  Vector3 center;
  std::shared_ptr<const Mesh> mesh;

  static RenderShape Primitive(Kind kind, Vector3 size, Vector3 center = Vector3::zero()) {
    return RenderShape{kind, size, center, nullptr};
  }
  static RenderShape Triangles(std::shared_ptr<const Mesh> mesh) {
    return RenderShape{Kind::Mesh, Vector3::one(), Vector3::zero(), std::move(mesh)};
  }
};

class Renderer : public Behaviour {
 public:
  RenderShape shape;
  // What it covers in the world, as the scene places it.
  Bounds bounds;
  // Assets that live as long as the engine; empty slots are allowed.
  std::vector<Material*> sharedMaterials;
  Material* sharedMaterial() const { return sharedMaterials.empty() ? nullptr : sharedMaterials.front(); }
  // Values drawn over the shared materials; each Set replaces the whole block.
  void SetPropertyBlock(const MaterialPropertyBlock& block) { propertyBlock_ = block; }
  const MaterialPropertyBlock& GetPropertyBlock() const { return propertyBlock_; }
  // This renderer's own copy of its first material, made on first use, so changing it
  // (a scrolling texture) leaves the shared asset alone. Null without a material.
  Material* material() {
    if (!instance_ && sharedMaterial()) instance_ = std::make_unique<Material>(*sharedMaterial());
    return instance_.get();
  }

 private:
  MaterialPropertyBlock propertyBlock_;
  std::unique_ptr<Material> instance_;
};

class MeshRenderer : public Renderer {};

// The mesh an object shows; a shared asset, so several objects may show one.
class MeshFilter : public Behaviour {
 public:
  std::shared_ptr<const Mesh> sharedMesh;
};
