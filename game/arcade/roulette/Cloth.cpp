/*
 * Loads the chip stack prefab once, keeps a hidden stack on the cloth, and hands out further
 * copies beside it.
 */
#include "game/arcade/roulette/Cloth.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/packages/roulette/ChipStack.h"

void Cloth::Awake() {
  stackTemplate_ = Resources::LoadPrefab("chipstack");
  if (!stackTemplate_) return;
  GameObject* pattern = Object::Instantiate(stackTemplate_, &transform());
  pattern->SetActive(false);
  chipStackPref = pattern;
}

ChipStack* Cloth::InstanceStack() {
  GameObject* pattern = chipStackPref.get();
  if (!pattern || !stackTemplate_) {
    Debug::LogError("No chip stack to put on the cloth");
    return nullptr;
  }
  // The copy comes from the prefab, not from the hidden stack, so it does not inherit the inactive
  // state; the stack only supplies the parent.
  GameObject* copy = Object::Instantiate(stackTemplate_, pattern->transform().parent());
  return copy->GetComponent<ChipStack>();
}
