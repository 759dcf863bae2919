// Culture-invariant number and colour texts.
#include <gtest/gtest.h>

#include <locale>

#include "platform/engine/Format.h"

namespace {

// Checks number and colour texts character by character, so a change in rounding, padding or
// separators fails here. Fixed-decimal cases run from a table, while the other helpers get single
// calls. The last test swaps the program's global locale and expects the same texts.
struct FixedCase {
  double value;
  int decimals;
  const char* text;
};

TEST(FormatTest, FixedRoundsHalfAwayFromZero) {
  // 0.125 and 2.5 are exact in binary and so true ties: rounding half to even would give 0.12 and
  // 2. The -0.0001 case rounds to zero and must lose its minus sign.
  for (FixedCase c : {FixedCase{0.12345, 3, "0.123"}, FixedCase{0.125, 2, "0.13"}, FixedCase{-0.125, 2, "-0.13"},
                      FixedCase{2.5, 0, "3"}, FixedCase{-2.5, 0, "-3"}, FixedCase{1, 3, "1.000"},
                      FixedCase{9.9996, 3, "10.000"}, FixedCase{-0.0001, 3, "0.000"}, FixedCase{1234.5, 1, "1234.5"},
                      FixedCase{0.5f, 2, "0.50"}}) {
    EXPECT_EQ(Format::Fixed(c.value, c.decimals), c.text) << c.value << " F" << c.decimals;
  }
}

TEST(FormatTest, WholePaddedAndGrouped) {
  EXPECT_EQ(Format::Whole(89.5), "90");
  EXPECT_EQ(Format::Padded(5, 2), "05");
  EXPECT_EQ(Format::Padded(123, 2), "123");
  // Grouped pads to two digits: 5 gives "05".
  EXPECT_EQ(Format::Grouped(5), "05");
  EXPECT_EQ(Format::Grouped(1234), "1,234");
  EXPECT_EQ(Format::Grouped(1234567), "1,234,567");
  EXPECT_EQ(Format::Grouped(-1234), "-1,234");
}

TEST(FormatTest, PlainIsTheShortestTextOfTheFloat) {
  EXPECT_EQ(Format::Plain(10), "10");
  EXPECT_EQ(Format::Plain(2.5f), "2.5");
  // 0.1f widened to double is about 0.100000001, so the digits must come from the float.
  EXPECT_EQ(Format::Plain(0.1f), "0.1");
  EXPECT_EQ(Format::Plain(-350), "-350");
}

TEST(FormatTest, ColourText) {
  EXPECT_EQ(Format::ColorText(Color(1, 0, 0, 1)), "RGBA(1.000, 0.000, 0.000, 1.000)");
  EXPECT_EQ(Format::ColorText(Color(0.2f, 0.4f, 0.6f, 0.8f)), "RGBA(0.200, 0.400, 0.600, 0.800)");
}

// A decimal-comma locale installed for the whole program, as a phone's could be.
struct CommaDecimals : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return '.'; }
  std::string do_grouping() const override { return "\3"; }
};

TEST(FormatTest, ADecimalCommaLocaleDoesNotChangeTheTexts) {
  // The locale owns the new facet and deletes it. The old global locale is kept so it can be put
  // back for later tests.
  std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
  EXPECT_EQ(Format::Fixed(1.5, 3), "1.500");
  EXPECT_EQ(Format::Grouped(1234), "1,234");
  EXPECT_EQ(Format::ColorText(Color(0.5f, 0, 0, 1)), "RGBA(0.500, 0.000, 0.000, 1.000)");
  std::locale::global(previous);
}

}  // namespace
