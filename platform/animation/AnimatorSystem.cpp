/*
 * Holds a reference to each added animator and, once a frame, drops the empty references and steps
 * the rest.
 */
#include "platform/animation/AnimatorSystem.h"

#include "platform/animation/Animator.h"

void AnimatorSystem::Add(Animator& animator) { animators_.emplace_back(&animator); }

void AnimatorSystem::FrameUpdate() {
  std::erase_if(animators_, [](const Ref<Animator>& a) { return !a; });
  auto dt = static_cast<float>(engine_.clock().deltaTime);
  // A copy: a state callback may add an animator.
  std::vector<Ref<Animator>> list = animators_;
  // Tested again here because an earlier animator's step may have emptied this reference.
  for (auto& ref : list)
    if (Animator* a = ref.get(); a && a->isActiveAndEnabled()) a->Step(dt);
}
