#pragma once
// A texture whose pixels the game reads and writes, counted from the bottom-left pixel.
#include <string>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/media/Material.h"

class Texture2D {
 public:
  // Every pixel transparent black; a size below 1 becomes 1.
  Texture2D(std::string name, int width, int height);

  const std::string& name() const { return name_; }
  int width() const { return width_; }
  int height() const { return height_; }
  // Coordinates outside the texture wrap round: the texture repeats, as it tiles.
  Color GetPixel(int x, int y) const;
  // Writes outside the texture are ignored.
  void SetPixel(int x, int y, const Color& color);
  // What materials and drawing refer to.
  Texture texture() const { return {name_, width_, height_}; }

 private:
  std::string name_;
  int width_, height_;
  std::vector<Color> pixels_;
};
