#pragma once
// Text drawn in the world as a mesh (a 3D label): what it reads and its colour.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

class TextMesh : public Behaviour {
 public:
  std::string text;
  Color color = Color::white();
  float characterSize = 1;
};
