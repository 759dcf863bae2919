/*
 * Reads material properties, with a fallback for each kind that was never set, and hands out named
 * materials from the current engine's library, which owns them.
 */
#include "platform/media/Material.h"

Color Material::GetColor(const std::string& property) const {
  // Using find rather than operator[] keeps a read from adding an entry.
  auto it = colors_.find(property);
  return it == colors_.end() ? Color::white() : it->second;
}

Texture Material::GetTexture(const std::string& property) const {
  auto it = textures_.find(property);
  return it == textures_.end() ? Texture{} : it->second;
}

Vector2 Material::GetTextureOffset(const std::string& property) const {
  auto it = offsets_.find(property);
  return it == offsets_.end() ? Vector2{} : it->second;
}

Vector2 Material::GetTextureScale(const std::string& property) const {
  auto it = scales_.find(property);
  return it == scales_.end() ? Vector2{1, 1} : it->second;
}

Material* Material::Shared(const std::string& name) { return Engine::Current().Subsystem<MaterialLibrary>().Get(name); }

Material* Material::Shared(const std::string& name, const Color& initial) {
  return Engine::Current().Subsystem<MaterialLibrary>().Get(name, initial);
}

Material* MaterialLibrary::Get(const std::string& name, const Color& initial) {
  // A new name gets an empty slot that is filled below; for an existing material `initial` is
  // ignored.
  auto& slot = materials_[name];
  if (!slot) {
    slot = std::make_unique<Material>(name);
    slot->SetColor(initial);
  }
  return slot.get();
}
