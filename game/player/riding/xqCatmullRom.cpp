/*
 * Turns control points into a table of evenly stepped samples, and GetPoint then only looks up
 * that table. GenerateSplinePoints sizes the table and fills it segment by segment through
 * Evaluate, so changed control points or settings have no effect until it runs again.
 */
#include "game/player/riding/xqCatmullRom.h"

#include <algorithm>

#include "game/player/riding/QXTUtilities.h"

namespace com::kestrun::games {

xqCatmullRom::xqCatmullRom() : controlPoints(5, Vector3{0, 1, 0}) { GenerateSplinePoints(); }

bool xqCatmullRom::Drawable() const {
  return resolution > 0 && static_cast<int>(controlPoints.size()) >= (closedLoop ? 3 : 2);
}

void xqCatmullRom::AllocateSplinePoints() {
  splinePoints.clear();
  if (!Drawable()) return;
  // Five points make 4 segments when open and 5 when closed, so a resolution of 20 gives 80 or 100
  // samples.
  int segments = static_cast<int>(controlPoints.size()) + (closedLoop ? 1 : 0) - 1;
  splinePoints.resize(static_cast<size_t>(resolution * segments));
}

void xqCatmullRom::GenerateSplinePoints() {
  AllocateSplinePoints();
  if (splinePoints.empty()) return;
  int n = static_cast<int>(controlPoints.size());
  int last = closedLoop ? n - 1 : n - 2;
  auto point = [this](int i) { return controlPoints[static_cast<size_t>(i)]; };
  for (int i = 0; i <= last; ++i) {
    Vector3 p1 = point(i);
    Vector3 p2 = closedLoop && i == n - 1 ? point(0) : point(i + 1);
    // An open curve has no neighbour beyond its ends, so the end point stands in for it and the
    // tangent there is half the first or last chord. A closed loop wraps around instead.
    Vector3 p0 = i > 0 ? point(i - 1) : (closedLoop ? point(n - 1) : p1);
    Vector3 p3 = closedLoop ? point((i + 2) % n) : (i < n - 2 ? point(i + 2) : p2);
    Vector3 m1 = (p2 - p0) * 0.5f;
    Vector3 m2 = (p3 - p1) * 0.5f;
    // Only the last segment reaches its end; the others stop a step short of the next start.
    float divisor = static_cast<float>(i == last ? resolution - 1 : resolution);
    for (int j = 0; j < resolution; ++j) {
      // At a resolution of 20, t runs from 0 to 0.95 on the inner segments and from 0 to 1 on the
      // last. A resolution of 1 makes the last divisor 0, hence the test.
      float t = divisor > 0 ? static_cast<float>(j) / divisor : 0;
      splinePoints[static_cast<size_t>(i * resolution + j)] = Evaluate(p1, p2, m1, m2, t);
    }
  }
}

Vector3 xqCatmullRom::GetPoint(float t) const {
  if (splinePoints.empty()) return controlPoints.empty() ? Vector3::zero() : controlPoints.front();
  int count = static_cast<int>(splinePoints.size());
  // With 80 samples, 0.5 gives index 40, while 1 gives 80 and is clamped to 79. The result snaps
  // to a sample and is not blended.
  int index = static_cast<int>(QXTMath::Remap(t, 0, 1, 0, static_cast<float>(count)));
  index = std::clamp(index, 0, count - 1);
  return splinePoints[static_cast<size_t>(index)].position;
}

CatmullRomPoint xqCatmullRom::Evaluate(Vector3 start, Vector3 end, Vector3 tanPoint1, Vector3 tanPoint2, float t) {
  CatmullRomPoint p;
  p.position = CalculatePosition(start, end, tanPoint1, tanPoint2, t);
  p.tangent = CalculateTangent(start, end, tanPoint1, tanPoint2, t);
  p.normal = NormalFromTangent(p.tangent);
  return p;
}

Vector3 xqCatmullRom::CalculatePosition(Vector3 start, Vector3 end, Vector3 tanPoint1, Vector3 tanPoint2, float t) {
  float t2 = t * t, t3 = t2 * t;
  return start * (2 * t3 - 3 * t2 + 1) + tanPoint1 * (t3 - 2 * t2 + t) + end * (3 * t2 - 2 * t3) +
         tanPoint2 * (t3 - t2);
}

Vector3 xqCatmullRom::CalculateTangent(Vector3 start, Vector3 end, Vector3 tanPoint1, Vector3 tanPoint2, float t) {
  float t2 = t * t;
  // This is the derivative of CalculatePosition by t, cut to unit length, so it tells direction
  // but not speed.
  return (start * (6 * t2 - 6 * t) + tanPoint1 * (3 * t2 - 4 * t + 1) + end * (6 * t - 6 * t2) +
          tanPoint2 * (3 * t2 - 2 * t))
      .normalized();
}

Vector3 xqCatmullRom::NormalFromTangent(Vector3 tangent) {
  // The normal lies level, at right angles to the tangent, and is half a unit long.
  return Vector3::Cross(tangent, Vector3::up()).normalized() * 0.5f;
}

}  // namespace com::kestrun::games
