/*
 * Derives local time from the device's start time and the engine's unscaled clock, shifts it by
 * hours and formats it by tokens.
 */
#include <cmath>
#include <cstdio>
#include <ctime>

#include "platform/engine/Device.h"
#include "platform/engine/Engine.h"

DateTime DateTime::Now() {
  Engine& e = Engine::Current();
  return {e.device().localTimeAtStart + static_cast<long long>(std::floor(e.clock().unscaledTime))};
}

DateTime DateTime::AddHours(double hours) const {
  // Rounded to the nearest second: 1.5 hours adds 5400, and a product just under a whole number
  // does not lose a second.
  return {secondsSince1970 + static_cast<long long>(std::llround(hours * 3600))};
}

std::string DateTime::ToString(const std::string& format) const {
  std::time_t t = static_cast<std::time_t>(secondsSince1970);
  std::tm parts{};
  gmtime_r(&t, &parts);  // the stored clock is already local
  struct Token {
    const char* text;
    int value;
    int width;
  };
  // tm_year counts from 1900 and tm_mon from 0. Matching is case-sensitive, which keeps MM (month)
  // apart from mm (minutes).
  const Token tokens[] = {{"yyyy", parts.tm_year + 1900, 4}, {"MM", parts.tm_mon + 1, 2}, {"dd", parts.tm_mday, 2},
                          {"HH", parts.tm_hour, 2},          {"mm", parts.tm_min, 2},     {"ss", parts.tm_sec, 2}};
  std::string out;
  for (size_t i = 0; i < format.size();) {
    bool matched = false;
    for (const Token& token : tokens) {
      std::string text = token.text;
      if (format.compare(i, text.size(), text) != 0) continue;
      char digits[16];
      std::snprintf(digits, sizeof digits, "%0*d", token.width, token.value);
      out += digits;
      i += text.size();
      matched = true;
      break;
    }
    // A character that starts no token is copied alone, so at five past nine "HH:mm" gives
    // "09:05".
    if (!matched) out += format[i++];
  }
  return out;
}
