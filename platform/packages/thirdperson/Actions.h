#pragma once
// Trigger actions: a volume offers an action (an animation, a ladder climb) to the character
// standing in it; the character's generic action picks the nearest one and runs it on the
// action input.
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/packages/thirdperson/GenericInput.h"

class Collider;

class TriggerGenericAction : public Behaviour {
 public:
  std::string playAnimation;
  float animationDuration = 1;
  // Runs on entering, without the input.
  bool autoAction = false;
  // Where the character stands when the action ends (a ladder's top); none keeps it in place.
  Ref<GameObject> endPosition;
  Event<GameObject*> OnValidate, OnPlayerEnter, OnPlayerExit, OnDoAction, OnEndAction;

  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
};

class TriggerLadderAction : public TriggerGenericAction {
 public:
  TriggerLadderAction() { playAnimation = "EnterLadderBottom"; }
};

class GenericAction : public Behaviour {
 public:
  GenericInput actionInput{"E", "A", "Action"};
  // The actions whose volumes the character stands in.
  std::vector<Ref<TriggerGenericAction>> actions;
  Ref<TriggerGenericAction> triggerAction;
  bool isLockTriggerEvents = false;
  bool doingCustomAction() const { return running_; }
  Event<GameObject*> OnStartAction, OnEndAction;

  void Update() override;
  // The nearest action becomes the one the action input runs.
  virtual void CheckForTriggerAction();
  void AddAction(TriggerGenericAction& action);
  void RemoveAction(TriggerGenericAction& action);

 protected:
  TriggerGenericAction* NearestAction();
  void TriggerActionInput();
  Routine RunAction(Ref<TriggerGenericAction> action);

 private:
  bool running_ = false;
};
