#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <iostream>

#include "platform/store/SqliteStore.h"

namespace {

// A store in a folder of its own that goes away with it.
class TempStore {
 public:
  TempStore() {
    std::string pattern = (std::filesystem::temp_directory_path() / "storebench-XXXXXX").string();
    if (mkdtemp(pattern.data())) dir_ = pattern;
    store_ = SqliteStore::Open((dir_ / "prefs.db").string(),
                               [](const std::string& message) { std::cerr << message << '\n'; });
  }
  ~TempStore() {
    store_.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  KeyValueStore& operator*() { return *store_; }

 private:
  std::filesystem::path dir_;
  std::unique_ptr<KeyValueStore> store_;
};

void BM_SqliteStoreDurableSetInt(benchmark::State& state) {
  TempStore store;
  int value = 0;
  // A new value each time: setting an unchanged value skips the disk.
  for (auto _ : state) (*store).Set("score", ++value);
}
BENCHMARK(BM_SqliteStoreDurableSetInt);

void BM_SqliteStoreGet(benchmark::State& state) {
  TempStore store;
  for (int i = 0; i < 100; ++i) (*store).Set("key" + std::to_string(i), i);
  const std::string key = "key42";
  for (auto _ : state) benchmark::DoNotOptimize((*store).Get(key));
}
BENCHMARK(BM_SqliteStoreGet);

}  // namespace
