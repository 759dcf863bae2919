// HTML colour codes and names.
#include <gtest/gtest.h>

#include "platform/engine/ColorUtility.h"

namespace {

// The name becomes the suffix of the generated test, so it has to be unique and made of letters,
// digits or underscores. The colour is read only when parses is true, which is why failing rows
// leave it empty.
struct ColorCase {
  std::string name;
  std::string html;
  bool parses;
  Color color;
};

class ColorUtilityTest : public ::testing::TestWithParam<ColorCase> {};

TEST_P(ColorUtilityTest, ParsesCodesAndNamesAndLeavesTheColourOnFailure) {
  const ColorCase& c = GetParam();
  // No row expects a quarter in every channel, so a failed parse that wrote to the output would be
  // noticed.
  Color out(0.25f, 0.25f, 0.25f, 0.25f);
  EXPECT_EQ(ColorUtility::TryParseHtmlString(c.html, out), c.parses);
  Color expected = c.parses ? c.color : Color(0.25f, 0.25f, 0.25f, 0.25f);
  EXPECT_NEAR(out.r, expected.r, 1e-4f);
  EXPECT_NEAR(out.g, expected.g, 1e-4f);
  EXPECT_NEAR(out.b, expected.b, 1e-4f);
  EXPECT_NEAR(out.a, expected.a, 1e-4f);
}

// Short codes double each digit: in #0F08 the alpha digit 8 becomes hex 88, which is 136 of 255.
// Codes without alpha digits, and names, come out fully opaque.
INSTANTIATE_TEST_SUITE_P(
    Codes, ColorUtilityTest,
    ::testing::Values(ColorCase{"SixDigits", "#FF8000", true, {1, 128 / 255.0f, 0, 1}},
                      ColorCase{"LowerCase", "#00ff00", true, {0, 1, 0, 1}},
                      ColorCase{"EightDigits", "#0000FF80", true, {0, 0, 1, 128 / 255.0f}},
                      ColorCase{"ThreeDigits", "#F00", true, {1, 0, 0, 1}},
                      ColorCase{"FourDigits", "#0F08", true, {0, 1, 0, 136 / 255.0f}},
                      ColorCase{"Name", "Cyan", true, {0, 1, 1, 1}},
                      ColorCase{"NoHash", "FF0000", false, {}}, ColorCase{"FiveDigits", "#12345", false, {}},
                      ColorCase{"NotHex", "#GG0000", false, {}}, ColorCase{"Empty", "", false, {}},
                      ColorCase{"HashOnly", "#", false, {}}, ColorCase{"UnknownName", "sky", false, {}}),
    [](const ::testing::TestParamInfo<ColorCase>& p) { return p.param.name; });

}  // namespace
