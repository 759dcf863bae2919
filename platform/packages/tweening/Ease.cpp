/*
 * Turns progress from 0 to 1 into an eased value, and maps curves to and from their indices and
 * names. EaseValue picks one formula per curve: the power curves share InPower, OutPower and
 * InOutPower, the bounce curves are all built from OutBounce, and the rest are written out in
 * place. Nothing here keeps state, so a result depends on the arguments alone.
 */
#include "platform/packages/tweening/Ease.h"

#include <cmath>

#include "platform/engine/Math.h"

namespace {
constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;
// Radians per unit of 10 * t, so InElastic and OutElastic swing once every 0.3 of t. InOutElastic
// multiplies t by 20 and swings once every 0.225.
constexpr float kElastic = 2 * Mathf::PI / 3;
constexpr float kElasticInOut = 2 * Mathf::PI / 4.5f;

float Power(float t, int n) {
  float r = 1;
  for (int i = 0; i < n; ++i) r *= t;
  return r;
}
float InPower(float t, int n) { return Power(t, n); }
float OutPower(float t, int n) { return 1 - Power(1 - t, n); }
// Both halves meet at 0.5. For n = 3, t = 0.25 gives 4 * 0.015625 = 0.0625, and t = 0.75 gives the
// mirrored 0.9375.
float InOutPower(float t, int n) {
  return t < 0.5f ? Power(2, n - 1) * Power(t, n) : 1 - Power(-2 * t + 2, n) / 2;
}

// Four parabolas of equal steepness. As n equals d * d, the first reaches 1 at t = 1 / d; each
// later one is shifted to the middle of its span and raised so that it starts and ends at 1, with
// low points at 0.75, 0.9375 and 0.984375.
float OutBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

// Indexed by the enum's value, so the order must match Ease. The size comes from kEaseCount: a
// curve added there without a name here still compiles and leaves a null entry.
const char* const kNames[kEaseCount] = {
    "Linear",    "InQuad",    "OutQuad",    "OutInQuad",    "InCubic",  "OutCubic",  "InOutCubic", "InQuart",
    "OutQuart",  "InOutQuart", "InQuint",   "OutQuint",     "InOutQuint", "InSine",  "OutSine",    "InOutSine",
    "InCirc",    "OutCirc",   "InOutCirc",  "InExpo",       "OutExpo",  "InOutExpo", "InElastic",  "OutElastic",
    "InOutElastic", "InBack", "OutBack",    "InOutBack",    "InBounce", "OutBounce", "InOutBounce"};
}  // namespace

float EaseValue(Ease ease, float t) {
  t = Mathf::Clamp01(t);
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return InPower(t, 2);
    case Ease::OutQuad: return OutPower(t, 2);
    // Out for the first half, in for the second: fast at both ends, slow in the middle.
    case Ease::OutInQuad: return t < 0.5f ? OutPower(2 * t, 2) / 2 : 0.5f + InPower(2 * t - 1, 2) / 2;
    case Ease::InCubic: return InPower(t, 3);
    case Ease::OutCubic: return OutPower(t, 3);
    case Ease::InOutCubic: return InOutPower(t, 3);
    case Ease::InQuart: return InPower(t, 4);
    case Ease::OutQuart: return OutPower(t, 4);
    case Ease::InOutQuart: return InOutPower(t, 4);
    case Ease::InQuint: return InPower(t, 5);
    case Ease::OutQuint: return OutPower(t, 5);
    case Ease::InOutQuint: return InOutPower(t, 5);
    case Ease::InSine: return 1 - std::cos(t * Mathf::PI / 2);
    case Ease::OutSine: return std::sin(t * Mathf::PI / 2);
    case Ease::InOutSine: return -(std::cos(Mathf::PI * t) - 1) / 2;
    case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
    case Ease::InOutCirc:
      return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2 : (std::sqrt(1 - Power(-2 * t + 2, 2)) + 1) / 2;
    // The power alone would give 2^-10, about 0.001, at t = 0; the exact ends are returned
    // directly so a tween starts and lands on its own values.
    case Ease::InExpo: return t == 0 ? 0 : std::pow(2.0f, 10 * t - 10);
    case Ease::OutExpo: return t == 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
    case Ease::InOutExpo:
      if (t == 0 || t == 1) return t;
      return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
    case Ease::InElastic:
      if (t == 0 || t == 1) return t;
      return -std::pow(2.0f, 10 * t - 10) * std::sin((10 * t - 10.75f) * kElastic);
    case Ease::OutElastic:
      if (t == 0 || t == 1) return t;
      return std::pow(2.0f, -10 * t) * std::sin((10 * t - 0.75f) * kElastic) + 1;
    case Ease::InOutElastic:
      if (t == 0 || t == 1) return t;
      return t < 0.5f ? -(std::pow(2.0f, 20 * t - 10) * std::sin((20 * t - 11.125f) * kElasticInOut)) / 2
                      : std::pow(2.0f, -20 * t + 10) * std::sin((20 * t - 11.125f) * kElasticInOut) / 2 + 1;
    case Ease::InBack: return (kBack + 1) * t * t * t - kBack * t * t;
    case Ease::OutBack: return 1 + (kBack + 1) * Power(t - 1, 3) + kBack * Power(t - 1, 2);
    case Ease::InOutBack:
      return t < 0.5f ? Power(2 * t, 2) * ((kBackInOut + 1) * 2 * t - kBackInOut) / 2
                      : (Power(2 * t - 2, 2) * ((kBackInOut + 1) * (2 * t - 2) + kBackInOut) + 2) / 2;
    // An In bounce is the Out bounce run backwards and upside down; InOutBounce squeezes one of
    // each into half the time and half the height.
    case Ease::InBounce: return 1 - OutBounce(1 - t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce: return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
  }
  // Reached only by a value outside the enum, which then behaves as Linear.
  return t;
}

std::optional<Ease> EaseFromIndex(int index) {
  if (index < 0 || index >= kEaseCount) return std::nullopt;
  return static_cast<Ease>(index);
}

std::string EaseName(Ease ease) {
  int i = static_cast<int>(ease);
  return i >= 0 && i < kEaseCount ? kNames[i] : "Ease" + std::to_string(i);
}
