#pragma once
// Culture-invariant number and colour texts, used in keys and labels. Rounding is half
// away from zero on the decimal value, so 0.125 with two decimals gives "0.13".
#include <string>

#include "platform/engine/Math.h"

namespace Format {
// "F<n>": fixed point with exactly `decimals` digits after the point.
std::string Fixed(double value, int decimals);
// A float as the engine writes it by default: the shortest text that reads back as the
// same float ("10", "2.5", "0.1").
std::string Plain(float value);
// "0": the value rounded to a whole number.
std::string Whole(double value);
// "00", "000", ...: whole number padded with zeros to at least `digits` digits.
std::string Padded(double value, int digits);
// "0,0": whole number with thousands separators, at least two digits.
std::string Grouped(double value);
// "#,###": as "0,0" but without padding, and 0 gives an empty text.
std::string GroupedOrEmpty(double value);
// "RGBA(1.000, 0.000, 0.000, 1.000)": each channel "F3".
std::string ColorText(const Color& c);
// Reads a colour text of that form back; false (and `out` untouched) when it does not parse.
bool ParseColorText(const std::string& text, Color& out);
// "True" / "False", as booleans read in log texts.
inline std::string Bool(bool b) { return b ? "True" : "False"; }
}  // namespace Format
