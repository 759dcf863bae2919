#pragma once
// One font baked into a texture: the UI's labels and captions, and text in the world.
// Needs a current OpenGL context.
#include <memory>
#include <string>

#include "platform/engine/Math.h"

class Font {
 public:
  // The font file's glyphs baked at a fixed size; null with `error` set when it cannot be read.
  static std::unique_ptr<Font> Load(const std::string& path, std::string& error);
  ~Font();

  // Width in pixels of one line of text at `pixelHeight`.
  float Width(const std::string& text, float pixelHeight) const;
  // One line with its top left at (x, y), in pixels from the top left of the window.
  void Draw(const std::string& text, float x, float y, float pixelHeight, const Color& color) const;

 private:
  struct Baked;
  explicit Font(std::unique_ptr<Baked> baked);
  std::unique_ptr<Baked> baked_;
};
