// The store's costs: a durable write of a changed value through our store against a bare
// SQLite upsert of the same row with the same settings (WAL, synchronous=NORMAL), the two
// interleaved in one run; the unlock-timer keeper's frame of five changed floats; and a read.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <iostream>

#include "platform/store/SqliteStore.h"

namespace {

// A folder of its own that goes away with it.
class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "storebench-XXXXXX").string();
    if (mkdtemp(pattern.data())) dir_ = pattern;
  }
  ~TempFolder() {
    std::error_code ec;
    if (!dir_.empty()) std::filesystem::remove_all(dir_, ec);
  }
  bool ok() const { return !dir_.empty(); }
  std::string File(const std::string& name) const { return (dir_ / name).string(); }

 private:
  std::filesystem::path dir_;
};

// Our store in a temporary folder; `failed` holds what went wrong opening it.
class TempStore {
 public:
  TempStore() {
    if (!folder_.ok()) {
      failed_ = "no temporary folder";
      return;
    }
    store_ = SqliteStore::Open(folder_.File("prefs.db"), [this](const std::string& message) {
      std::cerr << message << '\n';
      failed_ = message;
    });
  }
  ~TempStore() { store_.reset(); }
  const std::string& failed() const { return failed_; }
  KeyValueStore& operator*() { return *store_; }
  const TempFolder& folder() const { return folder_; }

 private:
  TempFolder folder_;
  std::string failed_;
  std::unique_ptr<KeyValueStore> store_;
};

// The same table written by hand: one prepared upsert per write.
class BareSqlite {
 public:
  explicit BareSqlite(const std::string& path) {
    if (sqlite3_open(path.c_str(), &db_) != SQLITE_OK ||
        sqlite3_exec(db_,
                     "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; "
                     "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value)",
                     nullptr, nullptr, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)", -1, &put_,
                           nullptr) != SQLITE_OK) {
      failed_ = db_ ? sqlite3_errmsg(db_) : "out of memory";
    }
  }
  ~BareSqlite() {
    sqlite3_finalize(put_);
    sqlite3_close(db_);
  }
  const std::string& failed() const { return failed_; }
  bool Put(const char* key, int value) {
    sqlite3_bind_text(put_, 1, key, -1, SQLITE_STATIC);
    sqlite3_bind_text(put_, 2, "int", -1, SQLITE_STATIC);
    sqlite3_bind_int(put_, 3, value);
    const bool ok = sqlite3_step(put_) == SQLITE_DONE;
    sqlite3_reset(put_);
    return ok;
  }

 private:
  sqlite3* db_ = nullptr;
  sqlite3_stmt* put_ = nullptr;
  std::string failed_;
};

void BM_SqliteStoreDurableSetInt(benchmark::State& state) {
  TempStore store;
  BareSqlite bare(store.folder().File("bare.db"));
  if (!store.failed().empty() || !bare.failed().empty()) {
    state.SkipWithError(("the benchmark's stores did not open: " + store.failed() + bare.failed()).c_str());
    return;
  }
  using Clock = std::chrono::steady_clock;
  double oursSeconds = 0, bareSeconds = 0;
  int value = 0;
  for (auto _ : state) {
    ++value;
    // A new value each time: setting an unchanged value skips the disk.
    auto t0 = Clock::now();
    (*store).Set("score", value);
    auto t1 = Clock::now();
    if (!bare.Put("score", value)) {
      state.SkipWithError("the bare upsert failed");
      return;
    }
    auto t2 = Clock::now();
    oursSeconds += std::chrono::duration<double>(t1 - t0).count();
    bareSeconds += std::chrono::duration<double>(t2 - t1).count();
  }
  if (!store.failed().empty()) {
    state.SkipWithError(("a write failed: " + store.failed()).c_str());
    return;
  }
  if (bareSeconds <= 0) return;
  const double writes = static_cast<double>(state.iterations());
  state.counters["ours_us_per_write"] = oursSeconds / writes * 1e6;
  state.counters["bare_us_per_write"] = bareSeconds / writes * 1e6;
  state.counters["ratio"] = oursSeconds / bareSeconds;
}
BENCHMARK(BM_SqliteStoreDurableSetInt);

void BM_SqliteStoreUnchangedSetInt(benchmark::State& state) {
  TempStore store;
  if (!store.failed().empty()) {
    state.SkipWithError(("the benchmark's store did not open: " + store.failed()).c_str());
    return;
  }
  (*store).Set("score", 42);
  for (auto _ : state) (*store).Set("score", 42);
}
BENCHMARK(BM_SqliteStoreUnchangedSetInt);

// The unlock-timer keeper's frame: five timers counted down by a frame's time and all
// five stored, every one a changed value.
void BM_SqliteStoreKeeperFrame(benchmark::State& state) {
  TempStore store;
  if (!store.failed().empty()) {
    state.SkipWithError(("the benchmark's store did not open: " + store.failed()).c_str());
    return;
  }
  const char* const keys[] = {"UnlockTimer", "UnlockTimer_DrivingSchool", "UnlockTimer_Rain", "UnlockTimer_Snow",
                              "UnlockTimer_Night"};
  float timers[] = {1200, 600, 600, 900, 1200};
  for (auto _ : state) {
    for (int i = 0; i < 5; ++i) {
      timers[i] -= 1.0f / 60;
      if (timers[i] <= 1) timers[i] = 1200;
      (*store).Set(keys[i], timers[i]);
    }
  }
  if (!store.failed().empty()) state.SkipWithError(("a write failed: " + store.failed()).c_str());
}
BENCHMARK(BM_SqliteStoreKeeperFrame)->Unit(benchmark::kMicrosecond);

void BM_SqliteStoreGet(benchmark::State& state) {
  TempStore store;
  if (!store.failed().empty()) {
    state.SkipWithError(("the benchmark's store did not open: " + store.failed()).c_str());
    return;
  }
  for (int i = 0; i < 100; ++i) (*store).Set("key" + std::to_string(i), i);
  const std::string key = "key42";
  for (auto _ : state) benchmark::DoNotOptimize((*store).Get(key));
}
BENCHMARK(BM_SqliteStoreGet);

}  // namespace
