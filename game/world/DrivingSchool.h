/*
 * Both behaviours here keep a little state between engine callbacks and named timers. The car's
 * collision callbacks record the hit and the barrier's renderer, which the blink timer then reads,
 * and the camera intro remembers its next step. The mission components at the end declare fields
 * and no methods.
 */
#pragma once
// The driving school's parking course: the car that must reach its finish without
// touching a barrier, and the intro's camera fly-over. Also the mission components of the
// level templates that carry data only.
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

class CarController;
class Canvas;
class GamePlayManager;
class Material;
class MeshRenderer;
class Text;

class ParkingCarManager : public Behaviour {
 public:
  Ref<GamePlayManager> gameManager;
  Ref<CarController> carController;
  Ref<GameObject> brakeLights, reverseLight, carShadow;
  // Both materials are plain pointers that this class does not free. This one is shown on the
  // struck barrier in turn with hurdlematerial, which is filled at the moment of impact.
  Material* hittedMaterial = nullptr;
  Material* hurdlematerial = nullptr;
  Ref<MeshRenderer> hittedHurdle;
  // Set at the first barrier contact and not cleared by this class, so a car fails once.
  bool isHitted = false;
  bool isRed = false;

  ParkingCarManager();
  void Start() override;
  void Update() override;
  void OnTriggerEnter(Collider& other) override;
  void OnCollisionEnter(const Collision& collision) override;
  void StartBlinking();
  // Started by HitBarrier; it outlasts the collision callback and reports the failure later.
  Routine FailAfterHit();

 private:
  void HitBarrier(GameObject& barrier);
  void SetKinematic();
};

class ParkingCameraAni : public Behaviour {
 public:
  Ref<GamePlayManager> GP_Instance;
  Ref<GameObject> cam3, cam2, cam1;
  // The next step of cams, from 0 to 2 during the intro; OnEnable puts it back to 0.
  int i = 0;

  ParkingCameraAni();
  void OnEnable() override;
  void cams();
};

// ---- data only

class ParkourChallange : public Behaviour {
 public:
  int challangeNo = 0;
  Ref<Text> levelDisplay;
};

class TransportMissionHandler : public Behaviour {
 public:
  Ref<GameObject> navigationSystem;
  Ref<Canvas> navigationCanvas;
  Ref<GameObject> playershowrmPosition, dummyTruck, animationCamera, timelineAnimation;
  Ref<GameObject> arrow1, arrow2, arrow3, shipAnimation;
  int taskIndex = 0;
  std::vector<std::string> taskStatement;
  std::vector<Ref<GameObject>> parkingPoint;
};

class CargoObjects : public Behaviour {
 public:
  enum class Objects { None = 0, Crate = 1, WoodBark = 2, WoodBarrel = 3 };
  int totalObjects = 0;
  Objects _object = Objects::None;
};

class CargoMissionHandler : public Behaviour {
 public:
  Ref<GameObject> navigationSystem;
  Ref<Canvas> navigationCanvas;
  Ref<GameObject> destinationPoint;
  std::vector<Ref<CargoObjects>> cargoObjects;
};
