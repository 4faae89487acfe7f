#include <gtest/gtest.h>

#include <string>

#include "text/ShownText.h"

using quilbo::text::kMaxShownBytes;
using quilbo::text::shownPart;
using quilbo::text::wholeCharacters;

namespace {

struct EndCase {
  const char* label;
  std::string text;
  std::string kept;
};
void PrintTo(const EndCase& c, std::ostream* os) { *os << c.label; }

class WholeCharacters : public ::testing::TestWithParam<EndCase> {};

TEST_P(WholeCharacters, DropsOnlyACharacterCutShort) {
  EXPECT_EQ(std::string(wholeCharacters(GetParam().text)), GetParam().kept);
}

INSTANTIATE_TEST_SUITE_P(
    Ends, WholeCharacters,
    ::testing::Values(EndCase{"Empty", "", ""}, EndCase{"Ascii", "Nora", "Nora"},
                      EndCase{"WholeTwoBytes", "J\xC3\xBC", "J\xC3\xBC"},
                      EndCase{"LeadOfTwoAlone", "J\xC3", "J"},
                      EndCase{"ThreeBytesCutAfterTwo", "a\xE3\x83", "a"},
                      EndCase{"WholeThreeBytes", "a\xE3\x83\x87", "a\xE3\x83\x87"},
                      EndCase{"FourBytesCutAfterThree", "a\xF0\x9F\x98", "a"},
                      EndCase{"WholeFourBytes", "a\xF0\x9F\x98\x80", "a\xF0\x9F\x98\x80"},
                      EndCase{"StrayContinuationsKept", "a\x80\x80\x80\x80", "a\x80\x80\x80\x80"}),
    [](const ::testing::TestParamInfo<EndCase>& info) { return std::string(info.param.label); });

TEST(ShownPart, KeepsAShortTextWhole) {
  const std::string name(kMaxShownBytes, 'n');
  EXPECT_EQ(shownPart(name), name);
  EXPECT_EQ(shownPart("Iron  Fe"), "Iron  Fe");
}

TEST(ShownPart, KeepsAtMostTheBoundOfALongText) {
  const std::string line(20u * 1024u * 1024u, 'x');
  EXPECT_EQ(shownPart(line), std::string(kMaxShownBytes, 'x'));
}

TEST(ShownPart, NeverCutsACharacterAtTheBound) {
  // "ü" is two bytes: the one that would straddle the bound is left out whole.
  const std::string line = std::string(kMaxShownBytes - 1, 'x') + "\xC3\xBC" + "tail";
  EXPECT_EQ(shownPart(line), std::string(kMaxShownBytes - 1, 'x'));
  const std::string fits = std::string(kMaxShownBytes - 2, 'x') + "\xC3\xBC" + "tail";
  EXPECT_EQ(shownPart(fits), std::string(kMaxShownBytes - 2, 'x') + "\xC3\xBC");
}

}  // namespace
