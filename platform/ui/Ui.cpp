/*
 * Holds the rules behind canvases, canvas groups and controls. Canvas questions are answered by
 * walking up the parents, with the scale taken from the root canvas. Controls check that they may
 * be used before they react to the pointer, and their setters call the change handlers only when
 * the value differs.
 */
#include "platform/ui/Ui.h"

#include <cmath>

#include "platform/engine/Device.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

bool Canvas::isRootCanvas() const {
  for (Transform* t = gameObject().transform().parent(); t; t = t->parent())
    if (t->gameObject().GetComponent<Canvas>()) return false;
  return true;
}

Canvas* Canvas::rootCanvas() {
  Canvas* root = this;
  for (Transform* t = gameObject().transform().parent(); t; t = t->parent())
    if (Canvas* c = t->gameObject().GetComponent<Canvas>()) root = c;
  return root;
}

float Canvas::scaleFactor() {
  const CanvasScaler* scaler = rootCanvas()->GetComponent<CanvasScaler>();
  float s = scaler && scaler->enabled() ? scaler->ScaleFactor() : 1;
  // Callers divide by the scale, so zero, negative and non-finite factors become 1.
  return s > 0 && std::isfinite(s) ? s : 1;
}

// A nested canvas without overrideSorting is passed over, so its order comes from the nearest
// canvas above that sorts itself or is the root.
int Canvas::EffectiveSortingOrder() {
  for (Transform* t = &gameObject().transform(); t; t = t->parent())
    if (Canvas* c = t->gameObject().GetComponent<Canvas>(); c && (c->overrideSorting || c->isRootCanvas()))
      return c->sortingOrder;
  return sortingOrder;
}

Camera* Canvas::EventCamera() {
  Camera* cam = worldCamera.get();
  if (!cam) cam = Camera::main();
  if (!cam && !missingCameraLogged_) {
    missingCameraLogged_ = true;
    Debug::LogError("Canvas '" + name() + "' has no camera to be touched through; its elements take no touches");
  }
  return cam;
}

float CanvasScaler::ScaleFactor() const {
  if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor;
  float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  if (w <= 0 || h <= 0 || referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
  float logWidth = std::log2(w / referenceResolution.x), logHeight = std::log2(h / referenceResolution.y);
  // Blends in logarithms, so doubling and halving cancel out. A 1600x600 screen against 800x600
  // has logs 1 and 0; a match of 0.5 gives 2 to the 0.5, about 1.41.
  return std::pow(2.0f, logWidth + (logHeight - logWidth) * Mathf::Clamp01(matchWidthOrHeight));
}

namespace {
// Walks the groups from `go` upwards; false as soon as one says no.
template <class Allows>
bool GroupsAllow(const GameObject& go, Allows allows) {
  for (const Transform* t = &go.transform(); t; t = t->parent()) {
    bool stop = false;
    for (CanvasGroup* g : t->gameObject().GetComponents<CanvasGroup>()) {
      if (!g->enabled()) continue;
      if (!allows(*g)) return false;
      // Only noted here, as the other groups on the same object still have their say before the
      // walk ends. A disabled group neither refuses nor stops it.
      stop = stop || g->ignoreParentGroups;
    }
    if (stop) break;
  }
  return true;
}
}  // namespace

bool GroupsBlockRaycasts(const GameObject& go) {
  return GroupsAllow(go, [](const CanvasGroup& g) { return g.blocksRaycasts; });
}
bool GroupsInteractable(const GameObject& go) {
  return GroupsAllow(go, [](const CanvasGroup& g) { return g.interactable; });
}

bool Button::Press() {
  if (!IsInteractable() || !isActiveAndEnabled()) return false;
  onClick.Invoke();
  return true;
}

float Slider::Clamped(float v) const {
  v = Mathf::Clamp(v, minValue, maxValue);
  return wholeNumbers ? std::round(v) : v;
}

void Slider::SetValue(float v) {
  float c = Clamped(v);
  if (c == value_) return;
  value_ = c;
  onValueChanged.Invoke(value_);
}

void Slider::SetValueWithoutNotify(float v) { value_ = Clamped(v); }

void Slider::SetFromPointer(const PointerEventData& e) {
  Rect r;
  auto* rt = GetComponent<RectTransform>();
  if (!IsInteractable() || !isActiveAndEnabled() || !rt || !rt->ScreenRect(r) || r.width <= 0) return;
  // On a slider 200 pixels wide running from 0 to 10, a pointer 50 pixels in gives 2.5, which
  // wholeNumbers rounds to 3.
  SetValue(minValue + (maxValue - minValue) * Mathf::Clamp01((e.position.x - r.x) / r.width));
}

void InputField::SetText(const std::string& text) {
  // The label is written even when the text is unchanged, which restores a label that was altered
  // elsewhere.
  if (Text* label = textComponent.get()) label->text = text;
  if (text == text_) return;
  text_ = text;
  onValueChanged.Invoke(text_);
}

void Toggle::SetIsOn(bool on) {
  if (on == isOn_) return;
  isOn_ = on;
  onValueChanged.Invoke(isOn_);
}
