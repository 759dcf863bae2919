#pragma once
// What a state reports about itself, and the behaviours a controller attaches to its
// states. Each callback comes in a plain variant and a variant that also gets the
// controller's handle; the animator calls the plain one first, then the other.
#include <string>

class Animator;

struct AnimatorStateInfo {
  int fullPathHash = 0;
  int shortNameHash = 0;
  int tagHash = 0;
  float normalizedTime = 0;  // whole part: loops completed
  float length = 0;          // seconds
  float speed = 1;
  float speedMultiplier = 1;
  bool loop = false;

  // True for the state's name or its full path ("Base Layer.Idle").
  bool IsName(const std::string& name) const;
  bool IsTag(const std::string& tag) const;
};

// The controller a behaviour runs in.
struct AnimatorControllerPlayable {
  Animator* animator = nullptr;
};

class StateMachineBehaviour {
 public:
  virtual ~StateMachineBehaviour() = default;

  virtual void OnStateEnter(Animator&, const AnimatorStateInfo&, int /*layerIndex*/) {}
  virtual void OnStateEnter(Animator&, const AnimatorStateInfo&, int /*layerIndex*/, AnimatorControllerPlayable) {}
  virtual void OnStateUpdate(Animator&, const AnimatorStateInfo&, int /*layerIndex*/) {}
  virtual void OnStateUpdate(Animator&, const AnimatorStateInfo&, int /*layerIndex*/, AnimatorControllerPlayable) {}
  virtual void OnStateExit(Animator&, const AnimatorStateInfo&, int /*layerIndex*/) {}
  virtual void OnStateExit(Animator&, const AnimatorStateInfo&, int /*layerIndex*/, AnimatorControllerPlayable) {}
  virtual void OnStateMove(Animator&, const AnimatorStateInfo&, int /*layerIndex*/) {}
  virtual void OnStateMove(Animator&, const AnimatorStateInfo&, int /*layerIndex*/, AnimatorControllerPlayable) {}
  virtual void OnStateIK(Animator&, const AnimatorStateInfo&, int /*layerIndex*/) {}
  virtual void OnStateIK(Animator&, const AnimatorStateInfo&, int /*layerIndex*/, AnimatorControllerPlayable) {}
  virtual void OnStateMachineEnter(Animator&, int /*stateMachinePathHash*/) {}
  virtual void OnStateMachineEnter(Animator&, int /*stateMachinePathHash*/, AnimatorControllerPlayable) {}
  virtual void OnStateMachineExit(Animator&, int /*stateMachinePathHash*/) {}
  virtual void OnStateMachineExit(Animator&, int /*stateMachinePathHash*/, AnimatorControllerPlayable) {}
};
