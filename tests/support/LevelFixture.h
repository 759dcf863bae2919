#pragma once
// The open world with its levels: a mission started with the world, or a world challenge
// started in free ride, on the scene's own level lists.
#include <string>

#include "game/world/TimeScript.h"
#include "tests/support/WorldFixture.h"

class LevelTest : public WorldTest {
 protected:
  void SetUp() override {
    Time::SetTimeScale(1);
    PlayerPrefs::SetFloat("CarDamageValue", 1);
  }
  // The world in `mode`; in mode 0 the stored mission starts with it, its level loads.
  GamePlayManager& StartWorld(int mode, int memoryMB = 4096) {
    PlayerPrefs::SetInt("modeselected", mode);
    hub = &LoadAndStart(memoryMB);
    Frames(4);
    return *hub;
  }
  GamePlayManager& StartMission(int type, int level) {
    PlayerPrefs::SetInt("Misson", type);
    static const char* const keys[] = {"CheckpointLevel", "DestructionLevel", "MegaRampLevel", "ParkourLevel"};
    if (type >= 0 && type < 4) PlayerPrefs::SetInt(keys[type], level);
    return StartWorld(0);
  }
  // A world challenge accepted in free ride at stored progress `progress`.
  void StartChallenge(const std::string& name, int progress) {
    PlayerPrefs::SetInt(name + "UnlockedLevel", progress);
    hub->challangeName = name;
    hub->StartChallange("");
    Frames(6);  // the ramp car, then the level
  }
  // From the level's start to the go: a mission's 3.1 s, a free-ride challenge's 5.1 s.
  void CountIn() { Seconds(5.5); }
  std::string LevelName() const { return hub->level ? hub->level->name() : ""; }
  bool Event(const std::string& name) const { return Logged("[analytics] event " + name); }
  float Clock() const { return TimeScript::Instance ? TimeScript::Instance->time : -1; }
  LevelHandler* Handler() const { return hub->level ? hub->level->GetComponent<LevelHandler>() : nullptr; }

  GamePlayManager* hub = nullptr;
};
