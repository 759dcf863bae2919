/*
 * Runs layered state machines without drawing them. Scene calls fill the parameter, layer, state
 * and transition tables, with names looked up by hash. Play and the cross-fades only leave a
 * request on a layer; Step later hands it to StepLayer, which advances time and calls Begin to
 * switch states, while Raise and RaiseMachine tell the attached behaviours. States are held as
 * indices into their layer's list, with -1 for none, so declared states keep their position.
 * Parameters and states must be declared before the transitions that name them.
 */
#include "platform/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/animation/AnimatorSystem.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

namespace {
// Normalized time is computed by dividing by a state's length, so AddState raises shorter lengths,
// zero included, to this value.
constexpr float kMinLength = 1e-4f;

std::string HashLabel(int id) { return "Hash " + std::to_string(id); }

// The part of a machine path that a behaviour on `machine` hears.
bool InMachine(const std::string& stateMachine, const std::string& machine) {
  // The added dot keeps whole path parts apart: "Combat.Melee" lies in "Combat", "Combat2" does
  // not. An empty machine matches just the states at the layer's root.
  return stateMachine == machine || stateMachine.rfind(machine + ".", 0) == 0;
}
}  // namespace

bool AnimatorStateInfo::IsName(const std::string& name) const {
  int h = Animator::StringToHash(name);
  return h == shortNameHash || h == fullPathHash;
}

bool AnimatorStateInfo::IsTag(const std::string& tag) const { return Animator::StringToHash(tag) == tagHash; }

int Animator::StringToHash(const std::string& name) {
  uint32_t h = 2166136261u;  // FNV-1a: stable across runs and platforms
  // Read as unsigned char so that bytes above 127 give the same hash whether or not plain char is
  // signed; the multiplication wraps modulo 2^32.
  for (unsigned char c : name) {
    h ^= c;
    h *= 16777619u;
  }
  return static_cast<int>(h);
}

// The base layer is created here and no method removes layers, which is why other methods may use
// layers_.front() without a check.
Animator::Animator() {
  Layer base;
  base.name = "Base Layer";
  base.weight = 1;
  layers_.push_back(std::move(base));
  Engine::Current().Subsystem<AnimatorSystem>().Add(*this);
}

Animator::~Animator() = default;

// ---------------------------------------------------------------- scene data

void Animator::AddBool(const std::string& name, bool initial) {
  // Declaring a name again replaces its entry, type and value included. The four Add methods share
  // one map, so a name cannot be a bool and a float at once.
  parameters_[StringToHash(name)] = {name, AnimatorControllerParameterType::Bool, initial ? 1.0f : 0.0f};
}
void Animator::AddInteger(const std::string& name, int initial) {
  parameters_[StringToHash(name)] = {name, AnimatorControllerParameterType::Int, static_cast<float>(initial)};
}
void Animator::AddFloat(const std::string& name, float initial) {
  parameters_[StringToHash(name)] = {name, AnimatorControllerParameterType::Float, initial};
}
void Animator::AddTrigger(const std::string& name) {
  parameters_[StringToHash(name)] = {name, AnimatorControllerParameterType::Trigger, 0};
}

int Animator::AddLayer(const std::string& name, float weight, bool ikPass) {
  Layer layer;
  layer.name = name;
  layer.weight = Mathf::Clamp01(weight);
  layer.ikPass = ikPass;
  layers_.push_back(std::move(layer));
  return layerCount() - 1;
}

void Animator::SetIKPass(int layer, bool on) {
  if (ValidLayer(layer)) layers_[static_cast<size_t>(layer)].ikPass = on;
}

void Animator::AddState(const std::string& name, const AnimatorStateSettings& settings, int layer) {
  if (!ValidLayer(layer)) return;
  Layer& l = layers_[static_cast<size_t>(layer)];
  State s;
  s.name = name;
  s.settings = settings;
  // Only the stored copy is raised to the minimum; StateRate, FireEvents and CrossFadeInFixedTime
  // all divide by it.
  s.settings.length = std::max(settings.length, kMinLength);
  s.shortHash = StringToHash(name);
  // The full path is layer, machine path and name joined by dots: "Base Layer.Combat.Slash", or
  // "Base Layer.Slash" for a state at the root. Info hands out this hash and ResolveState accepts
  // it beside the short one.
  s.fullHash = StringToHash(l.name + "." + (settings.machine.empty() ? "" : settings.machine + ".") + name);
  s.tagHash = StringToHash(settings.tag);
  l.states.push_back(std::move(s));
  if (l.current.state < 0) l.current.state = 0;
}

void Animator::AddTransition(const AnimatorTransitionSettings& transition) {
  if (!ValidLayer(transition.layer)) return;
  // Declared states and parameters only, so a broken transition is reported once, not every frame.
  const auto& states = layers_[static_cast<size_t>(transition.layer)].states;
  auto declared = [&states](const std::string& name) {
    return std::any_of(states.begin(), states.end(), [&name](const State& st) { return st.name == name; });
  };
  // An empty source is accepted as the any-state, but the destination must name a state of the
  // same layer.
  for (const std::string* name : {&transition.from, &transition.to})
    if ((name == &transition.to || !name->empty()) && !declared(*name)) {
      Debug::LogWarning("Animator transition ignored: State could not be found: " + *name);
      return;
    }
  for (const AnimatorCondition& c : transition.conditions)
    if (!parameters_.count(StringToHash(c.parameter))) {
      Debug::LogWarning("Animator transition ignored: Parameter '" + c.parameter + "' does not exist.");
      return;
    }
  transitions_.push_back(transition);
}

void Animator::AttachBehaviour(int layer, const std::string& state, const std::string& machine,
                               std::unique_ptr<StateMachineBehaviour> behaviour) {
  // The animator owns the behaviour from here on. The raw pointer that AddBehaviour returns stays
  // valid when this list grows, because only the owning pointer moves.
  behaviours_.push_back({layer, state, machine, std::move(behaviour)});
}

Transform* Animator::GetBoneTransform(HumanBodyBones bone) const {
  auto it = boneNames_.find(bone);
  if (it == boneNames_.end()) return nullptr;
  // Depth-first search with an explicit stack. The animator's own transform is walked through but
  // never returned, and since the last child pushed is visited first, the later of two siblings
  // with the same name wins.
  std::vector<Transform*> open{&transform()};
  while (!open.empty()) {
    Transform* t = open.back();
    open.pop_back();
    if (t != &transform() && t->gameObject().name() == it->second) return t;
    for (Transform* c : t->children()) open.push_back(c);
  }
  return nullptr;
}

// ---------------------------------------------------------------- parameters

const Animator::Parameter* Animator::FindParameter(int id, AnimatorControllerParameterType type,
                                                   const std::string& label) const {
  // Both lookup failures warn and give null, which Set turns into no change and Get into 0. The
  // label serves the message only, so callers that hold just an id pass a made-up one.
  auto it = parameters_.find(id);
  if (it == parameters_.end()) {
    Debug::LogWarning("Parameter '" + label + "' does not exist.");
    return nullptr;
  }
  if (it->second.type != type) {
    Debug::LogWarning("Parameter type mismatch for '" + it->second.name + "'.");
    return nullptr;
  }
  return &it->second;
}

Animator::Parameter* Animator::FindParameter(int id, AnimatorControllerParameterType type, const std::string& label) {
  // The const overload does the work. Casting const away is allowed because this overload runs on
  // a non-const animator, whose parameters are not const.
  return const_cast<Parameter*>(std::as_const(*this).FindParameter(id, type, label));
}

void Animator::Set(int id, AnimatorControllerParameterType type, float value, const std::string& label) {
  if (Parameter* p = FindParameter(id, type, label)) p->value = value;
}

float Animator::Get(int id, AnimatorControllerParameterType type, const std::string& label) const {
  const Parameter* p = FindParameter(id, type, label);
  return p ? p->value : 0;
}

using PT = AnimatorControllerParameterType;
void Animator::SetBool(const std::string& name, bool v) { Set(StringToHash(name), PT::Bool, v ? 1.0f : 0.0f, name); }
void Animator::SetBool(int id, bool v) { Set(id, PT::Bool, v ? 1.0f : 0.0f, HashLabel(id)); }
bool Animator::GetBool(const std::string& name) const { return Get(StringToHash(name), PT::Bool, name) != 0; }
bool Animator::GetBool(int id) const { return Get(id, PT::Bool, HashLabel(id)) != 0; }
void Animator::SetInteger(const std::string& name, int v) { Set(StringToHash(name), PT::Int, static_cast<float>(v), name); }
void Animator::SetInteger(int id, int v) { Set(id, PT::Int, static_cast<float>(v), HashLabel(id)); }
int Animator::GetInteger(const std::string& name) const {
  // Integers are stored as floats, exact up to 16,777,216 in magnitude, and rounded back to the
  // nearest integer here.
  return static_cast<int>(std::lround(Get(StringToHash(name), PT::Int, name)));
}
int Animator::GetInteger(int id) const { return static_cast<int>(std::lround(Get(id, PT::Int, HashLabel(id)))); }
void Animator::SetFloat(const std::string& name, float v) { Set(StringToHash(name), PT::Float, v, name); }
void Animator::SetFloat(int id, float v) { Set(id, PT::Float, v, HashLabel(id)); }
float Animator::GetFloat(const std::string& name) const { return Get(StringToHash(name), PT::Float, name); }
float Animator::GetFloat(int id) const { return Get(id, PT::Float, HashLabel(id)); }
// The trigger stays at 1 until ResetTrigger clears it or a transition that tests it is taken,
// however many steps that needs.
void Animator::SetTrigger(const std::string& name) { Set(StringToHash(name), PT::Trigger, 1, name); }
void Animator::SetTrigger(int id) { Set(id, PT::Trigger, 1, HashLabel(id)); }
void Animator::ResetTrigger(const std::string& name) { Set(StringToHash(name), PT::Trigger, 0, name); }
void Animator::ResetTrigger(int id) { Set(id, PT::Trigger, 0, HashLabel(id)); }

// ---------------------------------------------------------------- layers

bool Animator::ValidLayer(int layer) const {
  // A failed check also logs, so even a plain query such as IsInTransition warns about a bad
  // index.
  if (layer >= 0 && layer < layerCount()) return true;
  Debug::LogWarning("Invalid Layer Index '" + std::to_string(layer) + "'");
  return false;
}

float Animator::GetLayerWeight(int layer) const {
  return ValidLayer(layer) ? layers_[static_cast<size_t>(layer)].weight : 0;
}

void Animator::SetLayerWeight(int layer, float weight) {
  if (!ValidLayer(layer) || layer == 0) return;
  layers_[static_cast<size_t>(layer)].weight = Mathf::Clamp01(weight);
}

int Animator::GetLayerIndex(const std::string& name) const {
  for (int i = 0; i < layerCount(); ++i)
    if (layers_[static_cast<size_t>(i)].name == name) return i;
  return -1;
}

// ---------------------------------------------------------------- playing

bool Animator::ResolveState(int hash, int& layer, int& state, const std::string& label) const {
  // A negative layer searches them all in order; otherwise only the given one is searched. The
  // reference arguments are written only on success, so a caller's values survive a failed lookup.
  int first = layer < 0 ? 0 : layer;
  int last = layer < 0 ? layerCount() - 1 : layer;
  if (layer >= layerCount()) {
    // Called for its warning; the result is already known to be false.
    ValidLayer(layer);
    return false;
  }
  for (int l = first; l <= last; ++l) {
    const auto& states = layers_[static_cast<size_t>(l)].states;
    for (size_t s = 0; s < states.size(); ++s)
      if (states[s].shortHash == hash || states[s].fullHash == hash) {
        layer = l;
        state = static_cast<int>(s);
        return true;
      }
  }
  Debug::LogWarning("Animator.Play: State could not be found: " + label);
  return false;
}

void Animator::Request(int hash, int layer, float normalizedTime, float duration, bool normalizedDuration,
                       const std::string& label) {
  int state = -1;
  if (!ResolveState(hash, layer, state, label)) return;
  Layer& l = layers_[static_cast<size_t>(layer)];
  // Playing the state that already plays, without a time, changes nothing.
  if (duration <= 0 && normalizedTime < 0 && !l.pending && l.next.state < 0 && l.current.state == state) return;
  // Each layer holds one request, so a second one before the next step replaces the first.
  l.pending = true;
  l.pendingState = state;
  // A negative time means "not given" and starts the state at 0.
  l.pendingTime = std::max(0.0f, normalizedTime);
  // A normalized fade is measured against the state playing now, not the destination: 0.25 from a
  // 2 second state gives a fade of 0.5 seconds.
  float sourceLength = l.current.state >= 0 ? l.states[static_cast<size_t>(l.current.state)].settings.length : 1;
  l.pendingDuration = std::max(0.0f, normalizedDuration ? duration * sourceLength : duration);
}

void Animator::Play(const std::string& stateName, int layer, float normalizedTime) {
  Request(StringToHash(stateName), layer, normalizedTime, 0, false, stateName);
}

void Animator::Play(int stateHash, int layer, float normalizedTime) {
  Request(stateHash, layer, normalizedTime, 0, false, HashLabel(stateHash));
}

void Animator::CrossFade(const std::string& stateName, float normalizedDuration, int layer, float normalizedTimeOffset) {
  // The offset is raised to at least 0 before the request. The check for a state that already
  // plays looks for a negative time, so a cross-fade to the current state starts it again.
  Request(StringToHash(stateName), layer, std::max(0.0f, normalizedTimeOffset), normalizedDuration, true, stateName);
}

void Animator::CrossFadeInFixedTime(const std::string& stateName, float seconds, int layer, float fixedTimeOffset) {
  int hash = StringToHash(stateName);
  // Resolved first because the offset in seconds needs the destination's length: 0.5 seconds into
  // a 2 second state becomes 0.25. Request then gets the layer found here, so its own lookup stays
  // in that layer.
  int l = layer, s = -1;
  if (!ResolveState(hash, l, s, stateName)) return;
  float length = layers_[static_cast<size_t>(l)].states[static_cast<size_t>(s)].settings.length;
  Request(hash, l, std::max(0.0f, fixedTimeOffset) / length, seconds, false, stateName);
}

float Animator::StateRate(const State& s) const {
  float multiplier = 1;
  if (!s.settings.speedParameter.empty()) {
    // A missing parameter or one that is not a float leaves the multiplier at 1 without a warning,
    // as this runs on every step.
    auto it = parameters_.find(StringToHash(s.settings.speedParameter));
    if (it != parameters_.end() && it->second.type == PT::Float) multiplier = it->second.value;
  }
  // Speed 1.5 with a parameter value of 2 on a 3 second clip gives 1.5 * 2 / 3 = 1, one full pass
  // per second.
  return s.settings.speed * multiplier / s.settings.length;
}

AnimatorStateInfo Animator::Info(const Layer& layer, const Playing& playing) const {
  AnimatorStateInfo info;
  if (playing.state < 0) return info;
  const State& s = layer.states[static_cast<size_t>(playing.state)];
  info.fullPathHash = s.fullHash;
  info.shortNameHash = s.shortHash;
  info.tagHash = s.tagHash;
  info.normalizedTime = playing.normalizedTime;
  info.length = s.settings.length;
  info.speed = s.settings.speed;
  // Undoes the other factors of StateRate to recover the parameter's share. At speed 0 that would
  // divide by zero, so 1 is reported.
  info.speedMultiplier = s.settings.speed != 0 ? StateRate(s) * s.settings.length / s.settings.speed : 1;
  info.loop = s.settings.loop;
  return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
  return ValidLayer(layer) ? Info(layers_[static_cast<size_t>(layer)], layers_[static_cast<size_t>(layer)].current)
                           : AnimatorStateInfo{};
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
  return ValidLayer(layer) ? Info(layers_[static_cast<size_t>(layer)], layers_[static_cast<size_t>(layer)].next)
                           : AnimatorStateInfo{};
}

bool Animator::IsInTransition(int layer) const {
  return ValidLayer(layer) && layers_[static_cast<size_t>(layer)].next.state >= 0;
}

const std::string& Animator::currentState() const {
  const Layer& base = layers_.front();
  // Only a request without a duration counts early. With a cross-fade the source state is named
  // until the fade has finished, because it remains current until then.
  int state = base.pending && base.pendingDuration <= 0 ? base.pendingState : base.current.state;
  return state < 0 ? noState_ : base.states[static_cast<size_t>(state)].name;
}

// ---------------------------------------------------------------- callbacks

void Animator::Raise(Hook hook, int layerIndex, const Playing& playing) {
  // Callers may pass an empty next state unchecked; outside a transition this simply does nothing.
  if (playing.state < 0) return;
  const Layer& layer = layers_[static_cast<size_t>(layerIndex)];
  const State& state = layer.states[static_cast<size_t>(playing.state)];
  // Taken once before the callbacks, so every behaviour gets the same information even if an
  // earlier one changes a parameter.
  AnimatorStateInfo info = Info(layer, playing);
  AnimatorControllerPlayable handle{this};
  // By index: a callback may add behaviours.
  for (size_t i = 0; i < behaviours_.size(); ++i) {
    AttachedBehaviour& a = behaviours_[i];
    if (a.layer != layerIndex) continue;
    // A behaviour without a state name listens to a machine path and hears the states inside it,
    // nested machines included; the others hear the state of exactly their name.
    bool hears = a.state.empty() ? InMachine(state.settings.machine, a.machine) : a.state == state.name;
    if (!hears) continue;
    // Refers to the behaviour itself rather than to its list entry. If the first overload adds a
    // behaviour, the entries may move, but this object stays where it is for the second call.
    StateMachineBehaviour& b = *a.behaviour;
    switch (hook) {
      case Hook::Enter:
        b.OnStateEnter(*this, info, layerIndex);
        b.OnStateEnter(*this, info, layerIndex, handle);
        break;
      case Hook::Update:
        b.OnStateUpdate(*this, info, layerIndex);
        b.OnStateUpdate(*this, info, layerIndex, handle);
        break;
      case Hook::Exit:
        b.OnStateExit(*this, info, layerIndex);
        b.OnStateExit(*this, info, layerIndex, handle);
        break;
      case Hook::Move:
        b.OnStateMove(*this, info, layerIndex);
        b.OnStateMove(*this, info, layerIndex, handle);
        break;
      case Hook::IK:
        b.OnStateIK(*this, info, layerIndex);
        b.OnStateIK(*this, info, layerIndex, handle);
        break;
    }
  }
}

void Animator::RaiseMachine(bool enter, int layerIndex, const std::string& fromMachine, const std::string& toMachine) {
  // Despite its name, this is the machine being entered when enter is true and the one being left
  // otherwise.
  const std::string& left = enter ? toMachine : fromMachine;
  const std::string& other = enter ? fromMachine : toMachine;
  // Nothing is raised when the other side lies inside the same machine. Going from "A" to "A.B"
  // therefore does not exit "A", but it does enter "A.B".
  if (left.empty() || InMachine(other, left)) return;
  int hash = StringToHash(layers_[static_cast<size_t>(layerIndex)].name + "." + left);
  AnimatorControllerPlayable handle{this};
  for (size_t i = 0; i < behaviours_.size(); ++i) {
    AttachedBehaviour& a = behaviours_[i];
    if (a.layer != layerIndex || !a.state.empty() || !InMachine(left, a.machine)) continue;
    if (enter) {
      a.behaviour->OnStateMachineEnter(*this, hash);
      a.behaviour->OnStateMachineEnter(*this, hash, handle);
    } else {
      a.behaviour->OnStateMachineExit(*this, hash);
      a.behaviour->OnStateMachineExit(*this, hash, handle);
    }
  }
}

// ---------------------------------------------------------------- stepping

void Animator::Begin(int layerIndex, int state, float normalizedTime, float seconds) {
  Layer& l = layers_[static_cast<size_t>(layerIndex)];
  // Both paths are taken before the current state is replaced below, since the machine callbacks
  // run after that and still need the old one.
  const std::string fromMachine =
      l.current.state >= 0 ? l.states[static_cast<size_t>(l.current.state)].settings.machine : std::string();
  const std::string toMachine = l.states[static_cast<size_t>(state)].settings.machine;
  if (seconds <= 0) {
    Playing oldCurrent = l.current, oldNext = l.next;
    // Cleared before the exit callbacks, so IsInTransition is already false when they run.
    l.next = {};
    Raise(Hook::Exit, layerIndex, oldNext);
    Raise(Hook::Exit, layerIndex, oldCurrent);
    // The new state is in place before the machine and enter callbacks, so they read it as
    // current. The order is state exits, machine exit, machine enter, state enter.
    l.current = {state, normalizedTime};
    RaiseMachine(false, layerIndex, fromMachine, toMachine);
    RaiseMachine(true, layerIndex, fromMachine, toMachine);
    Raise(Hook::Enter, layerIndex, l.current);
    return;
  }
  if (l.next.state >= 0) {
    // A fade that starts during a fade continues from the state being faded to.
    Playing source = l.current;
    // With A fading to B when C is asked for, A exits at once, B becomes current at the time it
    // has reached, and C becomes the new destination.
    l.current = l.next;
    l.next = {};
    Raise(Hook::Exit, layerIndex, source);
  }
  // A fading state enters at the start of the fade. The source gets its exit only when the fade
  // ends or another request cuts it short, so both receive updates in between.
  l.next = {state, normalizedTime};
  l.transitionElapsed = 0;
  l.transitionDuration = seconds;
  RaiseMachine(false, layerIndex, fromMachine, toMachine);
  RaiseMachine(true, layerIndex, fromMachine, toMachine);
  Raise(Hook::Enter, layerIndex, l.next);
}

bool Animator::ConditionsHold(const AnimatorTransitionSettings& t) const {
  // All conditions must hold, and an empty list passes, which lets a transition depend on its exit
  // time alone.
  for (const AnimatorCondition& c : t.conditions) {
    auto it = parameters_.find(StringToHash(c.parameter));
    if (it == parameters_.end()) return false;
    float v = it->second.value;
    bool ok = false;
    switch (c.mode) {
      case AnimatorConditionMode::If: ok = v != 0; break;
      case AnimatorConditionMode::IfNot: ok = v == 0; break;
      case AnimatorConditionMode::Greater: ok = v > c.threshold; break;
      case AnimatorConditionMode::Less: ok = v < c.threshold; break;
      // An exact float comparison, suited to parameters that hold whole numbers.
      case AnimatorConditionMode::Equals: ok = v == c.threshold; break;
      case AnimatorConditionMode::NotEqual: ok = v != c.threshold; break;
    }
    if (!ok) return false;
  }
  return true;
}

void Animator::ConsumeTriggers(const AnimatorTransitionSettings& t) {
  for (const AnimatorCondition& c : t.conditions) {
    auto it = parameters_.find(StringToHash(c.parameter));
    // Only triggers tested by the transition taken are cleared; other triggers and all bools keep
    // their values.
    if (it != parameters_.end() && it->second.type == PT::Trigger) it->second.value = 0;
  }
}

int Animator::FindTransition(const Layer& layer, int layerIndex, float before) const {
  const State& current = layer.states[static_cast<size_t>(layer.current.state)];
  float now = layer.current.normalizedTime;
  // The any-state's transitions are tried first, then the current state's, as declared.
  for (int pass = 0; pass < 2; ++pass)
    for (size_t i = 0; i < transitions_.size(); ++i) {
      const AnimatorTransitionSettings& t = transitions_[i];
      if (t.layer != layerIndex) continue;
      // The first pass keeps any-state transitions, except one leading to the current state, which
      // would otherwise restart it while its conditions hold. The second pass keeps those that
      // name the current state as source.
      if (pass == 0 ? !t.from.empty() || t.to == current.name : t.from != current.name) continue;
      if (t.hasExitTime) {
        // In a loop the exit time counts once per lap, in the step that crosses it. For exit time
        // 0.75, a step from 1.7 to 1.8 gives floor(1.05) = 1 against floor(0.95) = 0 and passes;
        // from 1.8 to 1.9 both are 1. Otherwise the test stays true once reached, so conditions
        // may be met later.
        bool reached = current.settings.loop && t.exitTime < 1
                           ? std::floor(now - t.exitTime) > std::floor(before - t.exitTime)
                           : now >= t.exitTime;
        if (!reached) continue;
      } else if (t.conditions.empty()) {
        continue;  // a transition without exit time needs a condition
      }
      if (ConditionsHold(t)) return static_cast<int>(i);
    }
  return -1;
}

void Animator::StepLayer(int index, float dt) {
  Layer& l = layers_[static_cast<size_t>(index)];
  if (l.states.empty()) return;
  if (!l.entered) {
    // The default state's first frame.
    l.entered = true;
    if (l.pending) {
      l.pending = false;
      l.current = {l.pendingState, l.pendingTime};
    }
    Raise(Hook::Enter, index, l.current);
    return;
  }
  bool currentFresh = false, nextFresh = false;
  float before = l.current.normalizedTime;
  l.current.normalizedTime += dt * StateRate(l.states[static_cast<size_t>(l.current.state)]);
  if (l.next.state >= 0) {
    l.next.normalizedTime += dt * StateRate(l.states[static_cast<size_t>(l.next.state)]);
    l.transitionElapsed += dt;
    // The small tolerance ends a fade whose summed steps fall just short of its duration through
    // rounding.
    if (l.transitionElapsed + 1e-6f >= l.transitionDuration) {
      Playing source = l.current;
      l.current = l.next;
      l.next = {};
      Raise(Hook::Exit, index, source);
      // The new current state's span for this step is made empty, so the old state's time is not
      // compared with the new one's and no event fires for it yet.
      before = l.current.normalizedTime;
    }
  }
  if (l.pending) {
    // Cleared before Begin raises callbacks, so a Play made inside one remains as a request for
    // the next step.
    l.pending = false;
    Begin(index, l.pendingState, l.pendingTime, l.pendingDuration);
    (l.pendingDuration <= 0 ? currentFresh : nextFresh) = true;
  } else if (l.next.state < 0) {
    // Reached only without a request and outside a fade: declared transitions never interrupt a
    // running fade, whereas Play and the cross-fades can.
    int t = FindTransition(l, index, before);
    if (t >= 0) {
      AnimatorTransitionSettings transition = transitions_[static_cast<size_t>(t)];
      // Must come before Begin: a trigger set again by an enter callback then survives for a later
      // transition.
      ConsumeTriggers(transition);
      int to = -1, layer = index;
      if (ResolveState(StringToHash(transition.to), layer, to, transition.to)) {
        float length = l.states[static_cast<size_t>(l.current.state)].settings.length;
        float seconds = transition.fixedDuration ? transition.duration : transition.duration * length;
        Begin(index, to, transition.offset, seconds);
        (seconds <= 0 ? currentFresh : nextFresh) = true;
      }
    }
  }
  // A state entered in this step gets its first update in the next one.
  if (!currentFresh) {
    Raise(Hook::Update, index, l.current);
    // Events come from the current state alone; a state being faded to fires none until it has
    // become current.
    FireEvents(l.states[static_cast<size_t>(l.current.state)], before, l.current.normalizedTime);
  }
  if (l.next.state >= 0 && !nextFresh) Raise(Hook::Update, index, l.next);
}

// An event fires each time the clip plays past its moment: once for a clip that holds its
// last frame, once a lap for a looping one.
void Animator::FireEvents(const State& state, float before, float after) {
  const AnimatorStateSettings& s = state.settings;
  // Time that stands still or runs backwards fires nothing.
  if (s.events.empty() || after <= before || s.length <= 0) return;
  for (const AnimationEvent& e : s.events) {
    float at = e.time / s.length;
    // Counts the laps on which the moment was passed. An event at 0.5 seconds of a 2 second loop
    // sits at 0.25; a step from 0.2 to 2.3 gives floor(2.05) - floor(-0.05) = 2 + 1 = 3 calls, for
    // 0.25, 1.25 and 2.25. The start of the step is excluded and its end included, so neighbouring
    // steps never fire the same moment twice.
    int times = s.loop ? static_cast<int>(std::floor(after - at) - std::floor(before - at)) : (before < at && at <= after);
    for (int k = 0; k < times; ++k) {
      bool heard = false;
      for (Behaviour* b : gameObject().GetComponents<Behaviour>())
        if (b->HasCallable(e.function)) heard = b->CallByName(e.function) || heard;
      if (!heard) Debug::LogError("AnimationEvent '" + e.function + "' on state '" + state.name + "' has no receiver");
    }
  }
}

void Animator::StepMatch(float before) {
  if (!match_.active) return;
  const Layer& base = layers_.front();
  if (base.next.state >= 0) return;
  float t = base.current.normalizedTime;
  if (t < match_.start) {
    match_.lastTime = t;
    return;
  }
  // The share is of the distance still left, measured from the last matched time. With end 0.6,
  // going from 0.3 to 0.4 covers 0.1 / 0.3, a third; from 0.4 to 0.5 covers half of the rest,
  // another third of the whole. The motion is thus even across the window.
  float from = std::max({match_.lastTime, match_.start, std::min(before, t)});
  // At or past the end the share is 1, so a large step that jumps over the window still lands on
  // the target.
  float f = t >= match_.end || match_.end - from <= 0 ? 1.0f : Mathf::Clamp01((t - from) / (match_.end - from));
  Transform& tr = transform();
  Vector3 p = tr.position();
  Vector3 w = match_.mask.positionXYZWeight;
  Vector3 d = match_.position - p;
  // Each axis has its own weight, and 0 leaves that axis untouched.
  tr.SetPosition({p.x + d.x * f * w.x, p.y + d.y * f * w.y, p.z + d.z * f * w.z});
  tr.SetRotation(Quaternion::Slerp(tr.rotation(), match_.rotation, f * match_.mask.rotationWeight));
  match_.lastTime = t;
  if (t >= match_.end) match_.active = false;
}

void Animator::Step(float deltaTime) {
  // At speed 0 the states stand still, but requests are still applied and update callbacks still
  // raised.
  float dt = deltaTime * speed;
  float baseBefore = layers_.front().current.normalizedTime;
  int matchedState = layers_.front().current.state;
  // All layers advance before any move or IK callback runs, so those callbacks see every layer's
  // state for this frame.
  for (int i = 0; i < layerCount(); ++i) StepLayer(i, dt);
  // A match belongs to the state it was asked in.
  if (match_.active && layers_.front().current.state != matchedState) match_.active = false;
  StepMatch(baseBefore);
  // Comes after the match step, so a move callback reads the position already matched and has the
  // last word on it.
  for (int i = 0; i < layerCount(); ++i) {
    Raise(Hook::Move, i, layers_[static_cast<size_t>(i)].current);
    Raise(Hook::Move, i, layers_[static_cast<size_t>(i)].next);
  }
  for (int i = 0; i < layerCount(); ++i) {
    Layer& l = layers_[static_cast<size_t>(i)];
    if (!l.ikPass) continue;
    // State behaviours set their goals before the components do, so a component's value wins when
    // both write the same goal.
    Raise(Hook::IK, i, l.current);
    Raise(Hook::IK, i, l.next);
    for (auto* receiver : gameObject().GetComponents<AnimatorIKReceiver>()) receiver->OnAnimatorIK(i);
  }
}

// ---------------------------------------------------------------- target matching and IK

void Animator::MatchTarget(Vector3 position, Quaternion rotation, AvatarTarget, const MatchTargetWeightMask& mask,
                           float startNormalizedTime, float targetNormalizedTime) {
  if (IsInTransition(0)) return;
  // A call during a running match updates the target but keeps the progress, so game code may
  // repeat it every frame. A new match starts from the base layer's present time.
  bool continuing = match_.active;
  float last = continuing ? match_.lastTime : layers_.front().current.normalizedTime;
  match_.active = true;
  match_.position = position;
  match_.rotation = rotation;
  match_.mask = mask;
  match_.start = startNormalizedTime;
  match_.end = targetNormalizedTime;
  match_.lastTime = last;
}

// The goal's enum value is the index, so AvatarIKGoal must stay within the four slots of ik_.
// Weights are clamped to 0..1, while positions and rotations are stored as given; these calls only
// record values and move nothing.
void Animator::SetIKPositionWeight(AvatarIKGoal g, float w) { ik_[static_cast<int>(g)].positionWeight = Mathf::Clamp01(w); }
void Animator::SetIKRotationWeight(AvatarIKGoal g, float w) { ik_[static_cast<int>(g)].rotationWeight = Mathf::Clamp01(w); }
void Animator::SetIKPosition(AvatarIKGoal g, Vector3 p) { ik_[static_cast<int>(g)].position = p; }
void Animator::SetIKRotation(AvatarIKGoal g, Quaternion r) { ik_[static_cast<int>(g)].rotation = r; }
float Animator::GetIKPositionWeight(AvatarIKGoal g) const { return ik_[static_cast<int>(g)].positionWeight; }
float Animator::GetIKRotationWeight(AvatarIKGoal g) const { return ik_[static_cast<int>(g)].rotationWeight; }
Vector3 Animator::GetIKPosition(AvatarIKGoal g) const { return ik_[static_cast<int>(g)].position; }
Quaternion Animator::GetIKRotation(AvatarIKGoal g) const { return ik_[static_cast<int>(g)].rotation; }
