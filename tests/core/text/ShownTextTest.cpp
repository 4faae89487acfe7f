/*
 * Tests helpers that shorten text for display to at most kMaxShownBytes bytes without cutting a
 * UTF-8 character. wholeCharacters drops an unfinished character at the end of a text; shownPart
 * cuts a long text at the bound; shownCaption fits a name between fixed texts, giving up the end
 * of the name first; and joinedCaption adds a caption after a separator only when it fits whole.
 */
#include <gtest/gtest.h>

#include <string>

#include "text/ShownText.h"

using quilbo::text::joinedCaption;
using quilbo::text::kMaxShownBytes;
using quilbo::text::shownCaption;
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

// Only a lead byte whose sequence is cut short at the end is dropped; continuation bytes with no
// lead before them are kept as they stand.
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
  // A text of exactly kMaxShownBytes bytes is not cut.
  const std::string name(kMaxShownBytes, 'n');
  EXPECT_EQ(shownPart(name), name);
  EXPECT_EQ(shownPart("Iron  Fe"), "Iron  Fe");
}

TEST(ShownPart, KeepsAtMostTheBoundOfALongText) {
  // A 20 MB line keeps exactly kMaxShownBytes bytes.
  const std::string line(20u * 1024u * 1024u, 'x');
  EXPECT_EQ(shownPart(line), std::string(kMaxShownBytes, 'x'));
}

TEST(ShownPart, NeverCutsACharacterAtTheBound) {
  // "ü" is two bytes: the one that would straddle the bound is left out whole.
  const std::string line = std::string(kMaxShownBytes - 1, 'x') + "\xC3\xBC" + "tail";
  // With kMaxShownBytes - 1 bytes before it, the two-byte character would end one byte past the
  // bound, so it is dropped and the result is one byte short. With kMaxShownBytes - 2 bytes before
  // it, the character ends exactly at the bound and is kept.
  EXPECT_EQ(shownPart(line), std::string(kMaxShownBytes - 1, 'x'));
  const std::string fits = std::string(kMaxShownBytes - 2, 'x') + "\xC3\xBC" + "tail";
  EXPECT_EQ(shownPart(fits), std::string(kMaxShownBytes - 2, 'x') + "\xC3\xBC");
}

std::string repeated(const std::string& piece, std::size_t times) {
  std::string text;
  for (std::size_t k = 0; k < times; ++k) text += piece;
  return text;
}

// --- A name between fixed texts --------------------------------------------------------

struct CaptionCase {
  const char* label;
  std::string before, name, after;
  std::string shown;
};
void PrintTo(const CaptionCase& c, std::ostream* os) { *os << c.label; }

class ShownCaption : public ::testing::TestWithParam<CaptionCase> {};

TEST_P(ShownCaption, KeepsTheTextsAroundTheNameWholeWithinTheBound) {
  const CaptionCase& c = GetParam();
  const std::string shown = shownCaption(c.before, c.name, c.after);
  EXPECT_EQ(shown, c.shown);
  EXPECT_LE(shown.size(), kMaxShownBytes);
}

const std::string kDensity = "   Density = 1.000 [g/cm3]";  // 26 bytes: an odd room for the name
// The name's room is the bound less the one-byte " " before it and the 26 bytes of kDensity.
const std::size_t kRoom = kMaxShownBytes - 1 - kDensity.size();  // for the name after " "

// A name longer than kRoom is cut to kRoom bytes, and the texts around it stay whole. The two-byte
// name keeps kRoom / 2 characters, one byte short of an odd room. When before and after alone pass
// the bound, the whole caption is cut at the bound: " Fe" plus kMaxShownBytes - 3 'd's.
INSTANTIATE_TEST_SUITE_P(
    Names, ShownCaption,
    ::testing::Values(
        CaptionCase{"ShortNameWhole", " ", "Lead  Pb", kDensity, " Lead  Pb" + kDensity},
        CaptionCase{"NameFillingTheRoomWhole", " ", std::string(kRoom, 'n'), kDensity,
                    " " + std::string(kRoom, 'n') + kDensity},
        CaptionCase{"LongNameGivesUpItsEnd", " ", std::string(3 * kMaxShownBytes, 'n'), kDensity,
                    " " + std::string(kRoom, 'n') + kDensity},
        // The room is an odd number of bytes: the two-byte character that would straddle
        // it is left out whole.
        CaptionCase{"NameCutAtAWholeCharacter", " ", repeated("\xC3\xBC", kMaxShownBytes), kDensity,
                    " " + repeated("\xC3\xBC", kRoom / 2) + kDensity},
        CaptionCase{"NoRoomForTheNameCutsTheWholeAtTheBound", " ", "Fe",
                    std::string(kMaxShownBytes, 'd'), " Fe" + std::string(kMaxShownBytes - 3, 'd')}),
    [](const ::testing::TestParamInfo<CaptionCase>& info) { return std::string(info.param.label); });

// --- A caption that lists captions ----------------------------------------------------------

struct JoinCase {
  const char* label;
  std::string present, added;
  std::string shown;
};
void PrintTo(const JoinCase& c, std::ostream* os) { *os << c.label; }

class JoinedCaption : public ::testing::TestWithParam<JoinCase> {};

TEST_P(JoinedCaption, JoinsOnlyWhatFitsWhole) {
  const JoinCase& c = GetParam();
  // The separator "  & " is 4 bytes, and an empty present caption takes the added one with no
  // separator.
  const std::string shown = joinedCaption(c.present, "  & ", c.added);
  EXPECT_EQ(shown, c.shown);
  EXPECT_LE(shown.size(), kMaxShownBytes);
}

// The bound is met by kMaxShownBytes - 5 + 4 + 1 bytes, so "B" is joined. With kMaxShownBytes - 4,
// the sum is one byte over, so "B" is left out rather than cut. A present caption already past the
// bound is cut to the bound.
INSTANTIATE_TEST_SUITE_P(
    Joins, JoinedCaption,
    ::testing::Values(
        JoinCase{"FirstTakesTheAdded", "", " Iron  Fe", " Iron  Fe"},
        JoinCase{"FirstPastTheBoundIsCut", "", std::string(2 * kMaxShownBytes, 'a'),
                 std::string(kMaxShownBytes, 'a')},
        JoinCase{"LaterJoinsAfterTheSeparator", " Iron  Fe", " Lead  Pb", " Iron  Fe  &  Lead  Pb"},
        JoinCase{"JoinEndingAtTheBound", std::string(kMaxShownBytes - 5, 'p'), "B",
                 std::string(kMaxShownBytes - 5, 'p') + "  & B"},
        JoinCase{"AddedThatDoesNotFitWholeIsLeftOut", std::string(kMaxShownBytes - 4, 'p'), "B",
                 std::string(kMaxShownBytes - 4, 'p')},
        JoinCase{"PresentPastTheBoundIsCut", std::string(kMaxShownBytes + 8, 'p'), "B",
                 std::string(kMaxShownBytes, 'p')}),
    [](const ::testing::TestParamInfo<JoinCase>& info) { return std::string(info.param.label); });

}  // namespace
