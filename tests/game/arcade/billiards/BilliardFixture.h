#pragma once
// The billiard scenes as the game builds them, on a fresh engine.
#include <string>

#include "game/arcade/billiards/GameControllerScriptBilliard.h"
#include "game/arcade/billiards/GameManagerBilliard.h"
#include "platform/packages/eightball/BilliardTable.h"
#include "platform/packages/eightball/CueController.h"
#include "platform/packages/eightball/ShotControls.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Ui.h"
#include "scenes/SceneTable.h"
#include "scenes/SceneBuilding.h"
#include "tests/support/EngineFixture.h"

class BilliardTest : public EngineTest {
 protected:
  static constexpr int kMenu = 8;
  static constexpr int kGameScene = 9;
  static constexpr int kLoginSplash = 10;

  // Pointer events need the event system from the first touch on, as the runner's touch
  // lines make it.
  BilliardTest() {
    scenes::RegisterAll(*engine);
    engine->Subsystem<EventSystem>();
  }

  static GameManagerBilliard& Gm() { return GameManagerBilliard::Instance(); }

  // The offline match as the menu starts it, its first frame played.
  void StartMatch() {
    Gm().resetAllData();
    Gm().tableNumber = 0;
    Gm().offlineMode = true;
    Gm().roomOwner = true;
    engine->LoadSceneNow(kGameScene);
    Frames(1);
  }
  static std::string TextOf(const std::string& name) {
    GameObject* go = Named(name);
    Text* t = go ? go->GetComponent<Text>() : nullptr;
    return t ? t->text : "<no label " + name + ">";
  }
  static float Fill(int clock) {
    GameObject* go = Named("AvatarClock" + std::to_string(clock));
    return go ? go->GetComponent<Image>()->fillAmount() : -1;
  }
  static eightball::CueController& Cue() { return *Gm().cueController; }
  static GameControllerScriptBilliard& Controller() { return *Gm().gameControllerScript; }
  static eightball::BilliardTable& Table() { return *Cue().table; }
  // Plays a shot through the power bar and lets the balls come to rest.
  void Shoot(float degrees, float power) {
    Cue().SetAimAngle(degrees);
    Cue().shotPower->SetPower(power);
    Cue().shotPower->Release();
    for (int i = 0; i < 60 * 120 && Cue().shotRunning(); ++i) Frames(1);
  }
};
