#pragma once
// A tab of the table's menu: it reports the pointer to its group and shows its window
// while selected.
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/packages/roulette/TabGroup.h"
#include "platform/ui/Ui.h"

class TabButton : public Behaviour,
                  public ITabButton,
                  public IPointerClickHandler,
                  public IPointerEnterHandler,
                  public IPointerExitHandler {
 public:
  Ref<TabGroup> tabGroup;
  Ref<GameObject> window;
  Event<> onTabSelected, onTabDeselected;
  Ref<Image> bg;

  void Awake() override;
  void OnPointerClick(PointerEventData&) override;
  void OnPointerEnter(PointerEventData&) override;
  void OnPointerExit(PointerEventData&) override;
  void Select() override;
  void Deselect() override;
  void ChangeColor(Color c) override;
};
