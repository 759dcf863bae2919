#pragma once
// The tweening package's easing curves, in the package's own order: level data stores a
// curve as its index in this list, so the order must never change.
#include <optional>
#include <string>

enum class Ease {
  Linear,
  InQuad, OutQuad, OutInQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InSine, OutSine, InOutSine,
  InCirc, OutCirc, InOutCirc,
  InExpo, OutExpo, InOutExpo,
  InElastic, OutElastic, InOutElastic,
  InBack, OutBack, InOutBack,
  InBounce, OutBounce, InOutBounce,
};

constexpr int kEaseCount = static_cast<int>(Ease::InOutBounce) + 1;

// The curve at `t` (0 to 1; values outside are clamped). Elastic and back curves leave
// 0..1 on the way, as they are meant to.
float EaseValue(Ease ease, float t);

// A stored curve index; empty when it is outside the list.
std::optional<Ease> EaseFromIndex(int index);
std::string EaseName(Ease ease);
