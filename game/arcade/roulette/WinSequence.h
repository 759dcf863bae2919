#pragma once
// Shows a spin's result: the number in its colour, the history of the last 15 results,
// newest first, and the win; 2 s of real time later the table takes bets again.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Prefab.h"
#include "platform/ui/Ui.h"

class WinSequence : public Behaviour {
 public:
  static constexpr int kHistory = 15;
  static constexpr float kBackToBetting = 2;  // real seconds

  std::vector<std::uint8_t> redNumbers{1, 3, 5, 7, 9, 12, 14, 16, 18, 19, 21, 23, 25, 27, 30, 32, 34, 36};
  Ref<GameObject> winPanel;
  Ref<Text> winText, resultText;
  // An entry with two text children: the first shows black, green and white numbers, the
  // second red ones.
  Prefab historyEntry;
  Ref<GameObject> historyContent;

  void ShowResult(int result, float win);
  // "00" for double zero, else the number.
  static std::string ShownNumber(int result);
  bool IsRed(int result) const;

 private:
  Routine BackToBetting();
};
