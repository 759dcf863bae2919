#pragma once
// Reusable physics probes: a ray, sphere, box or capsule cast, or a sphere overlap, each
// with its own shape, a fixed buffer of 8 hits and its last result. A probe may start a
// little behind its origin (back-off), skip colliders by a filter or by tag, and reports
// the distance to the nearest valid hit rounded to two decimals.
#include <array>
#include <span>
#include <string>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsTypes.h"

class Transform;

namespace com::kestrun::games {

// Implemented by riders and vehicles so that their probes ignore their own colliders.
class IQXTColliderFilter {
 public:
  virtual ~IQXTColliderFilter() = default;
  // True: the probe treats the collider as absent.
  virtual bool FilterCollider(Collider* collider) = 0;
};

using xqTagList = std::vector<std::string>;
using QTI = QueryTriggerInteraction;

class xqQXTCast {
 public:
  static constexpr int kHitBufferSize = 8;

  bool useCast = true;
  float backOff = 0;
  bool isDetected = false;
  float distance = 0;
  RaycastHit hit;
  std::array<RaycastHit, kHitBufferSize> hits{};

  virtual ~xqQXTCast() = default;
  virtual void ClearResult();
  // The nearest hit among the first `hitCount` that is farther than 0 and neither
  // filtered nor tagged to be ignored; returns how many of them were valid.
  virtual int GetClosestHit(int hitCount, IQXTColliderFilter* filter, std::span<RaycastHit> buffer,
                            RaycastHit& closest);
  virtual int GetClosestHit(int hitCount, const xqTagList& ignoreTags, IQXTColliderFilter* filter,
                            std::span<RaycastHit> buffer, RaycastHit& closest);
  // A new list of the first `hitCount` colliders less the filtered and tagged ones.
  virtual int GetOverlaps(int hitCount, IQXTColliderFilter* filter, std::span<Collider*> results,
                          std::vector<Ref<Collider>>& resultList);
  virtual int GetOverlaps(int hitCount, const xqTagList& ignoreTags, IQXTColliderFilter* filter,
                          std::span<Collider*> results, std::vector<Ref<Collider>>& resultList);

 protected:
  xqQXTCast() = default;
  explicit xqQXTCast(float backOff_) : backOff(backOff_) {}
  int Closest(int hitCount, const xqTagList* ignoreTags, IQXTColliderFilter* filter, std::span<RaycastHit> buffer,
              RaycastHit& closest);
  int Overlaps(int hitCount, const xqTagList* ignoreTags, IQXTColliderFilter* filter, std::span<Collider*> results,
               std::vector<Ref<Collider>>& resultList);
  // The shared end of every cast: `count` hits are in `hits`; `extra` is the shape's radius.
  void Report(int count, const xqTagList* ignoreTags, IQXTColliderFilter* filter, float extra);
  void SwitchedOff();
  static bool Ignored(const Collider* collider, const xqTagList* ignoreTags);
};

class xqQXTRayCast : public xqQXTCast {
 public:
  Vector3 origin;
  float maxDistance = 2;

  xqQXTRayCast() = default;
  xqQXTRayCast(Vector3 origin_, float maxDistance_, float backOff_ = 0)
      : xqQXTCast(backOff_), origin(origin_), maxDistance(maxDistance_) {}

  void Cast(const Transform& node, Vector3 direction, int layerMask, QTI triggers,
            IQXTColliderFilter* filter = nullptr);
  void Cast(const Transform& node, const xqTagList& ignoreTags, Vector3 direction, int layerMask, QTI triggers,
            IQXTColliderFilter* filter = nullptr);
  void Cast(Vector3 direction, int layerMask, QTI triggers, IQXTColliderFilter* filter = nullptr);
  void Cast(const xqTagList& ignoreTags, Vector3 direction, int layerMask, QTI triggers,
            IQXTColliderFilter* filter = nullptr);

 private:
  void CastFrom(Vector3 start, const xqTagList* tags, Vector3 direction, int layerMask, QTI triggers,
                IQXTColliderFilter* filter);
};

class xqQXTSphereCast : public xqQXTCast {
 public:
  Vector3 origin;
  float radius = 0.1f;
  float maxDistance = 2;

  xqQXTSphereCast() = default;
  xqQXTSphereCast(Vector3 origin_, float radius_, float maxDistance_, float backOff_ = 0)
      : xqQXTCast(backOff_), origin(origin_), radius(radius_), maxDistance(maxDistance_) {}

  void Cast(const Transform& node, Vector3 direction, int layerMask, QTI triggers,
            IQXTColliderFilter* filter = nullptr);
  void Cast(const Transform& node, const xqTagList& ignoreTags, Vector3 direction, int layerMask, QTI triggers,
            IQXTColliderFilter* filter = nullptr);
  void Cast(Vector3 direction, int layerMask, QTI triggers, IQXTColliderFilter* filter = nullptr);
  void Cast(const xqTagList& ignoreTags, Vector3 direction, int layerMask, QTI triggers,
            IQXTColliderFilter* filter = nullptr);
  // One cast against every layer; the nearest object blocks the probe even when it is
  // not on a target layer.
  void CastOnly(const Transform& node, Vector3 direction, int targetMask);
  void CastOnly(const Transform& node, const xqTagList& ignoreTags, Vector3 direction, int targetMask);
  // One cast that ignores triggers, against every layer but the excepted ones.
  void CastOnlyExcept(const Transform& node, Vector3 direction, int exceptMask);
  void CastOnlyExcept(const Transform& node, const xqTagList& ignoreTags, Vector3 direction, int exceptMask);

 private:
  void CastFrom(Vector3 start, const xqTagList* tags, Vector3 direction, int layerMask, QTI triggers,
                IQXTColliderFilter* filter);
  void Single(const Transform& node, const xqTagList* tags, Vector3 direction, int castMask, QTI triggers,
              int targetMask);
};

class xqQXTBoxCast : public xqQXTCast {
 public:
  Vector3 origin;
  Vector3 halfExtents{1, 0.1f, 0};
  float maxDistance = 2;

  xqQXTBoxCast() = default;
  xqQXTBoxCast(Vector3 origin_, Vector3 halfExtents_, float maxDistance_, float backOff_ = 0)
      : xqQXTCast(backOff_), origin(origin_), halfExtents(halfExtents_), maxDistance(maxDistance_) {}

  void Cast(const Transform& node, Vector3 direction, Quaternion orientation, int layerMask, QTI triggers,
            IQXTColliderFilter* filter = nullptr);
  void Cast(const Transform& node, const xqTagList& ignoreTags, Vector3 direction, Quaternion orientation,
            int layerMask, QTI triggers, IQXTColliderFilter* filter = nullptr);
  void Cast(Vector3 direction, Quaternion orientation, int layerMask, QTI triggers,
            IQXTColliderFilter* filter = nullptr);
  void Cast(const xqTagList& ignoreTags, Vector3 direction, Quaternion orientation, int layerMask, QTI triggers,
            IQXTColliderFilter* filter = nullptr);

 private:
  void CastFrom(Vector3 start, const xqTagList* tags, Vector3 direction, Quaternion orientation, int layerMask,
                QTI triggers, IQXTColliderFilter* filter);
};

class xqQXTCapsuleCast : public xqQXTCast {
 public:
  Vector3 origin1, origin2;
  float radius = 0.1f;
  float maxDistance = 2;

  xqQXTCapsuleCast() = default;
  xqQXTCapsuleCast(Vector3 origin1_, Vector3 origin2_, float radius_, float maxDistance_, float backOff_ = 0)
      : xqQXTCast(backOff_), origin1(origin1_), origin2(origin2_), radius(radius_), maxDistance(maxDistance_) {}

  void Cast(const Transform& node, Vector3 direction, int layerMask, QTI triggers,
            IQXTColliderFilter* filter = nullptr);
  void Cast(const Transform& node, const xqTagList& ignoreTags, Vector3 direction, int layerMask, QTI triggers,
            IQXTColliderFilter* filter = nullptr);
  void Cast(Vector3 direction, int layerMask, QTI triggers, IQXTColliderFilter* filter = nullptr);
  void Cast(const xqTagList& ignoreTags, Vector3 direction, int layerMask, QTI triggers,
            IQXTColliderFilter* filter = nullptr);

 private:
  void CastFrom(Vector3 a, Vector3 b, const xqTagList* tags, Vector3 direction, int layerMask, QTI triggers,
                IQXTColliderFilter* filter);
};

class xqQXTOverlapSphere : public xqQXTCast {
 public:
  Vector3 origin;
  float radius = 0.1f;
  std::vector<Ref<Collider>> resultList;
  std::vector<Collider*> results;  // the query's scratch buffer

  xqQXTOverlapSphere() : results(kHitBufferSize) {}
  xqQXTOverlapSphere(float radius_, int resultCount) : radius(radius_), results(Count(resultCount)) {}
  xqQXTOverlapSphere(Vector3 origin_, float radius_, int resultCount, float backOff_ = 0)
      : xqQXTCast(backOff_), origin(origin_), radius(radius_), results(Count(resultCount)) {}

  void ClearResult() override;
  void Overlap(const Transform& node, int layerMask, QTI triggers, IQXTColliderFilter* filter = nullptr);
  void Overlap(const Transform& node, const xqTagList& ignoreTags, int layerMask, QTI triggers,
               IQXTColliderFilter* filter = nullptr);
  void Overlap(int layerMask, QTI triggers, IQXTColliderFilter* filter = nullptr);
  void Overlap(const xqTagList& ignoreTags, int layerMask, QTI triggers, IQXTColliderFilter* filter = nullptr);

 private:
  static size_t Count(int n) { return static_cast<size_t>(n > 0 ? n : kHitBufferSize); }
  void OverlapAt(Vector3 center, const xqTagList* tags, int layerMask, QTI triggers, IQXTColliderFilter* filter);
};

}  // namespace com::kestrun::games
