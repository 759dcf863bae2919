#include "platform/store/MemoryStore.h"

std::optional<StoredValue> MemoryStore::Get(const std::string& key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

std::vector<std::pair<std::string, StoredValue>> MemoryStore::All() const {
  return {values_.begin(), values_.end()};
}
