#pragma once
// A designer's hook: raises `onEnable` each time its object becomes active (a panel opens)
// and `onDisable` each time it goes inactive, so a scene can bind handlers to those moments.
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

class ActivationEvents : public Behaviour {
 public:
  Event<> onEnable;
  Event<> onDisable;

  void OnEnable() override { onEnable.Invoke(); }
  void OnDisable() override { onDisable.Invoke(); }
};
