// The scenario lines that script the advertising service and count its requests and shows.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <sstream>

#include "tests/support/RunnerFixture.h"
#include "platform/services/Advertising.h"

namespace {

class AdvertCommands : public RunnerTest {
 protected:
  void SetUp() override {
    RunnerTest::SetUp();
    StartGame();
  }
  // Looks the service up through the current game at every call and returns its script by
  // reference, so a check made after RunLine reads the values that the line has just set.
  AdvertisingScript& script() { return game->engine().Subsystem<AdvertisingService>().script(); }
};

TEST_F(AdvertCommands, LinesSetTheScript) {
  struct Case {
    const char* line;
    std::function<bool(const AdvertisingScript&)> holds;
  };
  // The on/off settings are tested in pairs, away from one value and back again. The second line
  // of a pair therefore cannot pass merely because the setting already had that value: "fill on"
  // runs while fill is off.
  const Case cases[] = {
      {"adverts fill off", [](const AdvertisingScript& s) { return !s.fill; }},
      {"adverts fill on", [](const AdvertisingScript& s) { return s.fill; }},
      {"adverts load 2.5", [](const AdvertisingScript& s) { return s.loadSeconds == 2.5; }},
      {"adverts start 30", [](const AdvertisingScript& s) { return s.startSeconds == 30; }},
      {"adverts start fail", [](const AdvertisingScript& s) { return !s.startSucceeds; }},
      {"adverts start ok", [](const AdvertisingScript& s) { return s.startSucceeds; }},
      {"adverts consent required", [](const AdvertisingScript& s) { return s.consentRequired; }},
      {"adverts consent not-required", [](const AdvertisingScript& s) { return !s.consentRequired; }},
      {"adverts watch skip", [](const AdvertisingScript& s) { return !s.watchToEnd; }},
      {"adverts watch end", [](const AdvertisingScript& s) { return s.watchToEnd; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // RunLine returns the failure message, so an empty string means that the line was carried out.
    EXPECT_EQ(player->RunLine(c.line), "");
    EXPECT_TRUE(c.holds(script()));
  }
}

// Runs one game through both outcomes of a count check. No interstitial has been requested at the
// start; after Accept and 1.1 seconds the count is exactly 1. A check that fails returns the real
// count in its message and leaves the game usable, which is why the lines after the app-open
// mismatch can go on.
TEST_F(AdvertCommands, CountsPassOrSayWhatHappened) {
  EXPECT_EQ(player->RunLine("adverts requested interstitial 0"), "");
  EXPECT_EQ(player->RunLine("adverts shown app-open 1"), "app-open was shown 0 times, not 1");
  EXPECT_EQ(player->RunLine("tap Accept"), "");
  EXPECT_EQ(player->RunLine("wait 1.1"), "");
  EXPECT_EQ(player->RunLine("adverts requested interstitial 1"), "");
  EXPECT_EQ(player->RunLine("adverts requested small-banner 0"), "");
}

// Covers a missing argument, a wrong word, a negative number, a fraction where a count is due and
// an unknown subcommand. Each line must return its usage message word for word.
TEST_F(AdvertCommands, BadLinesAreRejected) {
  const std::pair<const char*, const char*> cases[] = {
      {"adverts", "adverts needs what to set or check"},
      {"adverts fill maybe", "adverts fill needs on or off"},
      {"adverts load -1", "adverts load needs a number of seconds, 0 or more"},
      {"adverts load", "adverts load needs a number of seconds, 0 or more"},
      {"adverts start soon", "adverts start needs ok, fail or a number of seconds"},
      {"adverts consent maybe", "adverts consent needs required or not-required"},
      {"adverts watch half", "adverts watch needs end or skip"},
      {"adverts shown interstitial", "adverts shown needs a kind and a count"},
      {"adverts shown interstitial 1.5", "adverts shown needs a kind and a count"},
      // Past int's range: refused, never cast.
      {"adverts shown interstitial 3000000000", "adverts shown needs a kind and a count"},
      {"adverts requested rewarded 1e30", "adverts requested needs a kind and a count"},
      {"adverts requested rewarded -1", "adverts requested needs a kind and a count"},
      {"adverts colour red", "unknown adverts line 'colour'"},
  };
  for (const auto& [line, message] : cases) EXPECT_EQ(player->RunLine(line), message) << line;
  // Finding the text at position 0 makes this a prefix test, so whatever the message says after
  // the unknown kind is left open.
  EXPECT_EQ(player->RunLine("adverts shown video 0").rfind("unknown advert kind 'video'", 0), 0u);
}

}  // namespace
