/*
 * Tests the CSV export of a displayed material: a name line, a density line, the point count, then
 * one point line per point, each line ending in CR LF. Point lines give six values in 0.000E+00
 * form joined by a comma and a space. The density is written through a mask that drops the leading
 * zero and trailing zeros and keeps six decimals at most. The last test reads an element file
 * through readCrossSectionFile and checks every byte the writer produces.
 */
#include <gtest/gtest.h>

#include "core/xsec/CrossSectionFixture.h"
#include "support/TestFolder.h"
#include "xsec/CrossSectionFile.h"
#include "xsec/CsvTable.h"

using namespace quilbo::xsec;
using quilbo::test::TestFolder;
using quilbo::test::xsecFile;

namespace {

TEST(CsvTable, PointLineForOneKeV) {
  DisplayedMaterial m;
  m.PointCount = 1;
  // Point arrays are indexed from 1, so the single point sits at index 1.
  m.Energy[1] = 0.001;
  m.Coherent[1] = 1.235;
  m.Incoherent[1] = 0.5678;
  m.PhotoElectric[1] = 4000;
  m.PairNuclear[1] = 0;
  m.PairElectron[1] = 0;
  const std::string line = csvPointLine(m, 1);
  EXPECT_EQ(line, "1.000E-03, 1.235E+00, 5.678E-01, 4.000E+03, 0.000E+00, 0.000E+00");
  // Six 9-character fields plus five ", " separators: 54 + 10 = 64.
  EXPECT_EQ(line.size(), 64u);
}

struct DensityCase {
  const char* label;
  double density;
  const char* line;
};

class CsvDensityLine : public ::testing::TestWithParam<DensityCase> {};

TEST_P(CsvDensityLine, WrittenThroughItsMask) {
  DisplayedMaterial m;
  m.MaterialName = "Name";
  m.PointCount = 36;
  quilbo::text::TextFileWriter out;
  writeCsvTable(m, GetParam().density, out);
  const std::string& text = out.contents();
  // The density line lies between the first and second CR LF; the count follows it.
  const std::size_t first = text.find("\r\n");
  const std::size_t second = text.find("\r\n", first + 2);
  EXPECT_EQ(text.substr(first + 2, second - first - 2), GetParam().line);
  EXPECT_EQ(text.substr(second + 2, 4), "36\r\n");
}

INSTANTIATE_TEST_SUITE_P(Cases, CsvDensityLine,
                         ::testing::Values(DensityCase{"Decimals", 1.06, "1.06"},
                                           DensityCase{"NoLeadingZero", 0.001205, ".001205"},
                                           DensityCase{"WholeNumberKeepsPoint", 1.0, "1."},
                                           DensityCase{"SixDecimalsAtMost", 7.8740004, "7.874"}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(CsvTable, WholeTableBytesFromAnElementFile) {
  TestFolder folder;
  folder.write("ele/01_H.ele",
               xsecFile("Hydrogen  H", " 8.375E-05",
                        {{0.001, 1.235, 0.5678, 4000, 0, 0}, {2.0, 0.0001, 0.05, 1e-9, 0.0012, 0.00034}},
                        {"1.008"}));
  const FullReadResult r = readCrossSectionFile("ele/01_H.ele");
  ASSERT_EQ(r.error, ReadError::None);
  quilbo::text::TextFileWriter out;
  writeCsvTable(r.material, r.densityGcm3, out);
  // The density 8.375E-05 rounded to six decimals gives .000084, and the atomic weight trailer is
  // not written.
  EXPECT_EQ(out.contents(),
            "Hydrogen  H\r\n"
            ".000084\r\n"
            "2\r\n"
            "1.000E-03, 1.235E+00, 5.678E-01, 4.000E+03, 0.000E+00, 0.000E+00\r\n"
            "2.000E+00, 1.000E-04, 5.000E-02, 1.000E-09, 1.200E-03, 3.400E-04\r\n");
}

}  // namespace
