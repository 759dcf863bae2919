#pragma once
// The analytics service: events are written to the log as "[analytics] event NAME".
// The game itself checks internet reachability before sending.
#include <string>

class Analytics {
 public:
  static void LogEvent(const std::string& name);
};
