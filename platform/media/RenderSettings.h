#pragma once
// The scene's render settings as data: the sky material a renderer would draw behind
// everything. Headless, the game sets it and tests read it back.
#include "platform/engine/Engine.h"

class Material;

class RenderSettings {
 public:
  static Material* skybox();
  static void SetSkybox(Material* sky);
};
