#pragma once
// The mission and level pickers of the menu: the mission kind and its level, the driving
// school's level, and a generic level grid keyed by the menu's selected mode.
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

class GameObject;

class MissionHandle : public Behaviour {
 public:
  Ref<GameObject> CheckpointLevelPanel, DestructionLevelPanel, MegaRampLevelPanel, ParkourLevelPanel, MissionPanel;
  std::vector<Ref<GameObject>> Mission;

  void MissionSelect(int kind);
};

class Levelselectionhandler : public Behaviour {
 public:
  using Buttons = std::vector<Ref<GameObject>>;
  Ref<GameObject> CheckpointLevelPanel, DestructionLevelPanel, MegaRampLevelPanel, ParkourLevelPanel,
      DrivingSchoolLevelPanel, MissionPanel;
  Buttons Checkpoint_Level, Destruction_Level, MegaRamp_Level, Parkour_Levels, parkingMode_Level;

  void Start() override;

  void SetCheckpointLevel(int level);
  void SetDestructionLevel(int level);
  void SetMegaRampLevel(int level);
  void SetParkourLevel(int level);
  void SetDrivingSchoolLevel(int level);

 private:
  void SetLevel(const std::string& key, int level);
};

class LevelSelectionHandler : public Behaviour {
 public:
  std::vector<Ref<GameObject>> levelsBtn;
  int HighlightIndex = 1;
  int unlockedLevel = 0;
  int lockIndex = 0;

  void OnEnable() override;
  void Start() override;
  void OnClickLevel(int index);

 private:
  void Refresh();
  // The grid's own click binding per button, replaced at each refresh.
  std::vector<int> bindings_;
};
