#pragma once
// The pick-up drive's loading panel: up for the first 3 s of every start, then the bottom
// banner takes its place.
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"

class LoadingManagerPickme : public Behaviour {
 public:
  static constexpr float kSeconds = 3;

  Ref<GameObject> loadingPanel;

  void Start() override;

 private:
  Routine HideLater();
};
