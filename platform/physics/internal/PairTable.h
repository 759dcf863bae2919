#pragma once
// Private to platform/physics: the touching pairs of one step, found by their colliders'
// ids while the contact manifolds are read, then walked in id order for the callbacks.
// Records and their contact lists are kept for the next steps, so a step of resting
// contacts allocates nothing.
#include <cstddef>
#include <utility>
#include <vector>

#include "platform/physics/PhysicsTypes.h"

namespace physics_detail {

using PairKey = std::pair<long long, long long>;  // the colliders' ids, older first

// A touching pair of colliders in one step, seen from `a` (the older collider).
struct PairRecord {
  PairKey key;
  Ref<Collider> a, b;
  bool trigger = false;
  std::vector<ContactPoint> contacts;  // normals point from b towards a
  Vector3 impulse;                     // on a
  Vector3 velocityA, velocityB;
};

class PairTable {
 public:
  // Empties the table, keeping its records for reuse.
  void Clear();
  // The index of the record of `key`; a new record (`fresh`) has only its key set and no
  // contacts. Indexes hold until the table is cleared.
  size_t Find(PairKey key, bool& fresh);
  PairRecord& at(size_t index) { return records_[index]; }
  // Puts the records in key order for `size` and `sorted`.
  void Sort();
  size_t size() const { return order_.size(); }
  PairRecord& sorted(size_t i) { return records_[order_[i]]; }
  // Drops the sorted records `drop` accepts, keeping the order of the others.
  template <class F>
  void EraseIf(F&& drop) {
    std::erase_if(order_, [&](unsigned index) { return drop(records_[index]); });
  }

 private:
  void Reindex(size_t slots);
  std::vector<PairRecord> records_;  // the first `used_` are this step's
  size_t used_ = 0;
  std::vector<int> slots_;       // open addressing: record index or -1
  std::vector<unsigned> order_;  // indexes of the records in key order, once sorted
};

}  // namespace physics_detail
