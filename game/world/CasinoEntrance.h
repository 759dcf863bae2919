#pragma once
// A closed area's entrance (the casino hall, the villa's rooms): inside, the city's
// objects give way to the area's, the city music and the street traffic stop.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

class GameObject;

class CasinoEntrance : public Behaviour {
 public:
  Ref<GameObject> environmentObject;  // the city, hidden inside
  Ref<GameObject> casinoComponents;   // the hall's contents, shown inside
  std::vector<Ref<GameObject>> areaObjects;
  std::vector<Ref<GameObject>> restObjects;
  // The casino hall's own entrance: weapons are put away inside.
  bool isCasino = false;

  void OnEnable() override;

  // True: the city set-up; false: the area's.
  void EnvironmentActive(bool Active);
  // Empty entries are skipped.
  static void SetObjectsState(const std::vector<Ref<GameObject>>& objects, bool active);
};
