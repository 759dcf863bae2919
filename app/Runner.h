#pragma once
// One run of the game as the runner plays it: options, the store on disk, the engine and
// its simulated (or wall) clock, and the printed log.
#include <iosfwd>
#include <memory>
#include <string>

class Engine;

struct RunnerOptions {
  std::string storePath;  // empty: the default file under the user's data directory
  std::string scenarioFile;
  std::string startScene;  // empty: build index 0
  bool offline = false;
  int memoryMB = 4096;
  bool realtime = false;
  bool quiet = false;
};

enum class ParseResult { Run, Help, Bad };
// A whole decimal number in int's range, nothing else on the text; what --memory and the
// scenario lines that take counts read.
bool ParseWholeNumber(const std::string& text, int& out);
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

  // Starts the game process: a fresh engine on the store file, at the first scene.
  void Boot();
  // Drops the whole process state, as if the game were killed, and boots again.
  void Restart();
  Engine& engine() { return *engine_; }
  // Plays frames for `seconds` of unscaled time.
  void Advance(double seconds);
  const RunnerOptions& options() const { return options_; }

 private:
  RunnerOptions options_;
  std::ostream& out_;
  std::unique_ptr<Engine> engine_;
};
