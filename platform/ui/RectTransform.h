#pragma once
// The rectangle of a UI element, laid out in its parent's rectangle as the original toolkit
// does: two anchors (fractions of the parent, the same point or a stretch), a pivot (the
// fraction of its own rectangle that sits at its position), a size added to the anchors'
// span, and the anchored position (the pivot's offset from the anchors).
//
// The element's transform keeps the actual position: moving the transform moves the
// rectangle (the anchored position follows), and changing anchors, pivot or the parent's
// size keeps the anchored position, moving the transform. A root canvas spans the screen
// in canvas units from its bottom left; an object without a rectangle passes its parent's on.
#include <array>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

class Camera;
class Canvas;

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  Vector2 min() const { return {x, y}; }
  Vector2 max() const { return {x + width, y + height}; }
  Vector2 center() const { return {x + width / 2, y + height / 2}; }
  Vector2 size() const { return {width, height}; }
  bool Contains(Vector2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
  bool Overlaps(const Rect& o) const {
    return x < o.x + o.width && o.x < x + width && y < o.y + o.height && o.y < y + height;
  }
  bool operator==(const Rect&) const = default;
};

class RectTransform : public Behaviour {
 public:
  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  Vector2 sizeDelta{100, 100};

  Vector2 anchoredPosition();
  void SetAnchoredPosition(Vector2 p);
  // Anchors on a span of the parent, the rectangle filling it less `inset` on each side,
  // its pivot in the middle.
  void Stretch(Vector2 min, Vector2 max, float inset = 0);

  // Around the pivot, in the element's own units.
  Rect rect() const;
  // Bottom left, top left, top right, bottom right.
  std::array<Vector3, 4> GetWorldCorners();
  // The element's rectangle on the screen in pixels (its corners' bounds); false when its
  // canvas cannot be shown (none, or a world canvas without a camera).
  bool ScreenRect(Rect& out);
  // Whether the screen point falls on the rectangle, seen through its canvas.
  bool ContainsScreenPoint(Vector2 screenPoint);

  // The nearest canvas above (or on) the element, and the root canvas of that one.
  Canvas* canvas() const;

  // The rectangle a child lays out in, in this object's own units.
  static Rect LayoutRectOf(const GameObject& go);

 private:
  Vector2 AnchorReference() const;
  void Sync();
  void SyncUpwards();

  Vector2 anchoredPosition_;
  Vector2 written_;        // the local position this rectangle last gave its transform
  Vector2 writtenAnchor_;  // the anchor reference it was measured from
  bool synced_ = false;
};
