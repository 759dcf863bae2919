#pragma once
// Materials and textures as data. A shared material is an asset: one per name for the
// whole run of the game, kept across scene loads, so a change made in one scene shows in
// the next; a new engine (a relaunch) starts from fresh materials.
#include <map>
#include <memory>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/Math.h"

struct Texture {
  std::string name;
  explicit operator bool() const { return !name.empty(); }
  bool operator==(const Texture&) const = default;
};

class Material {
 public:
  explicit Material(std::string name) : name_(std::move(name)) {}
  const std::string& name() const { return name_; }
  const std::string& shader() const { return shader_; }
  void SetShader(std::string shader) { shader_ = std::move(shader); }

  // Properties by shader name; "_Color" and "_MainTex" are the main ones.
  Color GetColor(const std::string& property) const;
  void SetColor(const std::string& property, const Color& c) { colors_[property] = c; }
  Texture GetTexture(const std::string& property) const;
  void SetTexture(const std::string& property, const Texture& t) { textures_[property] = t; }
  Vector2 GetTextureOffset(const std::string& property) const;
  void SetTextureOffset(const std::string& property, Vector2 offset) { offsets_[property] = offset; }
  Vector2 GetTextureScale(const std::string& property) const;  // (1, 1) until set
  void SetTextureScale(const std::string& property, Vector2 scale) { scales_[property] = scale; }

  Color color() const { return GetColor("_Color"); }
  void SetColor(const Color& c) { SetColor("_Color", c); }
  Texture mainTexture() const { return GetTexture("_MainTex"); }
  void SetMainTexture(const Texture& t) { SetTexture("_MainTex", t); }

  // The shared material of that name, created white and untextured on first use.
  static Material* Shared(const std::string& name);
  // The same, created with `initial` as its colour when it does not exist yet.
  static Material* Shared(const std::string& name, const Color& initial);

 private:
  std::string name_;
  std::string shader_ = "Standard";
  std::map<std::string, Color> colors_;
  std::map<std::string, Texture> textures_;
  std::map<std::string, Vector2> offsets_;
  std::map<std::string, Vector2> scales_;
};

// The engine's material assets.
class MaterialLibrary : public EngineSubsystem {
 public:
  explicit MaterialLibrary(Engine&) {}
  Material* Get(const std::string& name, const Color& initial = Color::white());

 private:
  std::map<std::string, std::unique_ptr<Material>> materials_;
};
