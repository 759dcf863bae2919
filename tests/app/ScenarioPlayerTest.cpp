// The runner's options and scenario language, on the real game and a store file.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <signal.h>
#include <cctype>
#include <sys/wait.h>

#include "tests/support/RunnerFixture.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Ui.h"

namespace {

using ScenarioTest = RunnerTest;

// Plays a first run from the privacy panel to the menu. The scene is unchanged 15.9 seconds after
// Accept and has changed 0.2 seconds later, so the switch is pinned between 15.9 and 16.1 seconds.
// Comments and blank lines between the commands are skipped.
TEST_F(ScenarioTest, TheStartupFlowPlaysAndExpectationsPass) {
  EXPECT_EQ(Play("# first run\n"
                 "expect scene Privacy_Policy\n"
                 "expect active Privacy_Panel\n"
                 "expect inactive Loading_Panel\n"
                 "expect nokey PrivacyAccepted\n"
                 "\n"
                 "tap Accept\n"
                 "expect key PrivacyAccepted 1\n"
                 "expect active Loading_Panel\n"
                 "wait 15.9\n"
                 "expect scene Privacy_Policy\n"
                 "wait 0.2\n"
                 "expect scene MainMenu\n"
                 "expect log [scene] loaded MainMenu\n"),
            "");
}

// The accepted key is in the store, so after the restart the loading panel shows at once. The wait
// is the full 16.1 seconds, since the loading time starts afresh with the new process state.
TEST_F(ScenarioTest, RestartKeepsTheStoreAndDropsTheProcessState) {
  EXPECT_EQ(Play("tap Accept\n"
                 "restart\n"
                 "expect scene Privacy_Policy\n"
                 "expect inactive Privacy_Panel\n"
                 "expect active Loading_Panel\n"
                 "wait 16.1\n"
                 "expect scene MainMenu\n"),
            "");
}

// A scenario and the complete error text it must produce, file name and line number included.
struct FailureCase {
  const char* script;
  const char* message;
};

// Joins the runner fixture to the test parameter, so that each case gets a game and a store of its
// own.
class ScenarioFailures : public ScenarioTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(ScenarioFailures, StopWithFileLineAndAClearMessage) {
  EXPECT_EQ(Play(GetParam().script), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ScenarioFailures,
    ::testing::Values(
        FailureCase{"fly 3\n", "test.txt:1: unknown command 'fly'\n"},
        FailureCase{"\nwait soon\n", "test.txt:2: wait needs one number of seconds, from 0 to 86400\n"},
        FailureCase{"wait -1\n", "test.txt:1: wait needs one number of seconds, from 0 to 86400\n"},
        FailureCase{"expect scene MainMenu\n", "test.txt:1: the active scene is 'Privacy_Policy', not 'MainMenu'\n"},
        FailureCase{"tap Nobody\n", "test.txt:1: there is no object named 'Nobody'\n"},
        FailureCase{"tap Loading_Panel\n", "test.txt:1: 'Loading_Panel' is inactive or has no button\n"},
        FailureCase{"expect active Loading_Panel\n", "test.txt:1: 'Loading_Panel' is inactive\n"},
        FailureCase{"expect inactive Privacy_Panel\n", "test.txt:1: 'Privacy_Panel' is active\n"},
        FailureCase{"expect key PrivacyAccepted 1\n", "test.txt:1: the key 'PrivacyAccepted' is absent\n"},
        FailureCase{"tap Accept\nexpect key PrivacyAccepted 2\n",
                    "test.txt:2: the key 'PrivacyAccepted' holds the integer 1, not 2\n"},
        FailureCase{"tap Accept\nexpect nokey PrivacyAccepted\n", "test.txt:2: the key 'PrivacyAccepted' is present\n"},
        FailureCase{"expect log no such line\n", "test.txt:1: no log line so far contains \"no such line\"\n"},
        FailureCase{"internet maybe\n", "test.txt:1: internet needs on or off\n"},
        FailureCase{"memory lots\n", "test.txt:1: memory needs a positive number of megabytes, not 'lots'\n"},
        FailureCase{"app sideways\n", "test.txt:1: app needs background or foreground\n"},
        FailureCase{"key down F13\n", "test.txt:1: unknown key 'F13'\n"},
        FailureCase{"key W\n", "test.txt:1: key needs down or up and a key name\n"},
        FailureCase{"expect key \"open quote 1\n", "test.txt:1: malformed line: unclosed quote\n"},
        FailureCase{"expect weather\n", "test.txt:1: unknown expectation 'weather'\n"}),
    [](const auto& p) {
      // The script's words joined by underscores: "tap Nobody\n" runs as tap_Nobody.
      std::string name;
      // GoogleTest accepts only letters, digits and underscores in these names and needs them to
      // differ. "wait -1\n" becomes wait_minus1: the space gives one underscore, the minus sign a
      // word, and the underscore from the newline is removed at the end. A leading newline adds
      // nothing, since the name is still empty.
      for (const char* c = p.param.script; *c; ++c) {
        // The cast matters because isalnum is undefined for negative values, which a plain char
        // can hold.
        bool word = std::isalnum(static_cast<unsigned char>(*c));
        if (*c == '-') name += "minus";
        else if (word) name += *c;
        else if (!name.empty() && name.back() != '_') name += '_';
      }
      while (!name.empty() && name.back() == '_') name.pop_back();
      return name;
    });

// With two active buttons of one name the line presses neither and asks for a panel path.
TEST_F(ScenarioTest, AmbiguousTapsFail) {
  StartGame();
  GameObject::Create("Twin")->AddComponent<Button>();
  GameObject::Create("Twin")->AddComponent<Button>();
  EXPECT_EQ(player->RunLine("tap Twin"),
            "'Twin' is ambiguous: 2 active buttons (Twin, Twin); name the panel too, as in PANEL/NAME");
}

// Two buttons share a name under different panels, and each counts its own presses. A path must
// reach the right one, and the bare name must fail and list both paths.
TEST_F(ScenarioTest, APanelPathTellsSameNamedButtonsApart) {
  StartGame();
  int pressed[2] = {0, 0};
  for (int i = 0; i < 2; ++i) {
    GameObject* panel = GameObject::Create(i == 0 ? "mainPanel" : "casinoPanel");
    GameObject* button = GameObject::Create("EnterToCasino", &panel->transform());
    // The index is captured by value, because the loop variable is gone by the time the button is
    // pressed, while the counters are captured by reference.
    button->AddComponent<Button>()->onClick.AddListener([&pressed, i] { ++pressed[i]; });
  }
  GameObject* canvas = GameObject::Create("Canvas");
  // Its path, casinoPanel/EnterToCasino, leads nowhere, so it must neither hide the real button
  // nor make the path ambiguous.
  GameObject::Create("casinoPanel", &canvas->transform());  // a same-named panel without the button
  GameObject::Create("Url_Open(https://example.com/a)", &canvas->transform())->AddComponent<Button>();
  EXPECT_EQ(player->RunLine("tap casinoPanel/EnterToCasino"), "");
  EXPECT_EQ(player->RunLine("tap mainPanel/EnterToCasino"), "");
  EXPECT_EQ(player->RunLine("tap casinoPanel/EnterToCasino"), "");
  EXPECT_EQ(pressed[0], 1);
  EXPECT_EQ(pressed[1], 2);
  EXPECT_THAT(player->RunLine("tap EnterToCasino"),
              ::testing::HasSubstr("mainPanel/EnterToCasino, casinoPanel/EnterToCasino"));
  EXPECT_EQ(player->RunLine("tap garagePanel/EnterToCasino"), "there is no object named 'garagePanel/EnterToCasino'");
  // Canvas does hold a casinoPanel, but the button is under the other one, which has no parent.
  // The whole path has to match along a single chain of parents.
  EXPECT_EQ(player->RunLine("tap Canvas/casinoPanel/EnterToCasino"),
            "there is no object named 'Canvas/casinoPanel/EnterToCasino'");
  // Names holding "/" answer to themselves and to their paths.
  EXPECT_EQ(player->RunLine("tap Url_Open(https://example.com/a)"), "");
  // The slashes inside the name mean that a path cannot simply be cut at each slash. The button
  // still has to be found by its own name and below its parent.
  EXPECT_EQ(player->RunLine("tap Canvas/Url_Open(https://example.com/a)"), "");
}

TEST_F(ScenarioTest, KeysOfEveryKindCompare) {
  StartGame();
  PlayerPrefs::SetFloat("Volume", 0.35f);
  PlayerPrefs::SetString("Name", "Player One");
  PlayerPrefs::SetString("Car_1OwnedColorRGBA(1.000, 0.000, 0.000, 1.000)", "x");
  EXPECT_EQ(player->RunLine("expect key Volume 0.35"), "");
  // A float key is compared with some tolerance: a difference of about 0.0000005 passes, while the
  // 0.001 on the next line does not.
  EXPECT_EQ(player->RunLine("expect key Volume 0.3500005"), "");
  EXPECT_NE(player->RunLine("expect key Volume 0.351"), "");
  // The value runs to the end of the line, so its space needs no quotes. A key with spaces does
  // need them, as on the next line, or its first word would be taken for the key.
  EXPECT_EQ(player->RunLine("expect key Name Player One"), "");
  EXPECT_EQ(player->RunLine("expect key \"Car_1OwnedColorRGBA(1.000, 0.000, 0.000, 1.000)\" x"), "");
}

// Without a named kind the form of the value decides: 2000 is stored as an integer, 0.5 as a float
// and other text as a string. Naming the kind overrides this, so 3 can be stored as a float, and
// 007 keeps its zeros as a string.
TEST_F(ScenarioTest, SetKeyStoresByTheValuesFormOrTheNamedKind) {
  StartGame();
  struct Case {
    const char* line;
    StoredValue stored;
  } cases[] = {
      {"set key Coins 2000", 2000},
      {"set key Volume 0.5", 0.5f},
      {"set key Name Player One", std::string("Player One")},
      {"set key Level float 3", 3.0f},
      {"set key Code string 007", std::string("007")},
      {"set key Big -2147483648", INT32_MIN},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(player->RunLine(c.line), "");
    // The words are "set", "key" and then the name, so the key is at index 2.
    std::string key = ScenarioPlayer::SplitWords(c.line, nullptr)[2];
    EXPECT_EQ(game->engine().store().Get(key), std::optional<StoredValue>(c.stored));
  }
  EXPECT_EQ(player->RunLine("expect key Coins 2000"), "");
  // In order: no value, the word "key" missing, one more than the largest int, a fraction as an
  // int, and a word as a float.
  for (const char* bad : {"set key Coins", "set Coins 1", "set key Coins int 2147483648", "set key X int 1.5",
                          "set key X float abc"})
    EXPECT_NE(player->RunLine(bad), "") << bad;
}

TEST_F(ScenarioTest, InternetAndMemoryLinesChangeTheDevice) {
  StartGame();
  EXPECT_EQ(player->RunLine("internet off"), "");
  EXPECT_EQ(Application::internetReachability(), NetworkReachability::NotReachable);
  EXPECT_EQ(player->RunLine("memory 2048"), "");
  EXPECT_EQ(SystemInfo::systemMemorySize(), 2048);
  // The restart starts the game anew, but the network and memory settings belong to the simulated
  // device and must outlast it.
  EXPECT_EQ(player->RunLine("restart"), "");
  EXPECT_EQ(Application::internetReachability(), NetworkReachability::NotReachable);
  EXPECT_EQ(SystemInfo::systemMemorySize(), 2048);
}

// Checks that Accept has stored its key by the time the tap returns. The child process plays the
// tap on the same store and is killed at once, so no destructor or exit handler gets a chance to
// save anything. The parent then plays on that store and must find the key.
TEST_F(ScenarioTest, AGameKilledRightAfterAcceptSkipsThePrivacyPanelNextTime) {
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    Game killed(options, out);
    killed.Boot();
    ScenarioPlayer lines(killed);
    // The child leaves through _exit, not by returning, so it runs neither the rest of the test
    // nor the fixture's clean-up, which belong to the parent.
    if (!lines.RunLine("tap Accept").empty()) _exit(3);
    raise(SIGKILL);
    _exit(4);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  // Death by SIGKILL proves that the tap succeeded first. An exit code of 3 would mean that the
  // tap failed, and 4 that the signal did not end the process.
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
  EXPECT_EQ(Play("expect inactive Privacy_Panel\nexpect active Loading_Panel\n"), "");
}

// Holds the arguments as typed after the program's name, with the result that parsing them must
// give.
struct OptionCase {
  std::vector<const char*> args;
  ParseResult result;
};

// The refused lines cover a missing value, an unknown option or scene, a memory size that is no
// positive int, and store paths that cannot be a store file: an empty one, a device and a
// directory.
TEST(RunnerOptionsTest, ParseOrRefuse) {
  for (const OptionCase& c : std::vector<OptionCase>{
           {{"--store", "/tmp/x.db", "--offline", "--memory", "2048", "--quiet"}, ParseResult::Run},
           {{"--help"}, ParseResult::Help},
           {{"--memory", "zero"}, ParseResult::Bad},
           {{"--memory", "-5"}, ParseResult::Bad},
           {{"--store"}, ParseResult::Bad},
           {{"--fast"}, ParseResult::Bad},
           {{"--scene", "GamePlay"}, ParseResult::Run},
           {{"--scene", "Moon"}, ParseResult::Bad},
           {{"--memory", "3000000000"}, ParseResult::Bad},
           {{"--store", ""}, ParseResult::Bad},
           {{"--store", "/dev/null"}, ParseResult::Bad},
           {{"--store", "/tmp"}, ParseResult::Bad},
           {{"--window", "--size", "800x600", "--scene", "GamePlay"}, ParseResult::Run},
           {{"--size"}, ParseResult::Bad},
       }) {
    // The first entry stands for the program's name, as in a real argv, so the options start at
    // index 1.
    std::vector<char*> argv{const_cast<char*>("citydrive")};
    for (const char* a : c.args) argv.push_back(const_cast<char*>(a));
    RunnerOptions options;
    std::ostringstream err;
    EXPECT_EQ(ParseOptions(static_cast<int>(argv.size()), argv.data(), options, err), c.result) << c.args[0];
  }
}

// Each side has to be from 1 to 16384, written in plain digits with one "x" between them. Signs, a
// missing side and a third number are refused.
TEST(RunnerOptionsTest, AWindowSizeIsWholePixelsWideByHigh) {
  struct SizeCase {
    const char* text;
    bool good;
    int width, height;
  };
  for (const SizeCase& c : std::vector<SizeCase>{{"1280x720", true, 1280, 720},
                                                 {"1x1", true, 1, 1},
                                                 {"16384x16384", true, 16384, 16384},
                                                 {"0x720", false, 0, 0},
                                                 {"1280x0", false, 0, 0},
                                                 {"16385x10", false, 0, 0},
                                                 {"-5x10", false, 0, 0},
                                                 {"+5x10", false, 0, 0},
                                                 {"1280", false, 0, 0},
                                                 {"1280x", false, 0, 0},
                                                 {"1280x720x2", false, 0, 0},
                                                 {"wide", false, 0, 0},
                                                 {"", false, 0, 0}}) {
    // Both start at -1, a value that no good size can give, so the check below can tell when a
    // refused text has written to them.
    int w = -1, h = -1;
    EXPECT_EQ(ParseWindowSize(c.text, w, h), c.good) << c.text;
    if (c.good) EXPECT_EQ(std::pair(w, h), std::pair(c.width, c.height)) << c.text;
    else EXPECT_EQ(std::pair(w, h), std::pair(-1, -1)) << c.text;  // left as it was
  }
  RunnerOptions options;
  std::vector<char*> argv{const_cast<char*>("citydrive"), const_cast<char*>("--window")};
  std::ostringstream err;
  ASSERT_EQ(ParseOptions(2, argv.data(), options, err), ParseResult::Run);
  EXPECT_TRUE(options.realtime);  // a person watches the window
  // No --size was given, so these are the default width and height.
  EXPECT_EQ(std::pair(options.windowWidth, options.windowHeight), std::pair(1280, 720));
}

TEST(RunnerOptionsTest, TheDefaultStoreLivesUnderTheUsersDataDirectory) {
  const char* old = std::getenv("XDG_DATA_HOME");
  // The value is copied because the pointer from getenv may no longer be valid once setenv has
  // changed the variable.
  std::string saved = old ? old : "";
  setenv("XDG_DATA_HOME", "/data/home", 1);
  EXPECT_EQ(DefaultStorePath(), "/data/home/citydrive/prefs.db");
  unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(DefaultStorePath(), std::string(std::getenv("HOME")) + "/.local/share/citydrive/prefs.db");
  // Puts the variable back for tests that run later in this process. If it was not set at the
  // start, it stays unset.
  if (old) setenv("XDG_DATA_HOME", saved.c_str(), 1);
}

}  // namespace
