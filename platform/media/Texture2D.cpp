/*
 * Keeps pixels row by row from the bottom in one array.
 */
#include "platform/media/Texture2D.h"

#include <algorithm>

// The pixel count reads the clamped members, so width_ and height_ must stay declared before
// pixels_.
Texture2D::Texture2D(std::string name, int width, int height)
    : name_(std::move(name)),
      width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_), Color::clear()) {}

Color Texture2D::GetPixel(int x, int y) const {
  // C++ remainders keep the sign: for size 4, -1 stays -1 until adding 4 gives 3.
  auto wrap = [](int v, int size) { return ((v % size) + size) % size; };
  x = wrap(x, width_);
  y = wrap(y, height_);
  return pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)];
}

void Texture2D::SetPixel(int x, int y, const Color& color) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)] = color;
}
