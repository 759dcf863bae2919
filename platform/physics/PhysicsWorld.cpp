/*
 * Ties the engine's Collider and Rigidbody components to a Bullet dynamics world. Solid colliders
 * under a body become children of that body's compound shape, while triggers and colliders without
 * a body get a collision object of their own. A step first takes over transform edits, runs
 * wheels, drag and Bullet's simulation, pulls fast bodies back to what they hit, writes the poses
 * to the transforms and lastly raises enter, stay and exit callbacks. Adding or removing
 * components while callbacks run is queued until they end. Contacts are filtered in stages, from
 * object pairs down to single colliders.
 */
#include "platform/physics/PhysicsWorld.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine/Format.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/physics/internal/PhysicsWorldImpl.h"

using namespace physics_detail;

namespace {

// Transform edits are found by exact comparison: the engine's own equality has a
// tolerance that would miss slow kinematic motion.
bool SamePosition(Vector3 a, Vector3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
// A quaternion and its negation describe the same rotation but count as different here, so such a
// change is treated as an edit.
bool SameRotation(Quaternion a, Quaternion b) { return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w; }

// World position of the collider's centre, not of its transform. AddOwnObject, RebuildBody and
// SyncCollider all place shapes by it, so a stored position can be compared with a fresh one
// exactly.
Vector3 ColliderPosition(const Collider& c) { return c.transform().TransformPoint(c.center()); }

btTransform MakeTransform(Vector3 p, Quaternion r) { return btTransform(ToBt(r), ToBt(p)); }

// The user pointer is set by AddOwnObject to a collider's own entry and by AddBody to the body's
// `shape` entry. Null means the object has no entry here, and callers must be ready for that.
ObjectEntry* EntryOf(const btCollisionObject* o) { return o ? static_cast<ObjectEntry*>(o->getUserPointer()) : nullptr; }

// Broadphase: never pair two static objects, nor two objects riding on the same body.
struct OverlapFilter : btOverlapFilterCallback {
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
    ObjectEntry* a = EntryOf(static_cast<btCollisionObject*>(p0->m_clientObject));
    ObjectEntry* b = EntryOf(static_cast<btCollisionObject*>(p1->m_clientObject));
    if (!a || !b) return true;
    // An entry without a body stands for a static object. The last test then keeps a body's
    // compound from pairing with the triggers riding on the same body.
    if (!a->body && !b->body) return false;
    return a->body != b->body;
  }
};

// Narrowphase: the layer matrix and ignored pairs are read every step (continuous
// collision sweeps ask too), so a pair that becomes ignored while touching loses its
// contacts at once.
struct FilteringDispatcher : btCollisionDispatcher {
  using btCollisionDispatcher::btCollisionDispatcher;
  PhysicsWorld::Impl* impl = nullptr;
  bool needsCollision(const btCollisionObject* o0, const btCollisionObject* o1) override {
    ObjectEntry* a = EntryOf(o0);
    ObjectEntry* b = EntryOf(o1);
    if (a && b) {
      // A body without solid colliders still has a placeholder sphere in the world, and its empty
      // list keeps that sphere from touching anything. The test must come before the next line,
      // which reaches the world through the first collider.
      if (a->colliders.empty() || b->colliders.empty()) return false;
      if (!a->colliders[0]->world->ObjectsMayTouch(*a, *b)) return false;
    }
    // Static objects are kept asleep so that the world leaves their bounds alone, but they
    // meet sleeping bodies as if awake: contacts of a resting body go on as before.
    auto awake = [](const btCollisionObject* o) { return o->isActive() || o->isStaticObject(); };
    // A sleeping body on a static floor passes, since the static side counts as awake. Two
    // sleeping bodies on top of each other do not, and their pair waits until one of them wakes.
    if (!awake(o0) && !awake(o1)) return false;
    return o0->checkCollideWith(o1) && o1->checkCollideWith(o0);
  }
};

// Bullet calls this for each overlapping broadphase pair. A refused pair loses its contacts, and
// the rest go to NearPair, which may skip the work for pairs at rest.
void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
  auto* o0 = static_cast<btCollisionObject*>(pair.m_pProxy0->m_clientObject);
  auto* o1 = static_cast<btCollisionObject*>(pair.m_pProxy1->m_clientObject);
  if (!dispatcher.needsCollision(o0, o1)) {
    // The algorithm keeps its manifolds from step to step. Without clearing them, the solver and
    // RaiseCallbacks would go on reading the points of a pair that is no longer allowed to touch.
    if (pair.m_algorithm) {
      btManifoldArray manifolds;
      pair.m_algorithm->getAllContactManifolds(manifolds);
      for (int i = 0; i < manifolds.size(); ++i) manifolds[i]->clearManifold();
    }
    return;
  }
  static_cast<FilteringDispatcher&>(dispatcher).impl->NearPair(pair, dispatcher, info);
}

// A static object, or a dynamic body's own object while it sleeps: nothing but our own code
// moves it, and a transform compare tells when that happened.
bool Frozen(const btCollisionObject* o) {
  if (o->isStaticObject()) return true;
  const ObjectEntry* e = EntryOf(o);
  // Comparing the entry with the body's own `shape` tells the body's main object from a trigger
  // riding on it. Such a trigger is a kinematic object that follows its transform and does not
  // count as frozen.
  return e && e->body && &e->body->shape == e && e->body->dynamic() && !o->isActive();
}

// Everything a contact point carries that the solver or the callbacks read (its age aside).
bool SamePoint(const btManifoldPoint& a, const btManifoldPoint& b) {
  // The comparison is exact, since a pass that changed even a stored impulse would start the
  // solver from other values. The age is left out because it grows whenever Bullet refreshes the
  // manifold, so with it no pair would ever compare equal.
  return a.m_localPointA == b.m_localPointA && a.m_localPointB == b.m_localPointB &&
         a.m_positionWorldOnB == b.m_positionWorldOnB && a.m_positionWorldOnA == b.m_positionWorldOnA &&
         a.m_normalWorldOnB == b.m_normalWorldOnB && a.m_distance1 == b.m_distance1 &&
         a.m_combinedFriction == b.m_combinedFriction && a.m_combinedRollingFriction == b.m_combinedRollingFriction &&
         a.m_combinedSpinningFriction == b.m_combinedSpinningFriction &&
         a.m_combinedRestitution == b.m_combinedRestitution && a.m_partId0 == b.m_partId0 &&
         a.m_partId1 == b.m_partId1 && a.m_index0 == b.m_index0 && a.m_index1 == b.m_index1 &&
         a.m_userPersistentData == b.m_userPersistentData && a.m_contactPointFlags == b.m_contactPointFlags &&
         a.m_appliedImpulse == b.m_appliedImpulse && a.m_prevRHS == b.m_prevRHS &&
         a.m_appliedImpulseLateral1 == b.m_appliedImpulseLateral1 &&
         a.m_appliedImpulseLateral2 == b.m_appliedImpulseLateral2 && a.m_contactMotion1 == b.m_contactMotion1 &&
         a.m_contactMotion2 == b.m_contactMotion2 && a.m_contactCFM == b.m_contactCFM &&
         a.m_contactERP == b.m_contactERP && a.m_frictionCFM == b.m_frictionCFM &&
         a.m_lateralFrictionDir1 == b.m_lateralFrictionDir1 && a.m_lateralFrictionDir2 == b.m_lateralFrictionDir2;
}

// Children of compounds are filtered pair by pair.
bool ChildPairAllowed(const btCollisionShape* s0, const btCollisionShape* s1) {
  // BuildShape stores the ColliderEntry in each shape. A shape without one, such as a body's
  // placeholder sphere, has no layer or ignore rule to ask about and is let through.
  auto* a = static_cast<const ColliderEntry*>(s0->getUserPointer());
  auto* b = static_cast<const ColliderEntry*>(s1->getUserPointer());
  if (!a || !b) return true;
  return a->world->PairAllowed(*a, *b);
}

// Frictions combine by the stronger of the two materials' modes (kept in the objects'
// second user index), averaged by default; bounciness is averaged, as the original engine does.
btScalar CombinedFriction(const btCollisionObject* a, const btCollisionObject* b) {
  // The enum order is the precedence, so the larger number wins. Frictions 0.6 (Average) and 0.5
  // (Multiply) combine by Multiply to 0.3; with both on Average they give 0.55. A number that
  // matches no case ends in the average too.
  auto mode = static_cast<PhysicMaterialCombine>(std::max(a->getUserIndex2(), b->getUserIndex2()));
  btScalar fa = a->getFriction(), fb = b->getFriction();
  switch (mode) {
    case PhysicMaterialCombine::Minimum: return std::min(fa, fb);
    case PhysicMaterialCombine::Multiply: return fa * fb;
    case PhysicMaterialCombine::Maximum: return std::max(fa, fb);
    case PhysicMaterialCombine::Average: break;
  }
  return (fa + fb) * 0.5f;
}

btScalar AverageRestitution(const btCollisionObject* a, const btCollisionObject* b) {
  // A ball of bounciness 1 on a floor of 0 bounces with 0.5, where Bullet's own product rule would
  // give 0.
  return (a->getRestitution() + b->getRestitution()) * 0.5f;
}

// Bullet holds one sliding friction per object, and dynamicFriction is the value it receives. The
// combine mode travels in the second user index, where CombinedFriction reads it back.
void SetMaterial(btCollisionObject& o, const PhysicMaterial& m) {
  o.setFriction(m.dynamicFriction);
  o.setRestitution(m.bounciness);
  o.setUserIndex2(static_cast<int>(m.frictionCombine));
}

// Volume of the bounding box, used as a weight for the centre of mass rather than as a true
// volume: a sphere of radius 1 weighs 8. The lower bound gives a flat mesh some weight and keeps
// the total above zero once there is a child.
float VolumeOf(const btCollisionShape& shape) {
  btVector3 lo, hi;
  shape.getAabb(btTransform::getIdentity(), lo, hi);
  btVector3 d = hi - lo;
  return std::max(1e-6f, static_cast<float>(d.x() * d.y() * d.z()));
}

}  // namespace

// ---------------------------------------------------------------- world

PhysicsWorld::PhysicsWorld(Engine& engine) : impl_(std::make_unique<Impl>(engine)) {}
PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld& PhysicsWorld::Current() { return Engine::Current().Subsystem<PhysicsWorld>(); }

void PhysicsWorld::FixedStep(double step) { impl_->Step(static_cast<float>(step)); }

// No height lies below minus infinity, so CatchBodiesBelowFloor leaves every body alone until a
// new floor height is set.
void PhysicsWorld::SceneUnloaded() { impl_->floorHeight = -std::numeric_limits<float>::infinity(); }

int PhysicsWorld::bodyCount() const { return static_cast<int>(impl_->bodies.size()); }
int PhysicsWorld::colliderCount() const { return static_cast<int>(impl_->colliders.size()); }

PhysicsWorld::Impl::Impl(Engine& e) : engine(e) {
  configuration = std::make_unique<btDefaultCollisionConfiguration>();
  dispatcher = std::make_unique<FilteringDispatcher>(configuration.get());
  dispatcher->setNearCallback(NearCallback);
  // NearCallback goes through this pointer, so it has to be set before the first step.
  static_cast<FilteringDispatcher*>(dispatcher.get())->impl = this;
  broadphase = std::make_unique<btDbvtBroadphase>();
  solver = std::make_unique<btSequentialImpulseConstraintSolver>();
  world = std::make_unique<btDiscreteDynamicsWorld>(dispatcher.get(), broadphase.get(), solver.get(),
                                                    configuration.get());
  overlapFilter = std::make_unique<OverlapFilter>();
  world->getPairCache()->setOverlapFilterCallback(overlapFilter.get());
  world->setForceUpdateAllAabbs(false);  // moved statics are refreshed one by one
  // These four hooks are Bullet globals shared by the whole process, not settings of this world.
  // That works because the functions hold no world of their own: ChildPairAllowed finds it through
  // the collider entry, and the two combine rules need none.
  gCompoundChildShapePairCallback = ChildPairAllowed;
  gCompoundCompoundChildShapePairCallback = ChildPairAllowed;
  gCalculateCombinedFrictionCallback = CombinedFriction;
  gCalculateCombinedRestitutionCallback = AverageRestitution;
  ApplyWorldSettings();
}

PhysicsWorld::Impl::~Impl() {
  // Components outlive the world only at engine teardown: cut their links.
  for (auto& c : colliders) c->collider->entry_ = nullptr;
  for (auto& b : bodies) {
    b->rb->entry_ = nullptr;
    if (b->inWorld) world->removeRigidBody(b->bt());
  }
  // Bullet's world keeps plain pointers to the objects, so they are taken out while their entries
  // still own them.
  for (auto& c : colliders)
    if (c->own) world->removeCollisionObject(c->own->object.get());
}

void PhysicsWorld::Impl::ApplyWorldSettings() {
  // Bullet passes the new gravity on to its bodies here. The loop below then holds dynamic bodies
  // that do not use gravity at zero.
  world->setGravity(ToBt(gravity));
  btContactSolverInfo& info = world->getSolverInfo();
  info.m_numIterations = std::max(1, defaultSolverIterations);
  info.m_restitutionVelocityThreshold = bounceThreshold;
  for (auto& b : bodies) {
    ApplySleepThreshold(*b->bt());
    if (b->dynamic() && !b->rb->useGravity()) b->bt()->setGravity(btVector3(0, 0, 0));
  }
}

void PhysicsWorld::Impl::ApplySleepThreshold(btRigidBody& body) const {
  // The threshold is a kinetic energy per unit mass: v = sqrt(2 E).
  float v = std::sqrt(2 * std::max(0.0f, sleepThreshold));
  // The same number serves as metres per second and as radians per second. A threshold of 0.005
  // gives sqrt(0.01) = 0.1 for both, and a negative one counts as zero, which leaves a body awake
  // while it moves at all.
  body.setSleepingThresholds(v, v);
}

// Runs a change of the world's colliders or bodies at once, or queues it while callbacks are being
// sent, because it would alter lists that RaiseCallbacks is walking. A queued operation runs
// later, so it must hold a Ref and check again whether its component still exists and still needs
// the change.
void PhysicsWorld::Impl::Membership(std::function<void()> op) {
  if (dispatching)
    deferred.push_back(std::move(op));
  else
    op();
}

void PhysicsWorld::Impl::RunDeferred() {
  // An operation may lead to further ones, so this repeats until the queue stays empty. A nested
  // dispatch leaves `dispatching` set and thereby leaves the queue to the outermost one.
  while (!deferred.empty() && !dispatching) {
    // The batch is moved out first, so that an operation adding to `deferred` does not disturb the
    // vector being walked.
    auto ops = std::move(deferred);
    deferred.clear();
    for (auto& op : ops) op();
  }
}

// ---------------------------------------------------------------- colliders

PhysicsWorld::Impl::BodyEntry* PhysicsWorld::Impl::FindBodyFor(Collider& c) const {
  // The nearest body wins, starting at the collider's own object and going up through the parents.
  // A Rigidbody without an entry is passed over, so its colliders ride on the next one further up.
  for (Transform* t = &c.transform(); t; t = t->parent())
    for (Rigidbody* rb : t->gameObject().GetComponents<Rigidbody>())
      if (rb->entry_) return rb->entry_;
  return nullptr;
}

void PhysicsWorld::Impl::AddCollider(Collider& c) {
  Membership([this, ref = Ref<Collider>(&c)] {
    Collider* col = ref.get();
    // By the time a queued call runs, the collider may be destroyed, already added or switched off
    // again. This check makes repeated and outdated calls harmless.
    if (!col || col->entry_ || !col->isActiveAndEnabled()) return;
    auto entry = std::make_unique<ColliderEntry>();
    entry->world = this;
    entry->collider = col;
    entry->id = col->id_;
    entry->isWheel = dynamic_cast<WheelCollider*>(col) != nullptr;
    col->entry_ = entry.get();
    // Bodies and colliders draw from one rising counter. Appending therefore leaves `colliders`
    // sorted by order, and PlaceInOrder and SyncTransforms rely on the same number for their own
    // order.
    entry->order = nextOrder++;
    ColliderEntry& e = *entry;
    colliders.push_back(std::move(entry));
    Mirror(e);
    AttachCollider(e);
  });
}

void PhysicsWorld::Impl::RemoveCollider(Collider& c) {
  Membership([this, ref = Ref<Collider>(&c)] {
    Collider* col = ref.get();
    if (!col || !col->entry_) return;
    ColliderEntry* e = col->entry_;
    // The id is copied because the entry is freed before EndPairsOf needs it. EndPairsOf sets the
    // exits aside, and the next RaiseCallbacks sends them.
    long long id = e->id;
    DetachCollider(*e);
    Unmirror(*e);
    col->entry_ = nullptr;
    std::erase_if(colliders, [e](const std::unique_ptr<ColliderEntry>& p) { return p.get() == e; });
    EndPairsOf(id);
  });
}

// Unlike RemoveCollider this acts at once, even while callbacks run, and drops the collider's
// pairs without exit callbacks. The body is not rebuilt, so its centre of mass and inertia stay as
// they were.
void PhysicsWorld::Impl::ForgetCollider(Collider& c) {
  ColliderEntry* e = c.entry_;
  if (!e) return;
  DropOwnObject(*e);
  if (BodyEntry* b = e->body) {
    b->Detach(e);
    // This list runs parallel to the compound's children: index i in one is index i in the other.
    // Removing A from A, B, C leaves C, B in both. Triggers and wheels belong to the body but not
    // to this list, so the search may find nothing.
    auto& children = b->shape.colliders;
    if (auto it = std::find(children.begin(), children.end(), e); it != children.end()) {
      // Bullet moves the last child into the freed slot: mirror it.
      b->compound->removeChildShapeByIndex(static_cast<int>(it - children.begin()));
      *it = children.back();
      children.pop_back();
      // An empty compound has no useful bounds, so the body falls back to its placeholder sphere.
      if (children.empty()) b->bt()->setCollisionShape(b->placeholder.get());
    }
  }
  DropPairsOf(e->id);
  Unmirror(*e);
  c.entry_ = nullptr;
  std::erase_if(colliders, [e](const std::unique_ptr<ColliderEntry>& p) { return p.get() == e; });
}

// Detaching and attaching again builds the shape from the current size, scale and trigger flag,
// and looks up the body anew. The entry and its id survive, so a pair that still touches after the
// change goes on with stay callbacks instead of exit and enter.
void PhysicsWorld::Impl::ShapeChanged(Collider& c) {
  Membership([this, ref = Ref<Collider>(&c)] {
    Collider* col = ref.get();
    if (!col || !col->entry_) return;
    DetachCollider(*col->entry_);
    AttachCollider(*col->entry_);
  });
}

void PhysicsWorld::Impl::BuildShape(ColliderEntry& e) {
  // The shape goes before the triangles because a mesh shape points into them. On return `e.shape`
  // may be null, for a wheel or a mesh without valid triangles, and AttachCollider checks for
  // that.
  e.shape.reset();
  e.mesh.reset();
  if (e.isWheel) return;
  Collider& c = *e.collider;
  Vector3 s = c.transform().lossyScale();
  // Boxes, spheres and capsules look the same mirrored, so they use the size of the scale without
  // its sign; a negative one would give negative extents. Meshes below use the signed scale.
  Vector3 a{std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)};
  if (auto* box = dynamic_cast<BoxCollider*>(&c)) {
    Vector3 half = Vector3::Scale(box->size(), a) * 0.5f;
    half = {std::max(half.x, 1e-4f), std::max(half.y, 1e-4f), std::max(half.z, 1e-4f)};
    auto shape = std::make_unique<btBoxShape>(ToBt(half));
    // Bullet takes a box's margin from inside its extents, so it has to stay well below the
    // smallest one. A half size of 0.5 gets the full 0.04, while a plate with a half thickness of
    // 0.05 gets 0.01.
    shape->setMargin(std::min(0.04f, 0.2f * std::min({half.x, half.y, half.z})));
    e.shape = std::move(shape);
  } else if (auto* sphere = dynamic_cast<SphereCollider*>(&c)) {
    // A sphere cannot be stretched, so the largest axis decides: radius 0.5 under a scale of (1,
    // 2, 3) becomes 1.5.
    e.shape = std::make_unique<btSphereShape>(std::max(1e-4f, sphere->radius() * std::max({a.x, a.y, a.z})));
  } else if (auto* cap = dynamic_cast<CapsuleCollider*>(&c)) {
    int axis = cap->direction();
    float along = axis == 0 ? a.x : (axis == 1 ? a.y : a.z);
    float across = axis == 0 ? std::max(a.y, a.z) : (axis == 1 ? std::max(a.x, a.z) : std::max(a.x, a.y));
    float r = std::max(1e-4f, cap->radius() * across);
    // The collider's height includes both round ends, while Bullet wants just the cylinder between
    // them. Height 2 and radius 0.5 give a cylinder of 1; a height below twice the radius gives 0,
    // which is a plain sphere.
    float cylinder = std::max(0.0f, cap->height() * along - 2 * r);
    if (axis == 0)
      e.shape = std::make_unique<btCapsuleShapeX>(r, cylinder);
    else if (axis == 2)
      e.shape = std::make_unique<btCapsuleShapeZ>(r, cylinder);
    else
      e.shape = std::make_unique<btCapsuleShape>(r, cylinder);
  } else if (auto* meshCollider = dynamic_cast<MeshCollider*>(&c)) {
    const auto& mesh = meshCollider->sharedMesh();
    auto triangles = std::make_unique<btTriangleMesh>();
    if (mesh) {
      int n = static_cast<int>(mesh->vertices.size());
      // The bound `i + 2` leaves out an incomplete triangle at the end of the list. Triangles with
      // an index outside the vertices are skipped one by one, and the rest of the mesh still
      // collides.
      for (size_t i = 0; i + 2 < mesh->triangles.size(); i += 3) {
        int i0 = mesh->triangles[i], i1 = mesh->triangles[i + 1], i2 = mesh->triangles[i + 2];
        if (i0 < 0 || i1 < 0 || i2 < 0 || i0 >= n || i1 >= n || i2 >= n) continue;
        // Bullet transforms carry no scale, so it is baked into the vertices. A change of scale
        // therefore has no effect on the shape until it is built again.
        auto v = [&](int k) { return ToBt(Vector3::Scale(mesh->vertices[static_cast<size_t>(k)], s)); };
        triangles->addTriangle(v(i0), v(i1), v(i2));
      }
    }
    if (triangles->getNumTriangles() == 0) {
      Debug::LogError("MeshCollider on '" + c.name() + "' has no valid triangles; it collides with nothing.");
      return;
    }
    e.mesh = std::move(triangles);
    // The shape does not own the triangle data, so `e.mesh` must live as long as `e.shape`.
    e.shape = std::make_unique<btBvhTriangleMeshShape>(e.mesh.get(), true);
  }
  // ChildPairAllowed gets nothing but the two shapes and finds the colliders through this pointer.
  if (e.shape) e.shape->setUserPointer(&e);
}

namespace {
// Where `e` stands, or would stand, in a list kept in the world's order.
std::vector<physics_detail::ColliderEntry*>::iterator PlaceInOrder(std::vector<physics_detail::ColliderEntry*>& list,
                                                                   const physics_detail::ColliderEntry& e) {
  // A binary search, so the list must be in ascending order. When `e` is absent the result is the
  // place to insert it, and may be the end, so a caller that wants to erase must check what it
  // found.
  return std::lower_bound(list.begin(), list.end(), e.order, [](const auto* c, std::uint64_t order) { return c->order < order; });
}
}  // namespace

// Gives a collider its own Bullet object. A null `body` makes it static. AttachCollider passes a
// body for triggers alone, which then become kinematic objects that follow their own transform.
void PhysicsWorld::Impl::AddOwnObject(ColliderEntry& e, BodyEntry* body) {
  Collider& c = *e.collider;
  auto obj = std::make_unique<ObjectEntry>();
  obj->object = std::make_unique<btCollisionObject>();
  btCollisionObject& o = *obj->object;
  o.setCollisionShape(e.shape.get());
  o.setUserPointer(obj.get());
  int flags = body ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
  if (c.isTrigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  o.setCollisionFlags(flags);
  // A static object's bounds are updated when it moves, not by every step (see the
  // dispatcher: it still meets sleeping bodies).
  o.setActivationState(body ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
  SetMaterial(o, c.material());
  // Pose and stamp are recorded together, so the next SyncCollider does nothing until the
  // transform is set again.
  obj->lastPosition = ColliderPosition(c);
  obj->lastRotation = c.transform().rotation();
  obj->syncedStamp = c.transform().changeStamp();
  o.setWorldTransform(MakeTransform(obj->lastPosition, obj->lastRotation));
  obj->colliders = {&e};
  obj->body = body;
  // The same group and a full mask for each object mean that Bullet's own group filter parts no
  // pair. The decision is left to OverlapFilter, the dispatcher and ObjectsMayTouch.
  world->addCollisionObject(&o, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
  e.own = std::move(obj);
  // Inserted by order rather than appended, because ShapeChanged and AddBody give older colliders
  // a new object after younger ones already have theirs.
  ownObjectColliders.insert(PlaceInOrder(ownObjectColliders, e), &e);
}

void PhysicsWorld::Impl::DropOwnObject(ColliderEntry& e) {
  if (!e.own) return;
  world->removeCollisionObject(e.own->object.get());
  e.own.reset();
  auto it = PlaceInOrder(ownObjectColliders, e);
  if (it != ownObjectColliders.end() && *it == &e) ownObjectColliders.erase(it);
}

// Decides how a collider takes part in the world. A wheel joins its body's list without a shape, a
// collider without a shape stays out, one without a body becomes static, a trigger under a body
// gets its own object, and a solid one goes into the compound through RebuildBody.
void PhysicsWorld::Impl::AttachCollider(ColliderEntry& e) {
  BuildShape(e);
  BodyEntry* body = FindBodyFor(*e.collider);
  if (e.isWheel) {
    e.body = body;
    if (body) body->Attach(&e);
    return;
  }
  if (!e.shape) return;
  if (body && dynamic_cast<MeshCollider*>(e.collider)) {
    Debug::LogError("MeshCollider on '" + e.collider->name() +
                    "' is under a Rigidbody; only static meshes are supported, so it collides with nothing.");
    e.shape.reset();
    e.mesh.reset();
    return;
  }
  if (!body) {
    AddOwnObject(e, nullptr);
    return;
  }
  e.body = body;
  body->Attach(&e);
  // Contact response is a flag of the whole Bullet object, so a trigger inside the compound could
  // not differ from its solid neighbours.
  if (e.collider->isTrigger())
    AddOwnObject(e, body);
  else
    RebuildBody(*body);
}

void PhysicsWorld::Impl::DetachCollider(ColliderEntry& e) {
  DropOwnObject(e);
  if (BodyEntry* body = e.body) {
    body->Detach(&e);
    e.body = nullptr;
    // Triggers and wheels are not in the compound and need no rebuild. For a solid collider the
    // rebuild must come before the shape is reset below, because the compound points to that shape
    // until then.
    if (std::find(body->shape.colliders.begin(), body->shape.colliders.end(), &e) != body->shape.colliders.end())
      RebuildBody(*body);
  }
  e.shape.reset();
  e.mesh.reset();
}

// ---------------------------------------------------------------- bodies

void PhysicsWorld::Impl::AddBody(Rigidbody& rb) {
  Membership([this, ref = Ref<Rigidbody>(&rb)] {
    Rigidbody* r = ref.get();
    if (!r || r->entry_ || !r->isActiveAndEnabled()) return;
    auto entry = std::make_unique<BodyEntry>();
    BodyEntry& b = *entry;
    b.rb = r;
    b.compound = std::make_unique<btCompoundShape>(true);
    // Bullet needs a shape for a body even when no solid collider is there, so this small sphere
    // stands in. RebuildBody switches off its contact response.
    b.placeholder = std::make_unique<btSphereShape>(0.05f);
    btRigidBody::btRigidBodyConstructionInfo info(r->mass(), nullptr, b.placeholder.get());
    b.shape.object = std::make_unique<btRigidBody>(info);
    b.shape.object->setUserPointer(&b.shape);
    b.shape.compound = true;
    b.shape.body = &b;
    // Set before the loop below, because FindBodyFor passes over a Rigidbody that has no entry.
    r->entry_ = &b;
    // Kept for CatchBodiesBelowFloor, which puts a fallen body back here.
    b.startPosition = r->transform().position();
    b.startRotation = r->transform().rotation();
    b.order = nextOrder++;
    bodies.push_back(std::move(entry));
    Mirror(b);
    // Colliders that now ride on this body move over to it.
    for (auto& c : colliders)
      if (c->body != &b && FindBodyFor(*c->collider) == &b) {
        // Takes in static colliders as well as those that rode on a body further up.
        // AttachCollider finds the new body by itself.
        DetachCollider(*c);
        AttachCollider(*c);
      }
    // Also brings a body without colliders into the world, since the loop above rebuilds it just
    // for solid ones.
    RebuildBody(b);
    b.bt()->setLinearVelocity(ToBt(r->velocity_));
    b.bt()->setAngularVelocity(ToBt(r->angularVelocity_));
  });
}

void PhysicsWorld::Impl::RemoveBody(Rigidbody& rb) {
  Membership([this, ref = Ref<Rigidbody>(&rb)] {
    Rigidbody* r = ref.get();
    if (!r || !r->entry_) return;
    // A copy, because ForgetBody frees the entry that holds the list.
    std::vector<ColliderEntry*> riders = r->entry_->colliders;
    ForgetBody(*r);
    // Its colliders now ride on the next body up, or stand still.
    for (ColliderEntry* c : riders) AttachCollider(*c);
  });
}

void PhysicsWorld::Impl::ForgetBody(Rigidbody& rb) {
  BodyEntry* b = rb.entry_;
  if (!b) return;
  if (b->inWorld) world->removeRigidBody(b->bt());
  for (ColliderEntry* c : b->colliders) {
    // A trigger's object entry points to this body, so it goes with it. The colliders end up with
    // neither body nor object, and RemoveBody attaches them again afterwards.
    DropOwnObject(*c);
    c->body = nullptr;
  }
  // The compound goes before the shapes it points to.
  while (b->compound->getNumChildShapes() > 0) b->compound->removeChildShapeByIndex(b->compound->getNumChildShapes() - 1);
  Unmirror(*b);
  rb.entry_ = nullptr;
  rb.velocity_ = {};
  rb.angularVelocity_ = {};
  std::erase_if(bodies, [b](const std::unique_ptr<BodyEntry>& p) { return p.get() == b; });
}

void PhysicsWorld::Impl::RebuildBody(BodyEntry& b) {
  syncedThrough = 0;  // its entry is new or changed: compare it at the next sync
  btRigidBody* body = b.bt();
  // The body leaves Bullet's world while its shape and flags change and is added again at the end.
  // Its cached contacts go with the old broadphase entry and are found anew in the next step.
  if (b.inWorld) world->removeRigidBody(body);
  b.inWorld = false;
  while (b.compound->getNumChildShapes() > 0) b.compound->removeChildShapeByIndex(b.compound->getNumChildShapes() - 1);
  b.shape.colliders.clear();

  Rigidbody& rb = *b.rb;
  Transform& t = rb.transform();
  Vector3 position = t.position();
  Quaternion rotation = t.rotation();
  Quaternion inverse = Quaternion::Inverse(rotation);
  struct Child {
    ColliderEntry* entry;
    Vector3 position;
    Quaternion rotation;
    float volume;
  };
  std::vector<Child> children;
  Vector3 weighted;
  float totalVolume = 0;
  for (ColliderEntry* c : b.colliders) {
    if (c->isWheel || !c->shape || c->collider->isTrigger()) continue;
    // Turns the world pose into the body's frame. The transforms' scale is already part of the
    // shape, so the inverse rotation and the difference of positions are enough.
    Child child{c, inverse * (ColliderPosition(*c->collider) - position), inverse * c->collider->transform().rotation(),
                VolumeOf(*c->shape)};
    weighted += child.position * child.volume;
    totalVolume += child.volume;
    children.push_back(child);
  }
  // Without a custom centre this is the mean of the child centres, weighted by volume: a volume of
  // 1 at x = 0 and one of 3 at x = 4 give x = 3. Without children it is the body's origin.
  b.com = rb.customCenterOfMass_ ? rb.centerOfMass_ : (totalVolume > 0 ? weighted / totalVolume : Vector3{});
  for (const Child& child : children) {
    // Bullet takes a body's origin as its centre of mass, so children are shifted by minus `com`
    // and the body's pose below by plus `com`. Step takes the shift off again when it writes the
    // transform. A child at x = 4 with the centre at 3 sits at 1.
    b.compound->addChildShape(MakeTransform(child.position - b.com, child.rotation), child.entry->shape.get());
    // Pushed in the same order as the compound's children, so a child index is also an index into
    // this list.
    b.shape.colliders.push_back(child.entry);
  }
  bool solid = !children.empty();
  body->setCollisionShape(solid ? static_cast<btCollisionShape*>(b.compound.get()) : b.placeholder.get());
  int flags = body->getCollisionFlags() & ~btCollisionObject::CF_NO_CONTACT_RESPONSE;
  if (!solid) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  body->setCollisionFlags(flags);
  if (solid) {
    // Bullet keeps friction and restitution per object, so the first solid collider's material
    // holds for the whole body.
    SetMaterial(*body, children.front().entry->collider->material());
  }
  b.lastPosition = position;
  b.lastRotation = rotation;
  btTransform pose = MakeTransform(position + rotation * b.com, rotation);
  body->setWorldTransform(pose);
  body->setInterpolationWorldTransform(pose);
  // Has to follow the choice of shape, since inertia and sweep sizes are taken from it, and come
  // before the body is added, because Bullet treats a body by its kinematic flag and mass when
  // adding it.
  ApplyBodySettings(b);
  world->addRigidBody(body, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
  b.inWorld = true;
  // Adding a body resets its gravity to the world's.
  if (b.dynamic() && !rb.useGravity()) body->setGravity(btVector3(0, 0, 0));
}

void PhysicsWorld::Impl::ApplyBodySettings(BodyEntry& b) {
  Rigidbody& rb = *b.rb;
  btRigidBody* body = b.bt();
  int flags = body->getCollisionFlags();
  if (rb.isKinematic()) {
    body->setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
    // Zero mass makes Bullet treat the body as immovable by forces, and the state below keeps it
    // from falling asleep while its transform may still be moved.
    body->setMassProps(0, btVector3(0, 0, 0));
    body->setActivationState(DISABLE_DEACTIVATION);
  } else {
    body->setCollisionFlags(flags & ~btCollisionObject::CF_KINEMATIC_OBJECT);
    btVector3 inertia(0, 0, 0);
    // A mass of zero would make the body static in Bullet, so a dynamic one keeps at least this
    // much.
    float mass = std::max(1e-4f, rb.mass());
    body->getCollisionShape()->calculateLocalInertia(mass, inertia);
    body->setMassProps(mass, inertia);
    // A body that was kinematic still carries this state, and the plain setter refuses to leave
    // it. Without force the body could never fall asleep again.
    if (body->getActivationState() == DISABLE_DEACTIVATION) body->forceActivationState(ACTIVE_TAG);
    body->activate(true);
  }
  body->updateInertiaTensor();
  int bodyFlags = body->getFlags();
  // The flag keeps Bullet from handing out the world's gravity to this body, and the next line
  // sets its own value.
  body->setFlags(rb.useGravity() ? bodyFlags & ~BT_DISABLE_WORLD_GRAVITY : bodyFlags | BT_DISABLE_WORLD_GRAVITY);
  body->setGravity(rb.useGravity() ? ToBt(gravity) : btVector3(0, 0, 0));
  body->setDamping(0, 0);  // drag is applied the original engine's way, before each step
  RigidbodyConstraints c = rb.constraints();
  // A factor of 0 removes movement along an axis: FreezePositionY gives the linear factor (1, 0,
  // 1).
  auto free = [&](RigidbodyConstraints f) { return HasConstraint(c, f) ? 0.0f : 1.0f; };
  body->setLinearFactor(btVector3(free(RigidbodyConstraints::FreezePositionX), free(RigidbodyConstraints::FreezePositionY),
                                  free(RigidbodyConstraints::FreezePositionZ)));
  body->setAngularFactor(btVector3(free(RigidbodyConstraints::FreezeRotationX), free(RigidbodyConstraints::FreezeRotationY),
                                   free(RigidbodyConstraints::FreezeRotationZ)));
  ApplySleepThreshold(*body);
  // Continuous collision (Bullet's own skips compound shapes): a body that moves more than
  // a part of its smallest size in one step is swept, so fast cars do not pass through
  // thin walls.
  btVector3 lo, hi;
  body->getCollisionShape()->getAabb(btTransform::getIdentity(), lo, hi);
  btVector3 size = hi - lo;
  // Half the smallest side of the bounds. Bounds of 1 by 2 by 4 give 0.5, so the body is swept
  // once its centre moves more than 0.25 in a step, with a sphere of radius 0.4 that still fits
  // inside.
  float smallest = static_cast<float>(std::min({size.x(), size.y(), size.z()})) * 0.5f;
  b.sweepThreshold = smallest * 0.5f;
  b.sweepRadius = smallest * 0.8f;
  b.sweepCentre = (lo + hi) * 0.5f;
}

// ---------------------------------------------------------------- stepping

void PhysicsWorld::Impl::PushPose(BodyEntry& b, bool teleport) {
  Transform& t = b.rb->transform();
  // A move goal replaces just the part it was set for; the other part comes from the transform. A
  // teleport ignores both goals. Without a teleport the interpolation pose stays behind, and
  // Bullet derives a kinematic body's velocity from the difference.
  Vector3 p = b.hasMovePosition && !teleport ? b.movePosition : t.position();
  Quaternion r = b.hasMoveRotation && !teleport ? b.moveRotation : t.rotation();
  btTransform pose = MakeTransform(p + r * b.com, r);
  btRigidBody* body = b.bt();
  body->setWorldTransform(pose);
  if (teleport) body->setInterpolationWorldTransform(pose);  // no velocity from a jump
  if (b.dynamic()) body->activate(true);
  // The world does not refresh the bounds of resting objects by itself, so a moved one would be
  // missed by queries and contacts.
  world->updateSingleAabb(body);
}

// Only transforms set since the last comparison are compared: most colliders never move,
// and queries in a row (the suspension rays of every car) find nothing set in between.
// Those set are found through the engine's list of moved watched transforms, and visited
// in the world's own order (bodies, then colliders), as a walk over everything would.
namespace {
// About what finding one moved transform's entries costs, in stamp compares of a walk over
// every entry: past that share moved, a sync walks everything.
constexpr size_t kMovedPerWalk = 20;
}  // namespace

void PhysicsWorld::Impl::SyncTransforms() {
  const std::uint64_t latest = Transform::latestChangeStamp();
  if (latest == syncedThrough) return;
  // RebuildBody sets `syncedThrough` to zero, which asks for a walk over everything because an
  // entry is new or changed.
  const bool first = syncedThrough == 0;
  syncedThrough = latest;
  engine.TakeMovedTransforms(movedScratch);
  // When much has moved (every car after a step), walking everything costs less.
  const bool much = movedScratch.size() * kMovedPerWalk >= bodies.size() + ownObjectColliders.size();
  // With 400 bodies and 600 own objects, 50 moved transforms are enough for the full walk, as 50 *
  // 20 = 1000. The result is the same either way, since SyncBody and SyncCollider return early for
  // entries whose stamp has not risen.
  if (first || much) {
    for (auto& b : bodies) SyncBody(*b);
    for (ColliderEntry* c : ownObjectColliders) SyncCollider(*c);
    return;
  }
  bodyCandidates.clear();
  colliderCandidates.clear();
  for (const Transform* t : movedScratch) GatherMoved(*t);
  auto byOrder = [](const auto* a, const auto* b) { return a->order < b->order; };
  std::sort(bodyCandidates.begin(), bodyCandidates.end(), byOrder);
  std::sort(colliderCandidates.begin(), colliderCandidates.end(), byOrder);
  for (BodyEntry* b : bodyCandidates) {
    // Cleared here so that the next sync can gather this entry again.
    b->syncCandidate = false;
    SyncBody(*b);
  }
  for (ColliderEntry* c : colliderCandidates) {
    c->syncCandidate = false;
    SyncCollider(*c);
  }
}

void PhysicsWorld::Impl::GatherMoved(const Transform& t) {
  // Moving a parent moves everything under it, so the walk goes down through the children.
  // Branches with no watched transform are cut off here.
  if (!t.watchedBelow()) return;
  if (t.watched())
    if (auto it = mirrors.find(&t); it != mirrors.end()) {
      // A parent and its child may both be in the moved list, and the flag keeps the entry from
      // being gathered twice.
      for (BodyEntry* b : it->second.bodies)
        if (!std::exchange(b->syncCandidate, true)) bodyCandidates.push_back(b);
      for (ColliderEntry* c : it->second.colliders)
        if (!std::exchange(c->syncCandidate, true)) colliderCandidates.push_back(c);
    }
  for (const Transform* child : t.children()) GatherMoved(*child);
}

void PhysicsWorld::Impl::SyncBody(BodyEntry& b) {
  if (!b.inWorld) return;
  Transform& t = b.rb->transform();
  const std::uint64_t stamp = t.changeStamp();
  if (stamp <= b.syncedStamp) return;
  b.syncedStamp = stamp;
  Vector3 p = t.position();
  Quaternion r = t.rotation();
  // The stamp says that the transform was set, not that its pose differs. Comparing the pose as
  // well matters because PushPose would wake a sleeping body for nothing.
  if (!SamePosition(p, b.lastPosition) || !SameRotation(r, b.lastRotation)) {
    PushPose(b, true);
    b.lastPosition = p;
    b.lastRotation = r;
  }
}

void PhysicsWorld::Impl::SyncCollider(ColliderEntry& c) {
  ObjectEntry* own = c.own.get();
  // Solid colliders under a body, wheels and colliders without a shape have no own object, so
  // there is nothing to move here.
  if (!own) return;
  const std::uint64_t stamp = c.collider->transform().changeStamp();
  if (stamp <= own->syncedStamp) return;
  own->syncedStamp = stamp;
  Vector3 p = ColliderPosition(*c.collider);
  Quaternion r = c.collider->transform().rotation();
  if (SamePosition(p, own->lastPosition) && SameRotation(r, own->lastRotation)) return;
  own->lastPosition = p;
  own->lastRotation = r;
  own->object->setWorldTransform(MakeTransform(p, r));
  world->updateSingleAabb(own->object.get());
}

namespace {
using MirrorMap = std::unordered_map<const Transform*, PhysicsWorld::Impl::Mirrors>;

// Puts `entry` among the mirrors of `t`.
template <class Entry>
void StartMirroring(MirrorMap& mirrors, Transform& t, std::vector<Entry*> PhysicsWorld::Impl::Mirrors::*list,
                    Entry* entry) {
  // Calls to Watch and Unwatch must balance, one for each mirrored entry, because several bodies
  // and colliders can share one transform.
  t.Watch();
  (mirrors[&t].*list).push_back(entry);
}

// Takes it out again; the transform's record goes with its last entry.
template <class Entry>
void StopMirroring(MirrorMap& mirrors, Transform& t, std::vector<Entry*> PhysicsWorld::Impl::Mirrors::*list,
                   Entry* entry) {
  t.Unwatch();
  auto it = mirrors.find(&t);
  if (it == mirrors.end()) return;
  std::erase(it->second.*list, entry);
  if (it->second.bodies.empty() && it->second.colliders.empty()) mirrors.erase(it);
}
}  // namespace

void PhysicsWorld::Impl::Mirror(BodyEntry& b) { StartMirroring(mirrors, b.rb->transform(), &Mirrors::bodies, &b); }
void PhysicsWorld::Impl::Mirror(ColliderEntry& c) {
  StartMirroring(mirrors, c.collider->transform(), &Mirrors::colliders, &c);
}
void PhysicsWorld::Impl::Unmirror(BodyEntry& b) { StopMirroring(mirrors, b.rb->transform(), &Mirrors::bodies, &b); }
void PhysicsWorld::Impl::Unmirror(ColliderEntry& c) {
  StopMirroring(mirrors, c.collider->transform(), &Mirrors::colliders, &c);
}

void PhysicsWorld::Impl::Step(float dt) {
  if (dt <= 0) return;
  // Comes first, so that edits made since the last step are in Bullet before it moves anything.
  SyncTransforms();
  // Kinematic bodies travel to their MovePosition/MoveRotation goals during this step.
  for (auto& b : bodies)
    if (b->inWorld && !b->dynamic() && (b->hasMovePosition || b->hasMoveRotation)) PushPose(*b, false);
  SimulateWheels(dt);
  for (auto& b : bodies) {
    if (!b->inWorld) continue;
    btRigidBody* body = b->bt();
    // Kept for the callbacks' relative velocity, because the solver has already changed the body's
    // own by then. The pose on the next line is where SweepFastBodies starts from.
    b->velocityBeforeStep = FromBt(body->getLinearVelocity());
    b->poseBeforeStep = body->getWorldTransform();
    if (!b->dynamic()) continue;
    // Dividing instead of subtracting keeps the velocity from changing sign under strong drag.
    // Drag 5 at a step of 0.02 leaves 1 / 1.1, about 91 percent.
    body->setLinearVelocity(body->getLinearVelocity() * (1.0f / (1.0f + dt * b->rb->drag())));
    body->setAngularVelocity(body->getAngularVelocity() * (1.0f / (1.0f + dt * b->rb->angularDrag())));
  }
  // Raised before the simulation, because NearPair marks the pairs it visits with this number.
  ++stepCount;
  // With zero substeps Bullet advances by exactly `dt` and keeps no remainder of time. Pairs that
  // were not visited in this step are then forgotten, so an entry cannot outlive its pair.
  world->stepSimulation(dt, 0, dt);
  std::erase_if(restingPairs, [this](const auto& entry) { return entry.second.step != stepCount; });
  RebuildStillTree();
  // Runs before the poses are written, so the transforms receive the pulled-back position.
  SweepFastBodies();
  for (auto& b : bodies) {
    if (!b->inWorld) continue;
    Transform& t = b->rb->transform();
    btRigidBody* body = b->bt();
    if (b->dynamic()) {
      btVector3 w = body->getAngularVelocity();
      float limit = b->rb->maxAngularVelocity();
      if (w.length() > limit) body->setAngularVelocity(w * (limit / w.length()));
      const btTransform& pose = body->getWorldTransform();
      Quaternion r = FromBt(pose.getRotation());
      // Takes off the centre of mass shift from RebuildBody: the transform's position is Bullet's
      // origin minus the rotated `com`.
      t.SetPositionAndRotation(FromBt(pose.getOrigin()) - r * b->com, r);
    } else if (b->hasMovePosition || b->hasMoveRotation) {
      if (b->hasMovePosition) t.SetPosition(b->movePosition);
      if (b->hasMoveRotation) t.SetRotation(b->moveRotation);
      // The goals hold for one step; a body that should go on moving must be given new ones.
      b->hasMovePosition = b->hasMoveRotation = false;
    }
    // Recorded after the write, so the next SyncTransforms does not take the step's own result for
    // an edit and teleport the body.
    b->lastPosition = t.position();
    b->lastRotation = t.rotation();
    b->syncedStamp = t.changeStamp();
  }
  CatchBodiesBelowFloor();
  // Comes last because handlers may read or change any object, and by now transforms and stored
  // poses agree.
  RaiseCallbacks();
}

// Bullet moves objects that stand still into a tree of their own, one insertion at a time,
// and improves it by a hundredth per step: after a scene's statics arrive it stays lopsided
// for minutes, and every ray (four per car and step) walks it. Rebuilt at once whenever it
// has grown by a tenth.
void PhysicsWorld::Impl::RebuildStillTree() {
  // The broadphase's second set holds the objects that stand still, the first the moving ones.
  btDbvt& still = broadphase->m_sets[1];
  // After a rebuild at 100 leaves the next one comes at 111. Below ten leaves the integer division
  // gives zero, so a single new leaf is enough.
  if (still.m_leaves <= stillTreeLeaves + stillTreeLeaves / 10) return;
  still.optimizeTopDown();
  stillTreeLeaves = still.m_leaves;
}

void PhysicsWorld::Impl::CatchBodiesBelowFloor() {
  // A body that falls for ever makes every later step dearer: far from the origin its
  // bounds and contacts lose their precision.
  for (auto& b : bodies) {
    if (!b->inWorld || !b->dynamic()) continue;
    Transform& t = b->rb->transform();
    if (!(t.position().y < floorHeight)) continue;
    // A start below the floor would be caught again in the next step, so such a body is laid down
    // at floor height instead.
    const bool backToStart = b->startPosition.y >= floorHeight;
    // The warning comes once per body, while the rescue below repeats as often as it falls.
    if (!b->caughtBelowFloor) {
      b->caughtBelowFloor = true;
      Debug::LogWarning("[physics] '" + b->rb->name() + "' fell below the floor (" + Format::Fixed(floorHeight, 1) +
                        " m); " + (backToStart ? "put back at its start" : "put to rest at the floor"));
    }
    if (backToStart)
      t.SetPositionAndRotation(b->startPosition, b->startRotation);
    else
      t.SetPosition({t.position().x, floorHeight, t.position().z});
    btRigidBody* body = b->bt();
    body->setLinearVelocity(btVector3(0, 0, 0));
    body->setAngularVelocity(btVector3(0, 0, 0));
    PushPose(*b, true);
    // Must follow PushPose, which wakes the body. Storing the pose below keeps the next sync from
    // seeing an edit and waking it again.
    if (!backToStart) body->setActivationState(ISLAND_SLEEPING);
    b->lastPosition = t.position();
    b->lastRotation = t.rotation();
  }
}

void PhysicsWorld::Impl::SweepFastBodies() {
  for (auto& b : bodies) {
    if (!b->inWorld || !b->dynamic() || b->shape.colliders.empty()) continue;
    btRigidBody* body = b->bt();
    // The centre of the bounds is followed rather than the origin, so movement caused by rotation
    // counts too.
    btVector3 from = b->poseBeforeStep * b->sweepCentre;
    btVector3 to = body->getWorldTransform() * b->sweepCentre;
    btVector3 motion = to - from;
    if (motion.length() <= b->sweepThreshold) continue;
    // The first surface the sweep meets head-on stops the motion there; the contact is
    // then resolved by the next step. Surfaces met sideways (the road) are passed.
    struct Callback : btCollisionWorld::ConvexResultCallback {
      Impl* impl;
      BodyEntry* self;
      btVector3 motion;
      btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        ObjectEntry* other = EntryOf(r.m_hitCollisionObject);
        // Returning 1 without touching `m_closestHitFraction` passes over a hit. That covers the
        // body's own triggers, objects without an entry and those without contact response.
        if (!other || other->body == self || !r.m_hitCollisionObject->hasContactResponse()) return 1;
        if (!impl->ObjectsMayTouch(self->shape, *other)) return 1;
        // Depending on the shape hit, Bullet gives the normal in world space or in the object's
        // own frame. The comparison with the motion needs world space.
        btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                         : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        // Met already at the start, or not head-on: the contacts of the step deal with it.
        if (r.m_hitFraction <= 0 || n.dot(motion) >= 0) return 1;
        if (r.m_hitFraction < m_closestHitFraction) m_closestHitFraction = r.m_hitFraction;
        return r.m_hitFraction;
      }
    } cb;
    cb.impl = this;
    cb.self = b.get();
    cb.motion = motion;
    btSphereShape sphere(b->sweepRadius);
    btTransform start(body->getWorldTransform().getBasis(), from);
    btTransform end(body->getWorldTransform().getBasis(), to);
    world->convexSweepTest(&sphere, start, end, cb, 0);
    if (cb.m_closestHitFraction >= 1) continue;
    btTransform pose = body->getWorldTransform();
    // Goes back by the part of the motion behind the hit: a motion of 2 m with a hit at 0.25 goes
    // back 1.5 m. The velocity is kept, so the next step still drives the body into the surface
    // and resolves the contact.
    pose.setOrigin(pose.getOrigin() - motion * (1 - cb.m_closestHitFraction));
    body->setWorldTransform(pose);
    body->setInterpolationWorldTransform(pose);
    world->updateSingleAabb(body);
  }
}

// ---------------------------------------------------------------- resting pairs

// A pair's manifolds (with their point counts) and their points, in order.
void PhysicsWorld::Impl::SnapshotContacts(const btBroadphasePair& pair,
                                          std::vector<std::pair<const btPersistentManifold*, int>>& manifolds,
                                          std::vector<btManifoldPoint>& points) {
  // The points are copied, since the pass that follows changes them in place. Manifolds are kept
  // as pointers with their counts and are compared, not read again.
  manifolds.clear();
  points.clear();
  if (!pair.m_algorithm) return;
  manifoldScratch.resize(0);
  pair.m_algorithm->getAllContactManifolds(manifoldScratch);
  for (int i = 0; i < manifoldScratch.size(); ++i) {
    const btPersistentManifold* m = manifoldScratch[i];
    manifolds.emplace_back(m, m->getNumContacts());
    for (int k = 0; k < m->getNumContacts(); ++k) points.push_back(m->getContactPoint(k));
  }
}

// Runs the narrowphase for a pair, or skips it once two frozen objects have shown that another
// pass changes nothing. The contacts stay in the pair's algorithm, so the solver and the callbacks
// go on seeing them.
void PhysicsWorld::Impl::NearPair(btBroadphasePair& pair, btCollisionDispatcher& d, const btDispatcherInfo& info) {
  const auto* o0 = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
  const auto* o1 = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
  if (!pair.m_algorithm || !Frozen(o0) || !Frozen(o1)) {
    btCollisionDispatcher::defaultNearCallback(pair, d, info);
    return;
  }
  // The two 32-bit proxy ids side by side: ids 5 and 7 give 5 in the upper half and 7 in the
  // lower.
  const std::uint64_t key = static_cast<std::uint64_t>(static_cast<std::uint32_t>(pair.m_pProxy0->m_uniqueId)) << 32 |
                            static_cast<std::uint32_t>(pair.m_pProxy1->m_uniqueId);
  RestingPair& rest = restingPairs[key];
  // The memory holds if the pair was visited in the step just before, with the same algorithm and
  // exactly the same poses. A gap of one step, for instance because a body was awake, starts the
  // check over.
  const bool unmoved = rest.step + 1 == stepCount && rest.algorithm == pair.m_algorithm &&
                       rest.pose0 == o0->getWorldTransform() && rest.pose1 == o1->getWorldTransform();
  rest.step = stepCount;
  if (unmoved && rest.settled) return;
  if (!unmoved) {
    btCollisionDispatcher::defaultNearCallback(pair, d, info);
    rest.settled = false;
  } else {
    // The same objects in the same places: settled when this pass changes no contact.
    SnapshotContacts(pair, manifoldsBefore, pointsBefore);
    btCollisionDispatcher::defaultNearCallback(pair, d, info);
    SnapshotContacts(pair, manifoldsAfter, pointsAfter);
    bool same = pair.m_algorithm == rest.algorithm && manifoldsBefore == manifoldsAfter &&
                pointsBefore.size() == pointsAfter.size();
    for (size_t i = 0; same && i < pointsBefore.size(); ++i) same = SamePoint(pointsBefore[i], pointsAfter[i]);
    // A pair first met here in step 10 gets a normal pass, is compared in step 11 and, if nothing
    // changed, is skipped from step 12 on. If something did change, it is compared again in the
    // next step.
    rest.settled = same;
  }
  rest.algorithm = pair.m_algorithm;
  rest.pose0 = o0->getWorldTransform();
  rest.pose1 = o1->getWorldTransform();
}

// ---------------------------------------------------------------- filtering

bool PhysicsWorld::Impl::PairAllowed(const ColliderEntry& a, const ColliderEntry& b) const {
  if (a.body && a.body == b.body) return false;
  int la = a.collider->gameObject().layer(), lb = b.collider->gameObject().layer();
  // The range check comes before the indexing, so a layer outside 0..31 is not filtered by the
  // matrix. The colliders come in either order and one cell is read, so the matrix must hold the
  // same value both ways.
  if (la >= 0 && la < 32 && lb >= 0 && lb < 32 && layerIgnored[la][lb]) return false;
  return ignoredPairs.empty() || !ignoredPairs.count(Key(a.id, b.id));
}

bool PhysicsWorld::Impl::ObjectsMayTouch(const ObjectEntry& a, const ObjectEntry& b) const {
  // A kinematic body against statics makes no callback: skip the narrowphase.
  bool aMoves = a.body && (a.body->dynamic() || &a != &a.body->shape);
  // A body counts as moving when it is dynamic, or when this object is a trigger riding on it
  // rather than its main object.
  bool bMoves = b.body && (b.body->dynamic() || &b != &b.body->shape);
  bool trigger = (a.colliders.size() == 1 && a.colliders[0]->collider->isTrigger()) ||
                 (b.colliders.size() == 1 && b.colliders[0]->collider->isTrigger());
  // A kinematic platform against a static wall ends here, while the same platform against a static
  // trigger goes on, because enter and exit are wanted for that.
  if (!aMoves && !bMoves && !trigger) return false;
  // One allowed pair is enough to let the objects meet. For compounds, ChildPairAllowed then sorts
  // out the single children.
  for (const ColliderEntry* ca : a.colliders)
    for (const ColliderEntry* cb : b.colliders)
      if (PairAllowed(*ca, *cb)) return true;
  return false;
}

PhysicsWorld::Impl::ColliderEntry* PhysicsWorld::Impl::ResolveHit(const btCollisionObject* object, int childIndex) {
  ObjectEntry* e = EntryOf(object);
  return e ? e->Resolve(childIndex) : nullptr;
}

bool PhysicsWorld::Impl::QueryAccepts(const ColliderEntry& c, int layerMask, QueryTriggerInteraction triggers) const {
  // A layer outside 0..31 has no bit in a mask, so such a collider is not found even with
  // LayerMask::Everything.
  if (c.isWheel || !LayerMask::Contains(layerMask, c.collider->gameObject().layer())) return false;
  if (!c.collider->isTrigger()) return true;
  return triggers == QueryTriggerInteraction::Collide ||
         (triggers == QueryTriggerInteraction::UseGlobal && queriesHitTriggers);
}

// ---------------------------------------------------------------- callbacks

void PhysicsWorld::Impl::RaiseCallbacks() {
  // Collects this step's touching pairs from Bullet's manifolds, compares them with the pairs of
  // the last step, and sends exit, stay and enter accordingly.
  PairTable& current = currentPairs;
  current.Clear();
  // The points of one manifold nearly always belong to one pair.
  PairKey lastKey{0, 0};
  size_t lastIndex = 0;
  bool haveLast = false;
  int manifolds = dispatcher->getNumManifolds();
  for (int i = 0; i < manifolds; ++i) {
    btPersistentManifold* m = dispatcher->getManifoldByIndexInternal(i);
    ObjectEntry* o0 = EntryOf(m->getBody0());
    ObjectEntry* o1 = EntryOf(m->getBody1());
    if (!o0 || !o1) continue;
    for (int k = 0; k < m->getNumContacts(); ++k) {
      const btManifoldPoint& p = m->getContactPoint(k);
      // Bullet also keeps points of surfaces that are merely close. Beyond the contact offset they
      // do not count as touching.
      if (p.getDistance() > defaultContactOffset) continue;
      ColliderEntry* c0 = o0->Resolve(p.m_index0);
      ColliderEntry* c1 = o1->Resolve(p.m_index1);
      if (!c0 || !c1 || !PairAllowed(*c0, *c1)) continue;
      bool trigger = c0->collider->isTrigger() || c1->collider->isTrigger();
      // Triggers need a body on one side; collisions need a dynamic body.
      if (trigger ? !(c0->body || c1->body)
                  : !((c0->body && c0->body->dynamic()) || (c1->body && c1->body->dynamic())))
        continue;
      // The smaller id goes first, so a pair has one key whichever object Bullet lists first. Ids
      // 7 and 3 give the key (3, 7) with the sides swapped, and the normal is turned round below
      // to match.
      bool swap = c1->id < c0->id;
      ColliderEntry* a = swap ? c1 : c0;
      ColliderEntry* b = swap ? c0 : c1;
      const PairKey key{a->id, b->id};
      bool fresh = false;
      // Consecutive points of the same pair skip the lookup. The index is kept rather than a
      // reference, because the table may grow when a new pair is added.
      if (!haveLast || key != lastKey) {
        lastIndex = current.Find(key, fresh);
        lastKey = key;
        haveLast = true;
      }
      PairRecord& rec = current.at(lastIndex);
      if (fresh) {
        rec.impulse = {};
        rec.a = a->collider;
        rec.b = b->collider;
        rec.trigger = trigger;
        rec.velocityA = a->body ? a->body->velocityBeforeStep : Vector3{};
        rec.velocityB = b->body ? b->body->velocityBeforeStep : Vector3{};
      }
      // A trigger pair needs no points or impulse; its record alone says that the two overlap.
      if (trigger) continue;
      // Bullet's normal points from body1 towards body0.
      Vector3 normal = FromBt(p.m_normalWorldOnB) * (swap ? -1.0f : 1.0f);
      Vector3 point = (FromBt(p.getPositionWorldOnA()) + FromBt(p.getPositionWorldOnB())) * 0.5f;
      rec.contacts.push_back({point, normal, static_cast<float>(p.getDistance()), rec.a, rec.b});
      // Sums the impulse along the normals, without the friction part. It points from `b` towards
      // `a`, like the normal.
      rec.impulse += normal * static_cast<float>(p.getAppliedImpulse());
    }
  }
  bool was = dispatching;
  // From here on, components that handlers add or remove wait in the queue until RunDeferred. The
  // old value is put back afterwards, so a nested call does not end the outer dispatch early.
  dispatching = true;
  // Pairs ended by a collider leaving the world since the last dispatch go first.
  std::vector<PairRecord> left = std::move(leftPairs);
  leftPairs.clear();
  // The kinds are 0 for enter, 1 for stay and 2 for exit, here and in the functions that send
  // them.
  for (PairRecord& rec : left) Dispatch(rec, 2);
  // Both tables in key order, walked side by side: exits of the pairs gone, then this
  // step's pairs, staying or new.
  current.Sort();
  // With (1,2) and (3,4) touching before and (3,4) and (5,6) now, this loop sends an exit for
  // (1,2), and the next one a stay for (3,4) and an enter for (5,6). Both need sorted tables;
  // `touching` was sorted when it was the current one.
  for (size_t i = 0, c = 0; i < touching.size(); ++i) {
    PairRecord& rec = touching.sorted(i);
    while (c < current.size() && current.sorted(c).key < rec.key) ++c;
    if (c == current.size() || current.sorted(c).key != rec.key) Dispatch(rec, 2);
  }
  for (size_t i = 0, t = 0; i < current.size(); ++i) {
    PairRecord& rec = current.sorted(i);
    while (t < touching.size() && touching.sorted(t).key < rec.key) ++t;
    Dispatch(rec, t < touching.size() && touching.sorted(t).key == rec.key ? 1 : 0);
  }
  // This step's pairs become the ones to compare with next time. The old table is cleared at the
  // start of the next call.
  std::swap(touching, current);
  dispatching = was;
  RunDeferred();
}

void PhysicsWorld::Impl::DropPairsOf(long long id) {
  touching.EraseIf([id](const PairRecord& rec) { return rec.key.first == id || rec.key.second == id; });
}

// The records are copied before they are dropped, and their exits go out in the next
// RaiseCallbacks. If either collider has been destroyed by then, Dispatch sends nothing.
void PhysicsWorld::Impl::EndPairsOf(long long id) {
  for (size_t i = 0; i < touching.size(); ++i)
    if (const PairRecord& rec = touching.sorted(i); rec.key.first == id || rec.key.second == id)
      leftPairs.push_back(rec);
  DropPairsOf(id);
}

namespace {
// Visits every behaviour on the collider's object and, for a collider under a body, on the
// body's object, that may define the callback, until `visit` returns false.
template <class Visit>
void ForEachReceiver(Collider& self, Behaviour::ContactHook hook, Visit visit) {
  auto walk = [&](GameObject& go) {
    // Walks the live component list, so `visit` must not add or remove components. Receivers
    // collects references first for this reason.
    for (const auto& comp : go.components())
      if (Behaviour* b = comp->AsBehaviour(); b && b->MayHandleContact(hook) && !visit(*b)) return false;
    return true;
  };
  if (!walk(self.gameObject())) return;
  // A body on the collider's own object was already covered by the first walk; a second one would
  // call its behaviours twice.
  if (Rigidbody* rb = self.attachedRigidbody(); rb && &rb->gameObject() != &self.gameObject()) walk(rb->gameObject());
}

// The receivers, taken before any is called, so handlers may add components freely.
void Receivers(Collider& self, Behaviour::ContactHook hook, std::vector<Ref<Behaviour>>& out) {
  out.clear();
  ForEachReceiver(self, hook, [&](Behaviour& b) {
    out.emplace_back(&b);
    return true;
  });
}

bool AnyReceiver(Collider& self, Behaviour::ContactHook hook) {
  bool found = false;
  ForEachReceiver(self, hook, [&](Behaviour&) {
    found = true;
    return false;
  });
  return found;
}

template <class Call>
void SendTo(Collider& self, Behaviour::ContactHook hook, std::vector<Ref<Behaviour>>& receivers, Call call) {
  // The list holds Refs because a handler may destroy a behaviour that is still waiting for its
  // turn. Such a one reads null and is left out.
  Receivers(self, hook, receivers);
  for (auto& ref : receivers)
    if (Behaviour* b = ref.get()) call(*b);
}
}  // namespace

// The receivers' buffer is kept between calls; a handler that somehow dispatches again
// finds it taken and uses a fresh one.
void PhysicsWorld::Impl::SendTrigger(Collider& self, Collider& other, int kind) {
  std::vector<Ref<Behaviour>> receivers = std::move(receiverScratch);
  // Counts on the enter, stay and exit hooks following one another in that order, so that adding
  // `kind` picks the right one.
  const auto hook = static_cast<Behaviour::ContactHook>(Behaviour::kTriggerEnter + kind);
  SendTo(self, hook, receivers, [&](Behaviour& b) {
    if (kind == 0)
      b.OnTriggerEnter(other);
    else if (kind == 1)
      b.OnTriggerStay(other);
    else
      b.OnTriggerExit(other);
  });
  // Cleared before it is put back, so that no references to behaviours are held between calls
  // while the storage is kept.
  receivers.clear();
  receiverScratch = std::move(receivers);
}

void PhysicsWorld::Impl::SendCollision(Collider& self, const Collision& collision, int kind) {
  std::vector<Ref<Behaviour>> receivers = std::move(receiverScratch);
  const auto hook = static_cast<Behaviour::ContactHook>(Behaviour::kCollisionEnter + kind);
  SendTo(self, hook, receivers, [&](Behaviour& b) {
    if (kind == 0)
      b.OnCollisionEnter(collision);
    else if (kind == 1)
      b.OnCollisionStay(collision);
    else
      b.OnCollisionExit(collision);
  });
  receivers.clear();
  receiverScratch = std::move(receivers);
}

void PhysicsWorld::Impl::Dispatch(PairRecord& rec, int kind) {
  Collider* a = rec.a.get();
  Collider* b = rec.b.get();
  if (!a || !b) return;
  if (rec.trigger) {
    SendTrigger(*a, *b, kind);
    // Both colliders are read again, because a handler on the first side may have destroyed either
    // of them.
    if ((a = rec.a.get()) && (b = rec.b.get())) SendTrigger(*b, *a, kind);
    return;
  }
  // With nobody on either side to hear it (and so no handler to change that in between),
  // there is nothing to build.
  const auto hook = static_cast<Behaviour::ContactHook>(Behaviour::kCollisionEnter + kind);
  if (!AnyReceiver(*a, hook) && !AnyReceiver(*b, hook)) return;
  // The scratch pair is taken while in use: a handler that somehow dispatches again
  // finds it empty and fills fresh ones.
  Collision seenByA = std::move(collisionScratch[0]);
  Collision seenByB = std::move(collisionScratch[1]);
  seenByA.collider = rec.b;
  seenByA.rigidbody = b->attachedRigidbody();
  // The other side's velocity minus the receiver's own. If A moved at 5 and B stood still, A sees
  // -5 and B sees +5 along that axis.
  seenByA.relativeVelocity = rec.velocityB - rec.velocityA;
  seenByA.impulse = {};
  seenByA.contacts.clear();
  seenByB.collider = rec.a;
  seenByB.rigidbody = a->attachedRigidbody();
  seenByB.relativeVelocity = rec.velocityA - rec.velocityB;
  seenByB.impulse = {};
  seenByB.contacts.clear();
  // An exit carries no contacts and a zero impulse. Its relative velocity is the one recorded in
  // the last step in which the pair touched.
  if (kind != 2) {
    seenByA.impulse = rec.impulse;
    seenByA.contacts.assign(rec.contacts.begin(), rec.contacts.end());
    seenByB.impulse = -rec.impulse;
    // For B the same point is seen from the other side, with the normal turned round and the two
    // colliders swapped.
    for (const ContactPoint& c : rec.contacts) seenByB.contacts.push_back({c.point, -c.normal, c.separation, rec.b, rec.a});
  }
  SendCollision(*a, seenByA, kind);
  if ((a = rec.a.get()) && (b = rec.b.get())) SendCollision(*b, seenByB, kind);
  collisionScratch[0] = std::move(seenByA);
  collisionScratch[1] = std::move(seenByB);
}
