/*
 * Guards a line's point list: a bad count or index leaves the points as they were.
 */
#include "platform/media/LineRenderer.h"

#include <string>

#include "platform/engine/Log.h"

void LineRenderer::SetPositionCount(int count) {
  if (count < 0) {
    Debug::LogError("LineRenderer: a negative point count (" + std::to_string(count) + ") is ignored");
    return;
  }
  // The check above matters: a negative count cast to size_t would become enormous.
  positions_.resize(static_cast<size_t>(count));
}

void LineRenderer::SetPosition(int index, const Vector3& position) {
  if (index < 0 || index >= positionCount()) {
    Debug::LogError("LineRenderer: point " + std::to_string(index) + " is outside the line of " +
                    std::to_string(positionCount()));
    return;
  }
  positions_[static_cast<size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
  // Reads outside the line give a default vector and, unlike SetPosition, log nothing.
  if (index < 0 || index >= positionCount()) return Vector3{};
  return positions_[static_cast<size_t>(index)];
}
