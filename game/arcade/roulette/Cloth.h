#pragma once
// Makes the chip stack of every bet space from the table's "chipstack" resource.
#include "platform/engine/Component.h"
#include "platform/engine/Prefab.h"

class ChipStack;

class Cloth : public Behaviour {
 public:
  static inline Ref<GameObject> chipStackPref;
  void Awake() override;
  // A copy of the chip stack, or null (logged) when the resource is missing.
  static ChipStack* InstanceStack();

 private:
  // What the kept stack was made from: copies are made from it too.
  static inline Prefab stackTemplate_;
};
