#pragma once
// Colours written as in HTML: "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a colour's name
// ("red", "cyan", ...).
#include <string>

#include "platform/engine/Math.h"

class ColorUtility {
 public:
  // False, and `color` untouched, when the text is no such colour.
  static bool TryParseHtmlString(const std::string& html, Color& color);
};
