#include "platform/animation/Animator.h"

#include <algorithm>

#include "platform/engine/Log.h"

void Animator::AddBool(const std::string& name, bool initial) { bools_[name] = initial; }

void Animator::AddState(const std::string& name) {
  states_.push_back(name);
  if (currentState_.empty()) currentState_ = name;
}

void Animator::SetBool(const std::string& name, bool value) {
  auto it = bools_.find(name);
  if (it == bools_.end()) {
    Debug::LogWarning("Parameter '" + name + "' does not exist.");
    return;
  }
  it->second = value;
}

bool Animator::GetBool(const std::string& name) const {
  auto it = bools_.find(name);
  if (it == bools_.end()) {
    Debug::LogWarning("Parameter '" + name + "' does not exist.");
    return false;
  }
  return it->second;
}

void Animator::Play(const std::string& stateName) {
  if (std::find(states_.begin(), states_.end(), stateName) == states_.end()) {
    Debug::LogWarning("Animator.Play: State could not be found: " + stateName);
    return;
  }
  currentState_ = stateName;
}

void Animator::AddTrigger(const std::string& name) { triggers_.push_back(name); }

void Animator::SetTrigger(const std::string& name) {
  if (std::find(triggers_.begin(), triggers_.end(), name) == triggers_.end()) {
    Debug::LogWarning("Parameter '" + name + "' does not exist.");
    return;
  }
  lastTrigger_ = name;
}
