#pragma once
// The device's share sheet, reached through a share intent started from the activity.
//
// A stand-in: nothing is shared. Each start is logged on one line, with line breaks in
// the text written as "\n":
//   [share] send TYPE TEXT / [share] failed: ERROR
#include <string>

#include "platform/engine/Engine.h"

struct ShareScript {
  bool succeeds = true;  // the device finds an app to share with
};

class ShareService : public EngineSubsystem {
 public:
  explicit ShareService(Engine&) {}
  static ShareService& Current() { return Engine::Current().Subsystem<ShareService>(); }
  ShareScript& script() { return script_; }
  int sends() const { return sends_; }
  const std::string& lastText() const { return lastText_; }

 private:
  friend class ShareIntent;
  ShareScript script_;
  int sends_ = 0;
  std::string lastText_;
};

// An intent with action send: its extra text and type, started at once.
class ShareIntent {
 public:
  std::string extraText;
  std::string type = "text/plain";
  // False (and logged) when the device could not start it.
  bool Start();
};
