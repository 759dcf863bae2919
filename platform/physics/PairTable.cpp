/*
 * Gives each pair key a record index through an open-addressing hash table, whose slots hold
 * indexes into records_, or -1 where free. Clear forgets the pairs but keeps the records for
 * reuse. Sort orders indexes, not records, and must run again once new pairs come in.
 */
#include "platform/physics/internal/PairTable.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace physics_detail {

namespace {
size_t Hash(PairKey key) {
  auto mix = static_cast<std::uint64_t>(key.first) * 0x9E3779B97F4A7C15ull ^ static_cast<std::uint64_t>(key.second);
  return static_cast<size_t>(mix ^ (mix >> 29));
}
constexpr size_t kFirstSlots = 64;
}  // namespace

void PairTable::Clear() {
  used_ = 0;
  order_.clear();
  std::fill(slots_.begin(), slots_.end(), -1);
}

void PairTable::Reindex(size_t slots) {
  slots_.assign(slots, -1);
  // The mask acts as a remainder only for powers of two, which kFirstSlots and bit_ceil provide.
  const size_t mask = slots - 1;
  for (size_t i = 0; i < used_; ++i) {
    size_t h = Hash(records_[i].key) & mask;
    while (slots_[h] >= 0) h = (h + 1) & mask;
    slots_[h] = static_cast<int>(i);
  }
}

// Growth by example: with 32 pairs held, 64 slots are fewer than 66, so the table goes to
// bit_ceil(132) = 256.
size_t PairTable::Find(PairKey key, bool& fresh) {
  // At most half full, so a probe soon meets a free slot.
  if (slots_.size() < 2 * (used_ + 1)) Reindex(std::max(kFirstSlots, std::bit_ceil(4 * (used_ + 1))));
  const size_t mask = slots_.size() - 1;
  for (size_t h = Hash(key) & mask;; h = (h + 1) & mask) {
    const int slot = slots_[h];
    if (slot >= 0) {
      if (records_[static_cast<size_t>(slot)].key == key) {
        fresh = false;
        return static_cast<size_t>(slot);
      }
      continue;
    }
    // Adding a record may move the others, so an index stays good where a reference would not.
    if (used_ == records_.size()) records_.emplace_back();
    PairRecord& rec = records_[used_];
    rec.key = key;
    rec.contacts.clear();
    slots_[h] = static_cast<int>(used_);
    fresh = true;
    return used_++;
  }
}

void PairTable::Sort() {
  order_.resize(used_);
  for (size_t i = 0; i < used_; ++i) order_[i] = static_cast<unsigned>(i);
  std::sort(order_.begin(), order_.end(), [this](unsigned x, unsigned y) { return records_[x].key < records_[y].key; });
}

}  // namespace physics_detail
