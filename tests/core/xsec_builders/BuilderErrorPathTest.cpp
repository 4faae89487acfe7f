/*
 * Checks that CompoundBuilder and MixtureBuilder both refuse bad requests and damaged element
 * files without leaving any file behind. Each parameterized case starts from a fresh TestFolder
 * holding "ele" and "mix" and, in most cases, two good elements. The case then adds its own files
 * and runs each builder in turn on its request. The test compares the failure status, the error
 * box's text and style, and the file listing before and after the build. A second table of damaged
 * element files, plus an injected read fault, checks that the box's detail names the file and the
 * line. Further tests confirm that the undamaged file and every supplied element build, and that a
 * failure leaves an earlier output untouched.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>

#include "core/xsec_builders/ElementFixtures.h"
#include "support/ReadFault.h"
#include "support/TestFolder.h"
#include "xsec_builders/CompoundBuilder.h"
#include "xsec_builders/MixtureBuilder.h"

using quilbo::test::elementFileText;
using quilbo::test::filesIn;
using quilbo::test::Record;
using quilbo::test::requestFor;
using quilbo::test::TestFolder;
using quilbo::xsec_builders::BuildOutcome;
using quilbo::xsec_builders::BuildRequest;
using quilbo::xsec_builders::CompoundBuilder;
using quilbo::xsec_builders::MixtureBuilder;

namespace {

// Energies rise geometrically as first·step^j. For example, (5, 1.0e-3, 10.0) gives 1 keV, 10 keV,
// 100 keV, 1 MeV and 10 MeV, so they are strictly increasing whenever step > 1.
std::vector<Record> evenRecords(int count, double first, double step) {
  std::vector<Record> r;
  for (int j = 0; j < count; ++j) {
    const double e = first * std::pow(step, j);
    // The first three partials are positive and the last two are zero, so every record has a
    // positive total and only the energy layout can make a case fail.
    r.push_back({e, {1.0 / e, 1.0e-1, 1.0 / (e * e), 0, 0}});
  }
  return r;
}

// A fixture folder with two good elements; each case may add files and then describes
// the request that must take the error path.
struct ErrorCase {
  const char* name;
  // Runs after the two good elements are written, so a case can add files, make folders or remove
  // "mix".
  std::function<void(const TestFolder&)> prepare;
  std::function<BuildRequest()> request;
};

// Every path under the working folder, sorted.
std::vector<std::string> allFiles() {
  std::vector<std::string> names;
  // Walks everything below the current working folder, not just "mix", so a temporary or stray
  // file written anywhere by a failed build changes the listing.
  for (const auto& entry : std::filesystem::recursive_directory_iterator("."))
    names.push_back(entry.path().string());
  // Sorting makes two listings comparable with ==, whatever order the directory iterator returns
  // entries in.
  std::sort(names.begin(), names.end());
  return names;
}

// Both files share the same five energies from 1 keV to 10 MeV and differ only in the last
// argument, 1.0 versus 2.0. Requests that pair them therefore fail only for the case's own fault.
void goodElements(const TestFolder& f) {
  f.write("ele/A.ele", elementFileText("A", evenRecords(5, 1.0e-3, 10.0), 1.0));
  f.write("ele/B.ele", elementFileText("B", evenRecords(5, 1.0e-3, 10.0), 2.0));
}

// Provides the base request with amounts 1 and 1, which several cases copy before breaking exactly
// one field.
BuildRequest twoGood() { return requestFor("Out", {"A.ele", "B.ele"}, {1, 1}); }

const std::vector<ErrorCase>& cases() {
  // The function-local static is built on first call, so INSTANTIATE_TEST_SUITE_P can call
  // cases().size() during static initialization without depending on initialization order.
  static const std::vector<ErrorCase> all = {
      {"MissingElementFile", [](const TestFolder&) {},
       [] { return requestFor("Out", {"A.ele", "nothere.ele"}, {1, 1}); }},
      {"EmptySlot", [](const TestFolder&) {},
       [] { return requestFor("Out", {"A.ele", ""}, {1, 1}); }},
      {"MoreThan120Records",
       [](const TestFolder& f) { f.write("ele/Big.ele", elementFileText("Big", evenRecords(121, 1.0e-3, 1.1), 1.0)); },
       [] { return requestFor("Out", {"Big.ele"}, {1}); }},
      {"MoreThan150GridEnergies",
       [](const TestFolder& f) {
         // G1 runs from 1 keV in steps of ×1.1, and G2 starts 5 % higher on the same ratio. Their
         // 100 energies each interleave, so the union grid has about 200 points, although each
         // file alone stays under the 120-record limit.
         f.write("ele/G1.ele", elementFileText("G1", evenRecords(100, 1.0e-3, 1.1), 1.0));
         f.write("ele/G2.ele", elementFileText("G2", evenRecords(100, 1.05e-3, 1.1), 1.0));
       },
       [] { return requestFor("Out", {"G1.ele", "G2.ele"}, {1, 1}); }},
      {"GridEnergyAboveASlotsLastEnergy",
       [](const TestFolder& f) { f.write("ele/Short.ele", elementFileText("Short", evenRecords(4, 1.0e-3, 10.0), 1.0)); },
       [] { return requestFor("Out", {"Short.ele", "A.ele"}, {1, 1}); }},
      {"ZeroSumOfWeights", [](const TestFolder&) {},
       [] { return requestFor("Out", {"A.ele", "B.ele"}, {0, 0}); }},
      {"NegativeAmount", [](const TestFolder&) {},
       [] { return requestFor("Out", {"A.ele", "B.ele"}, {2, -1}); }},
      {"CountBelowOne", [](const TestFolder&) {},
       [] { auto r = twoGood(); r.elements.elementCount = 0.5; return r; }},
      {"CountZero", [](const TestFolder&) {},
       [] { auto r = twoGood(); r.elements.elementCount = 0; return r; }},
      {"CountAboveFifteen", [](const TestFolder&) {},
       [] {
         // Indices 1 to 15 all hold A.ele with amount 1, so no empty slot can cause the refusal;
         // only the count of 16 itself can.
         auto r = twoGood();
         for (int k = 1; k <= 15; ++k) {
           r.elements.elementFile[k] = "A.ele";
           r.elements.elementAmount[k] = 1;
         }
         r.elements.elementCount = 16;
         return r;
       }},
      {"CountReachingUnsetSlots", [](const TestFolder&) {},
       [] { auto r = twoGood(); r.elements.elementCount = 6; return r; }},
      {"SingleRecord",
       [](const TestFolder& f) { f.write("ele/One.ele", elementFileText("One", evenRecords(1, 1.0e-3, 10.0), 1.0)); },
       [] { return requestFor("Out", {"One.ele"}, {1}); }},
      {"FewerRecordsThanCounted",
       [](const TestFolder& f) {
         // The header promises 5 records but only 2 follow, and no atomic-weight line comes after
         // them.
         f.write("ele/Cut.ele", "Cut\r\n 1.000\r\n 5\r\n"
                                "1.000E-03 1.000E+00 1.000E+00 1.000E+00 0.000E+00 0.000E+00\r\n"
                                "1.000E-02 1.000E+00 1.000E+00 1.000E+00 0.000E+00 0.000E+00\r\n");
       },
       [] { return requestFor("Out", {"Cut.ele"}, {1}); }},
      {"NoAtomicWeightLine",
       [](const TestFolder& f) {
         // Both declared records are present and sound; only the trailing atomic-weight line is
         // absent.
         f.write("ele/NoW.ele", "NoW\r\n 1.000\r\n 2\r\n"
                                "1.000E-03 1.000E+00 1.000E+00 1.000E+00 0.000E+00 0.000E+00\r\n"
                                "1.000E-02 1.000E+00 1.000E+00 1.000E+00 0.000E+00 0.000E+00\r\n");
       },
       [] { return requestFor("Out", {"NoW.ele"}, {1}); }},
      {"EnergyZero",
       [](const TestFolder& f) {
         // The trailing "1.0" is the atomic-weight line, so the zero first energy is the file's
         // only fault.
         f.write("ele/E0.ele", "E0\r\n 1.000\r\n 2\r\n"
                               "0.000E+00 1.000E+00 1.000E+00 1.000E+00 0.000E+00 0.000E+00\r\n"
                               "1.000E-02 1.000E+00 1.000E+00 1.000E+00 0.000E+00 0.000E+00\r\n1.0\r\n");
       },
       [] { return requestFor("Out", {"E0.ele"}, {1}); }},
      {"NegativeCrossSection",
       [](const TestFolder& f) {
         // The second partial of the first record is negative while every other value is positive.
         f.write("ele/Neg.ele", "Neg\r\n 1.000\r\n 2\r\n"
                                "1.000E-03 1.000E+00 -1.00E+00 1.000E+00 0.000E+00 0.000E+00\r\n"
                                "1.000E-02 1.000E+00 1.000E+00 1.000E+00 0.000E+00 0.000E+00\r\n1.0\r\n");
       },
       [] { return requestFor("Out", {"Neg.ele"}, {1}); }},
      // What the builders would write but the viewer refuses, or a mask cannot hold.
      {"ResultPointWithATotalOf0",
       [](const TestFolder& f) {
         // The middle record has all five partials at zero, so the material's total at 10 keV is
         // 0.
         f.write("ele/Z.ele", "Z\r\n 1.000\r\n 3\r\n"
                              "1.000E-03 1.000E+00 1.000E+00 1.000E+00 0.000E+00 0.000E+00\r\n"
                              "1.000E-02 0.000E+00 0.000E+00 0.000E+00 0.000E+00 0.000E+00\r\n"
                              "1.000E+01 1.000E+00 1.000E+00 1.000E+00 0.000E+00 0.000E+00\r\n1.0\r\n");
       },
       [] { return requestFor("Out", {"Z.ele"}, {1}); }},
      // Slot 2 starts at 2 keV: its coherent values, continued down to slot 1's 1 keV
      // along their steep log-log line, reach 1E+132, which "0.000E+00" cannot hold.
      {"ValueWithAThreeDigitExponent",
       [](const TestFolder& f) {
         // A's amount is 0, yet its 1 keV energy still joins the grid, which forces T's values to
         // be continued below T's own first energy.
         f.write("ele/T.ele", "T\r\n 1.000\r\n 3\r\n"
                              "2.000E-03 1.000E+90 1.000E+00 1.000E+00 0.000E+00 0.000E+00\r\n"
                              "1.000E-02 1.000E-09 1.000E+00 1.000E+00 0.000E+00 0.000E+00\r\n"
                              "1.000E+01 1.000E-09 1.000E+00 1.000E+00 0.000E+00 0.000E+00\r\n1.0\r\n");
       },
       [] { return requestFor("Out", {"A.ele", "T.ele"}, {0, 1}); }},
      {"DensityOverflows", [](const TestFolder&) {},
       [] { auto r = twoGood(); r.densityText = "1E999"; return r; }},
      {"DensityNotANumber", [](const TestFolder&) {},
       [] { auto r = twoGood(); r.densityText = "-1E999"; return r; }},
      {"FileNameWithSlash", [](const TestFolder&) {},
       [] { auto r = twoGood(); r.fileName = "../Out"; return r; }},
      {"FileNameWithBackslash", [](const TestFolder&) {},
       [] { auto r = twoGood(); r.fileName = "..\\Out"; return r; }},
      {"FileNameDot", [](const TestFolder&) {},
       [] { auto r = twoGood(); r.fileName = "."; return r; }},
      {"FileNameDotDot", [](const TestFolder&) {},
       [] { auto r = twoGood(); r.fileName = ".."; return r; }},
      {"NoMixFolder", [](const TestFolder& f) { std::filesystem::remove("mix"); (void)f; },
       [] { return twoGood(); }},
      {"AFolderInTheTargetsPlace", [](const TestFolder& f) { f.makeFolder("mix/Out.mix3"); },
       [] { return twoGood(); }},
  };
  return all;
}

// The parameter is an index into cases(), so each case runs as its own test.
class BuilderErrorPath : public ::testing::TestWithParam<std::size_t> {};

TEST_P(BuilderErrorPath, ShowsTheBuildersErrorBoxAndLeavesNoFile) {
  const ErrorCase& c = cases()[GetParam()];
  // Builder 0 is CompoundBuilder and builder 1 is MixtureBuilder. Each pass builds a new folder so
  // the first builder's effects cannot reach the second.
  for (int builder = 0; builder < 2; ++builder) {
    TestFolder folder;
    folder.makeFolder("ele");
    folder.makeFolder("mix");
    goodElements(folder);
    c.prepare(folder);
    // Both snapshots are taken after prepare, so the files a case adds are not counted as output
    // of the build.
    const auto before = filesIn("mix");
    const auto everythingBefore = allFiles();
    // c.request() is called afresh for each builder, so neither builder sees a request the other
    // may have touched.
    const BuildOutcome out =
        builder == 0 ? CompoundBuilder::build(c.request()) : MixtureBuilder::build(c.request());
    EXPECT_EQ(out.status, BuildOutcome::Status::Failed) << c.name << " builder " << builder;
    EXPECT_EQ(out.message.text, " There is an error in the entered data ");
    // The two builders show the same text in differently styled boxes: the compound box has an
    // exclamation icon and no title, while the mixture box has no icon and the title "Input
    // Error".
    if (builder == 0) {
      EXPECT_TRUE(out.message.exclamation);
      EXPECT_EQ(out.message.title, "");
    } else {
      EXPECT_FALSE(out.message.exclamation);
      EXPECT_EQ(out.message.title, "Input Error");
    }
    EXPECT_EQ(filesIn("mix"), before) << c.name;
    // The whole-tree comparison also catches writes outside "mix", such as a target that escaped
    // through "../Out".
    EXPECT_EQ(allFiles(), everythingBefore) << c.name;
  }
}

// The name generator turns each index into its case name, so gtest output names the failing input
// directly; every name is letters and digits only, as gtest requires.
INSTANTIATE_TEST_SUITE_P(Inputs, BuilderErrorPath, ::testing::Range<std::size_t>(0, cases().size()),
                         [](const ::testing::TestParamInfo<std::size_t>& info) {
                           return std::string(cases()[info.param].name);
                         });

// An element file with damage the viewer refuses: the build takes the error path, and
// the box says below its text which file and which line hold the damage.
struct DamageCase {
  const char* name;
  // Lines are stored without endings and joined with CR LF when written.
  std::vector<std::string> lines;  // ele/D.ele, CR LF added
  int badLine;
};

// The three records have rising energies of 1 keV, 10 keV and 10 MeV with positive totals. The
// sound file uses them unchanged, and each damage case alters exactly one line.
const std::string kRecord1 = "1.000E-03 2.000E+00 1.000E-02 4.000E+03 0.000E+00 0.000E+00";
const std::string kRecord2 = "1.000E-02 7.000E-01 6.000E-02 6.000E+01 0.000E+00 0.000E+00";
const std::string kRecord3 = "1.000E+01 5.000E-06 1.500E-02 5.000E-07 2.000E-02 1.000E-03";

const std::vector<DamageCase>& damageCases() {
  static const std::vector<DamageCase> all = {
      {"PartialWithoutNumber",
       {"D", " 1.000", "3", kRecord1, "1.000E-02 xx.xxE-01 6.000E-02 6.000E+01 0.000E+00 0.000E+00",
        kRecord3, "16.00"},
       5},
      {"PartialOverflows",
       {"D", " 1.000", "3", kRecord1, "1.000E-02 7.000E-01 6.000E-02 9.99E+999 0.000E+00 0.000E+00",
        kRecord3, "16.00"},
       5},
      {"EnergyOverflows",
       {"D", " 1.000", "3", kRecord1, kRecord2, "9.99E+999 5.000E-06 1.500E-02 5.000E-07 2.000E-02 1.000E-03",
        "16.00"},
       6},
      {"RecordsSwapped", {"D", " 1.000", "3", kRecord2, kRecord1, kRecord3, "16.00"}, 5},
      {"ThreeEqualEnergies", {"D", " 1.000", "4", kRecord1, kRecord2, kRecord2, kRecord2, "16.00"}, 7},
      {"NegativePartialWithPositiveTotal",
       {"D", " 1.000", "3", "1.000E-03 -2.00E+00 1.000E-02 4.000E+03 0.000E+00 0.000E+00", kRecord2,
        kRecord3, "16.00"},
       4},
      {"AtomicWeightWithoutNumber", {"D", " 1.000", "3", kRecord1, kRecord2, kRecord3, "abc"}, 7},
      {"AtomicWeightZero", {"D", " 1.000", "3", kRecord1, kRecord2, kRecord3, "0.000"}, 7},
      {"AtomicWeightOverflows", {"D", " 1.000", "3", kRecord1, kRecord2, kRecord3, "9.99E+999"}, 7},
      {"AtomicWeightLineMissing", {"D", " 1.000", "3", kRecord1, kRecord2, kRecord3}, 7},
  };
  return all;
}

class DamagedElementFile : public ::testing::TestWithParam<std::size_t> {};

TEST_P(DamagedElementFile, IsRefusedNamingFileAndLine) {
  const DamageCase& c = damageCases()[GetParam()];
  for (int builder = 0; builder < 2; ++builder) {
    TestFolder folder;
    folder.makeFolder("mix");
    goodElements(folder);
    std::string text;
    for (const std::string& line : c.lines) text += line + "\r\n";
    folder.write("ele/D.ele", text);
    // D.ele is placed in the second slot behind a good element, so the detail must name the
    // damaged file rather than simply the first one read.
    const BuildRequest request = requestFor("Out", {"A.ele", "D.ele"}, {1, 1});
    const BuildOutcome out =
        builder == 0 ? CompoundBuilder::build(request) : MixtureBuilder::build(request);
    EXPECT_EQ(out.status, BuildOutcome::Status::Failed) << c.name << " builder " << builder;
    EXPECT_EQ(out.message.text, " There is an error in the entered data ");
    const std::string& detail = out.message.detail;
    EXPECT_NE(detail.find("\"ele/D.ele\""), std::string::npos) << detail;
    const std::string line = std::to_string(c.badLine);
    EXPECT_TRUE(detail.find("(line " + line + ")") != std::string::npos ||
                detail.find("on line " + line) != std::string::npos)
        << c.name << ": " << detail;
    // The box shows the short text, then a blank line, then the detail.
    EXPECT_EQ(out.message.shownText(), out.message.text + "\n\n" + detail);
    EXPECT_TRUE(filesIn("mix").empty()) << c.name;
  }
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedElementFile,
                         ::testing::Range<std::size_t>(0, damageCases().size()),
                         [](const ::testing::TestParamInfo<std::size_t>& info) {
                           return std::string(damageCases()[info.param].name);
                         });

// An element file whose reading fails part-way (an I/O error): the box names the line on
// which the read failed, the atomic-weight line as well as a record line.
TEST(DamagedElementFile, AFailedReadIsNamedOnItsLine) {
  // The content matches the sound file in TheSoundFileBuilds.
  const std::vector<std::string> lines = {"D", " 1.000", "3", kRecord1, kRecord2, kRecord3, "16.00"};
  std::string text;
  std::vector<std::size_t> lineStart;
  for (const std::string& line : lines) {
    lineStart.push_back(text.size());
    text += line + "\r\n";
  }
  for (const int failingLine : {4, 5, 6, 7}) {
    for (int builder = 0; builder < 2; ++builder) {
      TestFolder folder;
      folder.makeFolder("mix");
      folder.write("ele/D.ele", text);
      const BuildRequest request = requestFor("Out", {"D.ele"}, {1});
      BuildOutcome out;
      {
        // The offset falls 3 bytes into the failing line, so every earlier line reads whole. The
        // block limits the fault to the build call alone.
        const quilbo::test::ReadFault fault(lineStart[static_cast<std::size_t>(failingLine - 1)] + 3);
        out = builder == 0 ? CompoundBuilder::build(request) : MixtureBuilder::build(request);
      }
      EXPECT_EQ(out.status, BuildOutcome::Status::Failed) << failingLine << " builder " << builder;
      EXPECT_EQ(out.message.detail,
                "The file \"ele/D.ele\" could not be read on line " + std::to_string(failingLine) + ".")
          << failingLine << " builder " << builder;
      EXPECT_TRUE(filesIn("mix").empty());
    }
  }
}

// The same file without damage builds, so each case above fails for its damage alone.
TEST(DamagedElementFile, TheSoundFileBuilds) {
  // Only CompoundBuilder is tried; the other tests already run both builders over this same
  // content.
  TestFolder folder;
  folder.makeFolder("mix");
  goodElements(folder);
  folder.write("ele/D.ele", "D\r\n 1.000\r\n3\r\n" + kRecord1 + "\r\n" + kRecord2 + "\r\n" + kRecord3 +
                                "\r\n16.00\r\n");
  const BuildOutcome out = CompoundBuilder::build(requestFor("Out", {"A.ele", "D.ele"}, {1, 1}));
  EXPECT_TRUE(out.saved()) << out.message.shownText();
  EXPECT_TRUE(out.message.detail.empty());
}

// Every supplied element file passes the builders' reading: each builds alone.
TEST(DamagedElementFile, EverySuppliedElementBuildsAlone) {
  TestFolder folder;
  folder.makeFolder("mix");
  // The supplied element folder is copied from the source tree into the test folder, so the
  // builders read real data under the same "ele" name.
  std::filesystem::copy(std::filesystem::path(QUILBO_SOURCE_DIR) / "data" / "ele",
                        std::filesystem::path(folder.path()) / "ele");
  int built = 0;
  for (const std::string& file : filesIn("ele")) {
    const BuildOutcome out = CompoundBuilder::build(requestFor("One", {file}, {1}));
    EXPECT_TRUE(out.saved()) << file << ": " << out.message.shownText();
    built += out.saved() ? 1 : 0;
  }
  // Counting the successful builds also catches a copy that brought fewer files, which the
  // per-file checks alone would pass.
  EXPECT_EQ(built, 92);
}

TEST(BuilderErrorPathOrder, AFailureKeepsAnEarlierFileOfTheSameNameUntouched) {
  TestFolder folder;
  folder.makeFolder("ele");
  folder.makeFolder("mix");
  goodElements(folder);
  folder.write("mix/Out.mix3", "earlier material\r\n");
  // Zero amounts for both elements fail before the target is touched, so the earlier "Out.mix3"
  // must keep its exact bytes.
  const BuildOutcome out = MixtureBuilder::build(requestFor("Out", {"A.ele", "B.ele"}, {0, 0}));
  EXPECT_EQ(out.status, BuildOutcome::Status::Failed);
  EXPECT_EQ(folder.read("mix/Out.mix3"), "earlier material\r\n");
}

}  // namespace
