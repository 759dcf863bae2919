#include "platform/packages/hypercasual/ObstacleTilt.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

namespace hypercasual {

Transform& ObstacleTilt::Part() {
  // The model under the obstacle tilts; its collider stays on the grid.
  return transform().childCount() > 0 ? *transform().GetChild(0) : transform();
}

void ObstacleTilt::Collide(Vector3 direction) {
  if (tilting_) return;
  tilting_ = true;
  // Tipped over about the axis across the hit.
  StartCoroutine(Tilt({direction.z, 0, -direction.x}));
}

Routine ObstacleTilt::Tilt(Vector3 axis) {
  Transform& part = Part();
  const Vector3 rest = part.localEulerAngles();
  Vector3 from = rest;
  for (const TiltStep& step : steps) {
    const Vector3 to = axis * step.offset;
    for (float t = 0; t < step.duration;) {
      co_await NextFrame{};
      t += Time::deltaTime();
      float k = EaseValue(step.ease, step.duration > 0 ? t / step.duration : 1);
      part.SetLocalEulerAngles(from + (to - from) * k);
    }
    from = to;
  }
  part.SetLocalEulerAngles(rest);
  tilting_ = false;
}

void ObstacleTilt::OnDisable() { tilting_ = false; }

}  // namespace hypercasual
