/*
 * Component-wise colour helpers: blend two colours, multiply two, or scale only the alpha.
 */
#pragma once
// Colour arithmetic the drawing needs.
#include "platform/engine/Math.h"

namespace view {
// The factor t is not clamped to 0 to 1.
inline Color Mix(const Color& a, const Color& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
inline Color Tint(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
inline Color WithAlpha(Color c, float alpha) {
  c.a *= alpha;
  return c;
}
}  // namespace view
