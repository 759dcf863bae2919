#pragma once
// A pocket's button for calling the pocket of the last ball.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

class GameObject;

class CallPocketButtonController : public Behaviour {
 public:
  Ref<GameObject> calledPocket;  // this pocket's called mark
  std::vector<Ref<GameObject>> callPockets;
  int potNumber = 0;

  void Start() override;
  // Bound to the button.
  void callPocketPressed();

 private:
  void CollectButtons();
};
