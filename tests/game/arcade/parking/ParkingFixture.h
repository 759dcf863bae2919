#pragma once
// The real "ParkingJamGame" scene on a fresh engine: open it, start a level, swipe its
// cars with a finger as the player would, and wait for what follows.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/arcade/parking/GameController.h"
#include "game/arcade/parking/GameUIController.h"
#include "game/arcade/parking/LevelController.h"
#include "game/arcade/parking/MovableController.h"
#include "platform/engine/Input.h"
#include "platform/media/Camera.h"
#include "platform/store/PlayerPrefs.h"
#include "scenes/ParkingJamScene.h"
#include "scenes/SceneTable.h"
#include "tests/support/EngineFixture.h"

class ParkingTest : public EngineTest {
 protected:
  void SetUp() override { scenes::RegisterAll(*engine); }

  // Loads the puzzle and runs its first frame.
  void Open() {
    engine->LoadSceneNow(engine->SceneIndex("ParkingJamGame"));
    Frames(1);
  }
  GameUIController& Ui() { return *GameUIController::instance.get(); }
  hypercasual::Environment& Env() { return *LevelController::instance->environment.get(); }
  // Level button k of the normal grid, then the bounce-in.
  void Play(int k) {
    Ui().LevelSelect(k);
    Seconds(1.5);
  }
  MovableController* Car(int index) {
    GameObject* go = GameObject::Find("Car" + std::to_string(index));
    return go ? go->GetComponent<MovableController>() : nullptr;
  }
  static Vector2 Direction(const std::string& name) {
    if (name == "up") return {0, 1};
    if (name == "down") return {0, -1};
    if (name == "left") return {-1, 0};
    return {1, 0};
  }
  // A finger down on the car's roof, moved `pixels` over 5 frames, and lifted.
  void Swipe(const MovableController& car, Vector2 direction, float pixels = 200) {
    Vector3 at = Camera::main()->WorldToScreenPoint(car.Position() + Vector3(0, 1, 0));
    Vector2 from(at.x, at.y);
    InputState& in = engine->Subsystem<InputState>();
    in.BeginTouch(0, from);
    Frames(1);
    for (int k = 1; k <= 5; ++k) {
      in.MoveTouch(0, from + direction * (pixels * static_cast<float>(k) / 5));
      Frames(1);
    }
    in.EndTouch(0, from + direction * pixels);
    Frames(1);
  }
  // A tap on the screen where nothing of the UI lies.
  void TapScreen(Vector2 at = {60, 60}) {
    InputState& in = engine->Subsystem<InputState>();
    in.BeginTouch(0, at);
    Frames(1);
    in.EndTouch(0, at);
    Frames(1);
  }
  bool Until(const std::function<bool()>& done, double limit) {
    for (double t = 0; t < limit; t += 1.0 / 60) {
      if (done()) return true;
      Frames(1);
    }
    return done();
  }
  int Count(const std::string& line) const {
    int n = 0;
    for (const auto& e : engine->log().entries()) n += e.message == line;
    return n;
  }
};
