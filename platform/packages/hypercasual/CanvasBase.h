#pragma once
// The template's canvas component: its canvas, main panel and scaler, shown and hidden
// as a whole unless a game's canvas says otherwise.
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Ui.h"

namespace hypercasual {

class CanvasBase : public Behaviour {
 public:
  Ref<Canvas> mainCanvas;
  Ref<GameObject> mainPanel;
  Ref<CanvasScaler> scaler;
  void Awake() override {
    if (!mainCanvas) mainCanvas = GetComponent<Canvas>();
    if (!scaler) scaler = GetComponent<CanvasScaler>();
  }
  virtual void Show() {
    if (mainPanel) mainPanel->SetActive(true);
  }
  virtual void Hide() {
    if (mainPanel) mainPanel->SetActive(false);
  }
};

}  // namespace hypercasual
