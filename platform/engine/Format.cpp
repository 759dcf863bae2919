/*
 * Turns numbers and colours into text without consulting any locale. RoundedDigits does the
 * rounding on decimal digits and reports the sign separately, so Fixed, Padded and Grouped can pad
 * or group bare digits and put the minus sign on last. ColorText writes channels through Fixed,
 * and ParseColorText reads that form back.
 */
#include "platform/engine/Format.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace {
// Exact decimal digits of |value| to `decimals` places, rounded half away from zero.
std::string RoundedDigits(double value, int decimals, bool& negative) {
  negative = std::signbit(value) && value != 0.0;
  double mag = std::fabs(value);
  if (!std::isfinite(mag)) return std::isnan(mag) ? "NaN" : "Infinity";
  // Enough extra digits that a decimal tie is seen as one.
  char buf[512];
  // Rounding works on the stored binary value: 0.125 is an exact tie and gives "0.13", while 1.005
  // is stored slightly below the tie and gives "1.00".
  auto res = std::to_chars(buf, buf + sizeof buf, mag, std::chars_format::fixed, decimals + 30);
  std::string s(buf, res.ptr);
  size_t point = s.find('.');
  std::string intPart = s.substr(0, point);
  std::string frac = point == std::string::npos ? std::string() : s.substr(point + 1);
  std::string digits = intPart + frac.substr(0, static_cast<size_t>(decimals));
  bool roundUp = frac.size() > static_cast<size_t>(decimals) && frac[static_cast<size_t>(decimals)] >= '5';
  if (roundUp) {
    int i = static_cast<int>(digits.size()) - 1;
    for (; i >= 0; --i) {
      if (digits[static_cast<size_t>(i)] == '9') {
        digits[static_cast<size_t>(i)] = '0';
      } else {
        ++digits[static_cast<size_t>(i)];
        break;
      }
    }
    // The carry ran through every digit. 9.99 to one decimal has digits "99", which become "00"
    // and then "100"; counting the decimals from the right gives "10.0".
    if (i < 0) digits.insert(digits.begin(), '1');
  }
  size_t intLen = digits.size() - static_cast<size_t>(decimals);
  std::string out = digits.substr(0, intLen);
  if (decimals > 0) out += "." + digits.substr(intLen);
  bool allZero = digits.find_first_not_of('0') == std::string::npos;
  if (allZero) negative = false;  // no "-0.000"
  return out;
}
}  // namespace

namespace Format {
std::string Fixed(double value, int decimals) {
  if (decimals < 0) decimals = 0;
  bool negative = false;
  std::string s = RoundedDigits(value, decimals, negative);
  return negative ? "-" + s : s;
}

std::string Whole(double value) { return Fixed(value, 0); }

std::string Plain(float value) {
  char buffer[32];
  // Without a format, to_chars picks the shorter of fixed and scientific, so 1e20f gives "1e+20".
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return ec == std::errc() ? std::string(buffer, end) : Fixed(value, 2);
}

std::string Padded(double value, int digits) {
  bool negative = false;
  std::string s = RoundedDigits(value, 0, negative);
  if (static_cast<int>(s.size()) < digits) s.insert(0, static_cast<size_t>(digits) - s.size(), '0');
  // The sign does not count towards the width: -5 with two digits gives "-05".
  return negative ? "-" + s : s;
}

std::string Grouped(double value) {
  bool negative = false;
  std::string s = RoundedDigits(value, 0, negative);
  if (s.size() < 2) s.insert(0, 2 - s.size(), '0');
  std::string out;
  int count = 0;
  for (auto it = s.rbegin(); it != s.rend(); ++it) {
    // Digits are taken from the right, so a comma goes in before the 4th, 7th and so on: 1234567
    // gives "1,234,567".
    if (count && count % 3 == 0) out.insert(out.begin(), ',');
    out.insert(out.begin(), *it);
    ++count;
  }
  return negative ? "-" + out : out;
}

std::string GroupedOrEmpty(double value) {
  std::string s = Grouped(value);
  // Strips the padding Grouped adds: "-05" becomes "-5", and "00" has nothing left.
  size_t digits = s.find_first_not_of("-0,");
  if (digits == std::string::npos) return "";
  return (s[0] == '-' ? "-" : "") + s.substr(digits);
}

bool ParseColorText(const std::string& text, Color& out) {
  const std::string head = "RGBA(";
  if (text.size() < head.size() + 1 || text.compare(0, head.size(), head) != 0 || text.back() != ')') return false;
  float channels[4];
  const char* p = text.data() + head.size();
  const char* end = text.data() + text.size() - 1;
  for (int i = 0; i < 4; ++i) {
    while (p < end && *p == ' ') ++p;
    auto [next, ec] = std::from_chars(p, end, channels[i]);
    // from_chars also accepts "inf" and "nan", hence the finite check.
    if (ec != std::errc() || !std::isfinite(channels[i])) return false;
    p = next;
    if (i < 3) {
      if (p >= end || *p != ',') return false;
      ++p;
    }
  }
  // A fifth channel or text after the fourth fails here. `out` is written only past this point.
  if (p != end) return false;
  out = Color{channels[0], channels[1], channels[2], channels[3]};
  return true;
}

std::string ColorText(const Color& c) {
  return "RGBA(" + Fixed(c.r, 3) + ", " + Fixed(c.g, 3) + ", " + Fixed(c.b, 3) + ", " + Fixed(c.a, 3) + ")";
}
}  // namespace Format
