#pragma once
// Headless UI toolkit: nothing is drawn, but everything a renderer would draw is state
// that tests and the runner can read.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"

class Canvas : public Behaviour {
 public:
  int sortingOrder = 0;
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

class Image : public Behaviour {
 public:
  Color color = Color::white();
  std::string sprite;
  bool raycastTarget = true;
  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float f) { fillAmount_ = Mathf::Clamp01(f); }

 private:
  float fillAmount_ = 1;
};

class Text : public Behaviour {
 public:
  std::string text;
  Color color = Color::black();
  int fontSize = 14;
};

class Button : public Behaviour {
 public:
  Event<> onClick;
  bool interactable = true;
  // A press by the player: only an active, enabled, interactable button reacts.
  bool Press();
};

class Slider : public Behaviour {
 public:
  Event<float> onValueChanged;
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  bool interactable = true;
  float value() const { return value_; }
  // Calls the change handlers when the value changes, as the original toolkit does.
  void SetValue(float v);
  void SetValueWithoutNotify(float v);

 private:
  float Clamped(float v) const;
  float value_ = 0;
};

class Toggle : public Behaviour {
 public:
  Event<bool> onValueChanged;
  bool interactable = true;
  bool isOn() const { return isOn_; }
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on) { isOn_ = on; }

 private:
  bool isOn_ = false;
};
