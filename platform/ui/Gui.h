#pragma once
// Immediate-mode drawing over everything: what a frame's code draws stays the state of the
// screen until the next frame begins (headless, the runner and tests read it).
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Math.h"
#include "platform/media/Material.h"
#include "platform/ui/RectTransform.h"

struct GuiTexture {
  Rect position;  // screen pixels from the top left, as immediate-mode drawing counts them
  Texture texture;
};

class GuiLayer : public EngineSubsystem {
 public:
  explicit GuiLayer(Engine&) {}
  void BeforeUpdate() override { drawn_.clear(); }
  void SceneUnloaded() override { drawn_.clear(); }
  void Add(GuiTexture t) { drawn_.push_back(std::move(t)); }
  // What the current frame has drawn.
  const std::vector<GuiTexture>& drawn() const { return drawn_; }

 private:
  std::vector<GuiTexture> drawn_;
};

class GUI {
 public:
  static void DrawTexture(const Rect& position, const Texture& texture) {
    Engine::Current().Subsystem<GuiLayer>().Add({position, texture});
  }
};
