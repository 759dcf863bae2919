#pragma once
// A sampled Catmull-Rom spline (cubic Hermite segments, tension 0.5) through control
// points: the path a rider follows onto a seat of a multi-seat entry. An open curve
// needs two control points and a closed loop three; with fewer nothing is sampled.
#include <vector>

#include "platform/engine/Math.h"

namespace com::kestrun::games {

struct CatmullRomPoint {
  Vector3 position;
  Vector3 tangent;
  Vector3 normal;
};

class xqCatmullRom {
 public:
  int resolution = 20;  // samples per segment
  bool closedLoop = false;
  std::vector<Vector3> controlPoints;
  std::vector<CatmullRomPoint> splinePoints;

  // Five control points at (0, 1, 0), sampled.
  xqCatmullRom();

  void AllocateSplinePoints();
  // Samples the curve again; call it whenever the control points change.
  void GenerateSplinePoints();
  // The sample at `t` of 0..1 along the curve (t below 0 gives the first). Without
  // samples: the first control point, or zero without any.
  Vector3 GetPoint(float t) const;

  static CatmullRomPoint Evaluate(Vector3 start, Vector3 end, Vector3 tanPoint1, Vector3 tanPoint2, float t);
  static Vector3 CalculatePosition(Vector3 start, Vector3 end, Vector3 tanPoint1, Vector3 tanPoint2, float t);
  static Vector3 CalculateTangent(Vector3 start, Vector3 end, Vector3 tanPoint1, Vector3 tanPoint2, float t);
  static Vector3 NormalFromTangent(Vector3 tangent);

 private:
  bool Drawable() const;
};

}  // namespace com::kestrun::games
