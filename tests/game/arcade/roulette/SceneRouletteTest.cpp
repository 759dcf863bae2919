// The table's rounds: bets and their refusals, the spin, the result on the balance and on
// the screen, the history, the way back to betting, the menu, the quit dialog and a visit
// that starts again from a table at rest.
#include <gtest/gtest.h>

#include "game/arcade/roulette/AudioManager.h"
#include "game/arcade/roulette/CameraControllerRoulette.h"
#include "game/arcade/roulette/ToolTipManager.h"
#include "platform/engine/Time.h"
#include "platform/packages/roulette/ChipStack.h"
#include "platform/store/PlayerPrefs.h"
#include "tests/game/arcade/roulette/RouletteFixture.h"

namespace {

// Plays whole rounds through the fixture: `Bet` picks a chip and clicks a space, `Spin` scripts
// the pocket, rolls and waits 4.1 s for the result. `ResultManager` then changes the balance, the
// labels, the stacks and the history, and about two real seconds later the table takes bets again.
// Tests that bet or spin twice must wait out that pause. Some tests call `SetResult` directly to
// skip the ball, which also allows numbers that the European wheel lacks.
TEST_F(RouletteTest, EveryVisitStartsWithAThousand) {
  EXPECT_FLOAT_EQ(BalanceManager::Balance(), 1000);
  EXPECT_EQ(Shown("textBalance"), "1000.00");
  EXPECT_EQ(Shown("textBet"), "Bet: 0.00");
}

TEST_F(RouletteTest, AStraightHitPaysThirtyFiveTimesAndTheStakeStaysOnTheCloth) {
  Bet("Straight19", 10);
  EXPECT_TRUE(Logged("Bet applyed! with: 10"));
  EXPECT_EQ(Shown("textBalance"), "990.00");
  EXPECT_EQ(Shown("textBet"), "Bet: 10.00");
  Spin(19);
  // 1000 - 10 = 990, and the win adds 35 x 10 = 350. The stake is not paid back into the balance:
  // it stays on the space, so the bet label reads 0 while the stack is still worth 10.
  EXPECT_EQ(Shown("textBalance"), "1340.00");
  EXPECT_EQ(Shown("textBet"), "Bet: 0.00");
  EXPECT_FLOAT_EQ(SpaceNamed("Straight19").StackValue(), 10);
  EXPECT_TRUE(GameObject::Find("winPanel"));
  EXPECT_EQ(Shown("winText"), "<color=#yellow>WIN</color> 350.00");
  EXPECT_TRUE(Logged("350 with 19"));
}

TEST_F(RouletteTest, AMissClearsTheStackAndPaysNothing) {
  Bet("Red", 10);
  Spin(2);  // black
  EXPECT_EQ(Shown("textBalance"), "990.00");
  EXPECT_FLOAT_EQ(SpaceNamed("Red").StackValue(), 0);
  EXPECT_EQ(GameObject::Find("winPanel"), nullptr);
}

TEST_F(RouletteTest, ChipsLeftRidingWinWithoutThePanel) {
  Bet("Straight19", 10);
  Spin(19);
  // Waits past the two seconds in which bets stay closed. The second spin then pays for the chip
  // left lying: 1340 + 350 = 1690. Nothing new was staked, so the bet stays at 0 and no panel
  // appears.
  Seconds(2.1);
  Spin(19);
  EXPECT_EQ(Shown("textBalance"), "1690.00");
  EXPECT_EQ(Shown("textBet"), "Bet: 0.00");
  EXPECT_EQ(GameObject::Find("winPanel"), nullptr);
}

// One spin and how its number must look. Red goes in the entry's second text, black and zero in
// the first.
struct ShownCase {
  const char* name;
  int result;
  const char* text;
  Color colour;
  int slot;  // which child of the history entry shows it
};

// Names the generated tests by word; gtest accepts only letters, digits and underscores here, and
// each name must be unique in the suite.
std::string ShownCaseName(const ::testing::TestParamInfo<ShownCase>& info) { return info.param.name; }

class ShownResultTest : public RouletteTest, public ::testing::WithParamInterface<ShownCase> {};

TEST_P(ShownResultTest, ShowsTheNumberInItsColour) {
  const ShownCase& c = GetParam();
  Spin(c.result);
  Text& result = *GameObject::Find("resultText")->GetComponent<Text>();
  EXPECT_EQ(result.text, c.text);
  EXPECT_EQ(result.color, c.colour);
  Transform& history = GameObject::Find("historyContent")->transform();
  // Fatal, because the lines below index into the first entry.
  ASSERT_EQ(history.childCount(), 1);
  Text& entry = *history.GetChild(0)->GetChild(c.slot)->gameObject().GetComponent<Text>();
  EXPECT_EQ(entry.text, c.text);
  // `1 - c.slot` is the other of the two texts, which must stay empty: for 19 in slot 1 that is
  // child 0.
  EXPECT_EQ(history.GetChild(0)->GetChild(1 - c.slot)->gameObject().GetComponent<Text>()->text, "");
}

INSTANTIATE_TEST_SUITE_P(Results, ShownResultTest,
                         ::testing::Values(ShownCase{"Zero", 0, "0", Color::green(), 0},
                                           ShownCase{"RedNineteen", 19, "19", Color::red(), 1},
                                           ShownCase{"BlackTwo", 2, "2", Color::white(), 0},
                                           ShownCase{"BlackThirtyFive", 35, "35", Color::white(), 0}),
                         ShownCaseName);

// A plain `TEST`, as the function is static and needs no scene. Both -1 and 37 stand for the
// double zero.
TEST(ShownNumber, DoubleZeroIsShownAsTwoZeros) {
  EXPECT_EQ(WinSequence::ShownNumber(-1), "00");
  EXPECT_EQ(WinSequence::ShownNumber(37), "00");
  EXPECT_EQ(WinSequence::ShownNumber(0), "0");
}

TEST_F(RouletteTest, DoubleZeroShowsGreen) {
  // Given directly, since the ball on the table's European wheel cannot land on a double zero.
  ResultManager::SetResult(37);
  EXPECT_EQ(Shown("resultText"), "00");
  EXPECT_EQ(GameObject::Find("resultText")->GetComponent<Text>()->color, Color::green());
  ResultManager::SetResult(-1);
  EXPECT_EQ(Shown("resultText"), "00");
}

TEST_F(RouletteTest, TheHistoryKeepsTheFifteenNewestNewestFirst) {
  // One result more than the list keeps. Entry i then shows 16 - i, so the last, at index 14,
  // shows 2 and the 1 has dropped out.
  for (int n = 1; n <= 16; ++n) {
    ResultManager::SetResult(n);
    Frames(1);
  }
  Transform& history = GameObject::Find("historyContent")->transform();
  ASSERT_EQ(history.childCount(), 15);
  // The colour decides which of the two texts holds the number, so an empty first one means that
  // it is in the second.
  auto shownAt = [&](int i) {
    Transform* entry = history.GetChild(i);
    std::string a = entry->GetChild(0)->gameObject().GetComponent<Text>()->text;
    return a.empty() ? entry->GetChild(1)->gameObject().GetComponent<Text>()->text : a;
  };
  EXPECT_EQ(shownAt(0), "16");
  EXPECT_EQ(shownAt(14), "2");
}

TEST_F(RouletteTest, ASpinStopsTheBetsUntilTwoRealSecondsAfterTheResult) {
  Bet("Red", 10);
  table->OnButtonRoll();
  // No frame has run since the roll: betting, the chips and the rebet button must be shut off
  // within the call itself.
  EXPECT_TRUE(SceneRoulette::GameStarted);
  EXPECT_FALSE(BetSpace::BetsEnabled);
  EXPECT_FALSE(ChipManager::chipsEnabled);
  EXPECT_FALSE(GameObject::Find("OnButtonRebet"));
  Seconds(4.1);
  // In game time the two seconds would now last 2000. If the result came at 4.0 s, the next check
  // falls 1.9 s after it and the one after that 2.2 s.
  Time::SetTimeScale(0.001f);  // real time goes on whatever the scale
  Seconds(1.8);
  EXPECT_FALSE(BetSpace::BetsEnabled);
  EXPECT_TRUE(SceneRoulette::GameStarted);
  Seconds(0.3);
  EXPECT_TRUE(BetSpace::BetsEnabled);
  EXPECT_FALSE(SceneRoulette::GameStarted);
  EXPECT_TRUE(GameObject::Find("OnButtonRebet"));
  EXPECT_TRUE(ChipManager::chipsEnabled);
}

TEST_F(RouletteTest, AMenuBlocksTheBetsAndClosingItDuringASpinKeepsThemBlocked) {
  table->BlockBets();
  EXPECT_TRUE(SceneRoulette::MenuOn);
  EXPECT_FALSE(BetSpace::BetsEnabled);
  table->ReleaseBets();
  EXPECT_TRUE(BetSpace::BetsEnabled);
  Bet("Red", 10);
  table->OnButtonRoll();
  // Closing the menu gives betting back only when no spin is running. Here the menu flag clears
  // but the roll still holds the bets off.
  table->BlockBets();
  table->ReleaseBets();
  EXPECT_FALSE(SceneRoulette::MenuOn);
  EXPECT_FALSE(BetSpace::BetsEnabled);
}

TEST_F(RouletteTest, UndoClearAndRebetGiveTheStakeBackOrTakeItAgain) {
  Bet("Straight5", 10);
  Bet("Odd", 25);
  EXPECT_EQ(Shown("textBalance"), "965.00");
  // Undo takes back only the latest bet: 965 + 25 = 990. Clear then returns the remaining 10.
  table->OnButtonUndo();
  EXPECT_EQ(Shown("textBalance"), "990.00");
  EXPECT_FLOAT_EQ(SpaceNamed("Odd").StackValue(), 0);
  table->OnButtonClear();
  EXPECT_EQ(Shown("textBalance"), "1000.00");
  EXPECT_EQ(Shown("textBet"), "Bet: 0.00");
  Bet("Straight5", 10);
  Spin(4);
  // Straight5 lost on the 4, so its 10 is gone and the balance is 990. Rebetting needs the table
  // open again, and takes a fresh 10 to reach 980.
  Seconds(2.1);
  table->OnButtonRebet();
  Frames(2);
  EXPECT_FLOAT_EQ(SpaceNamed("Straight5").StackValue(), 10);
  EXPECT_EQ(Shown("textBalance"), "980.00");
  EXPECT_EQ(Shown("textBet"), "Bet: 10.00");
}

TEST_F(RouletteTest, TheQuitDialogQuitsOnlyOnYes) {
  table->quitDialog->SetActive(true);
  table->MessageQuitResult(0);
  EXPECT_FALSE(table->quitDialog->activeSelf());
  EXPECT_FALSE(Logged("[app] quit"));
  table->quitDialog->SetActive(true);
  // Answers 0 and 2 must not quit. Yes, which is 1, comes last, so the checks before it read a log
  // from before any quit was asked for.
  table->MessageQuitResult(2);
  EXPECT_FALSE(Logged("[app] quit"));
  table->MessageQuitResult(1);
  EXPECT_TRUE(Logged("[app] quit"));
}

TEST_F(RouletteTest, ExitGameClearsTheArcadeKeysAndGoesBackToTheWorld) {
  // Both keys start at 1, so a 0 afterwards was written by the exit. The default of -1 tells a key
  // that is missing from one that holds 0.
  PlayerPrefs::SetInt("isAcradeGame", 1);
  PlayerPrefs::SetInt("AcradeGameAds", 1);
  table->ExitGame();
  Frames(1);
  EXPECT_EQ(PlayerPrefs::GetInt("isAcradeGame", -1), 0);
  EXPECT_EQ(PlayerPrefs::GetInt("AcradeGameAds", -1), 0);
  EXPECT_EQ(engine->activeScene().name, "GamePlay");
}

TEST_F(RouletteTest, AVisitLeftMidSpinLeavesNothingBehind) {
  Bet("Red", 10);
  ToolTipManager::SelectTarget(*SpaceNamed("Red").stack);
  table->OnButtonRoll();
  // Leaves without ending the round. The selected chip, the tooltip's target and the round's flags
  // are static and outlive the scene unless they are reset. `table` still refers to the old scene
  // until `BootTable` sets it again, so it is not used in between.
  engine->LoadSceneNow(engine->SceneIndex("MainMenu"));
  Frames(1);
  EXPECT_FALSE(ChipManager::selected);
  EXPECT_FALSE(ToolTipManager::Target);
  BootTable();
  EXPECT_FALSE(SceneRoulette::GameStarted);
  EXPECT_FALSE(SceneRoulette::MenuOn);
  EXPECT_TRUE(BetSpace::BetsEnabled);
  EXPECT_FLOAT_EQ(ResultManager::totalBet, 0);
  EXPECT_EQ(Shown("textBalance"), "1000.00");
  Bet("Red", 10);
  EXPECT_EQ(Shown("textBalance"), "990.00");
}

TEST_F(RouletteTest, AResultOutsideTheWheelIsLoggedAndChangesNothing) {
  Bet("Red", 10);
  // The highest number accepted is 37, the double zero. A refused result leaves the stake of 10 on
  // the cloth, where an ordinary miss would have cleared it.
  ResultManager::SetResult(38);
  EXPECT_TRUE(Logged("A result outside the wheel: 38"));
  EXPECT_EQ(Shown("textBalance"), "990.00");
  EXPECT_FLOAT_EQ(SpaceNamed("Red").StackValue(), 10);
}

TEST_F(RouletteTest, AScriptedPocketNotOnTheWheelIsLoggedAndTheBallDrawsOne) {
  Spin(37);  // double zero, which the European wheel has not
  EXPECT_TRUE(Logged("The ball cannot land on 37"));
  // The ball draws its own pocket here, so the number is not known: it can only be checked to be
  // shown and not to be the refused one.
  EXPECT_NE(Shown("resultText"), "");
  EXPECT_NE(Shown("resultText"), "00");
}

TEST_F(RouletteTest, TheSpinTakesTheCameraToTheWheelAndBack) {
  // Both positions are copied before the roll, as the camera starts to move with it. It must be at
  // the close-up after 1.1 s and home again 1.6 s after the 4.1 s mark.
  Vector3 origin = table->camCtrl->transform().position();
  Vector3 closeUp = table->camCtrl->target->transform().position();
  table->OnButtonRoll();
  Seconds(1.1);
  EXPECT_LT((table->camCtrl->transform().position() - closeUp).magnitude(), 1e-3f);
  Seconds(3);  // the result is in
  Seconds(1.6);
  EXPECT_LT((table->camCtrl->transform().position() - origin).magnitude(), 1e-3f);
}

TEST_F(RouletteTest, TheToolTipShowsTheStackPointedAt) {
  Bet("Straight7", 25);
  BetSpace& space = SpaceNamed("Straight7");
  space.OnMouseEnter();
  Frames(1);
  GameObject* tip = GameObject::Find("toolTip");
  ASSERT_NE(tip, nullptr);
  // The tip gives the value of the whole stack with two decimals. After the pointer leaves, `Find`
  // must no longer return it.
  EXPECT_EQ(GameObject::Find("toolTipText")->GetComponent<Text>()->text, "25.00");
  space.OnMouseExit();
  Frames(1);
  EXPECT_EQ(GameObject::Find("toolTip"), nullptr);
}

}  // namespace
