#pragma once
// A line as data: the points and widths a renderer would draw, and how its texture runs
// along it (route lines scroll their texture offset).
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/media/Renderer.h"

enum class LineAlignment { View, TransformZ };
enum class LineTextureMode { Stretch, Tile, DistributePerSegment, RepeatPerSegment };

class LineRenderer : public Renderer {
 public:
  float startWidth = 1;
  float endWidth = 1;
  Color startColor = Color::white();
  Color endColor = Color::white();
  bool useWorldSpace = true;
  bool loop = false;
  LineAlignment alignment = LineAlignment::View;
  LineTextureMode textureMode = LineTextureMode::Stretch;

  int positionCount() const { return static_cast<int>(positions_.size()); }
  // Growing keeps the old points and adds points at the origin; shrinking drops the tail.
  void SetPositionCount(int count);
  // An index outside 0..positionCount-1 is logged and ignored.
  void SetPosition(int index, const Vector3& position);
  Vector3 GetPosition(int index) const;
  void SetPositions(const std::vector<Vector3>& positions) { positions_ = positions; }
  const std::vector<Vector3>& positions() const { return positions_; }

  // The width of the line at `t` along it (0 at the start, 1 at the end).
  float WidthAt(float t) const { return Mathf::Lerp(startWidth, endWidth, t); }

 private:
  std::vector<Vector3> positions_;
};
