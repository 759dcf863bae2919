#pragma once
// The small records on the hall's arcade machines and the villa's action stations; the
// character reads them when it steps into their triggers, the hub runs what they name.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

class GameObject;

// On a machine's trigger, tagged "ArcadeGames": the mini-game's name as the hub's arcade
// switch knows it.
class ArcadeGameManager : public Behaviour {
 public:
  std::string gameName;
};

// On a station's trigger, tagged "GymMachine". "Girl Kiss" makes the action button read "Kiss".
class GymMachineManager : public Behaviour {
 public:
  std::string machineName;
  Ref<GameObject> exercisePosition;
  Ref<GameObject> exerciseCamPosition;
  Ref<GameObject> equipment;  // may be empty
};
