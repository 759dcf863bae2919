#include "platform/media/MaterialPropertyBlock.h"

#include <mutex>
#include <unordered_map>

int Shader::PropertyToID(const std::string& name) {
  // Ids are names made numbers, not engine state: one table for the whole run.
  static std::mutex lock;
  static std::unordered_map<std::string, int> ids;
  std::lock_guard<std::mutex> guard(lock);
  auto [it, added] = ids.emplace(name, static_cast<int>(ids.size()) + 1);
  return it->second;
}
