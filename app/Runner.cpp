/*
 * Reads the command line into RunnerOptions and runs the game's engine under them. Boot builds the
 * engine and must come before Restart, PlayUntilClosed and Advance, which use it unchecked; a
 * window has to be set before Boot, which attaches it. Scenario lines let time pass through
 * Advance, which chooses between the window, a simulated clock and the wall clock. Restart
 * replaces the whole engine but carries the device's state over.
 */
#include "app/Runner.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <thread>

#include "platform/engine/Engine.h"
#include "platform/store/SqliteStore.h"
#include "platform/view/Window.h"
#include "scenes/SceneTable.h"

namespace {
std::string FormatEntry(const LogEntry& e) {
  char time[32];
  // The time is padded to 9 characters so that messages line up: 12.5 becomes "12.500" behind
  // three spaces.
  std::snprintf(time, sizeof time, "%9.3f ", e.time);
  const char* level = e.type == LogType::Error ? "ERROR " : e.type == LogType::Warning ? "WARNING " : "";
  return time + std::string(level) + e.message;
}
}  // namespace

// Accepts a whole decimal number with an optional sign and nothing around it. `out` keeps its
// value when the text is refused, which includes numbers too large for an int.
bool ParseWholeNumber(const std::string& text, int& out) {
  const char* end = text.data() + text.size();
  int v = 0;
  // from_chars takes a minus but no plus, so one leading plus is skipped by hand. That alone would
  // turn "+-5" into -5, which is why the next line refuses it.
  auto [at, error] = std::from_chars(text.data() + (text.starts_with('+') ? 1 : 0), end, v);
  if (error != std::errc() || at != end || text.empty() || text.starts_with("+-")) return false;
  out = v;
  return true;
}

bool ParseWindowSize(const std::string& text, int& width, int& height) {
  const size_t x = text.find('x');
  int w = 0, h = 0;
  // "1280x720" splits at the x into "1280" and "720". ParseWholeNumber would also take signs, as
  // in "+1280x720", so those are ruled out separately.
  if (x == std::string::npos || !ParseWholeNumber(text.substr(0, x), w) || !ParseWholeNumber(text.substr(x + 1), h) ||
      text.find_first_of("+-") != std::string::npos)
    return false;
  constexpr int kLargest = 16384;
  if (w < 1 || h < 1 || w > kLargest || h > kLargest) return false;
  // Both are written together after all checks, so a refused size leaves the caller's values
  // whole.
  width = w;
  height = h;
  return true;
}

std::string CheckMegabytes(const std::string& text, int& megabytes) {
  int v = 0;
  // Zero is refused along with negative numbers; the text reads on after the option's name, which
  // the caller prints first.
  if (!ParseWholeNumber(text, v) || v <= 0) return "needs a positive number of megabytes, not '" + text + "'";
  megabytes = v;
  return "";
}

void PrintHelp(std::ostream& out) {
  out << "Usage: citydrive [options]\n"
         "Plays the game headless on a simulated clock, printing the log with the time of each line;\n"
         "with --window, in a window on the wall clock, with the player at the controls.\n"
         "\n"
         "  --store PATH      the key-value store file (default: " << DefaultStorePath() << ")\n"
         "  --scenario FILE   play this scenario (default: the tour, scenarios/tour.txt)\n"
         "  --scene NAME      start at this scene instead of build index 0\n"
         "  --offline         the internet is unreachable from the start\n"
         "  --memory MB       the device's memory size (default 4096)\n"
         "  --realtime        run on the wall clock instead of as fast as possible\n"
         "  --quiet           print only failures, errors, warnings and the result, not the whole log\n"
         "  --window          open a window and play (from build index 0 or --scene); with --scenario,\n"
         "                    play the scenario in the window in real time\n"
         "  --size WxH        the window's size in pixels (default 1280x720)\n"
         "  --help            show this text\n"
         "\n"
         "Exit status: 0 when the scenario passes, 1 when it fails, 2 for bad options or a scenario\n"
         "file that is a folder, cannot be read or has no command lines, or a window that cannot be\n"
         "opened (no display, no OpenGL or one too old).\n";
}

std::string DefaultStorePath() {
  std::string base;
  // A variable that is set but empty counts as unset, and the search goes on to HOME and then to
  // the current folder.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
    base = xdg;
  else if (const char* home = std::getenv("HOME"); home && *home)
    base = std::string(home) + "/.local/share";
  else
    base = ".";
  return base + "/citydrive/prefs.db";
}

// Goes through the words once, left to right, so the first bad option ends the parsing and a
// repeated one overwrites its earlier value. Options already read stay written in `options` when
// the result is Bad.
ParseResult ParseOptions(int argc, char** argv, RunnerOptions& options, std::ostream& err) {
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    // Takes the word after the option and moves `i` onto it, so the loop does not read the value
    // as an option of its own. At the end of the line it reports the missing value and returns
    // false.
    auto value = [&](std::string& out) {
      if (i + 1 >= argc) {
        err << "citydrive: " << arg << " needs a value\n";
        return false;
      }
      out = argv[++i];
      return true;
    };
    std::string v;
    // Help wins over whatever stands after it, since those words are not read, but not over a bad
    // option before it.
    if (arg == "--help" || arg == "-h") return ParseResult::Help;
    if (arg == "--store") {
      if (!value(options.storePath)) return ParseResult::Bad;
      // A path that can never hold a store is refused before anything is made beside it.
      if (const std::string wrong = SqliteStore::CheckPath(options.storePath); !wrong.empty()) {
        err << "citydrive: --store '" << options.storePath << "' cannot hold a store: " << wrong << "\n";
        return ParseResult::Bad;
      }
    } else if (arg == "--scenario") {
      if (!value(options.scenarioFile)) return ParseResult::Bad;
    } else if (arg == "--scene") {
      if (!value(options.startScene)) return ParseResult::Bad;
    } else if (arg == "--memory") {
      if (!value(v)) return ParseResult::Bad;
      if (const std::string wrong = CheckMegabytes(v, options.memoryMB); !wrong.empty()) {
        err << "citydrive: --memory " << wrong << "\n";
        return ParseResult::Bad;
      }
    } else if (arg == "--size") {
      if (!value(v)) return ParseResult::Bad;
      if (!ParseWindowSize(v, options.windowWidth, options.windowHeight)) {
        err << "citydrive: --size needs a width and a height in pixels, as in 1280x720, not '" << v << "'\n";
        return ParseResult::Bad;
      }
    } else if (arg == "--window") {
      options.window = true;
    } else if (arg == "--offline") {
      options.offline = true;
    } else if (arg == "--realtime") {
      options.realtime = true;
    } else if (arg == "--quiet") {
      options.quiet = true;
    } else {
      err << "citydrive: unknown option '" << arg << "' (see --help)\n";
      return ParseResult::Bad;
    }
  }
  // Checked after the loop, on the name that finally holds, so that Boot can look up its index.
  if (!options.startScene.empty() && !scenes::Exists(options.startScene)) {
    err << "citydrive: there is no scene named '" << options.startScene << "'\n";
    return ParseResult::Bad;
  }
  if (options.storePath.empty()) options.storePath = DefaultStorePath();
  if (options.window) options.realtime = true;  // a person watches
  return ParseResult::Run;
}

// No engine exists until Boot. The stream is held by reference and must outlive the game, as log
// lines are written to it while the game runs.
Game::Game(RunnerOptions options, std::ostream& out) : options_(std::move(options)), out_(out) {}
// Defined here, where Engine and Window are complete types, as destroying the owning pointers
// requires.
Game::~Game() = default;

void Game::Boot() {
  engine_ = std::make_unique<Engine>();
  Engine& e = *engine_;
  // Quiet still shows what went wrong.
  e.log().SetListener([this](const LogEntry& entry) {
    if (!options_.quiet || entry.type != LogType::Log) out_ << FormatEntry(entry) << '\n';
  });
  // The log listener is set before the store opens, so that an error in opening it can be shown.
  e.SetStore(SqliteStore::Open(options_.storePath, [](const std::string& error) { Debug::LogError(error); }));
  // The device is set up before the scene loads, so the scene's first code already meets the
  // chosen memory and network.
  e.device().systemMemoryMB = options_.memoryMB;
  if (options_.offline) e.device().reachability = NetworkReachability::NotReachable;
  if (window_) window_->Attach(e);
  scenes::RegisterAll(e);
  int first = options_.startScene.empty() ? 0 : e.SceneIndex(options_.startScene);
  e.LoadSceneNow(first);
  // The first frame runs the scene's starts, so what a scenario sees first is the screen
  // a player would see.
  e.Frame(1.0 / kFramesPerSecond);
}

void Game::Restart() {
  Debug::Log("[runner] restart");
  // A copy, because the engine that owns the state is destroyed on the next line.
  DeviceState device = engine_->device();
  // Drops the old engine before Boot makes the new one; assigning over it would have both alive
  // for a moment.
  engine_.reset();
  Boot();
  // The device itself does not change when the game restarts.
  engine_->device().reachability = device.reachability;
  engine_->device().systemMemoryMB = device.systemMemoryMB;
}

void Game::SetWindow(std::unique_ptr<Window> window) { window_ = std::move(window); }

// False without a window, so headless runs do not end this way.
bool Game::closed() const { return window_ && window_->closed(); }

void Game::PlayUntilClosed() {
  // The game's own exit buttons quit too; a scenario in the window plays on, as headless.
  while (!closed() && !engine_->device().quitRequested) AdvanceInWindow(0.1);
}

void Game::AdvanceInWindow(double seconds) {
  Engine& e = *engine_;
  // The tiny allowance absorbs rounding in the summed frame times, which could otherwise leave a
  // sliver of time and cost an extra frame.
  const double target = e.clock().unscaledTime + seconds - 1e-9;
  if (!options_.realtime) {
    // Simulated time (tests): every frame takes the player's input; the last one is shown.
    while (e.clock().unscaledTime < target && !closed()) {
      window_->PumpEvents(e);
      // The last frame is cut short to end on the requested time: with frames of 0.04 s, 0.1 s is
      // played as 0.04, 0.04 and 0.02.
      e.Frame(std::min(1.0 / kFramesPerSecond, target + 1e-9 - e.clock().unscaledTime));
    }
    window_->Present();
    return;
  }
  // The display's rate on the wall clock; the engine clamps a long frame (a dragged window).
  using clock = std::chrono::steady_clock;
  const auto frame = std::chrono::duration_cast<clock::duration>(std::chrono::duration<double>(1.0 / window_->refreshRate()));
  // Starts afresh on each call, so time spent between two calls is not played as one long frame.
  auto last = clock::now();
  // The engine's clock decides the end here, not the wall clock; if a long frame is clamped, the
  // loop runs on until the game has lived through the full time.
  while (e.clock().unscaledTime < target && !closed()) {
    window_->PumpEvents(e);
    auto now = clock::now();
    e.Frame(std::chrono::duration<double>(now - last).count());
    last = now;
    window_->Present();
    // Counts the wait from the frame's start, so time spent on the frame and on showing it comes
    // off the pause.
    std::this_thread::sleep_until(now + frame);
  }
}

void Game::Advance(double seconds) {
  // The window goes first because AdvanceInWindow tells real from simulated time by itself.
  if (window_) {
    AdvanceInWindow(seconds);
    return;
  }
  if (!options_.realtime) {
    // Simulated time does not wait, so the frames run as fast as they can be computed.
    engine_->Advance(seconds, kFramesPerSecond);
    return;
  }
  using clock = std::chrono::steady_clock;
  auto start = clock::now();
  auto last = start;
  auto frame = std::chrono::duration<double>(1.0 / kFramesPerSecond);
  // Without a window the wall clock decides the end, so slow frames mean fewer frames, not a
  // longer wait.
  while (std::chrono::duration<double>(clock::now() - start).count() < seconds) {
    // Sleeping before the frame gives the first one a real length too; what is passed on is the
    // time that truly went by, not the planned step.
    std::this_thread::sleep_until(last + std::chrono::duration_cast<clock::duration>(frame));
    auto now = clock::now();
    engine_->Frame(std::chrono::duration<double>(now - last).count());
    last = now;
  }
}
