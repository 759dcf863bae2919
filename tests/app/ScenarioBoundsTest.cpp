// What the runner makes of careless scenario files and values at the edges of their range.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include "platform/engine/Device.h"
#include "tests/support/RunnerFixture.h"

namespace {

using ScenarioBounds = RunnerTest;

// The memory lines include 1e9, which would fit an int but is refused for the way it is written,
// and 3000000000, which would not fit. After the refusals the device must still hold the size read
// at the start, and the largest int is then accepted.
TEST_F(ScenarioBounds, ValuesBeyondTheirRangeAreRefusedAndLeaveTheGameAsItWas) {
  StartGame();
  const int memory = game->engine().device().systemMemoryMB;
  const std::pair<const char*, const char*> cases[] = {
      {"memory 3000000000", "memory needs a positive number of megabytes, not '3000000000'"},
      {"memory 1e9", "memory needs a positive number of megabytes, not '1e9'"},
      {"memory 0", "memory needs a positive number of megabytes, not '0'"},
      {"memory -5", "memory needs a positive number of megabytes, not '-5'"},
      {"wait 86400.5", "wait needs one number of seconds, from 0 to 86400"},
      {"wait 1e9", "wait needs one number of seconds, from 0 to 86400"},
      {"wait 1e300", "wait needs one number of seconds, from 0 to 86400"},
  };
  for (const auto& [line, message] : cases) EXPECT_EQ(player->RunLine(line), message) << line;
  EXPECT_EQ(game->engine().device().systemMemoryMB, memory);
  EXPECT_EQ(player->RunLine("memory 2147483647"), "");
  EXPECT_EQ(game->engine().device().systemMemoryMB, 2147483647);
}

TEST_F(ScenarioBounds, AByteOrderMarkBeforeTheFirstLineIsSkipped) {
  // The literal is split in two because a hex escape takes in as many hex digits as follow it, and
  // the "e" of "expect" would become part of the last byte. The same goes for the "f" of "fly".
  EXPECT_EQ(Play("\xEF\xBB\xBF" "expect scene Privacy_Policy\n"), "");
  EXPECT_EQ(Play("\xEF\xBB\xBF" "fly\n"), "test.txt:1: unknown command 'fly'\n");
}

TEST_F(ScenarioBounds, ALineLongerThanTheLimitFailsAtItsLine) {
  // One byte over the limit of 4096. It stands on the second line to show that the first was
  // played and that the count is right.
  const std::string longLine(ScenarioPlayer::kMaxLineBytes + 1, 'x');
  EXPECT_EQ(Play("expect scene Privacy_Policy\n" + longLine + "\n"),
            "test.txt:2: the line is longer than 4096 bytes\n");
  // At the limit it still reads, and the failure quotes only a readable part of the name.
  const std::string longName(ScenarioPlayer::kMaxLineBytes - 4, 'n');
  const std::string failure = Play("tap " + longName + "\n");
  EXPECT_EQ(failure.rfind("test.txt:1: there is no object named 'nnn", 0), 0u) << failure.substr(0, 100);
  EXPECT_LT(failure.size(), 400u);
  EXPECT_NE(failure.find("bytes)"), std::string::npos);
}

// Empty text, blank lines, a comment and a lone byte order mark have no command between them. The
// failure concerns the scenario as a whole, so its message carries the name and no line number.
TEST_F(ScenarioBounds, AScenarioWithoutCommandLinesIsUnusable) {
  for (const char* text : {"", "\n\n", "# only a comment\n   \n", "\xEF\xBB\xBF"}) {
    StartGame();
    std::ostringstream err;
    EXPECT_FALSE(player->PlayText(text, "empty.txt", err));
    EXPECT_EQ(err.str(), "empty.txt: the scenario has no command lines\n");
  }
}

TEST_F(ScenarioBounds, AFolderOrAnEmptyFileIsUnusableAndAGoodFilePasses) {
  StartGame();
  const std::string empty = (dir / "empty.txt").string();
  std::ofstream(empty).close();
  const std::string good = (dir / "good.txt").string();
  // The temporary stream is closed at the end of the statement, so the text is in the file before
  // it is played.
  std::ofstream(good) << "expect scene Privacy_Policy";  // no newline at the end
  const std::string missing = (dir / "missing.txt").string();
  const std::pair<std::string, ScenarioPlayer::Result> cases[] = {
      {dir.string(), ScenarioPlayer::Result::Unusable},
      {empty, ScenarioPlayer::Result::Unusable},
      {missing, ScenarioPlayer::Result::Unusable},
      {good, ScenarioPlayer::Result::Passed},
  };
  for (const auto& [path, result] : cases) {
    std::ostringstream err;
    EXPECT_EQ(player->PlayFile(path, err), result) << path << ": " << err.str();
    if (result == ScenarioPlayer::Result::Unusable) {
      // The message starts with the path that was given, which tells the user which file could not
      // be used.
      EXPECT_EQ(err.str().rfind(path + ": ", 0), 0u) << err.str();
    }
  }
}

TEST_F(ScenarioBounds, AnEndlessFileStopsAtTheLineLimit) {
  StartGame();
  std::ostringstream err;
  EXPECT_EQ(player->PlayFile("/dev/zero", err), ScenarioPlayer::Result::Failed);
  EXPECT_EQ(err.str(), "/dev/zero:1: the line is longer than 4096 bytes\n");
}

TEST_F(ScenarioBounds, QuietStillPrintsErrorsAndWarnings) {
  options.quiet = true;
  StartGame();
  // Drops what the start of the game printed, so the checks see the three lines below and nothing
  // older.
  out.str("");
  Debug::Log("plain line");
  Debug::LogWarning("a warning line");
  Debug::LogError("an error line");
  const std::string printed = out.str();
  EXPECT_EQ(printed.find("plain line"), std::string::npos) << printed;
  EXPECT_NE(printed.find("WARNING a warning line"), std::string::npos) << printed;
  EXPECT_NE(printed.find("ERROR an error line"), std::string::npos) << printed;
}

}  // namespace
