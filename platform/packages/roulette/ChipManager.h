#pragma once
// The chip buttons: which one is selected, and all of them on or off at once.
#include <vector>

#include "platform/engine/Object.h"
#include "platform/ui/Ui.h"

class ChipManager {
 public:
  static inline Ref<Behaviour> selected;
  static inline float selectedValue = 0;
  static inline std::vector<Ref<Selectable>> chips;
  static inline bool chipsEnabled = true;

  static void Select(Behaviour* chip, float value) {
    selected = chip;
    selectedValue = value;
  }
  // The chip buttons of the table that is up; those of a table gone drop out.
  static void Register(Selectable* chip) {
    std::erase_if(chips, [](const Ref<Selectable>& c) { return !c; });
    chips.push_back(chip);
  }
  // No chip selected, all of them on.
  static void Reset() {
    selected.reset();
    selectedValue = 0;
    EnableAll(true);
  }
  static void EnableAll(bool enabled) {
    chipsEnabled = enabled;
    for (auto& c : chips)
      if (Selectable* s = c.get()) s->interactable = enabled;
  }
};
