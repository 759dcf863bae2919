#pragma once
// What the eight-ball template keeps of a match, and the calls it makes into the game.
// The game's shared match state extends this record; the template's controllers read
// and write it through the pointer the game hands them.
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

namespace eightball {

struct MatchState {
  virtual ~MatchState() = default;

  // Set by the game, read by the template.
  bool offlineMode = false;
  bool roomOwner = false;
  bool stopTimer = false;
  bool calledPocket = false;
  int calledPocketID = 0;
  bool iWon = false, iLost = false;
  int payoutCoins = 15000000;
  Ref<GameObject> ballHand;
  Ref<GameObject> whiteBall;

  // The template's own.
  bool readyToAnimateCoins = false;
  bool showTargetLines = false, callPocketBlack = false, callPocketAll = false;
  bool ownSolids = false, playersHaveTypes = false, firstBallTouched = false, wasFault = false, validPot = false;
  int validPotsCount = 0;
  std::string faultMessage;
  bool testValue = false;
  bool hasCueInHand = false;
  int shotPower = 0;
  bool ballsStriked = false;
  std::vector<std::string> ballTouchBeforeStrike;
  int solidPoted = 0, stripedPoted = 0;
  bool noTypesPotedStriped = false, noTypesPotedSolid = false;
  int ballTouchedBand = 0;
  std::vector<Ref<GameObject>> balls;
  float messageTime = 0;
  int offlinePlayerTurn = 1;
  bool offlinePlayer1OwnSolid = true;
  float linesLength = 5;
  int avatarMoveSpeed = 15;
  Ref<GameObject> cueObject;
};

// The game's side of a match, as the template calls it.
struct MatchHooks {
  std::function<void(const std::string&)> showMessage;
  std::function<void()> hideBubble;
  std::function<void(int currentTimer, bool showMessage)> resetTimers;
  std::function<void()> stopSound;
  std::function<void()> resetSpin;
  std::function<void(int coins)> addCoins;
};

}  // namespace eightball
