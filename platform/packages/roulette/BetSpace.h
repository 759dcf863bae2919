#pragma once
// A place on the cloth to bet on: its kind, its winning numbers and its chip stack. A
// click places the selected chip; pointing at it shows what its stack holds.
#include <string>
#include <vector>

#include "platform/engine/Component.h"

class ChipStack;

enum class BetKind { Straight, Split, Street, Corner, SixLine, Dozen, Column, Red, Black, Odd, Even, Low, High };

class BetSpace : public Behaviour {
 public:
  // Betting for every space at once.
  static inline bool BetsEnabled = true;
  static void EnableBets(bool enabled) { BetsEnabled = enabled; }

  BetKind kind = BetKind::Straight;
  std::vector<int> numbers;
  Ref<ChipStack> stack;

  void Start() override;
  void OnMouseUpAsButton() override;
  void OnMouseEnter() override;
  void OnMouseExit() override;

  // Takes `value` from the balance onto the stack; false (and nothing changed) while
  // betting is off, for nothing, beyond the table limit or above the balance.
  bool ApplyBet(float value);
  // Takes `value` off the stack and gives it back.
  void RemoveBet(float value);
  // Gives back the whole stack.
  void ClearBet();
  // What the stack wins on `result` (the stake stays on the cloth); a miss clears it.
  float ResolveBet(int result);
  bool Wins(int result) const;
  float StackValue() const;

  // The winning numbers of each kind: red, black and so on from the wheel's colours.
  static std::vector<int> NumbersOf(BetKind kind, int which = 1);
  static bool IsRed(int number);
};
