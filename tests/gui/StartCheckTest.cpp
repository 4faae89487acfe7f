// The viewers' start-up check of the launcher's files.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "support/BytesRead.h"
#include "support/ReadFault.h"
#include "gui/StartCheck.h"
#include "support/TestFolder.h"
#include "text/ShownText.h"
#include "workfolder/WorkingFolder.h"

using quilbo::workfolder::kStartMarkerFile;
using quilbo::workfolder::kUserNameFile;

namespace {

constexpr std::uintmax_t kHugeBytes = 100u * 1024u * 1024u;

struct MarkerCase {
  const char* label;
  std::string firstBytes;  // written, then the file is made kHugeBytes long with zero bytes
  bool huge;
  bool readable;
};
void PrintTo(const MarkerCase& c, std::ostream* os) { *os << c.label; }

class StartMarker : public ::testing::TestWithParam<MarkerCase> {};

TEST_P(StartMarker, IsReadableExactlyWhenItHoldsAFirstItemReadingNoMore) {
  const MarkerCase& c = GetParam();
  quilbo::test::TestFolder folder;
  folder.write(kStartMarkerFile, c.firstBytes);
  // The zero bytes are made without writing them; none is a line end.
  if (c.huge) std::filesystem::resize_file(kStartMarkerFile, kHugeBytes);
  const std::uint64_t before = quilbo::test::bytesReadSoFar();
  EXPECT_EQ(quilbo::gui::startMarkerReadable(), c.readable);
  EXPECT_LT(quilbo::test::bytesReadSoFar() - before, 1024u * 1024u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StartMarker,
    ::testing::Values(MarkerCase{"AsWritten", "Start\r\n", false, true},
                      MarkerCase{"Empty", "", false, false},
                      MarkerCase{"OnlyALineEnd", "\r\n", false, true},
                      MarkerCase{"HugeFirstItem", "Start", true, true},
                      MarkerCase{"HugeQuotedItem", "\"Start", true, true},
                      MarkerCase{"HugeAfterTheFirstLine", "Start\r\n", true, true}),
    [](const ::testing::TestParamInfo<MarkerCase>& info) { return std::string(info.param.label); });

TEST(StartMarker, AFolderIsNoMarker) {
  quilbo::test::TestFolder folder;
  folder.makeFolder(kStartMarkerFile);
  EXPECT_FALSE(quilbo::gui::startMarkerReadable());
}

TEST(UserName, AHugeFirstLineGivesAtMostTheShownBound) {
  quilbo::test::TestFolder folder;
  folder.write(kUserNameFile, "Nora");
  std::filesystem::resize_file(kUserNameFile, kHugeBytes);
  const std::uint64_t before = quilbo::test::bytesReadSoFar();
  const std::optional<QString> name = quilbo::gui::readUserName();
  EXPECT_LT(quilbo::test::bytesReadSoFar() - before, 1024u * 1024u);
  ASSERT_TRUE(name.has_value());
  EXPECT_LE(static_cast<std::size_t>(name->toUtf8().size()), quilbo::text::kMaxShownBytes);
  EXPECT_TRUE(name->startsWith(QStringLiteral("Nora")));
}

// A start marker whose reading fails is no marker: the start notice is shown, as for a
// missing one, instead of a cut item being taken as the launcher's.
TEST(StartCheck, MarkerWhoseReadFailsIsNotReadable) {
  quilbo::test::TestFolder folder;
  folder.write(kStartMarkerFile, "Start\r\n");
  EXPECT_TRUE(quilbo::gui::startMarkerReadable());
  quilbo::test::ReadFault fault(0);
  EXPECT_FALSE(quilbo::gui::startMarkerReadable());
}

}  // namespace
