#pragma once
// Headless animator: a controller declared by the scene (parameters, layers, states,
// transitions, state behaviours) that runs on the scaled clock. Nothing is drawn; the
// game plays states, sets parameters, matches targets and sets IK goals, and reads state
// information back, exactly as it would with a skinned character.
//
// Each frame, after the due routines and delayed calls and before LateUpdate, every
// enabled animator in an active object steps: per layer it applies a pending Play or
// cross-fade, advances the states' normalized time, takes the first transition whose
// conditions hold, raises the state behaviours' callbacks, then moves the object for a
// target match and runs the IK pass of the layers that ask for one.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/animation/StateMachineBehaviour.h"

enum class AnimatorControllerParameterType { Float, Int, Bool, Trigger };

// What a state machine's transition tests on a parameter.
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };
struct AnimatorCondition {
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  std::string parameter;
  float threshold = 0;
};

// A call a state's clip makes when it plays past `time` seconds: the method listed by name
// (see Behaviour::CallByName) on every component of the animator's object that lists it.
struct AnimationEvent {
  float time = 0;
  std::string function;
};

// A state as the scene declares it. `speedParameter` names a float parameter that
// multiplies the speed (empty: none); `machine` is the sub-state machine path ("" at the
// layer's root).
struct AnimatorStateSettings {
  float length = 1;  // seconds of the state's clip
  bool loop = false;
  std::string tag;
  float speed = 1;
  std::string speedParameter;
  std::string machine;
  std::vector<AnimationEvent> events;

  AnimatorStateSettings& Length(float seconds) { return length = seconds, *this; }
  AnimatorStateSettings& Loop(bool on = true) { return loop = on, *this; }
  AnimatorStateSettings& Tag(std::string t) { return tag = std::move(t), *this; }
  AnimatorStateSettings& Speed(float s) { return speed = s, *this; }
  AnimatorStateSettings& SpeedParameter(std::string p) { return speedParameter = std::move(p), *this; }
  AnimatorStateSettings& Machine(std::string m) { return machine = std::move(m), *this; }
  AnimatorStateSettings& Event(float seconds, std::string function) {
    return events.push_back({seconds, std::move(function)}), *this;
  }
};

// A transition between two states of a layer; an empty `from` is the any-state.
// With `hasExitTime` it waits until the source reaches `exitTime` (normalized), and
// every condition must hold too. The duration is in seconds with `fixedDuration`,
// else a fraction of the source state's length.
struct AnimatorTransitionSettings {
  std::string from;
  std::string to;
  int layer = 0;
  bool hasExitTime = false;
  float exitTime = 1;
  float duration = 0;
  bool fixedDuration = false;
  float offset = 0;  // normalized start time of the destination
  std::vector<AnimatorCondition> conditions;

  static AnimatorTransitionSettings Between(std::string source, std::string destination, int layerIndex = 0) {
    AnimatorTransitionSettings t;
    t.from = std::move(source);
    t.to = std::move(destination);
    t.layer = layerIndex;
    return t;
  }
  AnimatorTransitionSettings& ExitTime(float normalized) { return hasExitTime = true, exitTime = normalized, *this; }
  AnimatorTransitionSettings& Duration(float d, bool seconds = false) { return duration = d, fixedDuration = seconds, *this; }
  AnimatorTransitionSettings& Offset(float normalized) { return offset = normalized, *this; }
  AnimatorTransitionSettings& When(AnimatorConditionMode mode, std::string parameter, float threshold = 0) {
    AnimatorCondition c;
    c.mode = mode;
    c.parameter = std::move(parameter);
    c.threshold = threshold;
    conditions.push_back(std::move(c));
    return *this;
  }
};

enum class AvatarIKGoal { LeftFoot = 0, RightFoot = 1, LeftHand = 2, RightHand = 3 };
enum class AvatarTarget { Root, Body, LeftFoot, RightFoot, LeftHand, RightHand };
enum class HumanBodyBones { Head, LeftHand, RightHand, LeftFoot, RightFoot };

struct MatchTargetWeightMask {
  Vector3 positionXYZWeight = Vector3::one();
  float rotationWeight = 1;
};

// Components on the animator's object that implement this get the IK pass of every
// layer that has it switched on.
class AnimatorIKReceiver {
 public:
  virtual ~AnimatorIKReceiver() = default;
  virtual void OnAnimatorIK(int layerIndex) = 0;
};

class Animator : public Behaviour {
 public:
  Animator();
  ~Animator() override;

  // The engine's name-to-id function for parameters and states.
  static int StringToHash(const std::string& name);

  // ---- scene data
  void AddBool(const std::string& name, bool initial = false);
  void AddInteger(const std::string& name, int initial = 0);
  void AddFloat(const std::string& name, float initial = 0);
  void AddTrigger(const std::string& name);
  // Layer 0 ("Base Layer", weight 1) always exists; returns the new layer's index.
  int AddLayer(const std::string& name, float weight = 0, bool ikPass = false);
  void SetIKPass(int layer, bool on);
  // The first state of a layer is its default.
  void AddState(const std::string& name, const AnimatorStateSettings& settings = {}, int layer = 0);
  void AddTransition(const AnimatorTransitionSettings& transition);
  // A behaviour on a state, or with an empty state name on a sub-state machine path
  // (it then hears every state inside that machine, and the machine's enter and exit).
  template <class T, class... Args>
  T* AddBehaviour(int layer, const std::string& state, Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = owned.get();
    AttachBehaviour(layer, state, std::string(), std::move(owned));
    return raw;
  }
  template <class T, class... Args>
  T* AddMachineBehaviour(int layer, const std::string& machine, Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = owned.get();
    AttachBehaviour(layer, std::string(), machine, std::move(owned));
    return raw;
  }
  template <class T>
  std::vector<T*> GetBehaviours() const {
    std::vector<T*> out;
    for (auto& b : behaviours_)
      if (auto* t = dynamic_cast<T*>(b.behaviour.get())) out.push_back(t);
    return out;
  }
  // A bone is found by name among the object's descendants.
  void SetBoneName(HumanBodyBones bone, const std::string& childName) { boneNames_[bone] = childName; }
  Transform* GetBoneTransform(HumanBodyBones bone) const;

  // ---- parameters; an unknown name or id, or the wrong kind, is warned about and ignored
  void SetBool(const std::string& name, bool value);
  void SetBool(int id, bool value);
  bool GetBool(const std::string& name) const;
  bool GetBool(int id) const;
  void SetInteger(const std::string& name, int value);
  void SetInteger(int id, int value);
  int GetInteger(const std::string& name) const;
  int GetInteger(int id) const;
  void SetFloat(const std::string& name, float value);
  void SetFloat(int id, float value);
  float GetFloat(const std::string& name) const;
  float GetFloat(int id) const;
  void SetTrigger(const std::string& name);
  void SetTrigger(int id);
  void ResetTrigger(const std::string& name);
  void ResetTrigger(int id);

  // ---- layers
  int layerCount() const { return static_cast<int>(layers_.size()); }
  float GetLayerWeight(int layer) const;
  void SetLayerWeight(int layer, float weight);  // the base layer stays at 1
  int GetLayerIndex(const std::string& name) const;  // -1 when absent

  // ---- playing; a layer of -1 means the first layer that has the state. The change
  // takes effect at the animator's next step. Without a normalized time (negative) a
  // state starts at 0, and the state that already plays goes on undisturbed.
  void Play(const std::string& stateName, int layer = -1, float normalizedTime = -1);
  void Play(int stateHash, int layer = -1, float normalizedTime = -1);
  void CrossFade(const std::string& stateName, float normalizedDuration, int layer = -1,
                 float normalizedTimeOffset = 0);
  void CrossFadeInFixedTime(const std::string& stateName, float seconds, int layer = -1, float fixedTimeOffset = 0);
  float speed = 1;

  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
  AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;  // empty outside a transition
  bool IsInTransition(int layer) const;
  // The base layer's state by name, for tests and logs: the state a Play asked for
  // counts at once, before the step that makes it current for the state information.
  const std::string& currentState() const;

  // ---- target matching: during the window start..end of the base layer's current state
  // (normalized time) the object is carried to the pose, only while no transition runs.
  // Headless there is no skeleton: the object itself moves, whichever body part is named.
  void MatchTarget(Vector3 position, Quaternion rotation, AvatarTarget target, const MatchTargetWeightMask& mask,
                   float startNormalizedTime, float targetNormalizedTime = 1);
  bool isMatchingTarget() const { return match_.active; }

  // ---- IK goals, kept as state between passes
  void SetIKPositionWeight(AvatarIKGoal goal, float weight);
  void SetIKRotationWeight(AvatarIKGoal goal, float weight);
  void SetIKPosition(AvatarIKGoal goal, Vector3 position);
  void SetIKRotation(AvatarIKGoal goal, Quaternion rotation);
  float GetIKPositionWeight(AvatarIKGoal goal) const;
  float GetIKRotationWeight(AvatarIKGoal goal) const;
  Vector3 GetIKPosition(AvatarIKGoal goal) const;
  Quaternion GetIKRotation(AvatarIKGoal goal) const;
  void SetLookAtWeight(float weight) { lookAtWeight_ = Mathf::Clamp01(weight); }
  void SetLookAtPosition(Vector3 position) { lookAtPosition_ = position; }
  float lookAtWeight() const { return lookAtWeight_; }
  Vector3 lookAtPosition() const { return lookAtPosition_; }

  // One step of `deltaTime` scaled seconds (the engine calls it; tests may too).
  void Step(float deltaTime);

 private:
  struct Parameter {
    std::string name;
    AnimatorControllerParameterType type;
    float value = 0;  // bools and triggers as 0 or 1
  };
  struct State {
    std::string name;
    AnimatorStateSettings settings;
    int shortHash = 0;
    int fullHash = 0;
    int tagHash = 0;
  };
  struct Playing {
    int state = -1;
    float normalizedTime = 0;
  };
  struct Layer {
    std::string name;
    float weight = 0;
    bool ikPass = false;
    std::vector<State> states;
    Playing current;
    Playing next;  // state -1 outside a transition
    float transitionElapsed = 0;
    float transitionDuration = 0;  // seconds
    bool entered = false;          // the current state's enter callbacks ran
    // A Play or cross-fade waiting for the next step.
    bool pending = false;
    int pendingState = -1;
    float pendingTime = 0;
    float pendingDuration = 0;  // seconds, 0 for Play
  };
  struct AttachedBehaviour {
    int layer;
    std::string state;    // empty for a machine behaviour
    std::string machine;  // machine path for a machine behaviour
    std::unique_ptr<StateMachineBehaviour> behaviour;
  };
  struct Match {
    bool active = false;
    Vector3 position;
    Quaternion rotation;
    MatchTargetWeightMask mask;
    float start = 0, end = 1;
    float lastTime = 0;
  };
  struct IKGoal {
    float positionWeight = 0, rotationWeight = 0;
    Vector3 position;
    Quaternion rotation;
  };

  void AttachBehaviour(int layer, const std::string& state, const std::string& machine,
                       std::unique_ptr<StateMachineBehaviour> behaviour);
  Parameter* FindParameter(int id, AnimatorControllerParameterType type, const std::string& label);
  const Parameter* FindParameter(int id, AnimatorControllerParameterType type, const std::string& label) const;
  void Set(int id, AnimatorControllerParameterType type, float value, const std::string& label);
  float Get(int id, AnimatorControllerParameterType type, const std::string& label) const;
  bool ValidLayer(int layer) const;
  bool ResolveState(int hash, int& layer, int& state, const std::string& label) const;
  void Request(int hash, int layer, float normalizedTime, float seconds, bool normalizedDuration,
               const std::string& label);
  float StateRate(const State& s) const;  // normalized time per second
  AnimatorStateInfo Info(const Layer& layer, const Playing& playing) const;
  void StepLayer(int index, float dt);
  void FireEvents(const State& state, float before, float after);
  void Begin(int layerIndex, int state, float normalizedTime, float seconds);
  bool ConditionsHold(const AnimatorTransitionSettings& t) const;
  void ConsumeTriggers(const AnimatorTransitionSettings& t);
  int FindTransition(const Layer& layer, int layerIndex, float before) const;
  void StepMatch(float before);

  enum class Hook { Enter, Update, Exit, Move, IK };
  void Raise(Hook hook, int layerIndex, const Playing& playing);
  void RaiseMachine(bool enter, int layerIndex, const std::string& fromMachine, const std::string& toMachine);

  std::map<int, Parameter> parameters_;
  std::vector<Layer> layers_;
  std::vector<AnimatorTransitionSettings> transitions_;
  std::vector<AttachedBehaviour> behaviours_;
  std::map<HumanBodyBones, std::string> boneNames_;
  Match match_;
  IKGoal ik_[4];
  float lookAtWeight_ = 0;
  Vector3 lookAtPosition_;
  std::string noState_;
};
