#include "platform/media/RenderSettings.h"

namespace {
// Owned by the engine, so a relaunch starts without a sky.
class RenderState : public EngineSubsystem {
 public:
  explicit RenderState(Engine&) {}
  Material* skybox = nullptr;
};

RenderState& State() { return Engine::Current().Subsystem<RenderState>(); }
}  // namespace

Material* RenderSettings::skybox() { return State().skybox; }
void RenderSettings::SetSkybox(Material* sky) { State().skybox = sky; }
