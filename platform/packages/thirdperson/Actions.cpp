/*
 * Lets a character collect the actions of the trigger volumes it enters and run one at a time. The
 * volumes add and remove themselves through their trigger events; each frame the nearest usable
 * one becomes triggerAction and starts by input or by itself. RunAction then holds running_ until
 * the animation time is over, which freezes the choice and bars a second start.
 */
#include "platform/packages/thirdperson/Actions.h"

#include <algorithm>

#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/packages/thirdperson/ThirdPersonController.h"

namespace {
GenericAction* CharacterOf(Collider& other) { return other.gameObject().GetComponentInParent<GenericAction>(); }

ThirdPersonControl* ControlOf(GameObject& character) {
  for (Behaviour* b : character.GetComponents<Behaviour>())
    if (auto* c = dynamic_cast<ThirdPersonControl*>(b)) return c;
  return nullptr;
}
}  // namespace

void TriggerGenericAction::OnTriggerEnter(Collider& other) {
  if (GenericAction* character = CharacterOf(other)) character->AddAction(*this);
}

void TriggerGenericAction::OnTriggerExit(Collider& other) {
  if (GenericAction* character = CharacterOf(other)) {
    character->RemoveAction(*this);
    OnPlayerExit.Invoke(&character->gameObject());
  }
}

void GenericAction::AddAction(TriggerGenericAction& action) {
  // A character with several colliders enters the same volume several times but gets one entry.
  for (const Ref<TriggerGenericAction>& a : actions)
    if (a.get() == &action) return;
  actions.push_back(&action);
}

void GenericAction::RemoveAction(TriggerGenericAction& action) {
  std::erase_if(actions, [&](const Ref<TriggerGenericAction>& a) { return !a || a.get() == &action; });
  // A running action stays in triggerAction even when the character leaves its volume, as the
  // animation may well carry it out.
  if (triggerAction.get() == &action && !running_) triggerAction = nullptr;
}

TriggerGenericAction* GenericAction::NearestAction() {
  // Disabled triggers are dropped from the list, not just passed over, and the loop below can then
  // use each reference without a null check.
  std::erase_if(actions, [](const Ref<TriggerGenericAction>& a) { return !a || !a->isActiveAndEnabled(); });
  TriggerGenericAction* nearest = nullptr;
  float best = 0;
  for (const Ref<TriggerGenericAction>& a : actions) {
    float d = Vector3::Distance(a->transform().position(), transform().position());
    if (!nearest || d < best) nearest = a.get(), best = d;
  }
  return nearest;
}

void GenericAction::Update() { CheckForTriggerAction(); }

void GenericAction::CheckForTriggerAction() {
  if (!running_) triggerAction = NearestAction();
  TriggerActionInput();
}

void GenericAction::TriggerActionInput() {
  TriggerGenericAction* action = triggerAction.get();
  if (!action || running_) return;
  if (action->autoAction || actionInput.GetButtonDown()) StartCoroutine(RunAction(action));
}

// Takes a Ref because the trigger may be destroyed during the wait; it is looked up again after
// it.
Routine GenericAction::RunAction(Ref<TriggerGenericAction> action) {
  running_ = true;
  ThirdPersonControl* control = ControlOf(gameObject());
  if (control) control->customAction = true;
  if (Animator* animator = GetComponent<Animator>(); animator && !action->playAnimation.empty())
    animator->CrossFadeInFixedTime(action->playAnimation, 0.1f);
  OnStartAction.Invoke(&gameObject());
  action->OnDoAction.Invoke(&gameObject());
  co_await WaitForSeconds{action->animationDuration};
  if (TriggerGenericAction* a = action.get())
    if (GameObject* end = a->endPosition.get()) {
      transform().SetPositionAndRotation(end->transform().position(), end->transform().rotation());
      if (Rigidbody* body = GetComponent<Rigidbody>()) {
        body->SetPosition(end->transform().position());
        // Speed from before the move is cleared, or the body would drift off the end position.
        if (!body->isKinematic()) body->SetVelocity({});
      }
    }
  if (ThirdPersonControl* c = ControlOf(gameObject())) c->customAction = false;
  // Cleared before the end events, so their listeners already see doingCustomAction as false.
  running_ = false;
  if (TriggerGenericAction* a = action.get()) a->OnEndAction.Invoke(&gameObject());
  OnEndAction.Invoke(&gameObject());
}
