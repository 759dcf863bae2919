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
  // The value under key, or null; valid until the next write. Reads copy nothing, so a
  // large text costs nothing to look at.
  virtual const StoredValue* Find(const std::string& key) const = 0;
  std::optional<StoredValue> Get(const std::string& key) const {
    const StoredValue* v = Find(key);
    return v ? std::optional<StoredValue>(*v) : std::nullopt;
  }
  // Durable when the call returns.
  virtual void Set(const std::string& key, const StoredValue& value) = 0;
  virtual void Delete(const std::string& key) = 0;
  virtual void DeleteAll() = 0;
  virtual void Save() {}
  // Every key and value, sorted by key.
  virtual std::vector<std::pair<std::string, StoredValue>> All() const = 0;
  // Why the key's value in memory did not reach the disk; empty when it did (or there is
  // no disk to reach).
  virtual std::string UnsavedReason(const std::string& /*key*/) const { return ""; }
  // Grows whenever any value changes, so a reader can keep what it read until then.
  unsigned long long revision() const { return revision_; }

 protected:
  void Changed() { ++revision_; }

 private:
  unsigned long long revision_ = 0;
};
