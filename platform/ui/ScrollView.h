#pragma once
// Scroll bars and scroll views: content larger than its viewport, moved by the finger,
// with the bars following it and moving it.
#include "platform/ui/Ui.h"

// A bar whose handle stands at `value` (0 to 1, clamped) along its direction and covers
// `size` of it. The finger sets it; setting it from code calls its handlers, as the
// original toolkit does.
class Scrollbar : public Selectable, public IPointerDownHandler, public IDragHandler {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
  Direction direction = Direction::LeftToRight;
  float size = 0.2f;
  Event<float> onValueChanged;

  float value() const { return value_; }
  void SetValue(float v);
  void SetValueWithoutNotify(float v) { value_ = Mathf::Clamp01(v); }
  void OnPointerDown(PointerEventData& e) override { SetFromPointer(e); }
  void OnDrag(PointerEventData& e) override { SetFromPointer(e); }

 private:
  void SetFromPointer(const PointerEventData& e);
  float value_ = 0;
};

// Drags `content` inside `viewport` (this object's own rectangle when not set), along the
// enabled axes and never past the content's edges. Normalised positions run from 0 (left,
// bottom) to 1 (right, top); the scroll bars show them, and moving a bar moves the content.
class ScrollRect : public Behaviour, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
 public:
  Ref<RectTransform> content;
  Ref<RectTransform> viewport;
  bool horizontal = true;
  bool vertical = true;
  Ref<Scrollbar> horizontalScrollbar;
  Ref<Scrollbar> verticalScrollbar;
  Event<Vector2> onValueChanged;

  Vector2 normalizedPosition();
  void SetNormalizedPosition(Vector2 p);
  float horizontalNormalizedPosition() { return normalizedPosition().x; }
  float verticalNormalizedPosition() { return normalizedPosition().y; }
  void SetHorizontalNormalizedPosition(float x) { SetNormalizedPosition({x, normalizedPosition().y}); }
  void SetVerticalNormalizedPosition(float y) { SetNormalizedPosition({normalizedPosition().x, y}); }
  bool dragging() const { return dragging_; }

  void OnBeginDrag(PointerEventData&) override { dragging_ = true; }
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData&) override { dragging_ = false; }
  // A bar moved since the last frame moves the content.
  void LateUpdate() override;

 private:
  struct Extents {
    Vector2 viewMin, viewSize, contentMin, contentSize;
  };
  bool Measure(Extents& out);
  void ShowOnBars(Vector2 p);
  bool dragging_ = false;
  Vector2 shown_;  // what the bars were last given
  bool barsShown_ = false;
};
