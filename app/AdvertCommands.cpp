/*
 * Runs the `adverts` scenario lines, which either change how the advertising service will behave
 * or compare how many adverts it has counted. Adverts picks a helper by the line's first word:
 * Choice and Duration write into the service's script through a reference, while Count reads its
 * counters. A handler answers with an empty string when the line worked and with the failure text
 * otherwise.
 */
#include "app/AdvertCommands.h"

#include <cmath>
#include <locale>
#include <sstream>

#include "app/Runner.h"
#include "app/ScenarioPlayer.h"
#include "platform/engine/Engine.h"
#include "platform/services/Advertising.h"

namespace {
bool ParseNonNegative(const std::string& text, double& out) {
  std::istringstream in(text);
  // The classic locale keeps "." as the decimal point whatever locale the program runs in.
  in.imbue(std::locale::classic());
  in >> out;
  // eof() holds just when the number used up the whole text, so "2.5" passes and "2.5s" does not.
  return !text.empty() && !in.fail() && in.eof() && std::isfinite(out) && out >= 0;
}

// Sets `flag` from a word that must be `yes` or `no`; else says what was expected.
std::string Choice(const ScenarioPlayer::Line& line, const char* yes, const char* no, bool& flag) {
  std::string usage = "adverts " + line.words[0] + " needs " + yes + " or " + no;
  if (line.words.size() != 2) return usage;
  if (line.words[1] == yes)
    flag = true;
  else if (line.words[1] == no)
    flag = false;
  else
    return usage;
  return "";
}

std::string Duration(const ScenarioPlayer::Line& line, double& seconds) {
  if (line.words.size() != 2 || !ParseNonNegative(line.words[1], seconds))
    return "adverts " + line.words[0] + " needs a number of seconds, 0 or more";
  return "";
}

// "adverts requested KIND N" / "adverts shown KIND N": how many so far.
std::string Count(AdvertisingService& ads, const ScenarioPlayer::Line& line) {
  const std::string& what = line.words[0];
  std::string usage = "adverts " + what + " needs a kind and a count";
  if (line.words.size() != 3) return usage;
  auto kind = ParseAdFormat(line.words[1]);
  if (!kind)
    return "unknown advert kind '" + line.words[1] +
           "' (adaptive-banner, small-banner, medium-banner, interstitial, rewarded, rewarded-interstitial, "
           "app-open)";
  int expected = 0;
  if (!ParseWholeNumber(line.words[2], expected) || expected < 0) return usage;
  // Adverts lets no word but requested and shown through to here, so anything else than requested
  // means shown.
  int actual = what == "requested" ? ads.requests(*kind) : ads.shows(*kind);
  if (actual == expected) return "";
  return line.words[1] + " was " + what + " " + std::to_string(actual) + " times, not " + line.words[2];
}

std::string Adverts(Game& game, const ScenarioPlayer::Line& line) {
  if (line.words.empty()) return "adverts needs what to set or check";
  AdvertisingService& ads = game.engine().Subsystem<AdvertisingService>();
  AdvertisingScript& script = ads.script();
  const std::string& what = line.words[0];
  if (what == "fill") return Choice(line, "on", "off", script.fill);
  if (what == "load") return Duration(line, script.loadSeconds);
  if (what == "start") {
    // ok and fail are tested before the seconds because this line takes both forms: `adverts start
    // fail` sets startSucceeds, `adverts start 1.5` sets startSeconds.
    if (line.words.size() == 2 && (line.words[1] == "ok" || line.words[1] == "fail"))
      return Choice(line, "ok", "fail", script.startSucceeds);
    // Duration's own message speaks of seconds alone, so it is dropped for one that names all
    // three forms.
    if (Duration(line, script.startSeconds).empty()) return "";
    return "adverts start needs ok, fail or a number of seconds";
  }
  if (what == "consent") return Choice(line, "required", "not-required", script.consentRequired);
  if (what == "watch") return Choice(line, "end", "skip", script.watchToEnd);
  if (what == "requested" || what == "shown") return Count(ads, line);
  return "unknown adverts line '" + what + "'";
}
}  // namespace

void AddAdvertCommands(ScenarioPlayer& player) { player.AddCommand("adverts", Adverts); }
