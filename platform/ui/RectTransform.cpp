/*
 * Turns anchors, pivot and size into rectangles, and keeps each element's transform in step with
 * them. Sizes are worked out on demand by climbing to the parent's rectangle, while positions live
 * in the transform and are reconciled by Sync. The screen queries first sync the whole chain of
 * ancestors, then map between element, canvas and screen.
 */
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <vector>

#include "platform/engine/Device.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Ui.h"

namespace {
Vector2 Mul(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
Vector2 XY(Vector3 v) { return {v.x, v.y}; }
}  // namespace

// The root canvas answers in canvas units: a 1600 pixel wide screen at scale 2 is 800 wide. With
// no rectangle or canvas above, the result is empty.
Rect RectTransform::LayoutRectOf(const GameObject& go) {
  if (auto* rt = go.GetComponent<RectTransform>()) return rt->rect();
  if (auto* c = go.GetComponent<Canvas>(); c && c->isRootCanvas()) {
    float s = c->scaleFactor();
    return {0, 0, static_cast<float>(Screen::width()) / s, static_cast<float>(Screen::height()) / s};
  }
  if (Transform* p = go.transform().parent()) return LayoutRectOf(p->gameObject());
  return {};
}

Rect RectTransform::rect() const {
  Transform* p = gameObject().transform().parent();
  Rect parent = p ? LayoutRectOf(p->gameObject()) : Rect{};
  // Anchors on one point span nothing, so the size is just sizeDelta. Anchors from 0 to 1 in an
  // 800 wide parent with a sizeDelta of -20 give 780.
  Vector2 size = Mul(anchorMax - anchorMin, parent.size()) + sizeDelta;
  return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Vector2 RectTransform::AnchorReference() const {
  Transform* p = gameObject().transform().parent();
  Rect parent = p ? LayoutRectOf(p->gameObject()) : Rect{};
  Vector2 at = anchorMin + Mul(anchorMax - anchorMin, pivot);
  return parent.min() + Mul(at, parent.size());
}

// Settles who moved last. A local position other than the one last written means the transform was
// moved directly, so the offset is taken again from the old anchor; otherwise the offset stands
// and the transform follows the new anchor.
void RectTransform::Sync() {
  Transform& t = gameObject().transform();
  Vector3 lp = t.localPosition();
  Vector2 local = XY(lp);
  Vector2 anchor = AnchorReference();
  if (!synced_)
    anchoredPosition_ = local - anchor;
  else if (!(local == written_))
    anchoredPosition_ = local - writtenAnchor_;  // the transform was moved directly
  Vector2 want = anchor + anchoredPosition_;
  if (!(want == local)) t.SetLocalPosition({want.x, want.y, lp.z});
  written_ = want;
  writtenAnchor_ = anchor;
  synced_ = true;
}

// World corners pass through every ancestor's transform, so all of them must be placed before a
// point is converted. The chain is gathered from the element up and synced from the outermost
// down.
void RectTransform::SyncUpwards() {
  std::vector<RectTransform*> chain;
  for (Transform* t = &gameObject().transform(); t; t = t->parent())
    if (auto* rt = t->gameObject().GetComponent<RectTransform>()) chain.push_back(rt);
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) (*it)->Sync();
}

Vector2 RectTransform::anchoredPosition() {
  Sync();
  return anchoredPosition_;
}

void RectTransform::SetAnchoredPosition(Vector2 p) {
  // Brings writtenAnchor_ up to date with the present anchors and parent size before it is used
  // below.
  Sync();
  anchoredPosition_ = p;
  Vector2 want = writtenAnchor_ + p;
  Transform& t = gameObject().transform();
  t.SetLocalPosition({want.x, want.y, t.localPosition().z});
  // Recorded so that the next Sync does not take this move for one made from outside.
  written_ = want;
}

void RectTransform::Stretch(Vector2 min, Vector2 max, float inset) {
  anchorMin = min;
  anchorMax = max;
  pivot = {0.5f, 0.5f};
  sizeDelta = {-2 * inset, -2 * inset};
  synced_ = false;  // placed afresh, whatever its transform said
  SetAnchoredPosition({0, 0});
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() {
  SyncUpwards();
  Rect r = rect();
  const Transform& t = gameObject().transform();
  return {t.TransformPoint({r.x, r.y, 0}), t.TransformPoint({r.x, r.y + r.height, 0}),
          t.TransformPoint({r.x + r.width, r.y + r.height, 0}), t.TransformPoint({r.x + r.width, r.y, 0})};
}

Canvas* RectTransform::canvas() const { return gameObject().GetComponentInParent<Canvas>(); }

bool RectTransform::ScreenRect(Rect& out) {
  Canvas* c = canvas();
  Canvas* root = c ? c->rootCanvas() : nullptr;
  if (!root) return false;
  Camera* cam = nullptr;
  if (root->renderMode == RenderMode::WorldSpace && !(cam = root->EventCamera())) return false;
  float s = root->scaleFactor();
  Vector2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
  for (Vector3 corner : GetWorldCorners()) {
    // A world canvas projects through its camera. A screen canvas takes the corner back to root
    // units and multiplies by the scale to get pixels.
    Vector2 p = cam ? XY(cam->WorldToScreenPoint(corner)) : XY(root->transform().InverseTransformPoint(corner)) * s;
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  out = {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
  return true;
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint) {
  Canvas* c = canvas();
  Canvas* root = c ? c->rootCanvas() : nullptr;
  if (!root) return false;
  SyncUpwards();
  const Transform& self = gameObject().transform();
  Vector3 onPlane;
  if (root->renderMode == RenderMode::WorldSpace) {
    Camera* cam = root->EventCamera();
    if (!cam) return false;
    Ray ray = cam->ScreenPointToRay({screenPoint.x, screenPoint.y, 0});
    Vector3 normal = self.forward();
    float facing = Vector3::Dot(ray.direction, normal);
    if (std::fabs(facing) < 1e-6f) return false;
    float along = Vector3::Dot(self.position() - ray.origin, normal) / facing;
    // The element's plane lies behind the ray's start.
    if (along < 0) return false;
    onPlane = ray.GetPoint(along);
  } else {
    Vector2 q = screenPoint * (1 / root->scaleFactor());
    onPlane = root->transform().TransformPoint({q.x, q.y, 0});
  }
  // Testing in the element's own space keeps the answer right for a rotated element, where the
  // bounds from ScreenRect would be too large.
  return rect().Contains(XY(self.InverseTransformPoint(onPlane)));
}
