/*
 * Runs ray, sphere, box, capsule and overlap queries and keeps the last outcome in the object. The
 * Cast overloads settle the origin and the tag list, CastFrom fills the hit buffer, and Report
 * reduces it to isDetected, hit and distance. Single takes a shorter path that looks at the first
 * hit alone, and OverlapAt collects a list of colliders instead of one hit. Outcomes stay until
 * the next query, so callers must cast before they read.
 */
#include "game/player/riding/xqQXTCast.h"

#include <algorithm>

#include "game/player/riding/QXTUtilities.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Physics.h"

namespace com::kestrun::games {

// ---------------------------------------------------------------- base

void xqQXTCast::ClearResult() {
  isDetected = false;
  distance = 0;
  hit = {};
}

// A null tag list means that no tag is ignored, which is how the overloads without tags share this
// code.
bool xqQXTCast::Ignored(const Collider* collider, const xqTagList* ignoreTags) {
  if (!ignoreTags || !collider) return false;
  return std::find(ignoreTags->begin(), ignoreTags->end(), collider->gameObject().tag()) != ignoreTags->end();
}

// Returns how many hits pass the filters and puts the nearest in closest. Hits at 0, 4 and 2.5,
// with the last one's tag ignored, return 1 and the hit at 4. When none passes, closest is left
// empty.
int xqQXTCast::Closest(int hitCount, const xqTagList* ignoreTags, IQXTColliderFilter* filter,
                       std::span<RaycastHit> buffer, RaycastHit& closest) {
  closest = {};
  // The count is capped at the buffer size, so a larger one cannot read past the end.
  int count = std::min(hitCount, static_cast<int>(buffer.size()));
  int valid = count;
  const RaycastHit* best = nullptr;
  for (int i = 0; i < count; ++i) {
    const RaycastHit& h = buffer[static_cast<size_t>(i)];
    Collider* c = h.collider.get();
    // A sweep that starts inside a collider reports distance 0, and such hits are dropped. Pulling
    // the start back by backOff gives surfaces right at the origin a positive distance, so they
    // still count.
    if (h.distance <= 0 || !c || (filter && filter->FilterCollider(c)) || Ignored(c, ignoreTags)) {
      valid--;
      continue;
    }
    // The physics query returns hits in no set order, so the whole buffer is compared. On equal
    // distances the earlier entry stays.
    if (!best || h.distance < best->distance) best = &h;
  }
  if (best) closest = *best;
  return valid;
}

int xqQXTCast::GetClosestHit(int hitCount, IQXTColliderFilter* filter, std::span<RaycastHit> buffer,
                             RaycastHit& closest) {
  return Closest(hitCount, nullptr, filter, buffer, closest);
}

int xqQXTCast::GetClosestHit(int hitCount, const xqTagList& ignoreTags, IQXTColliderFilter* filter,
                             std::span<RaycastHit> buffer, RaycastHit& closest) {
  return Closest(hitCount, &ignoreTags, filter, buffer, closest);
}

int xqQXTCast::Overlaps(int hitCount, const xqTagList* ignoreTags, IQXTColliderFilter* filter,
                        std::span<Collider*> results, std::vector<Ref<Collider>>& resultList) {
  // The list is replaced first, so nothing from an earlier query survives, even when this one
  // finds nothing.
  resultList = {};
  int count = std::min(hitCount, static_cast<int>(results.size()));
  int kept = count;
  for (int i = 0; i < count; ++i) {
    Collider* c = results[static_cast<size_t>(i)];
    if (!c || (filter && filter->FilterCollider(c)) || Ignored(c, ignoreTags)) {
      kept--;
      continue;
    }
    resultList.emplace_back(c);
  }
  return kept;
}

int xqQXTCast::GetOverlaps(int hitCount, IQXTColliderFilter* filter, std::span<Collider*> results,
                           std::vector<Ref<Collider>>& resultList) {
  return Overlaps(hitCount, nullptr, filter, results, resultList);
}

int xqQXTCast::GetOverlaps(int hitCount, const xqTagList& ignoreTags, IQXTColliderFilter* filter,
                           std::span<Collider*> results, std::vector<Ref<Collider>>& resultList) {
  return Overlaps(hitCount, &ignoreTags, filter, results, resultList);
}

void xqQXTCast::Report(int count, const xqTagList* ignoreTags, IQXTColliderFilter* filter, float extra) {
  int valid = Closest(count, ignoreTags, filter, hits, hit);
  isDetected = valid > 0;
  // The distance is measured from the origin, not from the pulled-back start. For a sphere of
  // radius 0.3 and a backOff of 0.5, a sweep of 2.45 gives 2.45 + 0.3 - 0.5 = 2.25; the radius is
  // added because the sweep measures the centre's travel.
  distance = isDetected ? QXTMath::Round(hit.distance + extra - backOff, 2) : 0;
}

// The old hit is left in place here, unlike in ClearResult, so isDetected must be read before hit.
void xqQXTCast::SwitchedOff() {
  isDetected = false;
  distance = 0;
}

// ---------------------------------------------------------------- ray

void xqQXTRayCast::CastFrom(Vector3 start, const xqTagList* tags, Vector3 direction, int layerMask, QTI triggers,
                            IQXTColliderFilter* filter) {
  if (!useCast) return SwitchedOff();
  // The direction should have unit length, or the pull-back is scaled by it. The cast length
  // counts from the pulled-back start: a maxDistance of 10 with a backOff of 0.5 reaches 9.5
  // beyond the origin.
  int n = Physics::RaycastNonAlloc(start - direction * backOff, direction, hits, maxDistance, layerMask, triggers);
  Report(n, tags, filter, 0);
}

void xqQXTRayCast::Cast(const Transform& node, Vector3 d, int m, QTI q, IQXTColliderFilter* f) {
  // With a node, origin is an offset in the node's local space and moves and turns with it.
  CastFrom(node.TransformPoint(origin), nullptr, d, m, q, f);
}
void xqQXTRayCast::Cast(const Transform& node, const xqTagList& t, Vector3 d, int m, QTI q, IQXTColliderFilter* f) {
  CastFrom(node.TransformPoint(origin), &t, d, m, q, f);
}
// Without a node, origin is used as a world position as it stands.
void xqQXTRayCast::Cast(Vector3 d, int m, QTI q, IQXTColliderFilter* f) { CastFrom(origin, nullptr, d, m, q, f); }
void xqQXTRayCast::Cast(const xqTagList& t, Vector3 d, int m, QTI q, IQXTColliderFilter* f) {
  CastFrom(origin, &t, d, m, q, f);
}

// ---------------------------------------------------------------- sphere

void xqQXTSphereCast::CastFrom(Vector3 start, const xqTagList* tags, Vector3 direction, int layerMask, QTI triggers,
                               IQXTColliderFilter* filter) {
  if (!useCast) return SwitchedOff();
  int n = Physics::SphereCastNonAlloc(start - direction * backOff, radius, direction, hits, maxDistance, layerMask,
                                      triggers);
  // The radius goes along so that distance reaches to the sphere's front and not just to its
  // centre.
  Report(n, tags, filter, radius);
}

void xqQXTSphereCast::Cast(const Transform& node, Vector3 d, int m, QTI q, IQXTColliderFilter* f) {
  CastFrom(node.TransformPoint(origin), nullptr, d, m, q, f);
}
void xqQXTSphereCast::Cast(const Transform& node, const xqTagList& t, Vector3 d, int m, QTI q, IQXTColliderFilter* f) {
  CastFrom(node.TransformPoint(origin), &t, d, m, q, f);
}
void xqQXTSphereCast::Cast(Vector3 d, int m, QTI q, IQXTColliderFilter* f) { CastFrom(origin, nullptr, d, m, q, f); }
void xqQXTSphereCast::Cast(const xqTagList& t, Vector3 d, int m, QTI q, IQXTColliderFilter* f) {
  CastFrom(origin, &t, d, m, q, f);
}

// Tests only the first collider the sphere meets. When that one has an ignored tag or lies outside
// targetMask, nothing is detected, even if a fitting collider stands behind it.
void xqQXTSphereCast::Single(const Transform& node, const xqTagList* tags, Vector3 direction, int castMask,
                             QTI triggers, int targetMask) {
  if (!useCast) return SwitchedOff();
  Vector3 start = node.TransformPoint(origin) - direction * backOff;
  RaycastHit nearest;
  bool any = Physics::SphereCast(start, radius, direction, nearest, maxDistance, castMask, triggers);
  // The blocking hit is kept even when it fails the tests below, so hit can be filled while
  // isDetected is false.
  hit = any ? nearest : RaycastHit{};
  Collider* c = hit.collider.get();
  isDetected = any && c && !Ignored(c, tags) && QXTEngine::LayerMaskContains(targetMask, c->gameObject().layer());
  distance = isDetected ? QXTMath::Round(hit.distance + radius - backOff, 2) : 0;
}

void xqQXTSphereCast::CastOnly(const Transform& node, Vector3 d, int targetMask) {
  // The sweep runs against all layers on purpose: a wall in front of the target then blocks it,
  // which a sweep limited to targetMask would miss.
  Single(node, nullptr, d, Physics::AllLayers, QTI::UseGlobal, targetMask);
}
void xqQXTSphereCast::CastOnly(const Transform& node, const xqTagList& t, Vector3 d, int targetMask) {
  Single(node, &t, d, Physics::AllLayers, QTI::UseGlobal, targetMask);
}
void xqQXTSphereCast::CastOnlyExcept(const Transform& node, Vector3 d, int exceptMask) {
  // The excepted layers are left out of the sweep itself, so it passes through them and can find
  // what lies behind. Triggers are ignored too.
  Single(node, nullptr, d, ~exceptMask, QTI::Ignore, ~exceptMask);
}
void xqQXTSphereCast::CastOnlyExcept(const Transform& node, const xqTagList& t, Vector3 d, int exceptMask) {
  Single(node, &t, d, ~exceptMask, QTI::Ignore, ~exceptMask);
}

// ---------------------------------------------------------------- box

void xqQXTBoxCast::CastFrom(Vector3 start, const xqTagList* tags, Vector3 direction, Quaternion orientation,
                            int layerMask, QTI triggers, IQXTColliderFilter* filter) {
  if (!useCast) return SwitchedOff();
  int n = Physics::BoxCastNonAlloc(start - direction * backOff, halfExtents, direction, hits, orientation,
                                   maxDistance, layerMask, triggers);
  // No extent is added for a box, so distance is how far its centre travels from the origin, not
  // how far its front face reaches.
  Report(n, tags, filter, 0);
}

void xqQXTBoxCast::Cast(const Transform& node, Vector3 d, Quaternion o, int m, QTI q, IQXTColliderFilter* f) {
  CastFrom(node.TransformPoint(origin), nullptr, d, o, m, q, f);
}
void xqQXTBoxCast::Cast(const Transform& node, const xqTagList& t, Vector3 d, Quaternion o, int m, QTI q,
                        IQXTColliderFilter* f) {
  CastFrom(node.TransformPoint(origin), &t, d, o, m, q, f);
}
void xqQXTBoxCast::Cast(Vector3 d, Quaternion o, int m, QTI q, IQXTColliderFilter* f) {
  CastFrom(origin, nullptr, d, o, m, q, f);
}
void xqQXTBoxCast::Cast(const xqTagList& t, Vector3 d, Quaternion o, int m, QTI q, IQXTColliderFilter* f) {
  CastFrom(origin, &t, d, o, m, q, f);
}

// ---------------------------------------------------------------- capsule

void xqQXTCapsuleCast::CastFrom(Vector3 a, Vector3 b, const xqTagList* tags, Vector3 direction, int layerMask,
                                QTI triggers, IQXTColliderFilter* filter) {
  if (!useCast) return SwitchedOff();
  // Both ends shift by the same offset, which keeps the capsule's length and tilt.
  Vector3 back = direction * backOff;
  int n = Physics::CapsuleCastNonAlloc(a - back, b - back, radius, direction, hits, maxDistance, layerMask, triggers);
  Report(n, tags, filter, radius);
}

void xqQXTCapsuleCast::Cast(const Transform& node, Vector3 d, int m, QTI q, IQXTColliderFilter* f) {
  // Each end is transformed on its own, so the capsule turns and stretches with the node, while
  // its radius stays unscaled.
  CastFrom(node.TransformPoint(origin1), node.TransformPoint(origin2), nullptr, d, m, q, f);
}
void xqQXTCapsuleCast::Cast(const Transform& node, const xqTagList& t, Vector3 d, int m, QTI q,
                            IQXTColliderFilter* f) {
  CastFrom(node.TransformPoint(origin1), node.TransformPoint(origin2), &t, d, m, q, f);
}
void xqQXTCapsuleCast::Cast(Vector3 d, int m, QTI q, IQXTColliderFilter* f) {
  CastFrom(origin1, origin2, nullptr, d, m, q, f);
}
void xqQXTCapsuleCast::Cast(const xqTagList& t, Vector3 d, int m, QTI q, IQXTColliderFilter* f) {
  CastFrom(origin1, origin2, &t, d, m, q, f);
}

// ---------------------------------------------------------------- overlap sphere

void xqQXTOverlapSphere::ClearResult() { resultList.clear(); }

void xqQXTOverlapSphere::OverlapAt(Vector3 center, const xqTagList* tags, int layerMask, QTI triggers,
                                   IQXTColliderFilter* filter) {
  // An overlap has no travel, so distance stays 0 even when something is found.
  distance = 0;
  if (!useCast) {
    // As with the casts, switching off leaves the old resultList in place, so isDetected decides
    // whether it counts.
    isDetected = false;
    return;
  }
  int n = Physics::OverlapSphereNonAlloc(center, radius, results, layerMask, triggers);
  // The survivors are copied into resultList here, which has to happen before the raw buffer is
  // emptied.
  isDetected = Overlaps(n, tags, filter, results, resultList) > 0;
  std::fill(results.begin(), results.end(), nullptr);  // no raw pointer outlives the query
}

void xqQXTOverlapSphere::Overlap(const Transform& node, int m, QTI q, IQXTColliderFilter* f) {
  OverlapAt(node.TransformPoint(origin), nullptr, m, q, f);
}
void xqQXTOverlapSphere::Overlap(const Transform& node, const xqTagList& t, int m, QTI q, IQXTColliderFilter* f) {
  OverlapAt(node.TransformPoint(origin), &t, m, q, f);
}
// As with the casts, origin is a world position when no node is given.
void xqQXTOverlapSphere::Overlap(int m, QTI q, IQXTColliderFilter* f) { OverlapAt(origin, nullptr, m, q, f); }
void xqQXTOverlapSphere::Overlap(const xqTagList& t, int m, QTI q, IQXTColliderFilter* f) {
  OverlapAt(origin, &t, m, q, f);
}

}  // namespace com::kestrun::games
