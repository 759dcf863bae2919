#pragma once
// The crash racer's scene as the game builds it, started directly on a fresh engine.
#include <string>

#include "game/arcade/crashracer/CameraControllerCrashy.h"
#include "game/arcade/crashracer/GameManager.h"
#include "game/arcade/crashracer/PlayerController.h"
#include "game/arcade/crashracer/UIManagerCrashyRacing.h"
#include "platform/engine/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/store/PlayerPrefs.h"
#include "scenes/SceneTable.h"
#include "tests/support/EngineFixture.h"

class CrashRacerTest : public EngineTest {
 public:
  static constexpr int kCrashyRacing = 5;

  CrashRacerTest() { scenes::RegisterAll(*engine); }

  // Builds and starts the scene (one frame: every Start has run).
  GameManager& Load() {
    engine->LoadSceneNow(kCrashyRacing);
    Frames(1);
    return *GameManager::Instance;
  }
  GameManager& gm() { return *GameManager::Instance; }
  PlayerController& player() { return *gm().playerController; }
  GameObject& car() { return player().gameObject(); }
  CameraControllerCrashy& camera() { return *player().cameraController; }
  UIManagerCrashyRacing& ui() { return *Object::FindObjectOfType<UIManagerCrashyRacing>(); }
  InputState& input() { return engine->Subsystem<InputState>(); }

  // A collision from the traffic car `other`, as the physics world reports it.
  static Collision HitBy(GameObject& other, Vector3 impulse) {
    Collision c;
    c.collider = other.GetComponent<Collider>();
    c.rigidbody = other.GetComponent<Rigidbody>();
    c.impulse = impulse;
    return c;
  }
  // An idle traffic car, switched on and placed at `at`.
  GameObject& TrafficAt(Vector3 at) {
    GameObject& traffic = gm().unactiveCarManager->transform().GetChild(0)->gameObject();
    traffic.transform().SetParent(&gm().activeCarManager->transform());
    traffic.SetActive(true);
    traffic.transform().SetPosition(at);
    return traffic;
  }
};
