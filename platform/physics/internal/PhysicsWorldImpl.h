#pragma once
// Private to platform/physics: the Bullet side of the world. Nothing outside this folder
// includes it, so Bullet's headers never reach the game.
#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"
#include "platform/physics/internal/PairTable.h"
#include "platform/physics/internal/RayTest.h"

namespace physics_detail {

inline btVector3 ToBt(Vector3 v) { return {v.x, v.y, v.z}; }
inline Vector3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBt(Quaternion q) { return {q.x, q.y, q.z, q.w}; }
inline Quaternion FromBt(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }

struct BodyEntry;
struct ObjectEntry;

// A collider in the world.
struct ColliderEntry {
  PhysicsWorld::Impl* world = nullptr;
  Collider* collider = nullptr;  // alive while the entry exists
  long long id = 0;              // creation order: pairs and dispatch follow it
  BodyEntry* body = nullptr;     // the body it moves with, null when static
  std::unique_ptr<btCollisionShape> shape;  // null for wheels and empty meshes
  std::unique_ptr<btTriangleMesh> mesh;
  std::unique_ptr<ObjectEntry> own;  // static colliders and triggers on bodies
  bool isWheel = false;
  std::uint64_t order = 0;  // its place in the world's list: syncs visit colliders in it
  bool syncCandidate = false;
};

// One Bullet collision object: a body's compound, a static collider, or a trigger that
// rides on a body.
struct ObjectEntry {
  std::unique_ptr<btCollisionObject> object;
  std::vector<ColliderEntry*> colliders;  // compound children in order, or the one collider
  bool compound = false;
  BodyEntry* body = nullptr;  // the body it moves with
  Vector3 lastPosition;       // world pose last pushed (static and trigger objects)
  Quaternion lastRotation;
  std::uint64_t syncedStamp = 0;  // the transform's change stamp when last compared

  ColliderEntry* Resolve(int index) const {
    if (!compound) return colliders.empty() ? nullptr : colliders[0];
    return index >= 0 && index < static_cast<int>(colliders.size()) ? colliders[static_cast<size_t>(index)] : nullptr;
  }
};

struct BodyEntry {
  Rigidbody* rb = nullptr;
  ObjectEntry shape;  // its object is the btRigidBody
  std::unique_ptr<btCompoundShape> compound;
  std::unique_ptr<btSphereShape> placeholder;  // a body without solid colliders
  std::vector<ColliderEntry*> colliders;       // every collider attached: solid, trigger, wheel
  std::vector<WheelCollider*> wheels;          // the wheels among them, in the same order
  Vector3 com;                                 // centre of mass, body-object local
  Vector3 lastPosition;                        // object pose last written or pushed
  Quaternion lastRotation;
  std::uint64_t syncedStamp = 0;               // the transform's change stamp when last compared
  bool hasMovePosition = false, hasMoveRotation = false;
  Vector3 movePosition;
  Quaternion moveRotation;
  Vector3 velocityBeforeStep;
  btTransform poseBeforeStep;
  btVector3 sweepCentre;     // continuous collision: the sphere swept along fast motion,
  float sweepRadius = 0;     // at the middle of the body's bounds (body space)
  float sweepThreshold = 0;  // motion per step beyond which it is swept
  bool inWorld = false;
  Vector3 startPosition;  // object pose when it joined the world: where a fall ends
  Quaternion startRotation;
  bool caughtBelowFloor = false;  // said so once
  std::uint64_t order = 0;  // its place in the world's list: syncs visit bodies in it
  bool syncCandidate = false;

  btRigidBody* bt() const { return static_cast<btRigidBody*>(shape.object.get()); }
  bool dynamic() const { return !rb->isKinematic(); }
  // Keep `wheels` in step with `colliders`: the wheel step reads it without visiting
  // every collider entry.
  void Attach(ColliderEntry* c) {
    colliders.push_back(c);
    if (c->isWheel) wheels.push_back(static_cast<WheelCollider*>(c->collider));
  }
  // By place, not by pointer: a dying wheel is no longer a WheelCollider.
  void Detach(ColliderEntry* c) {
    auto it = std::find(colliders.begin(), colliders.end(), c);
    if (it == colliders.end()) return;
    if (c->isWheel) wheels.erase(wheels.begin() + std::count_if(colliders.begin(), it, [](auto* e) { return e->isWheel; }));
    colliders.erase(it);
  }
};

// One wheel's ray in a step, kept until its forces are applied.
struct WheelContact {
  WheelCollider* wheel;
  Quaternion rotation;  // the wheel object's, this step
  Vector3 up;
  Vector3 mount;  // where the ray starts
  Vector3 down;   // the way it goes
  Vector3 end;
  float reach;                    // how far down it looks
  ColliderEntry* ground;          // what it met, null in the air
  float distance;                 // along the ray to the ground
};

}  // namespace physics_detail

struct PhysicsWorld::Impl {
  using ColliderEntry = physics_detail::ColliderEntry;
  using BodyEntry = physics_detail::BodyEntry;
  using ObjectEntry = physics_detail::ObjectEntry;
  using PairKey = std::pair<long long, long long>;

  explicit Impl(Engine& engine);
  ~Impl();

  // ---- membership (deferred while callbacks are being raised)
  void AddCollider(Collider& c);
  void RemoveCollider(Collider& c);
  void ShapeChanged(Collider& c);
  void AddBody(Rigidbody& rb);
  void RemoveBody(Rigidbody& rb);
  // A component dying while still in the world (only at engine teardown): drop it without
  // touching transforms or other components, which may be half gone.
  void ForgetCollider(Collider& c);
  void ForgetBody(Rigidbody& rb);
  void RebuildBody(BodyEntry& body);
  void ApplyBodySettings(BodyEntry& body);

  // ---- stepping
  void Step(float dt);
  void SyncTransforms();
  std::uint64_t syncedThrough = 0;  // the newest transform stamp when last synced; 0: compare all
  // The bodies and colliders mirroring each watched transform, so that a sync looks only
  // below the transforms set since the last one.
  struct Mirrors {
    std::vector<BodyEntry*> bodies;
    std::vector<ColliderEntry*> colliders;
  };
  std::unordered_map<const Transform*, Mirrors> mirrors;
  std::uint64_t nextOrder = 1;
  void Mirror(BodyEntry& b);
  void Mirror(ColliderEntry& c);
  void Unmirror(BodyEntry& b);
  void Unmirror(ColliderEntry& c);
  void GatherMoved(const Transform& t);
  void SyncBody(BodyEntry& b);
  void SyncCollider(ColliderEntry& c);
  // Colliders with a Bullet object of their own (statics, triggers riding on bodies), in
  // the world's order: the others move with their body and have no pose of their own.
  std::vector<ColliderEntry*> ownObjectColliders;
  std::vector<Transform*> movedScratch;
  std::vector<BodyEntry*> bodyCandidates;
  std::vector<ColliderEntry*> colliderCandidates;
  void SimulateWheels(float dt);
  // Buffers of the wheel step, kept so that a step allocates nothing.
  std::vector<physics_detail::WheelContact> wheelContacts;
  physics_detail::RayBatch wheelRays;  // one broadphase query for all wheels of a body
  void SweepFastBodies();
  void RebuildStillTree();
  int stillTreeLeaves = 0;  // leaves of the broadphase's tree of still objects when last rebuilt
  void CatchBodiesBelowFloor();

  // Contacts between objects that cannot move (statics, sleeping bodies) stop changing once
  // they have settled: such a pair's narrowphase is passed while both stand exactly where
  // they stood at the last step and that step's pass left its contacts as they were.
  struct RestingPair {
    btTransform pose0, pose1;
    const btCollisionAlgorithm* algorithm = nullptr;
    bool settled = false;
    std::uint64_t step = 0;  // the last step that met it
  };
  std::unordered_map<std::uint64_t, RestingPair> restingPairs;  // by the proxies' ids
  std::uint64_t stepCount = 0;
  btManifoldArray manifoldScratch;
  std::vector<std::pair<const btPersistentManifold*, int>> manifoldsBefore, manifoldsAfter;
  std::vector<btManifoldPoint> pointsBefore, pointsAfter;
  void NearPair(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info);
  void SnapshotContacts(const btBroadphasePair& pair, std::vector<std::pair<const btPersistentManifold*, int>>& manifolds,
                        std::vector<btManifoldPoint>& points);

  // ---- filtering
  bool PairAllowed(const ColliderEntry& a, const ColliderEntry& b) const;
  bool ObjectsMayTouch(const ObjectEntry& a, const ObjectEntry& b) const;
  bool QueryAccepts(const ColliderEntry& c, int layerMask, QueryTriggerInteraction triggers) const;
  bool ProxyMayAnswer(const btBroadphaseProxy* proxy, int layerMask, QueryTriggerInteraction triggers) const;
  static ColliderEntry* ResolveHit(const btCollisionObject* object, int childIndex);

  // ---- queries (direction need not be normalised; results written up to capacity)
  // With a batch, the ray meets only the objects it gathered.
  int Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask, QueryTriggerInteraction triggers,
              std::span<RaycastHit> results, bool closestOnly, const BodyEntry* ignoreBody = nullptr,
              const physics_detail::RayBatch* batch = nullptr);
  int ShapeCast(const btConvexShape& shape, Vector3 origin, Quaternion orientation, Vector3 direction,
                float maxDistance, int layerMask, QueryTriggerInteraction triggers, std::span<RaycastHit> results,
                bool closestOnly);
  int Overlap(btCollisionShape& shape, Vector3 position, Quaternion orientation, int layerMask,
              QueryTriggerInteraction triggers, const std::function<bool(Collider*)>& onHit);

  // ---- settings, exactly as last set
  Vector3 gravity{0, -9.81f, 0};
  float bounceThreshold = 2;
  float sleepThreshold = 0.005f;
  float defaultContactOffset = 0.01f;
  int defaultSolverIterations = 6;
  bool autoSyncTransforms = false;
  bool queriesHitTriggers = true;
  float floorHeight = -std::numeric_limits<float>::infinity();
  void ApplyWorldSettings();
  void ApplySleepThreshold(btRigidBody& body) const;
  bool layerIgnored[32][32] = {};
  std::set<PairKey> ignoredPairs;
  static PairKey Key(long long a, long long b) { return a < b ? PairKey{a, b} : PairKey{b, a}; }

  // ---- callbacks
  void RaiseCallbacks();
  void Dispatch(physics_detail::PairRecord& pair, int kind);  // 0 enter, 1 stay, 2 exit
  void SendTrigger(Collider& self, Collider& other, int kind);
  void SendCollision(Collider& self, const Collision& collision, int kind);
  std::vector<Ref<Behaviour>> receiverScratch;
  Collision collisionScratch[2];  // what each side of a pair is sent, kept between pairs
  // The pairs of a collider leaving the world end with their exits at the next dispatch,
  // never in the middle of the code that disabled it; a side destroyed by then hears nothing.
  void EndPairsOf(long long colliderId);
  void DropPairsOf(long long colliderId);
  void RunDeferred();

  Engine& engine;
  std::unique_ptr<btDefaultCollisionConfiguration> configuration;
  std::unique_ptr<btCollisionDispatcher> dispatcher;
  std::unique_ptr<btDbvtBroadphase> broadphase;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver;
  std::unique_ptr<btDiscreteDynamicsWorld> world;
  std::unique_ptr<btOverlapFilterCallback> overlapFilter;

  std::vector<std::unique_ptr<ColliderEntry>> colliders;
  std::vector<std::unique_ptr<BodyEntry>> bodies;
  physics_detail::PairTable touching;      // pairs of the last step, by key
  physics_detail::PairTable currentPairs;  // this step's, while they are gathered
  std::vector<physics_detail::PairRecord> leftPairs;      // ended by a collider leaving, exits pending
  long long nextColliderId = 1;

  bool dispatching = false;
  std::vector<std::function<void()>> deferred;
  // Runs now, or after the callbacks when called from one.
  void Membership(std::function<void()> op);

 private:
  void AttachCollider(ColliderEntry& entry);
  void DetachCollider(ColliderEntry& entry);
  void BuildShape(ColliderEntry& entry);
  void AddOwnObject(ColliderEntry& entry, BodyEntry* body);
  void DropOwnObject(ColliderEntry& entry);  // out of Bullet and of ownObjectColliders
  BodyEntry* FindBodyFor(Collider& c) const;
  void PushPose(BodyEntry& body, bool teleport);
};
