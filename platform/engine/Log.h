#pragma once
// One log sink per engine: the runner prints it, tests read it.
#include <functional>
#include <string>
#include <vector>

enum class LogType { Log, Warning, Error };

struct LogEntry {
  double time;  // simulated seconds since the engine started
  LogType type;
  std::string message;
};

class LogSink {
 public:
  void Write(double time, LogType type, std::string message);
  const std::vector<LogEntry>& entries() const { return entries_; }
  bool Contains(const std::string& text) const;
  int Count(const std::string& text) const;
  void Clear() { entries_.clear(); }
  // Called for every new entry (the runner prints through it).
  void SetListener(std::function<void(const LogEntry&)> listener) { listener_ = std::move(listener); }

 private:
  std::vector<LogEntry> entries_;
  std::function<void(const LogEntry&)> listener_;
};

class Debug {
 public:
  static void Log(const std::string& message);
  static void LogWarning(const std::string& message);
  static void LogError(const std::string& message);
};
