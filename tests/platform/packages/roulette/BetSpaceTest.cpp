// The roulette template's bet spaces: what each kind covers, what a hit pays, and the
// bets the table refuses.
#include <gtest/gtest.h>

#include "platform/engine/Format.h"
#include "platform/packages/roulette/BetPool.h"
#include "platform/packages/roulette/BetSpace.h"
#include "platform/packages/roulette/ChipStack.h"
#include "platform/packages/roulette/RouletteTable.h"
#include "tests/support/EngineFixture.h"

namespace {

// A table of its own: a balance and a stake the hooks keep, and a stack per space.
class BetSpaceTest : public EngineTest {
 protected:
  // EnableBets is static, so its value outlasts a test. It is switched on before Boot so that a
  // run which ended with betting off cannot make these bets be refused.
  void SetUp() override {
    BetSpace::EnableBets(true);
    Boot();
    auto& h = RouletteTable::current().hooks;
    h.balance = [this] { return balance; };
    // The hooks take signed changes: a bet of 30 lowers the balance and raises the stake, and
    // taking it back reverses both. They capture this, so they write straight to the fixture's two
    // fields.
    h.changeBalance = [this](float d) { balance += d; };
    h.addToTotalBet = [this](float d) { stake += d; };
    h.instanceStack = [] { return GameObject::Create("stack")->AddComponent<ChipStack>(); };
  }
  // The numbers are set after the component is added but before the frame runs, so they are in
  // place when the space starts. Callers may bet on the returned space at once.
  BetSpace& Space(std::vector<int> numbers) {
    auto* s = GameObject::Create("space")->AddComponent<BetSpace>();
    s->numbers = std::move(numbers);
    Frames(1);  // it registers and takes its stack when it starts
    return *s;
  }
  float balance = 1000;
  float stake = 0;
};

// The pay for a stack of 10. It is 10 times the whole part of 35 / count: for 4 numbers 35 / 4 =
// 8.75 gives 8, so 80; for 18 it is 1.94, so 10.
struct PayCase {
  int count;
  float pays;
};

class PayoutTest : public BetSpaceTest, public ::testing::WithParamInterface<PayCase> {};

TEST_P(PayoutTest, AHitPaysTheStackTimesThirtyFiveOverTheCountAndAMissClears) {
  std::vector<int> numbers;
  // The space covers 1 up to count, so count itself is a hit. The largest count is 18, which
  // leaves 36 as a miss in every case.
  for (int n = 1; n <= GetParam().count; ++n) numbers.push_back(n);
  BetSpace& space = Space(numbers);
  ASSERT_TRUE(space.ApplyBet(10));
  EXPECT_FLOAT_EQ(space.ResolveBet(GetParam().count), GetParam().pays);
  EXPECT_FLOAT_EQ(space.StackValue(), 10);  // the stake stays on the cloth
  // A losing number pays 0 and also empties the stack, unlike the hit above, so the hit has to be
  // resolved first.
  EXPECT_FLOAT_EQ(space.ResolveBet(36), 0);
  EXPECT_FLOAT_EQ(space.StackValue(), 0);
}

INSTANTIATE_TEST_SUITE_P(Counts, PayoutTest,
                         ::testing::Values(PayCase{1, 350}, PayCase{2, 170}, PayCase{3, 110}, PayCase{4, 80},
                                           PayCase{6, 50}, PayCase{12, 20}, PayCase{18, 10}),
                         [](const ::testing::TestParamInfo<PayCase>& p) {
                           return std::to_string(p.param.count) + "Numbers";
                         });

TEST_F(BetSpaceTest, RefusedBetsChangeNothing) {
  BetSpace& space = Space({7});
  // The limit is lowered to 100 while the balance is still 1000, so the refusal of 101 can come
  // from the limit alone.
  RouletteTable::current().tableLimit = 100;
  EXPECT_FALSE(space.ApplyBet(0));
  EXPECT_FALSE(space.ApplyBet(-5));
  EXPECT_FALSE(space.ApplyBet(101));  // beyond the table's limit
  ASSERT_TRUE(space.ApplyBet(100));
  EXPECT_FALSE(space.ApplyBet(1));  // the stack would pass the limit
  balance = 50;
  // A fresh, empty space keeps the limit out of it: 60 is under 100 but over the balance of 50.
  BetSpace& other = Space({8});
  EXPECT_FALSE(other.ApplyBet(60));  // above the balance
  BetSpace::EnableBets(false);
  EXPECT_FALSE(other.ApplyBet(10));
  BetSpace::EnableBets(true);
  // The balance was set to 50 by hand after the one accepted bet, and the stake holds that bet's
  // 100. Both still standing there shows that no refusal moved money.
  EXPECT_FLOAT_EQ(balance, 50);
  EXPECT_FLOAT_EQ(stake, 100);
  EXPECT_FLOAT_EQ(other.StackValue(), 0);
  // The message carries the object's name, given in Space(), and the amount with two decimals.
  EXPECT_TRUE(Logged("Bet refused on space: 60.00"));
}

TEST_F(BetSpaceTest, RemovingGivesTheStakeBack) {
  BetSpace& space = Space({7});
  space.ApplyBet(30);
  // The balance goes 1000, 970 after the bet, 980 after this partial removal and 1000 after the
  // clear, while the stake goes 30, 20, 0.
  space.RemoveBet(10);
  EXPECT_FLOAT_EQ(space.StackValue(), 20);
  space.ClearBet();
  EXPECT_FLOAT_EQ(space.StackValue(), 0);
  EXPECT_FLOAT_EQ(balance, 1000);
  EXPECT_FLOAT_EQ(stake, 0);
}

TEST_F(BetSpaceTest, ThePoolUndoesTheNewestBetAndRebetsTheLastRound) {
  auto* pool = GameObject::Create("pool")->AddComponent<BetPool>();
  BetSpace& a = Space({1});
  BetSpace& b = Space({2});
  a.ApplyBet(10);
  b.ApplyBet(20);
  pool->Undo();
  EXPECT_FLOAT_EQ(b.StackValue(), 0);
  EXPECT_FLOAT_EQ(a.StackValue(), 10);
  // The round is closed before the loss clears the stack, so the rebet has the bet of 10 to
  // repeat.
  pool->ResetStatus();
  a.ResolveBet(5);
  pool->StartRebet();
  // The rebet is given a few frames to place its chips before the stack is read.
  Frames(3);
  EXPECT_FLOAT_EQ(a.StackValue(), 10);
  // 1000 - 10 - 20 + 20 (undo) = 990, and the loss returns nothing. The rebet takes 10 more, so
  // 980; the undone bet of 20 is not placed again.
  EXPECT_FLOAT_EQ(balance, 980);
}

// One outside bet. The field which picks the dozen or column, and the other kinds pass 1; some is
// a sample of covered numbers, not the full list.
struct KindCase {
  BetKind kind;
  int which;
  const char* name;
  std::vector<int> some;
};

TEST(BetKinds, OutsideBetsCoverTheirNumbers) {
  const KindCase cases[] = {{BetKind::Dozen, 2, "Dozen2", {13, 24}},  {BetKind::Column, 1, "Column1", {1, 4, 34}},
                            {BetKind::Red, 1, "Red", {1, 19, 36}},    {BetKind::Black, 1, "Black", {2, 20, 35}},
                            {BetKind::Odd, 1, "Odd", {1, 35}},        {BetKind::Even, 1, "Even", {2, 36}},
                            {BetKind::Low, 1, "1-18", {1, 18}},       {BetKind::High, 1, "19-36", {19, 36}}};
  for (const KindCase& c : cases) {
    std::vector<int> numbers = BetSpace::NumbersOf(c.kind, c.which);
    // A dozen or a column is a third of the 36 numbers and the rest are halves. The size check
    // catches extra numbers that the samples cannot.
    size_t expected = c.kind == BetKind::Dozen || c.kind == BetKind::Column ? 12 : 18;
    EXPECT_EQ(numbers.size(), expected) << c.name;
    for (int n : c.some) EXPECT_NE(std::find(numbers.begin(), numbers.end(), n), numbers.end()) << c.name << " " << n;
    // Zero belongs to none of these bets, so they lose when it comes up.
    EXPECT_EQ(std::find(numbers.begin(), numbers.end(), 0), numbers.end()) << c.name;
  }
}

}  // namespace
