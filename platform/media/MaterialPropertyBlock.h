#pragma once
// Per-renderer shader values laid over its shared material without changing the asset,
// by property id (Shader::PropertyToID).
#include <map>
#include <string>

#include "platform/engine/Math.h"

class Shader {
 public:
  // The same id for the same name for the whole run.
  static int PropertyToID(const std::string& name);
};

class MaterialPropertyBlock {
 public:
  void SetColor(int id, Color c) { colors_[id] = c; }
  void SetFloat(int id, float v) { floats_[id] = v; }
  Color GetColor(int id) const {
    auto it = colors_.find(id);
    return it == colors_.end() ? Color::clear() : it->second;
  }
  float GetFloat(int id) const {
    auto it = floats_.find(id);
    return it == floats_.end() ? 0.0f : it->second;
  }
  bool HasColor(int id) const { return colors_.count(id) != 0; }
  bool HasFloat(int id) const { return floats_.count(id) != 0; }

 private:
  std::map<int, Color> colors_;
  std::map<int, float> floats_;
};
