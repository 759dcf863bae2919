/*
 * Draws every number from the current engine's one generator, so each call advances the sequence
 * that later calls see.
 */
#include "platform/engine/Random.h"

namespace {
std::mt19937& G() { return Engine::Current().Subsystem<RandomState>().generator(); }
}  // namespace

void Random::InitState(unsigned seed) { G().seed(seed); }

int Random::Range(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  // The distribution includes both ends, hence the minus one: Range(0, 3) yields 0, 1 or 2.
  return std::uniform_int_distribution<int>(min, maxExclusive - 1)(G());
}

float Random::Range(float min, float max) {
  if (max <= min) return min;
  return std::uniform_real_distribution<float>(min, max)(G());
}

Vector3 Random::insideUnitSphere() {
  // Rejection from the enclosing cube keeps the spread even.
  for (;;) {
    Vector3 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
    if (p.sqrMagnitude() <= 1.0f) return p;
  }
}
