#pragma once
// Plays a scenario file line by line against a running game. The language is documented
// in scenarios/README.md; other parts of the game add their own commands through
// AddCommand.
#include <functional>
#include <cstddef>
#include <iosfwd>
#include <map>
#include <string>
#include <vector>

class Game;

class ScenarioPlayer {
 public:
  // The words after the command (double quotes group words), and the raw remainder.
  struct Line {
    std::vector<std::string> words;
    std::string rest;
  };
  // Returns an empty text on success, else what went wrong.
  using Command = std::function<std::string(Game&, const Line&)>;

  // What a scenario may ask of the clock in one `wait` (a day of play), and how long a
  // line may be.
  static constexpr double kMaxWaitSeconds = 86400;
  static constexpr size_t kMaxLineBytes = 4096;

  // Stopped: the player closed the window before the end.
  enum class Result { Passed, Failed, Unusable, Stopped };

  explicit ScenarioPlayer(Game& game);

  void AddCommand(const std::string& name, Command command);
  // The command registered under `name`, or an empty one (for wrapping it).
  Command FindCommand(const std::string& name) const;
  // Passed when every line passed; otherwise prints "FILE:LINE: message" to `err`.
  // Unusable: the file is a folder, cannot be read or has no command lines.
  Result PlayFile(const std::string& path, std::ostream& err);
  // Why path cannot be a scenario at all (a folder, unreadable); empty when it may be.
  static std::string Unplayable(const std::string& path);
  bool PlayText(const std::string& text, const std::string& sourceName, std::ostream& err);
  // One line; an empty result is success.
  std::string RunLine(const std::string& line);

  static std::vector<std::string> SplitWords(const std::string& text, std::string* error);

 private:
  Result PlayStream(std::istream& in, const std::string& sourceName, std::ostream& err);

  Game& game_;
  std::map<std::string, Command> commands_;
};
