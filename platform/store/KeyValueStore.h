#pragma once
// The persisted key-value store behind PlayerPrefs: typed values under text keys.
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

using StoredValue = std::variant<int, float, std::string>;

class KeyValueStore {
 public:
  virtual ~KeyValueStore() = default;
  virtual std::optional<StoredValue> Get(const std::string& key) const = 0;
  // Durable when the call returns.
  virtual void Set(const std::string& key, const StoredValue& value) = 0;
  virtual void Delete(const std::string& key) = 0;
  virtual void DeleteAll() = 0;
  virtual void Save() {}
  // Every key and value, sorted by key.
  virtual std::vector<std::pair<std::string, StoredValue>> All() const = 0;
};
