#pragma once
// Immediate-mode drawing over everything: what a frame's code draws (mostly in OnGUI) stays
// the state of the screen until the next frame begins (headless, the runner and tests read
// it). Positions are screen pixels from the top left, as immediate-mode drawing counts them.
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Math.h"
#include "platform/media/Material.h"
#include "platform/ui/RectTransform.h"

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft,
                        LowerCenter, LowerRight };

struct GUIStyle {
  int fontSize = 0;  // 0: the skin's size
  TextAnchor alignment = TextAnchor::UpperLeft;
  Color textColor = Color::white();
};

struct GuiTexture {
  Rect position;
  Texture texture;
};

struct GuiLabel {
  Rect position;
  std::string text;
  GUIStyle style;
};

// A button that reports pressed for every frame it is held down.
struct GuiRepeatButton {
  Rect position;
  Texture texture;
  bool pressed = false;
};

class GuiLayer : public EngineSubsystem {
 public:
  explicit GuiLayer(Engine&) {}
  void BeforeUpdate() override { Clear(); }
  void SceneUnloaded() override { Clear(); }
  void Add(GuiTexture t) { drawn_.push_back(std::move(t)); }
  void Add(GuiLabel l) { labels_.push_back(std::move(l)); }
  void Add(GuiRepeatButton b) { buttons_.push_back(std::move(b)); }
  // What the current frame has drawn.
  const std::vector<GuiTexture>& drawn() const { return drawn_; }
  const std::vector<GuiLabel>& labels() const { return labels_; }
  const std::vector<GuiRepeatButton>& repeatButtons() const { return buttons_; }

 private:
  void Clear() {
    drawn_.clear();
    labels_.clear();
    buttons_.clear();
  }
  std::vector<GuiTexture> drawn_;
  std::vector<GuiLabel> labels_;
  std::vector<GuiRepeatButton> buttons_;
};

class GUI {
 public:
  static void DrawTexture(const Rect& position, const Texture& texture) {
    Engine::Current().Subsystem<GuiLayer>().Add(GuiTexture{position, texture});
  }
  static void Label(const Rect& position, const std::string& text, const GUIStyle& style = {}) {
    Engine::Current().Subsystem<GuiLayer>().Add(GuiLabel{position, text, style});
  }
  // True while the primary pointer button is held with the pointer over `position`.
  static bool RepeatButton(const Rect& position, const Texture& texture);
};
