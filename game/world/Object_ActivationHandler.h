#pragma once
// A simpler area volume: shows the area's objects inside and the rest outside.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

class Collider;
class GameObject;

class Object_ActivationHandler : public Behaviour {
 public:
  std::vector<Ref<GameObject>> areaObjects;
  std::vector<Ref<GameObject>> restObjects;

  void OnEnable() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
};
