#pragma once
// Private to platform/physics (and the physics benchmark, which makes the very same test
// in its bare Bullet world): a ray through the world that meets plain boxes with an exact
// slab test. Bullet's own test casts a point at every convex shape, which for a box takes
// several times as long to find the same hit to within its tolerance; every other shape
// still goes through Bullet. A ray that starts inside a box does not hit it, as with
// Bullet's cast.
#include <btBulletCollisionCommon.h>

#include <vector>

namespace physics_detail {

void RayTest(btCollisionWorld& world, const btVector3& from, const btVector3& to,
             btCollisionWorld::RayResultCallback& result);

// Several short rays cast together (a car's wheels): the broadphase is asked once for the
// objects in their common bounds, and each ray then meets only those, with the same
// narrowphase as RayTest.
class RayBatch {
 public:
  void Gather(btCollisionWorld& world, const btVector3& boundsMin, const btVector3& boundsMax);
  void RayTest(const btVector3& from, const btVector3& to, btCollisionWorld::RayResultCallback& result) const;

 private:
  std::vector<btCollisionObject*> candidates_;  // kept between batches: gathering allocates nothing
};

}  // namespace physics_detail
