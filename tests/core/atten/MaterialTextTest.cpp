/*
 * Checks the helpers that turn a material's density, an element's atomic number and a mixture
 * category into the text the user sees. A parameterized suite runs each density through the box
 * formatter and both caption builders, once with a short name and once with one too long to fit.
 * Two plain tests cover element symbols and the file extension and list pattern of each category.
 */
#include <gtest/gtest.h>

#include "atten/ElementSymbol.h"
#include "atten/MaterialCaption.h"
#include "atten/MaterialCategory.h"
#include "text/ShownText.h"

namespace quilbo::test {
namespace {

// One density and the text the box and the captions are expected to show for it; the two masks in
// the field comments differ by one optional decimal.
struct DensityCase {
  double density;
  const char* box;      // "#0.000####"
  const char* caption;  // "#0.000###"
};

class DensityTextTest : public ::testing::TestWithParam<DensityCase> {};

// Each caption is built around the expected number, so only the number varies across cases; the
// material caption spells out "Density =", while the composition caption uses a two-byte symbol
// with no blanks around the equals sign.
TEST_P(DensityTextTest, BoxShowsUpToSevenDecimalsCaptionsUpToSix) {
  const DensityCase& c = GetParam();
  EXPECT_EQ(atten::densityBoxText(c.density), c.box);
  EXPECT_EQ(atten::materialCaption("Air, dry", c.density),
            std::string(" Air, dry  Density = ") + c.caption + " [g/cm3]");
  EXPECT_EQ(atten::compositionCaption("Air, dry", c.density),
            std::string(" Air, dry  \xCF\x81=") + c.caption + " [g/cm3]");
}

// A name longer than a window shows: it gives up its end, and the density after it shows
// whole, as with a short name.
TEST_P(DensityTextTest, LongNameGivesUpItsEndTheDensityStaysWhole) {
  const DensityCase& c = GetParam();
  // Twice the shown limit makes sure the name alone overflows the window.
  const std::string longName(2 * text::kMaxShownBytes, 'W');
  // A caption built with an empty name gives the tail that follows the name; substr(1) drops the
  // leading blank, so the tail starts with the blanks before the density.
  const std::string materialTail = atten::materialCaption("", c.density).substr(1);
  const std::string compositionTail = atten::compositionCaption("", c.density).substr(1);
  const std::string material = atten::materialCaption(longName, c.density);
  const std::string composition = atten::compositionCaption(longName, c.density);
  // Expected layout: one leading blank, then as many name characters as fit, then the whole tail,
  // for kMaxShownBytes bytes in all; a 20-byte tail, for example, leaves kMaxShownBytes - 21 'W's.
  EXPECT_EQ(material, " " + std::string(text::kMaxShownBytes - 1 - materialTail.size(), 'W') + materialTail);
  EXPECT_EQ(composition,
            " " + std::string(text::kMaxShownBytes - 1 - compositionTail.size(), 'W') + compositionTail);
}

// The cases trace both masks: 0.0012048 keeps all seven decimals in the box, but the caption
// rounds at six to 0.001205; 0.0000838 becomes 0.000084; 1.06 is padded to the three required
// decimals, 1.060.
INSTANTIATE_TEST_SUITE_P(Densities, DensityTextTest,
                         ::testing::Values(DensityCase{1.06, "1.060", "1.060"},
                                           DensityCase{0.0012048, "0.0012048", "0.001205"},
                                           DensityCase{11.35, "11.350", "11.350"},
                                           DensityCase{0.0000838, "0.0000838", "0.000084"},
                                           DensityCase{9.999, "9.999", "9.999"}));

// Symbols exist for atomic numbers 1 through 92; zero, 93 and negative numbers give an empty
// string.
TEST(ElementSymbolTest, StandardSymbolsForOneToNinetyTwoOnly) {
  EXPECT_EQ(atten::elementSymbol(1), "H");
  EXPECT_EQ(atten::elementSymbol(8), "O");
  EXPECT_EQ(atten::elementSymbol(11), "Na");
  EXPECT_EQ(atten::elementSymbol(17), "Cl");
  EXPECT_EQ(atten::elementSymbol(20), "Ca");
  EXPECT_EQ(atten::elementSymbol(53), "I");
  EXPECT_EQ(atten::elementSymbol(74), "W");
  EXPECT_EQ(atten::elementSymbol(82), "Pb");
  EXPECT_EQ(atten::elementSymbol(91), "Pa");
  EXPECT_EQ(atten::elementSymbol(92), "U");
  EXPECT_EQ(atten::elementSymbol(0), "");
  EXPECT_EQ(atten::elementSymbol(93), "");
  EXPECT_EQ(atten::elementSymbol(-8), "");
}

// Each category maps to its own extension, and its list pattern is that extension behind a "*"
// wildcard.
TEST(MaterialCategoryTest, EachCategoryHasItsExtensionAndPattern) {
  EXPECT_EQ(atten::mixtureExtension(atten::MaterialCategory::HumanTissues), ".mucm");
  EXPECT_EQ(atten::mixtureExtension(atten::MaterialCategory::PhantomSubstances), ".muc2");
  EXPECT_EQ(atten::mixtureExtension(atten::MaterialCategory::Others), ".muc3");
  EXPECT_EQ(atten::mixtureListPattern(atten::MaterialCategory::HumanTissues), "*.mucm");
  EXPECT_EQ(atten::mixtureListPattern(atten::MaterialCategory::Others), "*.muc3");
}

}  // namespace
}  // namespace quilbo::test
