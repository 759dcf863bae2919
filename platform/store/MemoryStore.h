#pragma once
// A store that lives only as long as the process: unit tests and the in-memory fallback.
#include <map>

#include "platform/store/KeyValueStore.h"

class MemoryStore : public KeyValueStore {
 public:
  const StoredValue* Find(const std::string& key) const override;
  void Set(const std::string& key, const StoredValue& value) override {
    values_[key] = value;
    Changed();
  }
  void Delete(const std::string& key) override {
    values_.erase(key);
    Changed();
  }
  void DeleteAll() override {
    values_.clear();
    Changed();
  }
  std::vector<std::pair<std::string, StoredValue>> All() const override;

 private:
  std::map<std::string, StoredValue> values_;
};
