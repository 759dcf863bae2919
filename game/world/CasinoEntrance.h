#pragma once
// A closed area's entrance (the casino hall, the villa's rooms): inside, the city's
// objects give way to the area's, the city music and the street traffic stop.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

class Collider;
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
  // The character on foot going in or out; cars and levels aside.
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  // True: the city set-up; false: the area's.
  void EnvironmentActive(bool Active);
  // Empty entries are skipped.
  static void SetObjectsState(const std::vector<Ref<GameObject>>& objects, bool active);
  // A collider tagged "Player" that belongs to the character on foot.
  static bool IsCharacterOnFoot(Collider& other);
  // Entering counts only outside a level and while the hub's character is up and about.
  static bool MayEnter(Collider& other);
};
