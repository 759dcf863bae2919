#pragma once
// The player's money at the table: it lives only as long as the game runs and starts again
// at every visit. Each change refreshes the table's texts.
class BalanceManager {
 public:
  static float Balance() { return balance_; }
  static void SetBalance(float value);
  static void ChangeBalance(float delta);
  static void ResetBalance(float value);

 private:
  static inline float balance_ = 0;
};
