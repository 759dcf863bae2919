#pragma once
// One run of the game as the runner plays it: options, the store on disk, the engine and
// its simulated (or wall) clock, and the printed log.
#include <iosfwd>
#include <memory>
#include <string>

class Engine;
class Window;

struct RunnerOptions {
  std::string storePath;  // empty: the default file under the user's data directory
  std::string scenarioFile;
  std::string startScene;  // empty: build index 0
  bool offline = false;
  int memoryMB = 4096;
  bool realtime = false;
  bool quiet = false;
  bool window = false;  // play in a window (real time) instead of headless
  int windowWidth = 1280;
  int windowHeight = 720;
};

enum class ParseResult { Run, Help, Bad };
// A whole decimal number in int's range, nothing else on the text; what --memory and the
// scenario lines that take counts read.
bool ParseWholeNumber(const std::string& text, int& out);
// A window size "WxH" of whole pixels, each from 1 to 16384; false for anything else.
bool ParseWindowSize(const std::string& text, int& width, int& height);
// "needs a positive number of megabytes, not 'TEXT'" when text is not one.
std::string CheckMegabytes(const std::string& text, int& megabytes);
ParseResult ParseOptions(int argc, char** argv, RunnerOptions& options, std::ostream& err);
void PrintHelp(std::ostream& out);
// $XDG_DATA_HOME/citydrive/prefs.db, else ~/.local/share/citydrive/prefs.db.
std::string DefaultStorePath();

class Game {
 public:
  static constexpr double kFramesPerSecond = 60;

  Game(RunnerOptions options, std::ostream& out);
  ~Game();

  // Shows the game in this window from the next boot on (before Boot).
  void SetWindow(std::unique_ptr<Window> window);
  Window* window() { return window_.get(); }
  // Once the player has closed the window.
  bool closed() const;
  // Plays on the wall clock, with the player at the controls, until the window is closed
  // or the game quits.
  void PlayUntilClosed();

  // Starts the game process: a fresh engine on the store file, at the first scene.
  void Boot();
  // Drops the whole process state, as if the game were killed, and boots again.
  void Restart();
  Engine& engine() { return *engine_; }
  // Plays frames for `seconds` of unscaled time.
  void Advance(double seconds);
  const RunnerOptions& options() const { return options_; }

 private:
  void AdvanceInWindow(double seconds);

  RunnerOptions options_;
  std::ostream& out_;
  std::unique_ptr<Window> window_;
  std::unique_ptr<Engine> engine_;
};
