#pragma once
// The racing kit's camera manager: its player camera chases the race's temporary player
// car from behind and above. The camera's image effects (motion blur) stay with it.
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

class Camera;
class RaceManager;

class RaceCameraManager : public Behaviour {
 public:
  Ref<Camera> playerCamera;
  Ref<RaceManager> raceManager;  // found by type when unset
  float distance = 7;
  float height = 2.5f;
  float lookHeight = 1;
  float followSharpness = 6;  // per second; higher follows more tightly

  void LateUpdate() override;
};
