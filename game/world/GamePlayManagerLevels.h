#pragma once
// What the hub's level files share: showing optional scene objects, the stored mode and
// mission, and the per-type keys of the menu's missions.
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/store/PlayerPrefs.h"

namespace levels {

inline void Show(const Ref<GameObject>& object, bool show) {
  if (GameObject* go = object.get()) go->SetActive(show);
}
inline void ShowAt(const std::vector<Ref<GameObject>>& list, size_t index, bool show) {
  if (index < list.size()) Show(list[index], show);
}
inline void ShowAll(const std::vector<Ref<GameObject>>& list, bool show) {
  for (const auto& object : list) Show(object, show);
}
inline bool Showing(const Ref<GameObject>& object) { return object && object->activeInHierarchy(); }

inline int Mode() { return PlayerPrefs::GetInt("modeselected"); }
inline int Mission() { return PlayerPrefs::GetInt("Misson"); }

// The menu's mission types ("Misson" 0 to 3) and their level keys; null for another type.
inline const char* MissionLevelKey(int type) {
  static const char* const keys[] = {"CheckpointLevel", "DestructionLevel", "MegaRampLevel", "ParkourLevel"};
  return type >= 0 && type < 4 ? keys[type] : nullptr;
}

inline std::string ProgressKey(const std::string& challenge) { return challenge + "UnlockedLevel"; }

}  // namespace levels
