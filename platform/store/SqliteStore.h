#pragma once
// The player's preferences kept in one SQLite file, one row per key, readable with the
// sqlite3 tool. Every write reaches the file (its write-ahead log) before the call
// returns, so a killed game keeps it; the disk is synced at checkpoints, so a power cut
// may cost the last writes, never the file. Writing a key's current value again costs
// nothing. Reads come from a copy in memory so the game can read keys every frame.
#include <functional>
#include <memory>
#include <string>

#include "platform/store/KeyValueStore.h"

class SqliteStore : public KeyValueStore {
 public:
  using ErrorLog = std::function<void(const std::string&)>;

  // Opens or creates the store at path, creating missing folders. A non-empty file that
  // SQLite finds to be no store, or damaged, is moved aside beside it (never deleted) and
  // a fresh one is started with whatever rows still read back. A store that can be read
  // but not written opens read-only. Anything else (a folder, a device, no permission, no
  // descriptors left) is left untouched: the errors go to logError and a MemoryStore
  // comes back so the game keeps running.
  static std::unique_ptr<KeyValueStore> Open(const std::string& path, const ErrorLog& logError);
  // Why path can never hold a store (empty, a folder, a device, a FIFO); empty if it can.
  static std::string CheckPath(const std::string& path);

  ~SqliteStore() override;
  SqliteStore(const SqliteStore&) = delete;
  SqliteStore& operator=(const SqliteStore&) = delete;

  const StoredValue* Find(const std::string& key) const override;
  void Set(const std::string& key, const StoredValue& value) override;
  void Delete(const std::string& key) override;
  void DeleteAll() override;
  void Save() override;
  std::vector<std::pair<std::string, StoredValue>> All() const override;
  std::string UnsavedReason(const std::string& key) const override;

 private:
  struct Impl;
  explicit SqliteStore(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};
