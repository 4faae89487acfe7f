/*
 * Checks the sentences FileRefusal builds for a refused file. Each row calls one locator (at,
 * atPointOf, onLine, withLine or withLines) on a refusal made for one file name and finishes with
 * has() or says(). The expected texts show the order: the quoted file name, then what is wrong,
 * then where it is; has() puts "has" before its words, while says() uses them as the whole phrase.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "text/FileRefusal.h"

using quilbo::text::FileRefusal;

namespace {

// name becomes the suffix of the generated test name through the last argument of the
// instantiation; say is the call chain under test, handed a fresh refusal.
struct RefusalCase {
  const char* name;
  std::function<std::string(FileRefusal&)> say;
  const char* text;
};

class FileRefusalWording : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(FileRefusalWording, NamesTheFileThenWhatThenWhere) {
  // A new refusal is built for every row, so no place set by one row's locator can carry into
  // another.
  FileRefusal refusal("ele/26_Fe.ele");
  EXPECT_EQ(GetParam().say(refusal), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Table, FileRefusalWording,
    ::testing::Values(
        RefusalCase{"AtAPointOnItsLine", [](FileRefusal& r) { return r.at("point", 3, 6).has("no positive energy"); },
                    "The file \"ele/26_Fe.ele\" has no positive energy at point 3 (line 6)."},
        RefusalCase{"AtAPointWithoutLine", [](FileRefusal& r) { return r.at("point", 3, 0).has("a total of 0"); },
                    "The file \"ele/26_Fe.ele\" has a total of 0 at point 3."},
        RefusalCase{"AtNoRecordButALine", [](FileRefusal& r) { return r.at("element", 0, 9).has("damage"); },
                    "The file \"ele/26_Fe.ele\" has damage on line 9."},
        RefusalCase{"AtAnElement", [](FileRefusal& r) { return r.at("element", 2, 10).has("damage"); },
                    "The file \"ele/26_Fe.ele\" has damage at element 2 (line 10)."},
        RefusalCase{"AtAPointOfTheCount",
                    [](FileRefusal& r) { return r.atPointOf(83, 90, 86).has(FileRefusal::kLoneNumber); },
                    "The file \"ele/26_Fe.ele\" has one number alone, not a point line, at point 83 of the 90 its "
                    "count gives (line 86)."},
        RefusalCase{"AtAPointOfNoCount", [](FileRefusal& r) { return r.atPointOf(83, 0, 86).has("damage"); },
                    "The file \"ele/26_Fe.ele\" has damage at point 83 (line 86)."},
        RefusalCase{"Nowhere", [](FileRefusal& r) { return r.at("point", 0, 0).says("cannot be read"); },
                    "The file \"ele/26_Fe.ele\" cannot be read."},
        RefusalCase{"OnALine", [](FileRefusal& r) { return r.onLine(41).says(FileRefusal::kReadFailed); },
                    "The file \"ele/26_Fe.ele\" could not be read on line 41."},
        RefusalCase{"LineAfterWhatIsSaid", [](FileRefusal& r) { return r.withLine(3).says("does not give a count"); },
                    "The file \"ele/26_Fe.ele\" does not give a count (line 3)."},
        RefusalCase{"LinesAfterWhatIsSaid", [](FileRefusal& r) { return r.withLines(9, 12).has("a bad sum"); },
                    "The file \"ele/26_Fe.ele\" has a bad sum (lines 9 to 12)."},
        RefusalCase{"LinesThatAreOne", [](FileRefusal& r) { return r.withLines(9, 9).has("a bad sum"); },
                    "The file \"ele/26_Fe.ele\" has a bad sum (line 9)."},
        RefusalCase{"LinesWithoutAFirst", [](FileRefusal& r) { return r.withLines(0, 9).has("a bad sum"); },
                    "The file \"ele/26_Fe.ele\" has a bad sum (line 9)."}),
    [](const ::testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

}  // namespace
