#pragma once
// The bets of the round, newest last, and those of the round before for a re-bet.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

class BetSpace;

struct BetFootprint {
  Ref<BetSpace> betSpace;
  float value = 0;
};

class BetPool : public Behaviour {
 public:
  static inline Ref<BetPool> Instance;
  std::vector<BetFootprint> footprints;
  std::vector<BetFootprint> lastRound;

  void Awake() override { Instance = this; }
  void Add(BetSpace& space, float value) { footprints.push_back({&space, value}); }
  // Every chip on the cloth back to the balance.
  void Clear();
  // The newest bet of the round back to the balance.
  void Undo();
  // The last round's bets placed again, one a frame; each must pass the table's rules.
  Routine Rebet();
  void StartRebet() { StartCoroutine(Rebet()); }
  // A result ended the round: its bets become the ones a re-bet repeats.
  void ResetStatus();
};
