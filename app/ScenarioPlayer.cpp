/*
 * Runs scenario text against a live Game, one line at a time. PlayFile and PlayText both feed
 * PlayStream, which cuts the input into lines; RunLine splits a line into words and calls the
 * command registered under the first one. The handlers here share one convention: an empty string
 * means success, other text is the failure message, and the first failure ends the run. They keep
 * no state of their own between lines, so what one line changes is seen by the next through the
 * game and its engine.
 */
#include "app/ScenarioPlayer.h"

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>

#include "app/AdvertCommands.h"
#include "app/ArcadeCommands.h"
#include "app/BilliardCommands.h"
#include "app/DrivingCommands.h"
#include "app/ObjectLookup.h"
#include "app/OnFootCommands.h"
#include "app/PointerCommands.h"
#include "app/Runner.h"
#include "app/StoreCommands.h"
#include "app/UiCommands.h"
#include "app/ViewCommands.h"
#include "app/WorldCommands.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Format.h"
#include "platform/engine/Input.h"
#include "platform/packages/thirdperson/GenericInput.h"
#include "platform/ui/Ui.h"

namespace {
// Carriage returns count as blank here, so a file with Windows line endings plays the same
// although it is read in binary mode.
std::string Trim(const std::string& s) {
  size_t b = s.find_first_not_of(" \t\r");
  if (b == std::string::npos) return "";
  size_t e = s.find_last_not_of(" \t\r");
  return s.substr(b, e - b + 1);
}

// The rest of a line as one name; surrounding quotes are optional.
std::string Unquote(const std::string& s) {
  // The size check keeps a lone quote from serving as both the opening and the closing one. Only
  // the outer pair goes; quotes further in stay.
  if (s.size() >= 2 && s.front() == '"' && s.back() == '"') return s.substr(1, s.size() - 2);
  return s;
}

// Accepts the text only if the number uses all of it: "5" and "0.5" pass, while "5s" and "5 " fail
// because reading stops before the end. Infinite values are refused too. Callers must not use
// `out` after a false result, since a failed read may have overwritten it.
bool ParseNumber(const std::string& text, double& out) {
  if (text.empty()) return false;
  std::istringstream in(text);
  // The classic locale fixes the decimal point as '.', whatever locale the process runs under.
  in.imbue(std::locale::classic());
  in >> out;
  return !in.fail() && in.eof() && std::isfinite(out);
}

std::string Describe(const StoredValue& v) {
  if (auto* i = std::get_if<int>(&v)) return "the integer " + std::to_string(*i);
  if (auto* f = std::get_if<float>(&v)) return "the float " + Format::Fixed(*f, 6);
  return "the text \"" + std::get<std::string>(v) + "\"";
}

std::string Wait(Game& game, const ScenarioPlayer::Line& line) {
  double seconds = 0;
  // The order of the tests matters: the word count guards words[0], and the range is checked only
  // once `seconds` has been parsed. Both 0 and the maximum are allowed.
  if (line.words.size() != 1 || !ParseNumber(line.words[0], seconds) || seconds < 0 ||
      seconds > ScenarioPlayer::kMaxWaitSeconds)
    return "wait needs one number of seconds, from 0 to " + Format::Fixed(ScenarioPlayer::kMaxWaitSeconds, 0);
  game.Advance(seconds);
  return "";
}

// Takes the name from the raw remainder, so a name with spaces works without quotes. Exactly one
// active target must be left: buttons are preferred, and on-screen controls count only when no
// active button answers to the name.
std::string Tap(Game& game, const ScenarioPlayer::Line& line) {
  std::string name = Unquote(line.rest);
  if (name.empty()) return "tap needs the name of an object";
  int found = 0;
  std::vector<Button*> active;
  std::vector<VirtualButton*> virtualButtons;
  for (GameObject* go : game.engine().Objects()) {
    if (!AnswersTo(go->transform(), name)) continue;
    // Counted before the activity test, so that a hidden object is reported as inactive and not as
    // missing.
    ++found;
    if (!go->activeInHierarchy()) continue;
    if (Button* b = go->GetComponent<Button>()) active.push_back(b);
    else if (VirtualButton* v = go->GetComponent<VirtualButton>()) virtualButtons.push_back(v);
  }
  if (found == 0) return "there is no object named '" + name + "'";
  // An on-screen control of the character presses its input for the next frame.
  if (active.empty() && virtualButtons.size() == 1) {
    Debug::Log("[input] tap " + name);
    MobileInputs::Current().Tap(virtualButtons[0]->inputName);
    return "";
  }
  if (active.empty() && virtualButtons.size() > 1)
    return "'" + name + "' is ambiguous: " + std::to_string(virtualButtons.size()) +
           " active on-screen controls; name the panel too, as in PANEL/NAME";
  if (active.empty()) return "'" + name + "' is inactive or has no button";
  // Lists the full path of every candidate, so the scenario's author can pick the PANEL/NAME form
  // that singles one out.
  if (active.size() > 1) {
    std::string paths;
    for (Button* b : active) paths += (paths.empty() ? "" : ", ") + PathOf(b->gameObject());
    return "'" + name + "' is ambiguous: " + std::to_string(active.size()) + " active buttons (" + paths +
           "); name the panel too, as in PANEL/NAME";
  }
  Debug::Log("[input] tap " + name);
  if (!active[0]->Press()) return "the button '" + name + "' is not interactable";
  return "";
}

// With several objects of the same name, "active" needs just one of them active, while "inactive"
// needs all of them inactive. A name that no object bears fails both ways. Names must match
// exactly here, unlike in Tap, which goes through AnswersTo.
std::string ExpectActive(Game& game, const std::string& name, bool wantActive) {
  GameObject* any = nullptr;
  for (GameObject* go : game.engine().Objects())
    if (go->name() == name) {
      any = go;
      if (go->activeInHierarchy()) return wantActive ? "" : "'" + name + "' is active";
    }
  if (!any) return "there is no object named '" + name + "'";
  return wantActive ? "'" + name + "' is inactive" : "";
}

std::string ExpectKey(Game& game, const ScenarioPlayer::Line& line) {
  if (line.words.size() < 2) return "expect key needs a key and a value";
  const std::string& key = line.words[0];
  // The value is rebuilt from words joined by single spaces, so a text with runs of spaces has to
  // be quoted to keep them.
  std::string expected = line.words[1];
  for (size_t i = 2; i < line.words.size(); ++i) expected += " " + line.words[i];
  const KeyValueStore& store = game.engine().store();
  const StoredValue* value = store.Find(key);
  if (!value) return "the key '" + key + "' is absent";
  double number = 0;
  // The stored type decides how the comparison is made. A stored integer 5 matches both "5" and
  // "5.0"; a stored text "5" matches only "5". Floats get a small tolerance because 0.1 read as a
  // double differs slightly from 0.1 held as a float.
  bool isNumber = ParseNumber(expected, number);
  bool matches = false;
  if (auto* i = std::get_if<int>(value))
    matches = isNumber && number == *i;
  else if (auto* f = std::get_if<float>(value))
    matches = isNumber && std::fabs(number - *f) <= 1e-6;
  else
    matches = std::get<std::string>(*value) == expected;
  if (!matches) return "the key '" + key + "' holds " + Describe(*value) + ", not " + expected;
  // The game's copy is not what the next start reads when the write failed.
  if (std::string why = store.UnsavedReason(key); !why.empty())
    return "the key '" + key + "' holds " + expected + ", but it was not saved: " + why;
  return "";
}

// "expect near NAME X Y Z DISTANCE": the one active object NAME stands within DISTANCE
// metres of the point.
// "expect position NAME X Y Z [TOLERANCE]" is the same with a default of 0.1 m.
std::string ExpectNear(Game& game, const ScenarioPlayer::Line& line, const std::string& usage) {
  const auto& w = line.words;
  double v[4] = {0, 0, 0, 0};
  // Five words are required: the name, three coordinates and the distance. The name is a single
  // word here, so one with spaces must be quoted.
  if (w.size() != 5 || !ParseNumber(w[1], v[0]) || !ParseNumber(w[2], v[1]) || !ParseNumber(w[3], v[2]) ||
      !ParseNumber(w[4], v[3]) || v[3] < 0)
    return usage;
  std::vector<GameObject*> active;
  for (GameObject* go : game.engine().Objects())
    if (go->name() == w[0] && go->activeInHierarchy()) active.push_back(go);
  // Inactive namesakes are ignored, but two active ones fail the check, since it would be unclear
  // which to measure.
  if (active.size() != 1)
    return active.empty() ? "no active object is named '" + w[0] + "'" : "'" + w[0] + "' is ambiguous";
  Vector3 at = active[0]->transform().position();
  Vector3 point{static_cast<float>(v[0]), static_cast<float>(v[1]), static_cast<float>(v[2])};
  float distance = Vector3::Distance(at, point);
  if (distance <= v[3]) return "";
  return "'" + w[0] + "' stands at (" + Format::Fixed(at.x, 2) + ", " + Format::Fixed(at.y, 2) + ", " +
         Format::Fixed(at.z, 2) + "), " + Format::Fixed(distance, 2) + " m from the point";
}

std::string Expect(Game& game, const ScenarioPlayer::Line& line) {
  if (line.words.empty()) return "expect needs what to check";
  const std::string& what = line.words[0];
  ScenarioPlayer::Line sub;
  // Only `words` is filled in; sub.rest stays empty, so the helpers that receive `sub` must work
  // from the words.
  sub.words.assign(line.words.begin() + 1, line.words.end());
  // Cuts the check's own word off the raw text. For `scene "Main Menu"` this leaves `"Main Menu"`,
  // and Unquote then gives Main Menu.
  std::string rest = Trim(line.rest.substr(std::min(line.rest.size(), line.rest.find(what) + what.size())));
  std::string name = Unquote(rest);
  if (what == "scene") {
    const std::string& now = game.engine().activeScene().name;
    return now == name ? "" : "the active scene is '" + now + "', not '" + name + "'";
  }
  if (what == "active" || what == "inactive") {
    if (name.empty()) return "expect " + what + " needs an object name";
    return ExpectActive(game, name, what == "active");
  }
  if (what == "key") return ExpectKey(game, sub);
  if (what == "nokey") {
    if (sub.words.size() != 1) return "expect nokey needs one key";
    return game.engine().store().Get(sub.words[0]) ? "the key '" + sub.words[0] + "' is present" : "";
  }
  if (what == "near") return ExpectNear(game, sub, "expect near needs an object name, X Y Z and a distance of 0 or more");
  if (what == "position") {
    // Four words are a name and a point without a tolerance, so the default is added as the fifth
    // word ExpectNear requires. Other counts go through unchanged and get the usage text if they
    // are wrong.
    if (sub.words.size() == 4) sub.words.push_back("0.1");
    return ExpectNear(game, sub, "expect position needs an object name, X Y Z and optionally a tolerance of 0 or more");
  }
  if (what == "timescale") {
    double scale = 0;
    if (sub.words.size() != 1 || !ParseNumber(sub.words[0], scale)) return "expect timescale needs one number";
    float now = Time::timeScale();
    return std::fabs(now - scale) <= 1e-6 ? "" : "the time scale is " + Format::Fixed(now, 6) + ", not " + sub.words[0];
  }
  if (what == "log") {
    if (rest.empty()) return "expect log needs a text";
    return game.engine().log().Contains(name) ? "" : "no log line so far contains \"" + name + "\"";
  }
  return "unknown expectation '" + what + "'";
}

// "set key KEY VALUE" stores an integer, a float or a text by the value's form;
// "set key KEY int|float|string VALUE" names the kind.
std::string SetKey(Game& game, const ScenarioPlayer::Line& line) {
  const auto& w = line.words;
  if (w.size() < 3 || w[0] != "key") return "set needs key, a key name and a value";
  const std::string& key = w[1];
  size_t first = 2;
  std::string kind;
  // A kind word counts as one only when a value follows it. `set key mode int 5` stores the
  // integer 5, but `set key mode int` stores the text "int".
  if (w.size() >= 4 && (w[2] == "int" || w[2] == "float" || w[2] == "string")) kind = w[first++];
  std::string text = w[first];
  for (size_t i = first + 1; i < w.size(); ++i) text += " " + w[i];
  double number = 0;
  bool isNumber = ParseNumber(text, number);
  // The spelling decides, not the value: "5" is integral, while "5.0" and "1e3" are floats.
  bool integral = isNumber && text.find_first_of(".eE") == std::string::npos;
  if (kind.empty()) kind = integral ? "int" : isNumber ? "float" : "string";
  StoredValue value;
  if (kind == "int") {
    // The range is tested on the double, before the cast, because converting an out-of-range
    // double to int is undefined. An unmarked 3000000000 is taken as an integer and so fails here;
    // `float 3000000000` stores it.
    if (!integral || number < INT32_MIN || number > INT32_MAX) return "set key " + key + ": '" + text + "' is not a whole number in the integer range";
    value = static_cast<int>(number);
  } else if (kind == "float") {
    // The limit lies just under the largest float, so the narrowing cast stays in range.
    if (!isNumber || std::fabs(number) > 3.4e38) return "set key " + key + ": '" + text + "' is not a float";
    value = static_cast<float>(number);
  } else {
    value = text;
  }
  game.engine().store().Set(key, value);
  return "";
}

std::string Internet(Game& game, const ScenarioPlayer::Line& line) {
  if (line.words.size() != 1 || (line.words[0] != "on" && line.words[0] != "off"))
    return "internet needs on or off";
  game.engine().device().reachability =
      line.words[0] == "on" ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
  Debug::Log("[device] internet " + line.words[0]);
  return "";
}

std::string Memory(Game& game, const ScenarioPlayer::Line& line) {
  if (line.words.size() != 1) return "memory needs a positive number of megabytes";
  // CheckMegabytes writes the parsed number straight into the device's memory field, so checking
  // and setting are one step. Its message begins with "needs", which completes the sentence after
  // "memory ".
  if (std::string wrong = CheckMegabytes(line.words[0], game.engine().device().systemMemoryMB); !wrong.empty())
    return "memory " + wrong;
  return "";
}

std::string App(Game& game, const ScenarioPlayer::Line& line) {
  if (line.words.size() != 1 || (line.words[0] != "background" && line.words[0] != "foreground"))
    return "app needs background or foreground";
  game.engine().SetApplicationPaused(line.words[0] == "background");
  return "";
}

std::string Key(Game& game, const ScenarioPlayer::Line& line) {
  if (line.words.size() != 2 || (line.words[0] != "down" && line.words[0] != "up"))
    return "key needs down or up and a key name";
  auto key = KeyCodeFromName(line.words[1]);
  if (!key) return "unknown key '" + line.words[1] + "'";
  game.engine().Subsystem<InputState>().SetKey(*key, line.words[0] == "down");
  return "";
}

std::string Restart(Game& game, const ScenarioPlayer::Line& line) {
  if (!line.words.empty()) return "restart takes no arguments";
  // The engine is replaced here, so a command must not keep a pointer or reference to engine
  // objects from one line to the next.
  game.Restart();
  return "";
}
}  // namespace

// Registration order matters where names coincide: a later AddCommand replaces the earlier entry.
// The built-in commands go in first, so the groups added after them can find and wrap them.
ScenarioPlayer::ScenarioPlayer(Game& game) : game_(game) {
  AddCommand("wait", Wait);
  AddCommand("tap", Tap);
  AddCommand("expect", Expect);
  AddCommand("internet", Internet);
  AddCommand("memory", Memory);
  AddCommand("restart", Restart);
  AddCommand("app", App);
  AddCommand("key", Key);
  AddCommand("set", SetKey);
  AddAdvertCommands(*this);
  AddUiCommands(*this);
  AddWorldCommands(*this);
  AddDrivingCommands(*this);
  AddOnFootCommands(*this);
  AddBilliardCommands(*this);
  AddPointerCommands(*this);
  AddArcadeCommands(*this);
  AddStoreCommands(*this);
  AddViewCommands(*this);
}

void ScenarioPlayer::AddCommand(const std::string& name, Command command) { commands_[name] = std::move(command); }

// Returns a copy, which stays usable after the entry is replaced; a wrapper can hold it and call
// it. Test it before calling, because calling an empty std::function throws.
ScenarioPlayer::Command ScenarioPlayer::FindCommand(const std::string& name) const {
  auto it = commands_.find(name);
  return it == commands_.end() ? Command() : it->second;
}

// Quotes switch grouping on and off and are dropped, even in the middle of a word: `a"b c"d`
// becomes the one word `ab cd`. There is no escape for a literal quote. `error` may be null, and
// the words are returned even when a quote is left open.
std::vector<std::string> ScenarioPlayer::SplitWords(const std::string& text, std::string* error) {
  std::vector<std::string> words;
  std::string current;
  bool inQuotes = false, hasWord = false;
  for (char c : text) {
    if (c == '"') {
      inQuotes = !inQuotes;
      // Marks a word as begun even if nothing follows, so that "" yields an empty word instead of
      // vanishing.
      hasWord = true;
    } else if (!inQuotes && (c == ' ' || c == '\t' || c == '\r')) {
      if (hasWord) words.push_back(current);
      current.clear();
      hasWord = false;
    } else {
      current += c;
      hasWord = true;
    }
  }
  if (inQuotes && error) *error = "unclosed quote";
  if (hasWord) words.push_back(current);
  return words;
}

std::string ScenarioPlayer::RunLine(const std::string& raw) {
  std::string line = Trim(raw);
  if (line.empty() || line[0] == '#') return "";
  std::string error;
  std::vector<std::string> words = SplitWords(line, &error);
  if (!error.empty()) return "malformed line: " + error;
  if (words.empty()) return "";  // nothing but a pair of quotes
  auto it = commands_.find(words[0]);
  if (it == commands_.end()) return "unknown command '" + words[0] + "'";
  Line args;
  args.words.assign(words.begin() + 1, words.end());
  // The remainder keeps its quotes and inner spacing, which the split words lose. `tap Play Game`
  // gives the rest "Play Game".
  args.rest = Trim(line.substr(words[0].size()));
  return it->second(game_, args);
}

namespace {
// A failure quotes what the line named; a long name is cut to a readable prefix.
std::string Readable(const std::string& message) {
  constexpr size_t kMax = 300;
  if (message.size() <= kMax) return message;
  // `cut` is the first byte to be dropped. If that is a UTF-8 continuation byte, it moves back to
  // the character's lead byte: a two-byte character at offsets 299 and 300 moves the cut to 299.
  size_t cut = kMax;
  while (cut > 0 && (static_cast<unsigned char>(message[cut]) & 0xC0) == 0x80) --cut;  // not inside a character
  return message.substr(0, cut) + "... (" + std::to_string(message.size()) + " bytes)";
}

// Must agree with the lines RunLine skips, or a scenario made only of comments would count as
// having commands.
bool IsCommandLine(const std::string& line) {
  const std::string trimmed = Trim(line);
  return !trimmed.empty() && trimmed[0] != '#';
}
}  // namespace

ScenarioPlayer::Result ScenarioPlayer::PlayStream(std::istream& in, const std::string& sourceName, std::ostream& err) {
  std::streambuf& text = *in.rdbuf();
  std::string line;
  int number = 0;
  bool anyCommand = false;
  for (bool more = true; more;) {
    // One line at a time, never more than the limit in memory.
    line.clear();
    // An int, not a char, so that the end-of-file value stays distinct from a byte of 0xFF.
    int c = 0;
    while ((c = text.sbumpc()) != std::char_traits<char>::eof() && c != '\n') {
      // Tested before the append, so a line of exactly 4096 bytes passes and the next byte fails
      // it. `number` has not been raised for this line yet, hence the + 1 in the message.
      if (line.size() == kMaxLineBytes) {
        err << sourceName << ":" << number + 1 << ": the line is longer than " << kMaxLineBytes << " bytes\n";
        return Result::Failed;
      }
      line += static_cast<char>(c);
    }
    more = c == '\n';
    // A final newline leaves an empty piece behind it, which is not a line; "wait 1\n" is one
    // line, not two. A last line without a newline is still played.
    if (!more && line.empty()) break;
    ++number;
    if (number == 1 && line.starts_with("\xEF\xBB\xBF")) line.erase(0, 3);  // a byte-order mark
    anyCommand = anyCommand || IsCommandLine(line);
    std::string failure = RunLine(line);
    if (!failure.empty()) {
      err << sourceName << ":" << number << ": " << Readable(failure) << '\n';
      return Result::Failed;
    }
    // Checked after the failure test, so a line that fails is reported even if the window has
    // closed. Closing it during the last line gives Stopped, not Passed.
    if (game_.closed()) return Result::Stopped;
  }
  if (!anyCommand) {
    err << sourceName << ": the scenario has no command lines\n";
    return Result::Unusable;
  }
  return Result::Passed;
}

bool ScenarioPlayer::PlayText(const std::string& text, const std::string& sourceName, std::ostream& err) {
  std::istringstream in(text);
  // Only Passed maps to true; a stopped run or a text without commands gives false just as a
  // failure does.
  return PlayStream(in, sourceName, err) == Result::Passed;
}

std::string ScenarioPlayer::Unplayable(const std::string& path) {
  std::error_code ec;
  // The folder test comes first because some platforms let a folder be opened as a stream. With
  // the error code, a path that cannot be examined does not throw and falls through to the open
  // test.
  if (std::filesystem::is_directory(path, ec)) return "is a folder, not a scenario file";
  if (!std::ifstream(path)) return "cannot read the scenario file";
  return "";
}

ScenarioPlayer::Result ScenarioPlayer::PlayFile(const std::string& path, std::ostream& err) {
  std::string why = Unplayable(path);
  std::ifstream in(path, std::ios::binary);
  // The file is opened a second time after Unplayable looked at it, so this open can fail on its
  // own and needs its own check.
  if (why.empty() && !in) why = "cannot read the scenario file";
  if (!why.empty()) {
    err << path << ": " << why << '\n';
    return Result::Unusable;
  }
  return PlayStream(in, path, err);
}
