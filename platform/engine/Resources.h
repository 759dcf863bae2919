#pragma once
// Assets reached by a path, as a build's resource folders hold them: textures, object
// templates and texts. A scene registers what its folders would contain; the texts of the
// build's resources folder are there from the start. A load of a path nobody registered
// is logged and gives an empty texture or template, or no text.
#include <map>
#include <optional>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/Prefab.h"
#include "platform/media/Material.h"

class ResourceLibrary : public EngineSubsystem {
 public:
  explicit ResourceLibrary(Engine&);
  void AddTexture(const std::string& path, int width, int height) { textures_[path] = Texture{path, width, height}; }
  void AddPrefab(const std::string& path, Prefab prefab) { prefabs_[path] = std::move(prefab); }
  const Texture* FindTexture(const std::string& path) const;
  const Prefab* FindPrefab(const std::string& path) const;
  void AddText(const std::string& path, std::string text) { texts_[path] = std::move(text); }
  void RemoveText(const std::string& path) { texts_.erase(path); }
  const std::string* FindText(const std::string& path) const;

 private:
  std::map<std::string, Texture> textures_;
  std::map<std::string, Prefab> prefabs_;
  std::map<std::string, std::string> texts_;
};

class Resources {
 public:
  // What a scene's folders hold; registering a path again replaces it.
  static void AddTexture(const std::string& path, int width = 256, int height = 256);
  static void AddPrefab(const std::string& path, Prefab prefab);
  // The texture is named after its path; an unknown path logs "Resource not found: PATH".
  static Texture LoadTexture(const std::string& path);
  static Prefab LoadPrefab(const std::string& path);
  // A text asset; registering or removing it changes what later loads find.
  static void AddText(const std::string& path, std::string text);
  static void RemoveText(const std::string& path);
  // Its contents, or nothing (logged) for an unknown path.
  static std::optional<std::string> LoadText(const std::string& path);
};
