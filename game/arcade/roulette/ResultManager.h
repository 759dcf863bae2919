#pragma once
// Settles a spin: what every bet space wins on the result goes to the balance, and the
// result is shown.
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/packages/roulette/BetSpace.h"

class WinSequence;

class ResultManager : public Behaviour {
 public:
  static inline Ref<ResultManager> Instance;
  // The stake of the current spin.
  static inline float totalBet = 0;
  std::vector<Ref<BetSpace>> betSpaces;
  Ref<WinSequence> winSequience;

  void Awake() override { Instance = this; }

  static void SetResult(int result);
  static void RegisterBetSpace(BetSpace& space);
  // Hides the cloth's highlight of number `n`, when the table has one.
  static void ClearResult(int n);
  static constexpr const char* kHighlightPath = "/_BACKGROUND_/ClothOb/Cloth/numberbets/high";
};
