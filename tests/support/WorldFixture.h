#pragma once
// The open world "GamePlay" as the game builds it, started directly on a fresh engine.
#include <string>

#include "game/player/PlayerCarManager.h"
#include "game/world/GamePlayManager.h"
#include "platform/engine/AssetReference.h"
#include "platform/engine/Input.h"
#include "platform/engine/Time.h"
#include "platform/store/PlayerPrefs.h"
#include "scenes/SceneTable.h"
#include "tests/support/EngineFixture.h"

class WorldTest : public EngineTest {
 protected:
  static constexpr int kGamePlay = 2;

  WorldTest() {
    scenes::RegisterAll(*engine);
    // The menu's first-run default the world relies on: an intact car.
    PlayerPrefs::SetFloat("CarDamageValue", 1);
  }

  // Builds the world (its objects awake, nothing started yet) and returns the hub, so a
  // test can still change scene data before the start-up sequence runs.
  GamePlayManager& Load(int memoryMB = 4096) {
    engine->device().systemMemoryMB = memoryMB;
    engine->LoadSceneNow(kGamePlay);
    return *GamePlayManager::Instance;
  }
  // Runs the start-up sequence until the car is placed.
  void StartUp() { Frames(4); }
  GamePlayManager& LoadAndStart(int memoryMB = 4096) {
    GamePlayManager& hub = Load(memoryMB);
    StartUp();
    return hub;
  }
  // A fresh store in free ride with an intact car, the world started.
  GamePlayManager& StartFreeRide() {
    PlayerPrefs::DeleteAll();
    Time::SetTimeScale(1);
    PlayerPrefs::SetInt("modeselected", 1);
    PlayerPrefs::SetFloat("CarDamageValue", 1);
    return LoadAndStart();
  }
  // The character, where the world put it beside the parked car's driver's door, presses
  // E and boards it; the seat animation ends within the wait.
  void Board() {
    InputState& keys = engine->Subsystem<InputState>();
    keys.SetKey(KeyCode::E, true);
    Frames(2);
    keys.SetKey(KeyCode::E, false);
    Seconds(2);
  }
  static GameObject* Car() {
    return GamePlayManager::Instance ? GamePlayManager::Instance->playerVehicle.get() : nullptr;
  }
  static PlayerCarManager* CarManager() { return Car() ? Car()->GetComponent<PlayerCarManager>() : nullptr; }
};

// A world test started in free ride, the hub at hand.
class FreeRideTest : public WorldTest {
 protected:
  void SetUp() override { hub = &StartFreeRide(); }
  GamePlayManager* hub = nullptr;
};
