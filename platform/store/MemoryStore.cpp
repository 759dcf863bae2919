/*
 * Looks up and lists values in a std::map, whose ordering sorts All() by key.
 */
#include "platform/store/MemoryStore.h"

const StoredValue* MemoryStore::Find(const std::string& key) const {
  auto it = values_.find(key);
  return it == values_.end() ? nullptr : &it->second;
}

std::vector<std::pair<std::string, StoredValue>> MemoryStore::All() const {
  return {values_.begin(), values_.end()};
}
