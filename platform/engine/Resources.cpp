/*
 * Looks assets up by path in the current engine's ResourceLibrary, which keeps a separate map for
 * textures, prefabs and texts. The Find methods return a pointer into a map, or null without
 * logging; the static Load methods turn that into a copy for the caller, or log the miss and
 * return an empty value.
 */
#include "platform/engine/Resources.h"

#include "platform/engine/EmbeddedTexts.h"
#include "platform/engine/Log.h"

namespace {
ResourceLibrary& Library() { return Engine::Current().Subsystem<ResourceLibrary>(); }
void NotFound(const std::string& path) { Debug::LogError("Resource not found: " + path); }
}  // namespace

ResourceLibrary::ResourceLibrary(Engine&) {
  // The explicit size copies the whole text without relying on a terminator.
  for (const EmbeddedText& text : EmbeddedTexts()) texts_[text.name] = std::string(text.data, text.size);
}

// The pointer lasts only until the entry is removed, and adding the path again changes the text
// behind it.
const std::string* ResourceLibrary::FindText(const std::string& path) const {
  auto it = texts_.find(path);
  return it == texts_.end() ? nullptr : &it->second;
}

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

// A miss returns a prefab without a build function, which tests false.
Prefab Resources::LoadPrefab(const std::string& path) {
  if (const Prefab* p = Library().FindPrefab(path)) return *p;
  NotFound(path);
  return {};
}

void Resources::AddText(const std::string& path, std::string text) { Library().AddText(path, std::move(text)); }
void Resources::RemoveText(const std::string& path) { Library().RemoveText(path); }

// A registered but empty text returns an empty string, which stays distinct from the nullopt of an
// unknown path.
std::optional<std::string> Resources::LoadText(const std::string& path) {
  if (const std::string* text = Library().FindText(path)) return *text;
  NotFound(path);
  return std::nullopt;
}
