#pragma once
// One navigation mesh per engine (engine.Subsystem<NavigationWorld>()), baked from the
// static colliders inside a volume and dropped when the scene unloads.
#include <memory>

#include "platform/engine/Engine.h"
#include "platform/navigation/NavMesh.h"

class NavigationWorld : public EngineSubsystem {
 public:
  explicit NavigationWorld(Engine& engine);
  ~NavigationWorld() override;

  static NavigationWorld& Current();

  // Replaces the mesh with one of the static, solid colliders now inside the volume;
  // false (and no mesh) when there are none. The geometry is taken at once; the mesh is
  // built from it when it is first needed, so scenes that never ask pay nothing.
  bool Bake(const NavMeshBuildSettings& settings);
  bool hasMesh();
  int polygonCount();
  const NavMeshBuildSettings& settings() const { return settings_; }

  bool SamplePosition(Vector3 source, NavMeshHit& hit, float maxDistance);
  bool CalculatePath(Vector3 source, Vector3 target, NavMeshPath& path);

  void SceneUnloaded() override;

 private:
  // Queries on no mesh fail; the first one says so.
  bool Ready();

  struct Impl;
  std::unique_ptr<Impl> impl_;
  NavMeshBuildSettings settings_;
  bool warned_ = false;
};
