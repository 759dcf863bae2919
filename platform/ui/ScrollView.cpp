/*
 * Links a scroll view's content, its normalised position and its bars. Positions are not stored
 * but measured from the world corners of content and viewport, and setting one moves the content's
 * transform. shown_ holds what the bars were last given, which lets LateUpdate tell a bar moved by
 * someone else from one the view set itself.
 */
#include "platform/ui/ScrollView.h"

#include <algorithm>

#include "platform/engine/GameObject.h"

namespace {
Vector2 Min(const std::array<Vector3, 4>& c) { return {c[0].x, c[0].y}; }
Vector2 Size(const std::array<Vector3, 4>& c) { return {c[2].x - c[0].x, c[2].y - c[0].y}; }
// Content that does not overflow its viewport has no range and reads as 0.
float Fraction(float offset, float range) { return range > 0 ? Mathf::Clamp01(offset / range) : 0; }
}  // namespace

void Scrollbar::SetValue(float v) {
  float c = Mathf::Clamp01(v);
  if (c == value_) return;
  // Stored before the handlers run, so they read the new value.
  value_ = c;
  onValueChanged.Invoke(value_);
}

void Scrollbar::SetFromPointer(const PointerEventData& e) {
  Rect r;
  auto* rt = GetComponent<RectTransform>();
  if (!IsInteractable() || !isActiveAndEnabled() || !rt || !rt->ScreenRect(r)) return;
  bool across = direction == Direction::LeftToRight || direction == Direction::RightToLeft;
  float length = across ? r.width : r.height;
  if (length <= 0) return;
  // For a bar starting at 100 and 200 long, a pointer at 150 gives 0.25, or 0.75 when the
  // direction is reversed.
  float f = Mathf::Clamp01((across ? e.position.x - r.x : e.position.y - r.y) / length);
  if (direction == Direction::RightToLeft || direction == Direction::TopToBottom) f = 1 - f;
  SetValue(f);
}

bool ScrollRect::Measure(Extents& out) {
  RectTransform* c = content.get();
  RectTransform* v = viewport ? viewport.get() : GetComponent<RectTransform>();
  if (!c || !v) return false;
  auto vc = v->GetWorldCorners(), cc = c->GetWorldCorners();
  out = {Min(vc), Size(vc), Min(cc), Size(cc)};
  return true;
}

Vector2 ScrollRect::normalizedPosition() {
  Extents e;
  if (!Measure(e)) return {};
  // Content 300 wide in a view 100 wide has a range of 200; with its left edge 50 before the
  // view's, the position is 0.25.
  return {Fraction(e.viewMin.x - e.contentMin.x, e.contentSize.x - e.viewSize.x),
          Fraction(e.viewMin.y - e.contentMin.y, e.contentSize.y - e.viewSize.y)};
}

void ScrollRect::SetNormalizedPosition(Vector2 p) {
  Extents e;
  if (!Measure(e)) return;
  Vector2 before = normalizedPosition();
  p = {Mathf::Clamp01(p.x), Mathf::Clamp01(p.y)};
  Vector3 move;
  // The inverse of normalizedPosition: the distance from the present edge to the wanted one. An
  // axis without overflow stays where it is.
  if (float range = e.contentSize.x - e.viewSize.x; range > 0) move.x = e.viewMin.x - p.x * range - e.contentMin.x;
  if (float range = e.contentSize.y - e.viewSize.y; range > 0) move.y = e.viewMin.y - p.y * range - e.contentMin.y;
  Transform& t = content->gameObject().transform();
  t.SetPosition(t.position() + move);
  Vector2 now = normalizedPosition();
  ShowOnBars(now);
  if (!(now == before)) onValueChanged.Invoke(now);
}

void ScrollRect::ShowOnBars(Vector2 p) {
  // Set before the bars change, so a handler that moves a bar again leaves a difference for
  // LateUpdate to find.
  shown_ = p;
  barsShown_ = true;
  Extents e;
  bool measured = Measure(e);
  if (Scrollbar* bar = horizontalScrollbar.get()) {
    if (measured && e.contentSize.x > 0) bar->size = Mathf::Clamp01(e.viewSize.x / e.contentSize.x);
    bar->SetValue(p.x);
  }
  if (Scrollbar* bar = verticalScrollbar.get()) {
    if (measured && e.contentSize.y > 0) bar->size = Mathf::Clamp01(e.viewSize.y / e.contentSize.y);
    bar->SetValue(p.y);
  }
}

void ScrollRect::OnDrag(PointerEventData& e) {
  Extents ex;
  if (!Measure(ex)) return;
  Canvas* canvas = content->canvas();
  float scale = canvas ? canvas->scaleFactor() : 1;
  // Content follows the finger: dragging it up shows what lies below, so the position falls.
  Vector2 p = normalizedPosition();
  // The delta is in pixels: 20 pixels at scale 2 is 10 units, which over a range of 200 lowers the
  // position by 0.05.
  if (horizontal && ex.contentSize.x > ex.viewSize.x) p.x -= e.delta.x / scale / (ex.contentSize.x - ex.viewSize.x);
  if (vertical && ex.contentSize.y > ex.viewSize.y) p.y -= e.delta.y / scale / (ex.contentSize.y - ex.viewSize.y);
  SetNormalizedPosition(p);
}

void ScrollRect::LateUpdate() {
  Vector2 p = normalizedPosition();
  if (!barsShown_) {  // the bars start out showing where the content is
    ShowOnBars(p);
    return;
  }
  Vector2 want = p;
  if (Scrollbar* bar = horizontalScrollbar.get(); bar && bar->value() != shown_.x) want.x = bar->value();
  if (Scrollbar* bar = verticalScrollbar.get(); bar && bar->value() != shown_.y) want.y = bar->value();
  // The second test catches content moved by other means: the position is set to what it already
  // is, which only refreshes the bars.
  if (!(want == p) || !(shown_ == p)) SetNormalizedPosition(want);
}
