#pragma once
// Steps every enabled animator in an active object once per frame on scaled time. The
// engine drives it after the due routines and delayed calls and before LateUpdate, so a
// state played in Update is current by LateUpdate.
#include <vector>

#include "platform/engine/Engine.h"

class Animator;

class AnimatorSystem : public EngineSubsystem {
 public:
  explicit AnimatorSystem(Engine& engine) : engine_(engine) {}
  void Add(Animator& animator);
  void FrameUpdate() override;

 private:
  Engine& engine_;
  std::vector<Ref<Animator>> animators_;
};
