/*
 * Turns one shot's report and the situation before it into a verdict, without touching either.
 * FindFoul runs first, since its result decides ball in hand, whether an 8 can win and whether
 * groups or the turn are considered.
 */
#include "platform/packages/eightball/Rules.h"

namespace eightball {
namespace {
// The first foul of the shot, or an empty text.
std::string FindFoul(const ShotReport& shot, const Situation& table, const FoulTexts& texts) {
  // The order sets which message wins: a potted cue ball is reported even if it also hit nothing.
  if (shot.Potted(TableSolver::kCueBall)) return texts.potedCueBall;
  if (shot.firstHit < 0) return texts.cueBallDidntStrike;
  if (!table.groupsAssigned) {
    // On an open table the 8 may be struck first only on the break.
    if (shot.firstHit == kEightBall && !table.isBreak) return texts.invalidStrike;
  } else if (table.onEight()) {
    if (shot.firstHit != kEightBall) return texts.failedToHit8Ball;
  } else {
    bool own = table.shooterSolids ? IsSolid(shot.firstHit) : IsStripe(shot.firstHit);
    if (!own) return table.shooterSolids ? texts.failedToHitSolid : texts.failedToHitStriped;
  }
  bool objectBallPotted = false;
  for (const ShotReport::Pot& p : shot.pots) objectBallPotted |= p.ball != TableSolver::kCueBall;
  if (!objectBallPotted && shot.cushionsAfterFirstHit == 0) return texts.noBandContact;
  return "";
}
}  // namespace

Verdict Judge(const ShotReport& shot, const Situation& table, const FoulTexts& texts) {
  Verdict v;
  v.foulText = FindFoul(shot, table, texts);
  // The text doubles as the flag, so the messages in FoulTexts must not be empty.
  v.foul = !v.foulText.empty();
  v.ballInHand = v.foul;

  int firstObjectPot = -1;
  int eightPocket = -1;
  for (const ShotReport::Pot& p : shot.pots) {
    if (IsSolid(p.ball)) v.solidsPotted++;
    if (IsStripe(p.ball)) v.stripesPotted++;
    if (p.ball == kEightBall) eightPocket = p.pocket;
    if (firstObjectPot < 0 && (IsSolid(p.ball) || IsStripe(p.ball))) firstObjectPot = p.ball;
  }

  if (eightPocket >= 0) {
    // The 8 wins only as the last ball, in the called pocket, without a foul.
    bool wins = table.onEight() && !v.foul && eightPocket == table.calledPocket;
    v.outcome = wins ? Verdict::Outcome::ShooterWins : Verdict::Outcome::ShooterLoses;
    return v;
  }
  if (v.foul) return v;

  if (!table.groupsAssigned) {
    // Balls potted on the break keep the turn but leave the table open. Later the first one
    // decides: 11 then 3 gives the shooter stripes.
    if (!table.isBreak && firstObjectPot >= 0) {
      v.assignsGroups = true;
      v.shooterTakesSolids = IsSolid(firstObjectPot);
      v.keepsTurn = true;
    } else {
      v.keepsTurn = firstObjectPot >= 0;
    }
  } else {
    v.keepsTurn = table.shooterSolids ? v.solidsPotted > 0 : v.stripesPotted > 0;
  }
  return v;
}

}  // namespace eightball
