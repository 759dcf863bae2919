/*
 * Reads the player's inputs each frame and passes them to the character on the same object. Start
 * looks that character up, and InputHandle writes its movement before asking for sprint, crouch,
 * jump and roll.
 */
#include "platform/packages/thirdperson/ThirdPersonInput.h"

#include "platform/engine/GameObject.h"

void ThirdPersonInput::TakeController() {
  for (Behaviour* b : gameObject().GetComponents<Behaviour>())
    if (auto* control = dynamic_cast<ThirdPersonControl*>(b)) {
      cc = control;
      ccOwner = b;
      return;
    }
}

// cc is a bare pointer and cannot tell that its object is gone, so ccOwner decides whether it may
// be used.
ThirdPersonControl* ThirdPersonInput::Controller() { return ccOwner ? cc : nullptr; }

void ThirdPersonInput::Start() {
  if (!Controller()) TakeController();
}

void ThirdPersonInput::Update() { InputHandle(); }

void ThirdPersonInput::InputHandle() {
  ThirdPersonControl* c = Controller();
  if (!c) return;
  if (lockInput || lockMoveInput) {
    // Zeroed rather than skipped, or the character would keep moving on its last input.
    c->input = {};
  } else {
    c->input = {horizontalInput.GetAxis(), 0, verticallInput.GetAxis()};
  }
  if (lockInput || lockBasicInput) return;
  // Sprint tests c->input, so it must follow the write above. Crouch comes before jump: pressing
  // both while standing crouches, and JumpConditions then refuses the jump.
  c->Sprint(sprintInput.GetButton());
  if (crouchInput.GetButtonDown()) c->Crouch();
  JumpInput();
  RollInput();
}

bool ThirdPersonInput::JumpConditions() {
  ThirdPersonControl* c = Controller();
  return c && c->isGrounded && !c->customAction && !c->isJumping && !c->isCrouching;
}

void ThirdPersonInput::JumpInput() {
  if (jumpInput.GetButtonDown() && JumpConditions()) Controller()->Jump();
}

bool ThirdPersonInput::RollConditions() {
  ThirdPersonControl* c = Controller();
  return c && !c->isRolling && c->isGrounded && c->input.sqrMagnitude() > 0 && !c->customAction &&
         c->currentStamina > c->rollStamina && !c->isJumping;
}

void ThirdPersonInput::RollInput() {
  if (rollInput.GetButtonDown() && RollConditions()) Controller()->Roll();
}
