// Ray, shape and overlap queries, and the Physics static face over the current world.
#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/physics/Physics.h"
#include "platform/physics/internal/PhysicsWorldImpl.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "platform/physics/internal/RayTest.h"

using namespace physics_detail;

namespace {
// Unlimited queries still need an end point.
constexpr float kFarDistance = 10000;

// Infinity, the default reach, becomes 10000, so such a query finds nothing farther away than
// that. Finite values pass unchanged, and the callers reject the ones too small for them.
float Length(float maxDistance) { return std::isfinite(maxDistance) ? maxDistance : kFarDistance; }

// Hits per collider: the nearest one of each, in the order first met.
struct HitList {
  // Runs parallel to `ids` as long as hits come in through Offer. ShapeCast's closest mode writes
  // this list directly and leaves `ids` empty.
  std::vector<RaycastHit> hits;
  std::vector<long long> ids;
  void Offer(long long id, const RaycastHit& hit) {
    for (size_t i = 0; i < ids.size(); ++i)
      if (ids[i] == id) {
        // A collider met again can only replace its own hit, in the same place: distances 7 and
        // then 4 leave one hit at 4.
        if (hit.distance < hits[i].distance) hits[i] = hit;
        return;
      }
    ids.push_back(id);
    hits.push_back(hit);
  }
};

// Appends after `start` entries already written and returns the new total. With start 2, three
// hits and room for four, it copies two and returns 4; the third hit is dropped.
int CopyOut(const std::vector<RaycastHit>& hits, std::span<RaycastHit> results, int start) {
  int n = start;
  for (const RaycastHit& h : hits) {
    if (n >= static_cast<int>(results.size())) break;
    results[static_cast<size_t>(n++)] = h;
  }
  return n;
}

// Passes on the index Bullet stores with a hit, which ResolveHit takes to find the collider. A hit
// without shape info, such as the box hits made in RayMeetsObject, gives -1.
int ChildIndex(const btCollisionWorld::LocalShapeInfo* info) { return info ? info->m_triangleIndex : -1; }

// Where the segment from a to b (box space) enters the box of half extents `half`, as a
// fraction of the segment, with the face's outward normal; false when it misses or starts
// inside.
bool EntersBox(const btVector3& a, const btVector3& b, const btVector3& half, btScalar& fraction, btVector3& normal) {
  // Clips the segment against the three pairs of faces in turn. From (-3, 0, 0) to (1, 0, 0) with
  // half extents of 1, x gives near 0.5 and far 1, while y and z are parallel and contain the
  // start; the result is fraction 0.5 and normal (-1, 0, 0).
  const btVector3 d = b - a;
  btScalar enter = 0, exit = 1;
  int face = -1;
  btScalar faceSign = 0;
  for (int i = 0; i < 3; ++i) {
    // Parallel to this pair of faces, the division below would blow up. The segment then either
    // lies between them all the way or misses the box.
    if (btFabs(d[i]) < SIMD_EPSILON) {
      if (a[i] < -half[i] || a[i] > half[i]) return false;
      continue;
    }
    btScalar near = (-half[i] - a[i]) / d[i], far = (half[i] - a[i]) / d[i];
    btScalar sign = -1;  // entering through the face on the negative side
    // Going towards the negative side, the positive face is met first: from x = 3 to x = -1 the
    // raw values are near 1 and far 0.5, so they are swapped and the normal points along +x.
    if (near > far) {
      std::swap(near, far);
      sign = 1;
    }
    // The latest entry over the axes is the real one, as the point must be between all three pairs
    // of faces at once. Since `enter` begins at 0, faces behind the start never set `face`.
    if (near > enter) {
      enter = near;
      face = i;
      faceSign = sign;
    }
    exit = std::min(exit, far);
    // Left one pair of faces before entering another, or the box begins beyond the segment's end,
    // as `exit` starts at 1.
    if (enter > exit) return false;
  }
  if (face < 0) return false;  // starts inside (or on) the box
  fraction = enter;
  normal = btVector3(0, 0, 0);
  normal[face] = faceSign;
  return true;
}

// One object's narrowphase for a ray: boxes exactly, anything else through Bullet.
void RayMeetsObject(btCollisionObject* object, const btVector3& from, const btVector3& to,
                    btCollisionWorld::RayResultCallback& result) {
  // Asks the query's own filter first, so that a refused object costs no shape test. Both the
  // broadphase walk and the batch come through here and so share the filter.
  if (!result.needsCollision(object->getBroadphaseHandle())) return;
  const btCollisionShape* shape = object->getCollisionShape();
  const btTransform& pose = object->getWorldTransform();
  if (shape->getShapeType() != BOX_SHAPE_PROXYTYPE) {
    btTransform fromPose(btMatrix3x3::getIdentity(), from), toPose(btMatrix3x3::getIdentity(), to);
    btCollisionWorld::rayTestSingle(fromPose, toPose, object, shape, pose, result);
    return;
  }
  btScalar fraction;
  btVector3 normal;
  // The extents with margin are the full outer size of the box; the ones without it would give a
  // smaller box.
  const btVector3 half = static_cast<const btBoxShape*>(shape)->getHalfExtentsWithMargin();
  // The ray is taken into the box's space instead of the box into the world's. A rigid pose keeps
  // proportions, so the fraction holds in both spaces and just the normal has to be rotated back.
  // Hits no nearer than the present limit are dropped, as Bullet does for the other shapes.
  if (EntersBox(pose.invXform(from), pose.invXform(to), half, fraction, normal) &&
      fraction < result.m_closestHitFraction) {
    btCollisionWorld::LocalRayResult hit(object, nullptr, pose.getBasis() * normal, fraction);
    // The flag says that the normal is already in world space, so the callback must not rotate it
    // again.
    result.addSingleResult(hit, true);
  }
}

// Bullet's own broadphase walk, with our narrowphase.
struct ExactBoxRay : btBroadphaseRayCallback {
  btVector3 from, to;
  btCollisionWorld::RayResultCallback& result;

  ExactBoxRay(const btVector3& f, const btVector3& t, btCollisionWorld::RayResultCallback& r)
      : from(f), to(t), result(r) {
    // Needs two different end points, since a zero vector cannot be normalised. Raycast ensures
    // this by refusing a zero direction or length.
    btVector3 dir = (to - from).normalized();
    for (int i = 0; i < 3; ++i) {
      // An axis the ray does not move along has no inverse; a huge number stands in for it in the
      // walk's box tests.
      m_rayDirectionInverse[i] = dir[i] == 0 ? btScalar(BT_LARGE_FLOAT) : btScalar(1) / dir[i];
      m_signs[i] = m_rayDirectionInverse[i] < 0;
    }
    // The unit direction times the whole segment gives the ray's length, which bounds the walk
    // through the tree.
    m_lambda_max = dir.dot(to - from);
  }

  bool process(const btBroadphaseProxy* proxy) override {
    if (result.m_closestHitFraction == 0) return false;  // nothing can come closer
    RayMeetsObject(static_cast<btCollisionObject*>(proxy->m_clientObject), from, to, result);
    return true;
  }
};

// Takes every object whose broadphase bounds meet the box, without filtering. The filter depends
// on the query, so it is left to each ray.
struct Gatherer : btBroadphaseAabbCallback {
  std::vector<btCollisionObject*>* out;
  bool process(const btBroadphaseProxy* proxy) override {
    out->push_back(static_cast<btCollisionObject*>(proxy->m_clientObject));
    return true;
  }
};
}  // namespace

// Results come back through `result` alone. It is asked about each object the walk meets and can
// shorten the ray by lowering its hit fraction.
void physics_detail::RayTest(btCollisionWorld& world, const btVector3& from, const btVector3& to,
                             btCollisionWorld::RayResultCallback& result) {
  ExactBoxRay ray(from, to, result);
  world.getBroadphase()->rayTest(from, to, ray);
}

// Collects candidates once so that many rays can share them. The list holds plain pointers from
// this moment: gather again after objects are added or removed, and keep the rays inside the
// bounds, or objects outside them are missed.
void physics_detail::RayBatch::Gather(btCollisionWorld& world, const btVector3& boundsMin,
                                      const btVector3& boundsMax) {
  candidates_.clear();
  Gatherer gather;
  gather.out = &candidates_;
  world.getBroadphase()->aabbTest(boundsMin, boundsMax, gather);
}

// Goes over the gathered list instead of the broadphase, so Gather must come first. Each candidate
// gets the same filter and shape test as in the other RayTest, whether or not its bounds are near
// the ray.
void physics_detail::RayBatch::RayTest(const btVector3& from, const btVector3& to,
                                       btCollisionWorld::RayResultCallback& result) const {
  for (btCollisionObject* object : candidates_) {
    // A hit at the very start cannot be beaten, so the rest of the list is skipped.
    if (result.m_closestHitFraction == 0) return;
    RayMeetsObject(object, from, to, result);
  }
}

// An object none of whose colliders the query accepts is passed before its exact test.
bool PhysicsWorld::Impl::ProxyMayAnswer(const btBroadphaseProxy* proxy, int layerMask,
                                        QueryTriggerInteraction triggers) const {
  // This is a coarse check on the whole object: one acceptable collider lets it through, even
  // beside others that are not. That is why the callbacks ask QueryAccepts again for the collider
  // actually hit. An object without an entry passes too and is left to ResolveHit.
  auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
  auto* e = o ? static_cast<const ObjectEntry*>(o->getUserPointer()) : nullptr;
  if (!e) return true;
  return std::any_of(e->colliders.begin(), e->colliders.end(),
                     [&](const ColliderEntry* c) { return QueryAccepts(*c, layerMask, triggers); });
}

// A hit without a collider gives null here and in transform(). The Collision accessors below
// return references and need their collider set.
Rigidbody* RaycastHit::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }
Transform* RaycastHit::transform() const { return collider ? &collider->transform() : nullptr; }
GameObject& Collision::gameObject() const { return collider->gameObject(); }
Transform& Collision::transform() const { return collider->transform(); }

// Writes hits into `results` and returns their number. With `closestOnly` that is at most one, in
// results[0]. `ignoreBody` hides one body's colliders, and `batch` replaces the broadphase with a
// gathered list; both may be null.
int PhysicsWorld::Impl::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                                QueryTriggerInteraction triggers, std::span<RaycastHit> results, bool closestOnly,
                                const BodyEntry* ignoreBody, const RayBatch* batch) {
  // The unit length matters: a hit's point is found as origin + dir * distance.
  Vector3 dir = direction.normalized();
  float length = Length(maxDistance);
  // Without a direction or a length there is no ray to build, and results[0] below needs a buffer
  // with room for it.
  if (results.empty() || dir.sqrMagnitude() == 0 || !(length > 0)) return 0;
  struct Callback : btCollisionWorld::RayResultCallback {
    Impl* impl;
    float length;
    int mask;
    QueryTriggerInteraction triggers;
    bool closestOnly;
    const BodyEntry* ignore;
    // The closest hit so far is kept as it came (a query allocates nothing for it); every
    // hit is listed only when all are asked for.
    ColliderEntry* closest = nullptr;
    btVector3 closestNormal;
    Vector3 origin, dir;
    HitList list;
    // The ignored body's own shapes are passed before any narrowphase work.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
      if (!RayResultCallback::needsCollision(proxy)) return false;
      if (!ignore) return true;
      auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
      auto* e = o ? static_cast<const ObjectEntry*>(o->getUserPointer()) : nullptr;
      // Compares bodies, so all colliders of the ignored one are passed at once. Objects without
      // an entry stay in and are sorted out by addSingleResult.
      return !e || e->body != ignore;
    }
    // Turns a fraction of the ray into world values: 0.25 of a ray of length 20 gives distance 5
    // and the point 5 units along `dir`.
    RaycastHit Hit(ColliderEntry& c, btScalar fraction, const btVector3& n) const {
      RaycastHit hit;
      hit.distance = static_cast<float>(fraction) * length;
      hit.point = origin + dir * hit.distance;
      hit.normal = FromBt(n).normalized();
      hit.collider = c.collider;
      return hit;
    }
    // Bullet takes the returned value as the new limit for what it still looks at, so each way out
    // has to return the right fraction.
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
      ColliderEntry* c = ResolveHit(r.m_collisionObject, ChildIndex(r.m_localShapeInfo));
      // A refused hit leaves the limit alone. Lowering it here would let an unwanted trigger hide
      // the wall behind it.
      if (!c || (ignore && c->body == ignore) || !impl->QueryAccepts(*c, mask, triggers)) return m_closestHitFraction;
      btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                       : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
      // No comparison is needed: hits arrive only when nearer than m_closestHitFraction, so the
      // latest one is the closest so far. Lowering the limit keeps that true for the next.
      if (closestOnly) {
        closest = c;
        closestNormal = n;
        m_closestHitFraction = r.m_hitFraction;
        m_collisionObject = r.m_collisionObject;
        return r.m_hitFraction;
      }
      // The limit stays as it is, so that objects behind this one are still reported. A mesh may
      // answer with several triangles, which Offer merges into one hit.
      list.Offer(c->id, Hit(*c, r.m_hitFraction, n));
      return m_closestHitFraction;
    }
  } cb;
  cb.impl = this;
  cb.origin = origin;
  cb.dir = dir;
  cb.length = length;
  cb.mask = layerMask;
  cb.triggers = triggers;
  cb.closestOnly = closestOnly;
  cb.ignore = ignoreBody;
  // The default ray against convex shapes is approximate: centimetres off on large boxes.
  cb.m_flags = btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
  // Both ways feed the same callback, but a batch can only answer with what it gathered, so its
  // bounds must cover this ray.
  if (batch)
    batch->RayTest(ToBt(origin), ToBt(origin + dir * length), cb);
  else
    RayTest(*world, ToBt(origin), ToBt(origin + dir * length), cb);
  if (closestOnly) {
    if (!cb.closest) return 0;
    // The fraction belongs to `closest`, as the two are always set together. The hit is built
    // once, here, rather than for each candidate.
    results[0] = cb.Hit(*cb.closest, cb.m_closestHitFraction, cb.closestNormal);
    return 1;
  }
  // A buffer that is too small keeps the hits met first, which need not be the nearest.
  return CopyOut(cb.list.hits, results, 0);
}

// Calls `onHit` once for each accepted collider that touches the shape and returns how many calls
// it made. `onHit` returns false to end the reports.
int PhysicsWorld::Impl::Overlap(btCollisionShape& shape, Vector3 position, Quaternion orientation, int layerMask,
                                QueryTriggerInteraction triggers, const std::function<bool(Collider*)>& onHit) {
  // The probe lives on the stack and is never added to the world, so it takes part in no
  // simulation step and needs no removal.
  btCollisionObject probe;
  probe.setCollisionShape(&shape);
  probe.setWorldTransform(btTransform(ToBt(orientation), ToBt(position)));
  struct Callback : btCollisionWorld::ContactResultCallback {
    Impl* impl;
    const btCollisionObject* probe;
    int mask;
    QueryTriggerInteraction triggers;
    const std::function<bool(Collider*)>* onHit;
    // Bullet reports contact points, not colliders: a box face resting on another can give
    // several. The ids seen so far reduce them to one report per collider.
    std::vector<long long> seen;
    bool stopped = false;
    int count = 0;
    bool needsCollision(btBroadphaseProxy* proxy) const override {
      return ContactResultCallback::needsCollision(proxy) && impl->ProxyMayAnswer(proxy, mask, triggers);
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                             const btCollisionObjectWrapper* w1, int, int index1) override {
      // A positive distance is a gap between shapes that are near but apart; 0 is touching and
      // counts.
      if (stopped || cp.getDistance() > 0) return 0;
      // The probe may come as either side of the pair. The other side is the one hit, and the
      // child index must be taken from that same side.
      bool probeFirst = w0->getCollisionObject() == probe;
      ColliderEntry* c = ResolveHit(probeFirst ? w1->getCollisionObject() : w0->getCollisionObject(),
                                    probeFirst ? index1 : index0);
      if (!c || !impl->QueryAccepts(*c, mask, triggers)) return 0;
      if (std::find(seen.begin(), seen.end(), c->id) != seen.end()) return 0;
      seen.push_back(c->id);
      ++count;
      // This only silences later contacts; the contact test itself is not cut short.
      if (!(*onHit)(c->collider)) stopped = true;
      return 0;
    }
  } cb;
  cb.impl = this;
  cb.probe = &probe;
  cb.mask = layerMask;
  cb.triggers = triggers;
  cb.onHit = &onHit;
  world->contactTest(&probe, cb);
  return cb.count;
}

// Works in two stages: colliders overlapped at the start come first in `results`, then those met
// by the sweep. The return value counts both.
int PhysicsWorld::Impl::ShapeCast(const btConvexShape& shape, Vector3 origin, Quaternion orientation, Vector3 direction,
                                  float maxDistance, int layerMask, QueryTriggerInteraction triggers,
                                  std::span<RaycastHit> results, bool closestOnly) {
  Vector3 dir = direction.normalized();
  float length = Length(maxDistance);
  // Unlike Raycast, this lets a length of 0 through, because the overlaps at the start are hits
  // even when the shape does not move.
  if (results.empty() || dir.sqrMagnitude() == 0 || !(length >= 0)) return 0;
  // Colliders the shape already overlaps are hits at distance 0, as the original reports
  // them: point zero, normal against the cast.
  int count = 0;
  std::vector<long long> atStart;
  // A collision object takes its shape as non-const, hence the cast for the overlap stage.
  auto& convex = const_cast<btConvexShape&>(shape);
  Overlap(convex, origin, orientation, layerMask, triggers, [&](Collider* c) {
    RaycastHit hit;
    hit.normal = -dir;
    hit.collider = c;
    // Stays within the buffer: it has room for at least one, and the return value below ends the
    // reports once it is full.
    results[static_cast<size_t>(count++)] = hit;
    atStart.push_back(c->id_);
    return !closestOnly && count < static_cast<int>(results.size());
  });
  // Nothing beats a hit at distance 0, a full buffer takes no more, and a shape that stays put has
  // nothing to sweep.
  if ((closestOnly && count > 0) || count >= static_cast<int>(results.size()) || length == 0) return count;

  struct Callback : btCollisionWorld::ConvexResultCallback {
    Impl* impl;
    float length;
    int mask;
    QueryTriggerInteraction triggers;
    bool closestOnly;
    const std::vector<long long>* skip;
    HitList list;
    bool needsCollision(btBroadphaseProxy* proxy) const override {
      return ConvexResultCallback::needsCollision(proxy) && impl->ProxyMayAnswer(proxy, mask, triggers);
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
      ColliderEntry* c = ResolveHit(r.m_hitCollisionObject, ChildIndex(r.m_localShapeInfo));
      if (!c || !impl->QueryAccepts(*c, mask, triggers)) return m_closestHitFraction;
      // Already written at distance 0; without this test the sweep could list the same collider a
      // second time.
      if (std::find(skip->begin(), skip->end(), c->id) != skip->end()) return m_closestHitFraction;
      btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                       : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
      RaycastHit hit;
      hit.distance = static_cast<float>(r.m_hitFraction) * length;
      // Bullet gives this point in world space in spite of its name, so unlike the normal it is
      // not transformed.
      hit.point = FromBt(r.m_hitPointLocal);
      hit.normal = FromBt(n).normalized();
      hit.collider = c->collider;
      if (closestOnly) {
        // Replaces the earlier hit instead of adding to it. As in Raycast, the lowered limit means
        // that whatever arrives later is nearer.
        list.hits.assign(1, hit);
        m_closestHitFraction = r.m_hitFraction;
        return r.m_hitFraction;
      }
      // The nearest of a collider's hits is kept, and the unchanged limit lets the sweep go on to
      // colliders farther along.
      list.Offer(c->id, hit);
      return m_closestHitFraction;
    }
  } cb;
  cb.impl = this;
  cb.length = length;
  cb.mask = layerMask;
  cb.triggers = triggers;
  cb.closestOnly = closestOnly;
  cb.skip = &atStart;
  btQuaternion q = ToBt(orientation);
  // Both ends have the same rotation, so the shape slides without turning.
  world->convexSweepTest(&shape, btTransform(q, ToBt(origin)), btTransform(q, ToBt(origin + dir * length)), cb, 0);
  // Copying starts behind the overlaps, so they keep their places and the total includes them.
  return CopyOut(cb.list.hits, results, count);
}

// ---------------------------------------------------------------- static face

namespace {
// Looked up at every call instead of being kept, so the settings always go to the world that is
// current at that moment.
PhysicsWorld::Impl& W() { return PhysicsWorld::Current().impl(); }

// Queries see transform edits made since the last step only with auto-sync on.
PhysicsWorld::Impl& QueryWorld() {
  PhysicsWorld::Impl& w = W();
  if (w.autoSyncTransforms) w.SyncTransforms();
  return w;
}

// Bullet keeps a margin inside boxes: keep it smaller than thin boxes.
btBoxShape MakeBox(Vector3 halfExtents) {
  // Negative extents count by size, and a flat side is raised to 0.0001 so that the box keeps some
  // thickness.
  Vector3 h{std::max(std::fabs(halfExtents.x), 1e-4f), std::max(std::fabs(halfExtents.y), 1e-4f),
            std::max(std::fabs(halfExtents.z), 1e-4f)};
  btBoxShape box(ToBt(h));
  // A smallest half extent of 0.01 gives a margin of 0.002; from 0.2 upwards the cap of 0.04
  // holds.
  box.setMargin(std::min(0.04f, 0.2f * std::min({h.x, h.y, h.z})));
  return box;
}

// Returns the shape and fills in the pose it must be cast with. For points (0, 0, 0) and (0, 0, 2)
// the centre is (0, 0, 1), and the quarter turn about the right axis brings the capsule's Y onto
// Z. An axis close to vertical uses forward as its up vector, since up would be nearly parallel to
// it.
btCapsuleShape MakeCapsule(Vector3 p1, Vector3 p2, float radius, Quaternion& orientation, Vector3& centre) {
  Vector3 axis = p2 - p1;
  float length = axis.magnitude();
  centre = (p1 + p2) * 0.5f;
  // Bullet's capsule runs along its local Y axis.
  orientation = length > 1e-6f ? Quaternion::LookRotation(axis / length, std::fabs(axis.y) < 0.99f * length
                                                                          ? Vector3::up()
                                                                          : Vector3::forward()) *
                                     Quaternion::AngleAxis(90, Vector3::right())
                               : Quaternion::identity();
  // Bullet's height is the distance between the cap centres, which is just what the two points
  // give: 1 apart with radius 0.5 makes a capsule 2 long. Points that coincide give height 0, in
  // effect a sphere.
  return btCapsuleShape(std::max(1e-4f, radius), length);
}
}  // namespace

Vector3 Physics::gravity() { return W().gravity; }
void Physics::SetGravity(Vector3 g) {
  W().gravity = g;
  W().ApplyWorldSettings();
  // Sleeping bodies are not moved by the simulation, so without waking them they would ignore the
  // new gravity until something disturbed them.
  for (auto& b : W().bodies) b->bt()->activate(true);
}
float Physics::bounceThreshold() { return W().bounceThreshold; }
void Physics::SetBounceThreshold(float v) {
  // Stored before the call, as ApplyWorldSettings is handed no value and works on the world's own
  // fields. The other setters that call it keep the same order.
  W().bounceThreshold = v;
  W().ApplyWorldSettings();
}
float Physics::sleepThreshold() { return W().sleepThreshold; }
void Physics::SetSleepThreshold(float v) {
  W().sleepThreshold = v;
  W().ApplyWorldSettings();
}
float Physics::defaultContactOffset() { return W().defaultContactOffset; }
void Physics::SetDefaultContactOffset(float v) { W().defaultContactOffset = v; }
int Physics::defaultSolverIterations() { return W().defaultSolverIterations; }
void Physics::SetDefaultSolverIterations(int v) {
  W().defaultSolverIterations = v;
  W().ApplyWorldSettings();
}
bool Physics::autoSyncTransforms() { return W().autoSyncTransforms; }
void Physics::SetAutoSyncTransforms(bool v) { W().autoSyncTransforms = v; }
bool Physics::queriesHitTriggers() { return W().queriesHitTriggers; }
void Physics::SetQueriesHitTriggers(bool v) { W().queriesHitTriggers = v; }
float Physics::floorHeight() { return W().floorHeight; }
void Physics::SetFloorHeight(float y) { W().floorHeight = y; }
void Physics::SyncTransforms() { W().SyncTransforms(); }

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
  // Layers index the matrix directly, so a number outside 0 to 31 must not get past this point.
  if (layer1 < 0 || layer1 > 31 || layer2 < 0 || layer2 > 31) {
    Debug::LogError("IgnoreLayerCollision: layers must be 0 to 31, not " + std::to_string(layer1) + " and " +
                    std::to_string(layer2) + ".");
    return;
  }
  // Both cells are written, so a lookup gives the same answer whichever layer is named first.
  W().layerIgnored[layer1][layer2] = W().layerIgnored[layer2][layer1] = ignore;
}
bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
  // An unknown layer is reported as not ignored, without the log entry that the setter makes.
  if (layer1 < 0 || layer1 > 31 || layer2 < 0 || layer2 > 31) return false;
  return W().layerIgnored[layer1][layer2];
}
void Physics::IgnoreCollision(Collider& a, Collider& b, bool ignore) {
  // Pairs are kept by id, not by address. Ids come from a counter that only goes up, so a new
  // collider does not inherit the pairs of a destroyed one.
  auto key = PhysicsWorld::Impl::Key(a.id_, b.id_);
  if (ignore)
    W().ignoredPairs.insert(key);
  else
    W().ignoredPairs.erase(key);
}
bool Physics::GetIgnoreCollision(const Collider& a, const Collider& b) {
  return W().ignoredPairs.count(PhysicsWorld::Impl::Key(a.id_, b.id_)) > 0;
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
  // A throwaway hit: this overload runs the full closest-hit query and keeps just the yes or no.
  RaycastHit hit;
  return Raycast(origin, direction, hit, maxDistance, layerMask, triggers);
}
bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
  // The single hit is passed as a buffer of one. On a miss nothing is written, so the caller's
  // `hit` keeps its old contents.
  return QueryWorld().Raycast(origin, direction, maxDistance, layerMask, triggers, {&hit, 1}, true) > 0;
}
bool Physics::SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit, float maxDistance,
                         int layerMask, QueryTriggerInteraction triggers) {
  // A zero or negative radius becomes 0.0001, which leaves a tiny sphere rather than an invalid
  // shape.
  btSphereShape shape(std::max(1e-4f, radius));
  return QueryWorld().ShapeCast(shape, origin, Quaternion::identity(), direction, maxDistance, layerMask, triggers,
                                {&hit, 1}, true) > 0;
}
bool Physics::BoxCast(Vector3 center, Vector3 halfExtents, Vector3 direction, RaycastHit& hit, Quaternion orientation,
                      float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
  btBoxShape shape = MakeBox(halfExtents);
  return QueryWorld().ShapeCast(shape, center, orientation, direction, maxDistance, layerMask, triggers, {&hit, 1},
                                true) > 0;
}
bool Physics::CapsuleCast(Vector3 point1, Vector3 point2, float radius, Vector3 direction, RaycastHit& hit,
                          float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
  Quaternion orientation;
  Vector3 centre;
  // Fills in `orientation` and `centre`, so it has to run before the cast that uses them.
  btCapsuleShape shape = MakeCapsule(point1, point2, radius, orientation, centre);
  return QueryWorld().ShapeCast(shape, centre, orientation, direction, maxDistance, layerMask, triggers, {&hit, 1},
                                true) > 0;
}

int Physics::RaycastNonAlloc(Vector3 origin, Vector3 direction, std::span<RaycastHit> results, float maxDistance,
                             int layerMask, QueryTriggerInteraction triggers) {
  // Passing false for `closestOnly` asks for one hit per collider, up to the size of the buffer.
  return QueryWorld().Raycast(origin, direction, maxDistance, layerMask, triggers, results, false);
}
int Physics::SphereCastNonAlloc(Vector3 origin, float radius, Vector3 direction, std::span<RaycastHit> results,
                                float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
  btSphereShape shape(std::max(1e-4f, radius));
  // Colliders the sphere overlaps at the start take the first places and may fill the buffer
  // before the sweep runs.
  return QueryWorld().ShapeCast(shape, origin, Quaternion::identity(), direction, maxDistance, layerMask, triggers,
                                results, false);
}
int Physics::BoxCastNonAlloc(Vector3 center, Vector3 halfExtents, Vector3 direction, std::span<RaycastHit> results,
                             Quaternion orientation, float maxDistance, int layerMask,
                             QueryTriggerInteraction triggers) {
  btBoxShape shape = MakeBox(halfExtents);
  return QueryWorld().ShapeCast(shape, center, orientation, direction, maxDistance, layerMask, triggers, results,
                                false);
}
int Physics::CapsuleCastNonAlloc(Vector3 point1, Vector3 point2, float radius, Vector3 direction,
                                 std::span<RaycastHit> results, float maxDistance, int layerMask,
                                 QueryTriggerInteraction triggers) {
  Quaternion orientation;
  Vector3 centre;
  // The capsule is cast from its midpoint, so distances measure how far the whole shape has moved,
  // not the way from either end point.
  btCapsuleShape shape = MakeCapsule(point1, point2, radius, orientation, centre);
  return QueryWorld().ShapeCast(shape, centre, orientation, direction, maxDistance, layerMask, triggers, results,
                                false);
}

int Physics::OverlapSphereNonAlloc(Vector3 position, float radius, std::span<Collider*> results, int layerMask,
                                   QueryTriggerInteraction triggers) {
  // The callback writes first and checks for room afterwards, so an empty buffer has to be turned
  // away here.
  if (results.empty()) return 0;
  btSphereShape shape(std::max(1e-4f, radius));
  int n = 0;
  QueryWorld().Overlap(shape, position, Quaternion::identity(), layerMask, triggers, [&](Collider* c) {
    results[static_cast<size_t>(n++)] = c;
    // Says whether there is room for another: with two places the first collider returns true and
    // the second false, which ends the reports.
    return n < static_cast<int>(results.size());
  });
  return n;
}
int Physics::OverlapBoxNonAlloc(Vector3 center, Vector3 halfExtents, std::span<Collider*> results,
                                Quaternion orientation, int layerMask, QueryTriggerInteraction triggers) {
  // Needed for the same reason as in OverlapSphereNonAlloc: the first collider is stored without a
  // check.
  if (results.empty()) return 0;
  btBoxShape shape = MakeBox(halfExtents);
  int n = 0;
  QueryWorld().Overlap(shape, center, orientation, layerMask, triggers, [&](Collider* c) {
    results[static_cast<size_t>(n++)] = c;
    return n < static_cast<int>(results.size());
  });
  return n;
}
std::vector<Collider*> Physics::OverlapSphere(Vector3 position, float radius, int layerMask,
                                              QueryTriggerInteraction triggers) {
  std::vector<Collider*> out;
  btSphereShape shape(std::max(1e-4f, radius));
  QueryWorld().Overlap(shape, position, Quaternion::identity(), layerMask, triggers, [&](Collider* c) {
    out.push_back(c);
    // The vector grows as needed, so the answer is to carry on until every collider has been
    // reported.
    return true;
  });
  return out;
}
std::vector<Collider*> Physics::OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion orientation, int layerMask,
                                           QueryTriggerInteraction triggers) {
  std::vector<Collider*> out;
  // MakeBox raises flat sides and fits the margin, so a thin box here gives the same shape as in
  // BoxCast.
  btBoxShape shape = MakeBox(halfExtents);
  QueryWorld().Overlap(shape, center, orientation, layerMask, triggers, [&](Collider* c) {
    out.push_back(c);
    return true;
  });
  return out;
}
