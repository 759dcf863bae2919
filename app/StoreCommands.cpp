/*
 * Adds the scenario commands for reviews, sharing and notifications. Some forms write into a
 * service's script object, which holds the outcome the scenario wants; the counting forms compare
 * what the game has done with an expected number. All return an empty text on success, and wrong
 * arguments give the usage text.
 */
#include "app/StoreCommands.h"

#include "app/Runner.h"
#include "app/ScenarioPlayer.h"
#include "platform/engine/Device.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/services/LocalNotifications.h"
#include "platform/services/Review.h"
#include "platform/services/Share.h"

namespace {
// `ok` or `fail` as the last word of `prefix`'s line.
std::string Outcome(const ScenarioPlayer::Line& line, size_t at, const std::string& usage, bool& succeeds) {
  // `at` is the index of the outcome word and must also be the last: 1 for `request ok`, 0 for a
  // bare `ok`. On a usage error `succeeds` keeps its earlier value.
  if (line.words.size() != at + 1) return usage;
  if (line.words[at] == "ok")
    succeeds = true;
  else if (line.words[at] == "fail")
    succeeds = false;
  else
    return usage;
  return "";
}

// `review request ok|fail`, `review launch ok|fail`, `review store-page N` (times opened)
std::string Review(Game& game, const ScenarioPlayer::Line& line) {
  // Held by reference, so that Outcome sets the flags in the service's own script and not in a
  // copy.
  ReviewScript& script = game.engine().Subsystem<ReviewService>().script();
  const std::string usage = "review needs request or launch, then ok or fail, or store-page and a count";
  if (line.words.empty()) return usage;
  if (line.words[0] == "store-page") {
    int expected = 0;
    if (line.words.size() != 2 || !ParseWholeNumber(line.words[1], expected) || expected < 0) return usage;
    // The count comes from the log, so it is a running total and not the number since the last
    // check. It depends on the exact wording of the browser's log line.
    int actual = game.engine().log().Count("[browser] open " + script.storePagePrefix + Application::identifier());
    if (actual == expected) return "";
    return "the store page was opened " + std::to_string(actual) + " times, not " + line.words[1];
  }
  if (line.words[0] == "request") return Outcome(line, 1, usage, script.requestSucceeds);
  if (line.words[0] == "launch") return Outcome(line, 1, usage, script.launchSucceeds);
  return usage;
}

// `share ok|fail`
std::string Share(Game& game, const ScenarioPlayer::Line& line) {
  return Outcome(line, 0, "share needs ok or fail", game.engine().Subsystem<ShareService>().script().succeeds);
}

// `notifications opened-from ID|none`, `notifications scheduled N`
std::string Notifications(Game& game, const ScenarioPlayer::Line& line) {
  NotificationsService& service = game.engine().Subsystem<NotificationsService>();
  const std::string usage = "notifications needs opened-from ID (or none), or scheduled and a count";
  if (line.words.size() != 2) return usage;
  int number = 0;
  if (line.words[0] == "opened-from") {
    if (line.words[1] == "none") {
      service.script().openedFrom.reset();
      return "";
    }
    // Ids start at 1, so 0 is refused; clearing the value takes the word `none`.
    if (!ParseWholeNumber(line.words[1], number) || number < 1) return usage;
    service.script().openedFrom = number;
    return "";
  }
  if (line.words[0] == "scheduled") {
    // Zero is allowed here, which lets a scenario check that nothing is scheduled.
    if (!ParseWholeNumber(line.words[1], number) || number < 0) return usage;
    int actual = static_cast<int>(service.scheduled().size());
    if (actual == number) return "";
    return std::to_string(actual) + " notifications were scheduled, not " + line.words[1];
  }
  return usage;
}
}  // namespace

void AddStoreCommands(ScenarioPlayer& player) {
  player.AddCommand("review", Review);
  player.AddCommand("share", Share);
  player.AddCommand("notifications", Notifications);
}
