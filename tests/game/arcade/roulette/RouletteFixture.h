#pragma once
// The roulette scene booted on a fresh engine, with helpers that bet and spin as the
// player would.
#include <gtest/gtest.h>

#include <string>

#include "game/arcade/roulette/AudioManager.h"
#include "game/arcade/roulette/BalanceManager.h"
#include "game/arcade/roulette/Chip.h"
#include "game/arcade/roulette/ResultManager.h"
#include "game/arcade/roulette/SceneRoulette.h"
#include "game/arcade/roulette/WinSequence.h"
#include "platform/packages/roulette/BetSpace.h"
#include "platform/packages/roulette/ChipManager.h"
#include "platform/packages/roulette/RouletteTable.h"
#include "scenes/SceneTable.h"
#include "tests/support/EngineFixture.h"

class RouletteTest : public EngineTest {
 protected:
  void SetUp() override {
    // The player's volumes are kept for the whole run of the game; each test starts anew.
    AudioManager::MusicVolume = 1;
    AudioManager::SoundVolume = 1;
    BootTable();
  }
  void BootTable() {
    scenes::RegisterAll(*engine);
    engine->LoadSceneNow(engine->SceneIndex("Roulette"));
    Frames(1);
    table = SceneRoulette::_Instance.get();
    ASSERT_NE(table, nullptr);
  }
  BetSpace& SpaceNamed(const std::string& name) { return *GameObject::Find(name)->GetComponent<BetSpace>(); }
  Chip& ChipOf(int value) { return *GameObject::Find("Chip(" + std::to_string(value) + ")")->GetComponent<Chip>(); }
  void Bet(const std::string& space, int chip) {
    ChipOf(chip).OnClick();
    SpaceNamed(space).OnMouseUpAsButton();
  }
  // Rolls onto `result` and plays the ball to its pocket.
  void Spin(int result) {
    RouletteTable::current().scriptedResults.push_back(result);
    table->OnButtonRoll();
    Seconds(4.1);
  }
  std::string Shown(const std::string& label) { return GameObject::Find(label)->GetComponent<Text>()->text; }

  SceneRoulette* table = nullptr;
};
