/*
 * Switches off collisions between one main collider and two lists of others, one frame's end after
 * start.
 */
#include "game/player/riding/xqIgnoreColliders.h"

#include "platform/physics/Physics.h"

namespace com::kestrun::games {

void xqIgnoreColliders::Start() { StartCoroutine(StartRoutine()); }

Routine xqIgnoreColliders::StartRoutine() {
  co_await EndOfFrame{};
  // The test comes after the wait, so a main collider assigned during the first frame still
  // counts.
  if (!mainCollider) co_return;
  IgnoreColliders(mainCollider.get(), &parentColliders, true);
  IgnoreColliders(mainCollider.get(), &childColliders, true);
}

void xqIgnoreColliders::IgnoreColliders(Collider* collider, const std::vector<Ref<Collider>>* others, bool ignore) {
  if (!collider || !others) return;
  for (const Ref<Collider>& other : *others)
    if (Collider* o = other.get()) Physics::IgnoreCollision(*collider, *o, ignore);
}

}  // namespace com::kestrun::games
