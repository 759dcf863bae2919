#pragma once
// The static face of the current engine's physics world: global settings, the layer
// collision matrix, ignored pairs and queries.
//
// Queries into caller buffers fill at most results.size() entries and return how many
// they wrote; hits are not sorted. A shape that overlaps a collider at the start of a
// cast reports that collider with distance 0, point (0, 0, 0) and the normal opposite
// to the cast direction, as the original engine does.
#include <limits>
#include <span>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/physics/PhysicsTypes.h"

class Physics {
 public:
  static constexpr float Infinity = std::numeric_limits<float>::infinity();
  static constexpr int IgnoreRaycastLayer = 2;
  static constexpr int AllLayers = LayerMask::Everything;
  static constexpr int DefaultRaycastLayers = ~LayerMask::Of(IgnoreRaycastLayer);

  // Global settings; each getter returns exactly what was last set.
  static Vector3 gravity();
  static void SetGravity(Vector3 g);
  static float bounceThreshold();  // relative speed below which contacts do not bounce
  static void SetBounceThreshold(float v);
  static float sleepThreshold();  // mass-normalised kinetic energy below which bodies sleep
  static void SetSleepThreshold(float v);
  static float defaultContactOffset();  // distance at which contacts start to count
  static void SetDefaultContactOffset(float v);
  static int defaultSolverIterations();
  static void SetDefaultSolverIterations(int v);
  static bool autoSyncTransforms();  // queries see transform changes made since the last step
  static void SetAutoSyncTransforms(bool v);
  static bool queriesHitTriggers();
  static void SetQueriesHitTriggers(bool v);
  // The height below which no dynamic body may fall: one that does is put back where it
  // joined the world (or, when that is below the floor too, put to rest), logged once per
  // body. Off (-Infinity) until a scene sets it; it is cleared when the scene unloads.
  static float floorHeight();
  static void SetFloorHeight(float y);
  // Pushes every moved transform into the world now.
  static void SyncTransforms();

  // Layer collision matrix (symmetric) and pairs of colliders that never collide.
  static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
  static bool GetIgnoreLayerCollision(int layer1, int layer2);
  static void IgnoreCollision(Collider& a, Collider& b, bool ignore = true);
  static bool GetIgnoreCollision(const Collider& a, const Collider& b);

  // Closest hit.
  static bool Raycast(Vector3 origin, Vector3 direction, float maxDistance = Infinity,
                      int layerMask = DefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance = Infinity,
                      int layerMask = DefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static bool SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit,
                         float maxDistance = Infinity, int layerMask = DefaultRaycastLayers,
                         QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static bool BoxCast(Vector3 center, Vector3 halfExtents, Vector3 direction, RaycastHit& hit,
                      Quaternion orientation = Quaternion::identity(), float maxDistance = Infinity,
                      int layerMask = DefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // The capsule runs between the centres of its two end spheres.
  static bool CapsuleCast(Vector3 point1, Vector3 point2, float radius, Vector3 direction, RaycastHit& hit,
                          float maxDistance = Infinity, int layerMask = DefaultRaycastLayers,
                          QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

  // All hits into a caller buffer.
  static int RaycastNonAlloc(Vector3 origin, Vector3 direction, std::span<RaycastHit> results,
                             float maxDistance = Infinity, int layerMask = DefaultRaycastLayers,
                             QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static int SphereCastNonAlloc(Vector3 origin, float radius, Vector3 direction, std::span<RaycastHit> results,
                                float maxDistance = Infinity, int layerMask = DefaultRaycastLayers,
                                QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static int BoxCastNonAlloc(Vector3 center, Vector3 halfExtents, Vector3 direction, std::span<RaycastHit> results,
                             Quaternion orientation = Quaternion::identity(), float maxDistance = Infinity,
                             int layerMask = DefaultRaycastLayers,
                             QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static int CapsuleCastNonAlloc(Vector3 point1, Vector3 point2, float radius, Vector3 direction,
                                 std::span<RaycastHit> results, float maxDistance = Infinity,
                                 int layerMask = DefaultRaycastLayers,
                                 QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

  // Colliders touching or inside the shape.
  static int OverlapSphereNonAlloc(Vector3 position, float radius, std::span<Collider*> results,
                                   int layerMask = AllLayers,
                                   QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static int OverlapBoxNonAlloc(Vector3 center, Vector3 halfExtents, std::span<Collider*> results,
                                Quaternion orientation = Quaternion::identity(), int layerMask = AllLayers,
                                QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static std::vector<Collider*> OverlapSphere(Vector3 position, float radius, int layerMask = AllLayers,
                                              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static std::vector<Collider*> OverlapBox(Vector3 center, Vector3 halfExtents,
                                           Quaternion orientation = Quaternion::identity(),
                                           int layerMask = AllLayers,
                                           QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
};
