#pragma once
// Headless animator: the controller's parameters and states are declared by the scene;
// the game sets parameters and plays states by name, and tests read them back.
#include <map>
#include <string>
#include <vector>

#include "platform/engine/Component.h"

class Animator : public Behaviour {
 public:
  // Scene data: the controller's bool parameters and its states (the first is the default).
  void AddBool(const std::string& name, bool initial = false);
  void AddState(const std::string& name);
  void AddTrigger(const std::string& name);

  // An undeclared parameter or state is warned about and ignored, as the original engine does.
  void SetBool(const std::string& name, bool value);
  bool GetBool(const std::string& name) const;
  void Play(const std::string& stateName);
  // A trigger is set until the controller uses it; headless, the last one set is kept.
  void SetTrigger(const std::string& name);
  const std::string& lastTrigger() const { return lastTrigger_; }
  const std::string& currentState() const { return currentState_; }

 private:
  std::map<std::string, bool> bools_;
  std::vector<std::string> states_;
  std::string currentState_;
  std::vector<std::string> triggers_;
  std::string lastTrigger_;
};
