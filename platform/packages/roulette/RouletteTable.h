#pragma once
// The roulette template's link to the game that uses it: the table's settings, the hooks
// the game registers (balance, stake, texts, sounds, tool tip, result), the scripted next
// results, and the registry of bet spaces and chips. One per engine.
#include <deque>
#include <functional>
#include <vector>

#include "platform/engine/Engine.h"

class BetSpace;
class ChipStack;

class RouletteTable : public EngineSubsystem {
 public:
  explicit RouletteTable(Engine&) {}
  static RouletteTable& current() { return Engine::Current().Subsystem<RouletteTable>(); }

  // What one space may hold, and what a single number pays to one.
  float tableLimit = 500;
  int payout = 35;

  struct Hooks {
    std::function<void(BetSpace&)> registerBetSpace;
    std::function<ChipStack*()> instanceStack;
    std::function<float()> balance;
    std::function<void(float)> changeBalance;
    std::function<void(float)> addToTotalBet;
    std::function<void()> updateTexts;
    std::function<void()> betPlaced;
    std::function<void(int)> playSound;
    std::function<void()> stopAuxiliar;
    std::function<void(int)> setResult;
    std::function<void(ChipStack&)> selectTarget;
    std::function<void()> deselect;
    std::function<float()> selectedChipValue;
  } hooks;

  // Results the ball lands on next, in order, before it draws at random again.
  std::deque<int> scriptedResults;

  void SceneUnloaded() override { scriptedResults.clear(); }
};
