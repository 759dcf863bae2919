#pragma once
// A chip button under the cloth: touched, it becomes the chip that bets place; it grows
// under the pointer.
#include "platform/engine/Component.h"
#include "platform/ui/PointerEvents.h"

class Chip : public Behaviour, public IPointerEnterHandler, public IPointerExitHandler {
 public:
  float value = 1;
  Ref<GameObject> ring;

  void Awake() override;
  void OnClick();
  void OnPointEnter();
  void OnPointExit();
  void OnPointerEnter(PointerEventData&) override { OnPointEnter(); }
  void OnPointerExit(PointerEventData&) override { OnPointExit(); }
};
