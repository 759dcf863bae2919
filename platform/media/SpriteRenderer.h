#pragma once
// A 2D sprite in the world as data: which sprite, tinted with which colour, flipped or not.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/media/Renderer.h"

class SpriteRenderer : public Renderer {
 public:
  std::string sprite;
  Color color = Color::white();
  bool flipX = false;
  bool flipY = false;
  int sortingOrder = 0;
};
