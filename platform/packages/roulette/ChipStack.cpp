/*
 * Keeps a stack's value from going below zero, shows its chips to match, and finds its place on
 * screen.
 */
#include "platform/packages/roulette/ChipStack.h"

#include "platform/engine/GameObject.h"
#include "platform/media/Camera.h"

void ChipStack::SetValue(float v) {
  value_ = v < 0 ? 0 : v;
  // A stack shows only while it holds chips.
  for (Transform* child : transform().children()) child->gameObject().SetActive(value_ > 0);
}

Vector3 ChipStack::ScreenPosition() const {
  Camera* cam = Camera::main();
  // Without a main camera the result is a default Vector3.
  return cam ? cam->WorldToScreenPoint(transform().position()) : Vector3();
}
