#pragma once
// Makes one collider pass through a set of others (a rider's body through its vehicle's
// parts). It waits for the end of the first frame so colliders made at start exist.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/physics/Collider.h"

namespace com::kestrun::games {

class xqIgnoreColliders : public Behaviour {
 public:
  Ref<Collider> mainCollider;
  std::vector<Ref<Collider>> parentColliders;
  std::vector<Ref<Collider>> childColliders;

  void Start() override;
  virtual Routine StartRoutine();
  // Pairs `collider` with each live member of `others`: ignored or colliding again.
  virtual void IgnoreColliders(Collider* collider, const std::vector<Ref<Collider>>* others, bool ignore);
};

}  // namespace com::kestrun::games
