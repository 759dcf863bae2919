/*
 * Sets on-screen axes for the character on foot from `axis` lines. Axis checks the words and
 * stores the value in the current MobileInputs, where it stays until another line changes it.
 */
#include "app/OnFootCommands.h"

#include <cmath>
#include <locale>
#include <sstream>

#include "app/ScenarioPlayer.h"
#include "platform/packages/thirdperson/GenericInput.h"

namespace {
// "axis NAME VALUE": the on-screen axis NAME (a mobile input name) holds VALUE until changed.
std::string Axis(const ScenarioPlayer::Line& line) {
  if (line.words.size() != 2 || line.words[0].empty()) return "axis needs a mobile input name and a value from -1 to 1";
  std::istringstream in(line.words[1]);
  in.imbue(std::locale::classic());
  double value = 0;
  in >> value;
  // The value must fill the whole word and lie from -1 to 1, ends included; a bad one leaves the
  // axis as it was.
  if (in.fail() || !in.eof() || !std::isfinite(value) || value < -1 || value > 1)
    return "axis needs a mobile input name and a value from -1 to 1";
  MobileInputs::Current().SetAxis(line.words[0], static_cast<float>(value));
  return "";
}
}  // namespace

void AddOnFootCommands(ScenarioPlayer& player) {
  player.AddCommand("axis", [](Game&, const ScenarioPlayer::Line& line) { return Axis(line); });
}
