/*
 * Starts a share by logging it on one line. A successful start raises the count and keeps the text
 * with its line breaks intact; a failed one changes neither.
 */
#include "platform/services/Share.h"

#include "platform/engine/Log.h"

namespace {
std::string OneLine(const std::string& text) {
  std::string out;
  for (char c : text) out += c == '\n' ? std::string("\\n") : std::string(1, c);
  return out;
}
}  // namespace

bool ShareIntent::Start() {
  ShareService& service = ShareService::Current();
  if (!service.script_.succeeds) {
    Debug::Log("[share] failed: no app to share with");
    return false;
  }
  ++service.sends_;
  service.lastText_ = extraText;
  Debug::Log("[share] send " + type + " " + OneLine(extraText));
  return true;
}
