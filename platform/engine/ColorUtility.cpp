/*
 * Turns HTML colour text into a Color. A name is lowercased and looked up for its hex digits, so
 * names and "#" forms both end in ParseHex.
 */
#include "platform/engine/ColorUtility.h"

#include <algorithm>
#include <cctype>
#include <map>

namespace {
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  // The cast to unsigned char matters: tolower is undefined for negative values other than EOF,
  // which a plain char can hold.
  c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

bool ParseHex(const std::string& digits, Color& color) {
  size_t n = digits.size();
  if (n != 3 && n != 4 && n != 6 && n != 8) return false;
  bool shortForm = n <= 4;
  size_t channels = shortForm ? n : n / 2;
  // Alpha stays 1 when the text gives only three channels.
  float values[4] = {1, 1, 1, 1};
  for (size_t i = 0; i < channels; ++i) {
    // The short form uses each digit twice: "F80" reads as FF, 88, 00, giving 255, 136 and 0
    // before the division, the same as "FF8800".
    int hi = HexDigit(digits[shortForm ? i : 2 * i]);
    int lo = HexDigit(digits[shortForm ? i : 2 * i + 1]);
    if (hi < 0 || lo < 0) return false;
    values[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
  }
  // Written only once every digit has passed, which keeps the caller's colour intact on failure.
  color = Color(values[0], values[1], values[2], values[3]);
  return true;
}
}  // namespace

bool ColorUtility::TryParseHtmlString(const std::string& html, Color& color) {
  if (html.empty()) return false;
  if (html[0] == '#') return ParseHex(html.substr(1), color);
  static const std::map<std::string, const char*> kNames{
      {"red", "ff0000"},    {"cyan", "00ffff"},    {"blue", "0000ff"},    {"darkblue", "0000a0"},
      {"lightblue", "add8e6"}, {"purple", "800080"}, {"yellow", "ffff00"},  {"lime", "00ff00"},
      {"fuchsia", "ff00ff"}, {"white", "ffffff"},   {"silver", "c0c0c0"},  {"grey", "808080"},
      {"black", "000000"},  {"orange", "ffa500"},  {"brown", "a52a2a"},   {"maroon", "800000"},
      {"green", "008000"},  {"olive", "808000"},   {"navy", "000080"},    {"teal", "008080"},
      {"aqua", "00ffff"},   {"magenta", "ff00ff"}};
  std::string name = html;
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
  auto it = kNames.find(name);
  return it != kNames.end() && ParseHex(it->second, color);
}
