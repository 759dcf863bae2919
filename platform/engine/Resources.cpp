#include "platform/engine/Resources.h"

#include "platform/engine/Log.h"

namespace {
ResourceLibrary& Library() { return Engine::Current().Subsystem<ResourceLibrary>(); }
void NotFound(const std::string& path) { Debug::LogError("Resource not found: " + path); }
}  // namespace

const Texture* ResourceLibrary::FindTexture(const std::string& path) const {
  auto it = textures_.find(path);
  return it == textures_.end() ? nullptr : &it->second;
}

const Prefab* ResourceLibrary::FindPrefab(const std::string& path) const {
  auto it = prefabs_.find(path);
  return it == prefabs_.end() ? nullptr : &it->second;
}

void Resources::AddTexture(const std::string& path, int width, int height) {
  Library().AddTexture(path, width, height);
}
void Resources::AddPrefab(const std::string& path, Prefab prefab) { Library().AddPrefab(path, std::move(prefab)); }

Texture Resources::LoadTexture(const std::string& path) {
  if (const Texture* t = Library().FindTexture(path)) return *t;
  NotFound(path);
  return {};
}

Prefab Resources::LoadPrefab(const std::string& path) {
  if (const Prefab* p = Library().FindPrefab(path)) return *p;
  NotFound(path);
  return {};
}
