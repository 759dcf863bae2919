#pragma once
// The mini-map package, headless: it follows a target, keeping the map centred on it
// after every frame.
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

class GameObject;

class MiniMap : public Behaviour {
 public:
  Ref<GameObject> target;
  void SetTarget(GameObject* newTarget);
  // Where the map is centred (the target's last position).
  Vector3 center() const { return center_; }

  void LateUpdate() override;

 private:
  Vector3 center_;
};
