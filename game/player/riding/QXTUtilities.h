#pragma once
// The riding module's static helpers (math, nodes, layers, vectors) and its two records
// for tunable float settings.
#include "platform/engine/Math.h"

class Transform;

namespace com::kestrun::games {

struct xqFloatMinMax {
  float min = 0, max = 0, now = 0;
  xqFloatMinMax() = default;
  xqFloatMinMax(float min_, float max_, float now_) : min(min_), max(max_), now(now_) {}
};

struct xqFloatOrigin {
  float origin = 0, now = 0;
  xqFloatOrigin() = default;
  explicit xqFloatOrigin(float value) : origin(value), now(value) {}
};

class QXTMath {
 public:
  static bool IsCircaZero(float x) { return -0.0001f < x && x < 0.0001f; }
  // Ties go to the even neighbour, as the module's distances always have.
  static float Round(float value, int digits);
  // Not clamped.
  static float Remap(float value, float inMin, float inMax, float outMin, float outMax);
};

class QXTTransform {
 public:
  // Parents the node and resets its local pose.
  static void SetLocalParent(Transform& node, Transform* parent);
};

class QXTEngine {
 public:
  static bool LayerMaskContains(int mask, int layer);
};

class QXTVector {
 public:
  // `forward` tilted upward by `upAngle` degrees within its own vertical plane, keeping
  // its length: the same lift whatever the heading. A vertical `forward` stays as it is.
  static Vector3 UpAngleDirection(float upAngle, Vector3 forward);
};

}  // namespace com::kestrun::games
