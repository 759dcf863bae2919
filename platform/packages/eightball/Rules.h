#pragma once
// The eight-ball rules, judged once the balls of a shot are still: fouls, groups, who
// plays next and the end of the game on the 8.
#include <string>

#include "platform/packages/eightball/TableSolver.h"

namespace eightball {

constexpr int kEightBall = 8;
inline bool IsSolid(int ball) { return ball >= 1 && ball <= 7; }
inline bool IsStripe(int ball) { return ball >= 9 && ball <= 15; }

// The foul messages, as the game's settings word them.
struct FoulTexts {
  std::string cueBallDidntStrike;
  std::string failedToHitStriped;
  std::string failedToHitSolid;
  std::string failedToHit8Ball;
  std::string potedCueBall;
  std::string invalidStrike;
  std::string noBandContact;
};

// The table as the shooter found it.
struct Situation {
  bool isBreak = false;
  bool groupsAssigned = false;
  bool shooterSolids = false;  // when groups are assigned
  int shooterBallsLeft = 7;    // of the shooter's group, before the shot
  int calledPocket = -1;       // none
  bool onEight() const { return groupsAssigned && shooterBallsLeft == 0; }
};

struct Verdict {
  enum class Outcome { Playing, ShooterWins, ShooterLoses };
  bool foul = false;
  std::string foulText;
  bool keepsTurn = false;
  bool ballInHand = false;  // for the next player
  bool assignsGroups = false;
  bool shooterTakesSolids = false;
  int solidsPotted = 0;
  int stripesPotted = 0;
  Outcome outcome = Outcome::Playing;
};

Verdict Judge(const ShotReport& shot, const Situation& table, const FoulTexts& texts);

}  // namespace eightball
