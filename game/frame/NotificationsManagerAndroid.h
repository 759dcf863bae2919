#pragma once
// Registers the notification channel and schedules a reward reminder 12 hours after
// each start of its scene.
#include "platform/engine/Component.h"

class NotificationsManagerAndroid : public Behaviour {
 public:
  int identifier = 0;  // the notification scheduled last
  void Start() override;
};
