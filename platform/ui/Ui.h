#pragma once
// Headless UI toolkit: nothing is drawn, but everything a renderer would draw is state
// that tests and the runner can read. Elements with a RectTransform can be touched
// (platform/ui/EventSystem.h); the pointer handlers they implement are in PointerEvents.h.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"
#include "platform/media/Camera.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/RectTransform.h"

// Screen canvases lie over the world, overlay ones over camera ones; a world canvas is a
// plane in the scene, seen (and touched) through its camera.
enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public Behaviour {
 public:
  int sortingOrder = 0;
  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  Ref<Camera> worldCamera;
  // A canvas inside another one keeps its parent's sorting order unless this is set.
  bool overrideSorting = false;

  bool isRootCanvas() const;
  Canvas* rootCanvas();
  // Screen pixels per canvas unit, from the root canvas's scaler (1 without one).
  float scaleFactor();
  int EffectiveSortingOrder();
  // The camera a world canvas is seen through: its own, else the main camera. Without
  // one it cannot be touched; that is logged once per canvas.
  Camera* EventCamera();

 private:
  bool missingCameraLogged_ = false;
};

// Scales a root canvas to the screen: a fixed factor, or so that the reference resolution
// fits the screen's width, height or a blend (0 width, 1 height).
class CanvasScaler : public Behaviour {
 public:
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
  ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
  float scaleFactor = 1;
  Vector2 referenceResolution{800, 600};
  float matchWidthOrHeight = 0;
  float ScaleFactor() const;
};

// Fades and locks a whole panel: its alpha multiplies every element under it; a group that
// is not interactable, or does not block raycasts, lets no press reach its elements.
class CanvasGroup : public Behaviour {
 public:
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;
  float alpha() const { return alpha_; }
  void SetAlpha(float a) { alpha_ = Mathf::Clamp01(a); }

 private:
  float alpha_ = 1;
};

// Whether the canvas groups above `go` (up to one that ignores its parents) let touches
// reach it, and let it be used.
bool GroupsBlockRaycasts(const GameObject& go);
bool GroupsInteractable(const GameObject& go);

// Something drawn on a canvas; with `raycastTarget` it takes the touches on its rectangle.
class Graphic : public Behaviour {
 public:
  Color color = Color::white();
  bool raycastTarget = true;
};

class Image : public Graphic {
 public:
  std::string sprite;
  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float f) { fillAmount_ = Mathf::Clamp01(f); }

 private:
  float fillAmount_ = 1;
};

class Text : public Graphic {
 public:
  Text() { color = Color::black(); }
  std::string text;
  int fontSize = 14;
};

// What the player can use: interactable only when it and its canvas groups allow.
class Selectable : public Behaviour {
 public:
  bool interactable = true;
  bool IsInteractable() const { return interactable && GroupsInteractable(gameObject()); }
};

class Button : public Selectable, public IPointerClickHandler {
 public:
  Event<> onClick;
  // A press by the player: only an active, enabled, interactable button reacts.
  bool Press();
  void OnPointerClick(PointerEventData&) override { Press(); }
};

// A handle dragged along the slider's rectangle, left to right.
class Slider : public Selectable, public IPointerDownHandler, public IDragHandler {
 public:
  Event<float> onValueChanged;
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  float value() const { return value_; }
  // Calls the change handlers when the value changes, as the original toolkit does.
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  void OnPointerDown(PointerEventData& e) override { SetFromPointer(e); }
  void OnDrag(PointerEventData& e) override { SetFromPointer(e); }

 private:
  void SetFromPointer(const PointerEventData& e);
  float Clamped(float v) const;
  float value_ = 0;
};

// A one-line field of typed text, shown by its text label.
class InputField : public Selectable {
 public:
  Event<const std::string&> onValueChanged;
  Ref<Text> textComponent;
  const std::string& text() const { return text_; }
  // Shows the text and calls the change handlers when it changed.
  void SetText(const std::string& text);

 private:
  std::string text_;
};

class Toggle : public Selectable, public IPointerClickHandler {
 public:
  Event<bool> onValueChanged;
  bool isOn() const { return isOn_; }
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on) { isOn_ = on; }
  void OnPointerClick(PointerEventData&) override {
    if (IsInteractable() && isActiveAndEnabled()) SetIsOn(!isOn_);
  }

 private:
  bool isOn_ = false;
};
