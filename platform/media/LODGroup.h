#pragma once
// Levels of detail of an object as data: each level names the renderers it shows and the
// share of the screen's height below which the next level takes over.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/media/Renderer.h"

enum class LODFadeMode { None, CrossFade, SpeedTree };

struct LOD {
  float screenRelativeTransitionHeight = 0;
  std::vector<Ref<Renderer>> renderers;
  LOD() = default;
  LOD(float height, std::vector<Ref<Renderer>> shown)
      : screenRelativeTransitionHeight(height), renderers(std::move(shown)) {}
};

class LODGroup : public Behaviour {
 public:
  LODFadeMode fadeMode = LODFadeMode::None;
  // The box the levels' renderers cover, around a point in the object's own space.
  Vector3 localReferencePoint;
  float size = 1;

  void SetLODs(std::vector<LOD> lods) { lods_ = std::move(lods); }
  const std::vector<LOD>& GetLODs() const { return lods_; }
  int lodCount() const { return static_cast<int>(lods_.size()); }
  // Fits the reference point and size to the bounds of every renderer of every level.
  void RecalculateBounds();

 private:
  std::vector<LOD> lods_;
};
