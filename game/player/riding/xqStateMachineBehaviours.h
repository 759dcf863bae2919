#pragma once
// The riding module's state behaviours: a base that links a state machine's states to a
// scene component with finer hooks, one that sets the time scale at a moment of a state,
// and one that plays a random sound.
#include <string>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"
#include "platform/media/AudioSource.h"

namespace com::kestrun::games {

// Base of the module's data assets.
class xqDataAsset {
 public:
  virtual ~xqDataAsset() = default;
  int toolbarIndex = 0;  // an editor tab only
};

class xqStateMachineBehaviour : public StateMachineBehaviour {
 public:
  int toolbarIndex = 0;  // an editor tab only
};

// Closes the plain variants so subclasses use only those with the controller's handle.
class SealedSMB : public xqStateMachineBehaviour {
 public:
  using StateMachineBehaviour::OnStateEnter;
  using StateMachineBehaviour::OnStateExit;
  using StateMachineBehaviour::OnStateMachineEnter;
  using StateMachineBehaviour::OnStateMachineExit;
  using StateMachineBehaviour::OnStateUpdate;
  void OnStateEnter(Animator&, const AnimatorStateInfo&, int) final {}
  void OnStateUpdate(Animator&, const AnimatorStateInfo&, int) final {}
  void OnStateExit(Animator&, const AnimatorStateInfo&, int) final {}
  void OnStateMachineEnter(Animator&, int) final {}
  void OnStateMachineExit(Animator&, int) final {}
};

// Links the states it sits on to a component of type T, which gets hooks for the frames
// of entering, staying and leaving, told apart by the layer's transitions.
template <class T>
class xqSceneLinkedSMB : public SealedSMB {
 public:
  Ref<T> behaviour;
  bool isFirstFrame = false;
  bool isLastFrame = false;

  // Every linked behaviour of the animator gets the component, then OnStart.
  static void Initialize(Animator& animator, T* component) {
    for (auto* linked : animator.GetBehaviours<xqSceneLinkedSMB<T>>()) {
      linked->behaviour = component;
      linked->OnStart(animator);
    }
  }

  using SealedSMB::OnStateEnter;
  using SealedSMB::OnStateExit;
  using SealedSMB::OnStateMachineEnter;
  using SealedSMB::OnStateMachineExit;
  using SealedSMB::OnStateUpdate;

  void OnStateEnter(Animator& a, const AnimatorStateInfo& info, int layer, AnimatorControllerPlayable c) final {
    isFirstFrame = false;
    OnSLStateEnter(a, info, layer);
    OnSLStateEnter(a, info, layer, c);
  }
  void OnStateUpdate(Animator& a, const AnimatorStateInfo& info, int layer, AnimatorControllerPlayable c) final {
    if (!a.gameObject().activeInHierarchy()) return;
    bool inTransition = a.IsInTransition(layer);
    if (inTransition && a.GetNextAnimatorStateInfo(layer).fullPathHash == info.fullPathHash) {
      OnSLTransitionToStateUpdate(a, info, layer);
      OnSLTransitionToStateUpdate(a, info, layer, c);
    }
    if (!inTransition && isFirstFrame) {
      OnSLStateNoTransitionUpdate(a, info, layer);
      OnSLStateNoTransitionUpdate(a, info, layer, c);
    }
    if (inTransition && !isLastFrame && isFirstFrame) {
      isLastFrame = true;
      OnSLStatePreExit(a, info, layer);
      OnSLStatePreExit(a, info, layer, c);
    }
    if (!inTransition && !isFirstFrame) {
      isFirstFrame = true;
      OnSLStatePostEnter(a, info, layer);
      OnSLStatePostEnter(a, info, layer, c);
    }
    if (inTransition && a.GetCurrentAnimatorStateInfo(layer).fullPathHash == info.fullPathHash) {
      OnSLTransitionFromStateUpdate(a, info, layer);
      OnSLTransitionFromStateUpdate(a, info, layer, c);
    }
  }
  void OnStateExit(Animator& a, const AnimatorStateInfo& info, int layer, AnimatorControllerPlayable c) final {
    isLastFrame = false;
    OnSLStateExit(a, info, layer);
    OnSLStateExit(a, info, layer, c);
  }
  void OnStateMachineEnter(Animator& a, int pathHash, AnimatorControllerPlayable c) final {
    OnSLStateMachineEnter(a, pathHash);
    OnSLStateMachineEnter(a, pathHash, c);
  }
  void OnStateMachineExit(Animator& a, int pathHash, AnimatorControllerPlayable c) final {
    OnSLStateMachineExit(a, pathHash);
    OnSLStateMachineExit(a, pathHash, c);
  }

  virtual void OnStart(Animator&) {}
  virtual void OnSLStateEnter(Animator&, const AnimatorStateInfo&, int) {}
  virtual void OnSLStateEnter(Animator&, const AnimatorStateInfo&, int, AnimatorControllerPlayable) {}
  virtual void OnSLTransitionToStateUpdate(Animator&, const AnimatorStateInfo&, int) {}
  virtual void OnSLTransitionToStateUpdate(Animator&, const AnimatorStateInfo&, int, AnimatorControllerPlayable) {}
  virtual void OnSLStatePostEnter(Animator&, const AnimatorStateInfo&, int) {}
  virtual void OnSLStatePostEnter(Animator&, const AnimatorStateInfo&, int, AnimatorControllerPlayable) {}
  virtual void OnSLStateNoTransitionUpdate(Animator&, const AnimatorStateInfo&, int) {}
  virtual void OnSLStateNoTransitionUpdate(Animator&, const AnimatorStateInfo&, int, AnimatorControllerPlayable) {}
  virtual void OnSLStatePreExit(Animator&, const AnimatorStateInfo&, int) {}
  virtual void OnSLStatePreExit(Animator&, const AnimatorStateInfo&, int, AnimatorControllerPlayable) {}
  virtual void OnSLTransitionFromStateUpdate(Animator&, const AnimatorStateInfo&, int) {}
  virtual void OnSLTransitionFromStateUpdate(Animator&, const AnimatorStateInfo&, int, AnimatorControllerPlayable) {}
  virtual void OnSLStateExit(Animator&, const AnimatorStateInfo&, int) {}
  virtual void OnSLStateExit(Animator&, const AnimatorStateInfo&, int, AnimatorControllerPlayable) {}
  virtual void OnSLStateMachineEnter(Animator&, int) {}
  virtual void OnSLStateMachineEnter(Animator&, int, AnimatorControllerPlayable) {}
  virtual void OnSLStateMachineExit(Animator&, int) {}
  virtual void OnSLStateMachineExit(Animator&, int, AnimatorControllerPlayable) {}
};

enum class TriggerType { EnterState = 0, NormalizedTime = 1, ExitState = 2 };

// Runs its action when the state is entered, once per visit when the state's time within
// its loop reaches `normalizedTime`, or when the state is left.
class xqTimedActionSMB : public xqStateMachineBehaviour {
 public:
  TriggerType triggerType = TriggerType::EnterState;
  float normalizedTime = 0.5f;
  bool hasTriggered = false;

  using StateMachineBehaviour::OnStateEnter;
  using StateMachineBehaviour::OnStateExit;
  using StateMachineBehaviour::OnStateUpdate;
  void OnStateEnter(Animator& animator, const AnimatorStateInfo&, int) override;
  void OnStateUpdate(Animator& animator, const AnimatorStateInfo& info, int) override;
  void OnStateExit(Animator& animator, const AnimatorStateInfo&, int) override;

 protected:
  virtual void Act(Animator& animator) = 0;
};

// Sets the engine's time scale (slow motion during an ejection); it does not restore it.
class xqTimeScaleSMB : public xqTimedActionSMB {
 public:
  float targetTimeScale = 1;
  void SetTimeScale();

 protected:
  void Act(Animator&) override { SetTimeScale(); }
};

// Plays a random clip of its list on an audio source spawned once from its template.
class xqTriggerSoundSMB : public xqTimedActionSMB {
 public:
  Prefab audioSourceTemplate;
  std::vector<AudioClip> clipList;
  float randomPitchRange = 0.2f;
  Ref<GameObject> audioSourceObject;

  void PlayClip(Animator& animator);

 protected:
  void Act(Animator& animator) override { PlayClip(animator); }
};

}  // namespace com::kestrun::games
