#pragma once
// The tip that shows what a chip stack on the cloth is worth while the pointer is on it.
#include "platform/engine/Component.h"
#include "platform/ui/Ui.h"

class ChipStack;

class ToolTipManager : public Behaviour {
 public:
  static inline Ref<ToolTipManager> Instance;
  static inline Ref<ChipStack> Target;
  Ref<GameObject> toolTip;
  Ref<Text> toolTipText;

  void Awake() override { Instance = this; }
  void Update() override;
  static void SelectTarget(ChipStack& stack);
  static void Deselect();
};
