#pragma once
// Draws every active canvas over the world, in the order the event system hit-tests them
// (world, then camera, then overlay canvases, each by sorting order): images (colour,
// fill, the sprite's name written small, as there is no art), texts, buttons in their
// normal, hovered, pressed and not interactable looks, sliders and toggles.
//
// An element with a rectangle is drawn where its rectangle says. One without (a label in a
// panel) flows in its panel's column: the panels' elements without rectangles share the
// part of the panel above its placed controls, one row each, so none is drawn over another.
// Needs a current OpenGL context.
#include <vector>

#include "platform/ui/RectTransform.h"

class Font;
class GameObject;

class CanvasDrawer {
 public:
  void Draw(const Font& font, int width, int height);
  // Pixels from the top left of the window, over everything drawn so far.
  static void Begin2D(int width, int height);

  // The rows that the elements without rectangles among `children` get in `panel` (screen
  // pixels from the bottom left): the part of the panel above the placed children's
  // rectangles, shared top to bottom; `placed` are those rectangles.
  static std::vector<Rect> Column(const Rect& panel, const std::vector<Rect>& placed, size_t flowing);

 private:
  void DrawTree(GameObject& go, const Rect& slot, float alpha, bool root);
  void DrawGraphics(GameObject& go, const Rect& rect, float alpha);
  void DrawText(const std::string& text, const Rect& rect, float pixelSize, const Color& color);

  const Font* font_ = nullptr;
  int width_ = 0, height_ = 0;
};
