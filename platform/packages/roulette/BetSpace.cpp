/*
 * Moves stakes between the balance and a space's chip stack, and settles the stack against a
 * result. The balance, sounds and texts are reached through RouletteTable's hooks, and Call skips
 * a hook that is unset. ApplyBet checks a bet, adds it to the stack, records it in the BetPool and
 * charges the balance. RemoveBet reverses the stack and balance changes but leaves the record to
 * BetPool.
 */
#include "platform/packages/roulette/BetSpace.h"

#include <algorithm>

#include "platform/engine/Format.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/packages/roulette/BetPool.h"
#include "platform/packages/roulette/ChipStack.h"
#include "platform/packages/roulette/RouletteTable.h"

namespace {
const int kRed[] = {1, 3, 5, 7, 9, 12, 14, 16, 18, 19, 21, 23, 25, 27, 30, 32, 34, 36};

template <class F>
void Call(const F& hook, auto... args) {
  if (hook) hook(args...);
}
}  // namespace

bool BetSpace::IsRed(int number) { return std::find(std::begin(kRed), std::end(kRed), number) != std::end(kRed); }

std::vector<int> BetSpace::NumbersOf(BetKind kind, int which) {
  std::vector<int> out;
  for (int n = 1; n <= 36; ++n) {
    bool in = false;
    switch (kind) {
      // For 13, (13 - 1) / 12 + 1 gives dozen 2, and the column formula below gives (13 - 1) % 3 +
      // 1 = 1.
      case BetKind::Dozen: in = (n - 1) / 12 + 1 == which; break;
      case BetKind::Column: in = (n - 1) % 3 + 1 == which; break;
      case BetKind::Red: in = IsRed(n); break;
      case BetKind::Black: in = !IsRed(n); break;
      case BetKind::Odd: in = n % 2 == 1; break;
      case BetKind::Even: in = n % 2 == 0; break;
      case BetKind::Low: in = n <= 18; break;
      case BetKind::High: in = n >= 19; break;
      default: break;  // inside bets name their numbers themselves
    }
    if (in) out.push_back(n);
  }
  return out;
}

void BetSpace::Start() {
  RouletteTable& table = RouletteTable::current();
  // Call takes its arguments by value, so std::ref is needed to hand over this space itself rather
  // than a copy.
  Call(table.hooks.registerBetSpace, std::ref(*this));
  if (table.hooks.instanceStack)
    if (ChipStack* s = table.hooks.instanceStack()) {
      s->transform().SetPosition(transform().position());
      stack = s;
    }
}

float BetSpace::StackValue() const { return stack ? stack->value() : 0; }

bool BetSpace::ApplyBet(float value) {
  RouletteTable& table = RouletteTable::current();
  float balance = table.hooks.balance ? table.hooks.balance() : 0;
  // Writing !(value > 0) refuses NaN as well as zero and negative bets. Without a balance hook the
  // balance reads as 0, which refuses every bet.
  if (!BetsEnabled || !(value > 0) || StackValue() + value > table.tableLimit || value > balance || !stack) {
    Debug::Log("Bet refused on " + name() + ": " + Format::Fixed(value, 2));
    return false;
  }
  Call(table.hooks.playSound, 3);
  Debug::Log("Bet applyed! with: " + Format::Plain(value));
  stack->Add(value);
  if (BetPool* pool = BetPool::Instance.get()) pool->Add(*this, value);
  Call(table.hooks.changeBalance, -value);
  Call(table.hooks.addToTotalBet, value);
  Call(table.hooks.updateTexts);
  Call(table.hooks.betPlaced);
  return true;
}

void BetSpace::RemoveBet(float value) {
  if (!stack) return;
  // Capped at what the stack holds: taking 10 off a stack of 5 gives back 5.
  value = std::min(value, stack->value());
  if (!(value > 0)) return;
  RouletteTable& table = RouletteTable::current();
  stack->SetValue(stack->value() - value);
  Call(table.hooks.changeBalance, value);
  Call(table.hooks.addToTotalBet, -value);
  Call(table.hooks.updateTexts);
}

void BetSpace::ClearBet() { RemoveBet(StackValue()); }

bool BetSpace::Wins(int result) const { return std::find(numbers.begin(), numbers.end(), result) != numbers.end(); }

float BetSpace::ResolveBet(int result) {
  if (!stack) return 0;
  if (!Wins(result)) {
    // The balance is not touched on a miss, because the stake was charged when the bet was placed.
    stack->Clear();
    return 0;
  }
  // Wins has found the result in numbers, so the divisor cannot be zero. The division drops
  // fractions: a payout of 36 gives 12 for three numbers and 7 for five.
  int perNumber = RouletteTable::current().payout / static_cast<int>(numbers.size());
  return stack->value() * static_cast<float>(perNumber);
}

void BetSpace::OnMouseUpAsButton() {
  RouletteTable& table = RouletteTable::current();
  ApplyBet(table.hooks.selectedChipValue ? table.hooks.selectedChipValue() : 0);
}

void BetSpace::OnMouseEnter() {
  // A value above zero implies that stack is set, which the dereference relies on.
  if (StackValue() > 0) Call(RouletteTable::current().hooks.selectTarget, std::ref(*stack));
}

void BetSpace::OnMouseExit() { Call(RouletteTable::current().hooks.deselect); }
