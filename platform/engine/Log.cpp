/*
 * Keeps log messages in memory with the engine's simulated time and passes each on to an optional
 * listener. The Debug calls go to the current engine's sink, or to stderr without a timestamp
 * while no engine is current.
 */
#include "platform/engine/Log.h"

#include <iostream>

#include "platform/engine/Engine.h"

void LogSink::Write(double time, LogType type, std::string message) {
  entries_.push_back({time, type, std::move(message)});
  if (listener_) listener_(entries_.back());
}

bool LogSink::Contains(const std::string& text) const { return Count(text) > 0; }

// Counts entries, not occurrences: "aa" in a message "aaaa" adds one. An empty text matches every
// entry.
int LogSink::Count(const std::string& text) const {
  int n = 0;
  for (const auto& e : entries_)
    if (e.message.find(text) != std::string::npos) ++n;
  return n;
}

static void Write(LogType type, const std::string& message) {
  if (Engine::HasCurrent()) {
    Engine& e = Engine::Current();
    e.log().Write(e.clock().unscaledTime, type, message);
  } else {
    std::cerr << message << '\n';
  }
}

void Debug::Log(const std::string& message) { Write(LogType::Log, message); }
void Debug::LogWarning(const std::string& message) { Write(LogType::Warning, message); }
void Debug::LogError(const std::string& message) { Write(LogType::Error, message); }
