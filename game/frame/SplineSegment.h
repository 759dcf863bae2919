#pragma once
// A point of a spline with its two tangent handles, and what a drag on a spline carries.
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

class GameObject;

struct SplineHandle {
  Ref<GameObject> Origin;
  Ref<GameObject> Opposite;
};

class SplineSegment : public Behaviour {
 public:
  SplineHandle H1;
  SplineHandle H2;
  // Whether the segment or either handle moved since the last ask; asking clears it.
  bool Changed();
};

struct SplineDraggableContext {
  Ref<GameObject> Dragable;
  float Time = 0;
  bool Invalid = false;
  Ref<GameObject> DependentObject;
};
