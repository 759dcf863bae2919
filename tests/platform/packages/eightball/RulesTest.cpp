// The eight-ball rules: fouls and their texts, groups, turns, ball in hand and the 8.
#include "platform/packages/eightball/Rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using eightball::FoulTexts;
using eightball::Judge;
using eightball::ShotReport;
using eightball::Situation;
using eightball::Verdict;
using Outcome = Verdict::Outcome;

namespace {
// Hands made-up shots to Judge and checks the Verdict that comes back, with no table or engine
// running. A case pairs a ShotReport, what the balls did, with a Situation, how the game stood,
// and the small builders below fill in just what the case varies. Three parameterised suites cover
// fouls, ordinary turns and the eight. The texts here all differ, so a matching foulText also
// proves which rule was applied.
const FoulTexts kTexts{"didnt strike", "missed striped", "missed solid", "missed 8", "poted cue", "invalid", "no band"};

// A firstHit of -1 means that no ball was struck. Each pot is a pair of ball and pocket, in that
// order, and ball 0 is the cue ball: {0, 2} is a scratch in pocket 2.
ShotReport Shot(int firstHit, int cushions, std::vector<ShotReport::Pot> pots = {}) {
  ShotReport r;
  r.firstHit = firstHit;
  r.cushionsAfterFirstHit = cushions;
  r.pots = std::move(pots);
  return r;
}

// The groups stay unassigned by default, which is what makes the table open.
Situation Open(bool isBreak = false) {
  Situation s;
  s.isBreak = isBreak;
  return s;
}
// With left at 0 the shooter is on the eight; called at -1 stands for no pocket named.
Situation Solids(int left = 7, int called = -1) {
  Situation s;
  s.groupsAssigned = true;
  s.shooterSolids = true;
  s.shooterBallsLeft = left;
  s.calledPocket = called;
  return s;
}
Situation Stripes(int left = 7) {
  // Starting from Solids keeps the groups assigned and no pocket called; just the side changes.
  Situation s = Solids(left);
  s.shooterSolids = false;
  return s;
}

struct FoulCase {
  std::string name;
  ShotReport shot;
  Situation table;
  std::string text;
};

class Fouls : public ::testing::TestWithParam<FoulCase> {};

TEST_P(Fouls, NameTheFoulPassTheTurnAndGiveBallInHand) {
  Verdict v = Judge(GetParam().shot, GetParam().table, kTexts);
  EXPECT_TRUE(v.foul);
  EXPECT_EQ(v.foulText, GetParam().text);
  EXPECT_FALSE(v.keepsTurn);
  EXPECT_TRUE(v.ballInHand);
  EXPECT_FALSE(v.assignsGroups);
  EXPECT_EQ(v.outcome, Outcome::Playing);
}

// Several cases break two rules at once and so fix which one is named. A potted cue ball wins over
// hitting nothing. A wrong first ball is named by what the shooter had to hit: a stripe struck by
// solids reads "missed solid", and with no solids left it becomes "missed 8". In the last case
// ball 12 drops with no cushion touched, and the wrong group is still what gets reported.
INSTANTIATE_TEST_SUITE_P(
    Each, Fouls,
    ::testing::Values(FoulCase{"CueBallPotted", Shot(3, 2, {{0, 2}}), Solids(), "poted cue"},
                      FoulCase{"CueBallPottedBeatsAMiss", Shot(-1, 0, {{0, 2}}), Solids(), "poted cue"},
                      FoulCase{"NothingHit", Shot(-1, 3), Open(), "didnt strike"},
                      FoulCase{"EightFirstOnTheOpenTable", Shot(8, 2), Open(), "invalid"},
                      FoulCase{"StripeFirstForSolids", Shot(12, 2), Solids(), "missed solid"},
                      FoulCase{"SolidFirstForStripes", Shot(2, 2), Stripes(), "missed striped"},
                      FoulCase{"EightFirstForSolids", Shot(8, 2), Solids(), "missed solid"},
                      FoulCase{"OwnBallFirstWhenOnTheEight", Shot(4, 2), Solids(0), "missed 8"},
                      FoulCase{"NoCushionAfterTheHit", Shot(3, 0), Solids(), "no band"},
                      FoulCase{"NoCushionOnTheBreak", Shot(1, 0), Open(true), "no band"},
                      FoulCase{"PottedOtherGroupOnly", Shot(12, 0, {{12, 1}}), Solids(), "missed solid"}),
    [](const auto& p) { return p.param.name; });

struct TurnCase {
  std::string name;
  ShotReport shot;
  Situation table;
  bool keepsTurn;
  bool assignsGroups;
  bool takesSolids;
};

class Turns : public ::testing::TestWithParam<TurnCase> {};

TEST_P(Turns, FollowTheGroupsPotted) {
  Verdict v = Judge(GetParam().shot, GetParam().table, kTexts);
  EXPECT_FALSE(v.foul) << v.foulText;
  EXPECT_FALSE(v.ballInHand);
  EXPECT_EQ(v.keepsTurn, GetParam().keepsTurn);
  EXPECT_EQ(v.assignsGroups, GetParam().assignsGroups);
  // The side means something only when this shot hands out the groups, so takesSolids is a mere
  // filler in the other cases.
  if (v.assignsGroups) {
    EXPECT_EQ(v.shooterTakesSolids, GetParam().takesSolids);
  }
  EXPECT_EQ(v.outcome, Outcome::Playing);
}

// A pot on the break keeps the turn but leaves the table open. Afterwards the pots decide the
// group, not the first contact: with 9 struck first and 5 then 10 potted, the shooter gets solids.
// Once groups are set, one own ball among the pots is enough to stay, as with 15 and 3 for
// stripes. Shots with 0 cushions are legal here because a ball dropped.
INSTANTIATE_TEST_SUITE_P(
    Cases, Turns,
    ::testing::Values(TurnCase{"BreakWithoutPot", Shot(1, 4), Open(true), false, false, false},
                      TurnCase{"BreakPotKeepsTheTableOpen", Shot(1, 4, {{3, 0}}), Open(true), true, false, false},
                      TurnCase{"FirstPotAfterTheBreakGivesSolids", Shot(9, 1, {{5, 2}, {10, 3}}), Open(), true, true, true},
                      TurnCase{"FirstPotAfterTheBreakGivesStripes", Shot(2, 0, {{13, 4}}), Open(), true, true, false},
                      TurnCase{"OwnBallPotted", Shot(2, 0, {{2, 4}}), Solids(), true, false, false},
                      TurnCase{"OwnAndOtherPotted", Shot(10, 0, {{15, 4}, {3, 1}}), Stripes(), true, false, false},
                      TurnCase{"OtherGroupOnlyAfterAGoodHit", Shot(2, 1, {{11, 5}}), Solids(), false, false, false},
                      TurnCase{"CleanMiss", Shot(6, 2), Solids(), false, false, false}),
    [](const auto& p) { return p.param.name; });

TEST(Rules, CountsPottedBallsByGroup) {
  // Ball 3 is a solid, 9 and 12 are stripes, giving 1 and 2. The counts are filled in on the break
  // too, where no group is assigned.
  Verdict v = Judge(Shot(1, 3, {{3, 0}, {9, 1}, {12, 2}}), Open(true), kTexts);
  EXPECT_EQ(v.solidsPotted, 1);
  EXPECT_EQ(v.stripesPotted, 2);
}

struct EightCase {
  std::string name;
  ShotReport shot;
  Situation table;
  Outcome outcome;
};

class TheEight : public ::testing::TestWithParam<EightCase> {};

TEST_P(TheEight, WinsOnlyLastInTheCalledPocket) {
  // Just the outcome is compared, since the turn and ball in hand no longer matter once the game
  // is over.
  EXPECT_EQ(Judge(GetParam().shot, GetParam().table, kTexts).outcome, GetParam().outcome);
}

// The win needs three things together: no own ball left, the called pocket, and the cue ball still
// up. In BeforeTheGroupIsCleared the last solid and the eight fall in one shot, and that still
// loses.
INSTANTIATE_TEST_SUITE_P(
    Cases, TheEight,
    ::testing::Values(EightCase{"InTheCalledPocket", Shot(8, 0, {{8, 5}}), Solids(0, 5), Outcome::ShooterWins},
                      EightCase{"InAnotherPocket", Shot(8, 0, {{8, 2}}), Solids(0, 5), Outcome::ShooterLoses},
                      EightCase{"WithoutACall", Shot(8, 0, {{8, 2}}), Solids(0, -1), Outcome::ShooterLoses},
                      EightCase{"WithTheCueBall", Shot(8, 0, {{8, 5}, {0, 3}}), Solids(0, 5), Outcome::ShooterLoses},
                      EightCase{"BeforeTheGroupIsCleared", Shot(3, 0, {{3, 1}, {8, 5}}), Solids(1, 5), Outcome::ShooterLoses},
                      EightCase{"OnTheBreak", Shot(1, 4, {{8, 4}}), Open(true), Outcome::ShooterLoses},
                      EightCase{"OnTheOpenTable", Shot(2, 1, {{8, 0}}), Open(), Outcome::ShooterLoses}),
    [](const auto& p) { return p.param.name; });

}  // namespace
