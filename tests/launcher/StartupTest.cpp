// The start-up sequence: the main menu with the registered name, or the start window
// alone on a first run; the marker written only when a name could be read.
#include <filesystem>
#include <optional>

#include "launcher/LauncherTest.h"
#include "workfolder/WorkingFolder.h"

using quilbo::workfolder::kStartMarkerFile;
using quilbo::workfolder::kUserNameFile;

namespace quilbo::test {
namespace {

// A start-up case: prepare builds the folder before start(), and nameShown is the text both menu
// labels must show.
struct StartupCase {
  const char* label;
  void (*prepare)(const TestFolder&);
  // The expected text is the first comma-separated item of the first line, as the cases below
  // show.
  std::optional<QString> nameShown;  // nothing: the first-run path
};
void PrintTo(const StartupCase& c, std::ostream* os) { *os << c.label; }


class StartupTest : public LauncherTest, public ::testing::WithParamInterface<StartupCase> {};

// With a readable name, the menu opens with that name and the marker is written with kMarker.
// Without one, the start window is the only window and the marker is left as it was. Neither path
// shows a message or ends the launcher.
TEST_P(StartupTest, ShowsMenuWithNameOrStartWindowAlone) {
  const StartupCase& c = GetParam();
  c.prepare(folder);
  // Read before start() so the first-run path can be shown to leave an existing marker byte for
  // byte.
  const std::string markerBefore = folder.read(kStartMarkerFile);
  const bool markerWasFolder = std::filesystem::is_directory(kStartMarkerFile);
  start();

  if (c.nameShown) {
    EXPECT_TRUE(form11().isVisible());
    EXPECT_FALSE(form4().isVisible());
    // startWindowShows counts every showing, so a start window shown and hidden again before the
    // menu still fails.
    EXPECT_EQ(startWindowShows, 0) << "the start window must never be shown";
    EXPECT_EQ(menuName("Label2"), *c.nameShown);
    EXPECT_EQ(menuName("Label4"), *c.nameShown);
    EXPECT_EQ(folder.read(kStartMarkerFile), kMarker);
    // The size check proves that a longer older marker, as in OldMarkerReplaced, was replaced
    // rather than overwritten at its start.
    EXPECT_EQ(folder.read(kStartMarkerFile).size(), 7u);
  } else {
    EXPECT_TRUE(form4().isVisible());
    EXPECT_FALSE(form11().isVisible());
    EXPECT_EQ(visibleWindows(), 1) << "the start window is the only window";
    if (markerWasFolder) {
      EXPECT_TRUE(std::filesystem::is_directory(kStartMarkerFile));
    } else {
      EXPECT_EQ(folder.read(kStartMarkerFile), markerBefore) << "no marker without a name";
      // markerBefore being non-empty stands for the marker having existed, so the marker must
      // exist afterwards exactly when it did before.
      EXPECT_EQ(folder.exists(kStartMarkerFile), !markerBefore.empty());
    }
  }
  EXPECT_TRUE(boxes.shown().empty()) << "start-up shows no message";
  EXPECT_EQ(endCalls, 0);
}

// First lines that are empty, blank, or whose first comma-separated item is blank (plain or
// quoted) lead to a first run. A name is read with CRLF, LF or no line end, only from the first
// line, and also from a lowercase file name.
INSTANTIATE_TEST_SUITE_P(
    Cases, StartupTest,
    ::testing::Values(
        StartupCase{"NoEleFolder", [](const TestFolder&) {}, std::nullopt},
        StartupCase{"NoNameFile", [](const TestFolder& f) { f.makeFolder("ele"); }, std::nullopt},
        StartupCase{"EmptyNameFile", [](const TestFolder& f) { f.write(kUserNameFile, ""); },
                    std::nullopt},
        StartupCase{"EmptyFirstLine", [](const TestFolder& f) { f.write(kUserNameFile, "\r\nNora\r\n"); },
                    std::nullopt},
        StartupCase{"FirstLineOfBlanks", [](const TestFolder& f) { f.write(kUserNameFile, "   \r\n"); },
                    std::nullopt},
        StartupCase{"NameFileIsAFolder", [](const TestFolder& f) { f.makeFolder(kUserNameFile); },
                    std::nullopt},
        StartupCase{"FirstItemEmpty", [](const TestFolder& f) { f.write(kUserNameFile, " , Nora\r\n"); },
                    std::nullopt},
        StartupCase{"QuotedFirstItemOfBlanks",
                    [](const TestFolder& f) { f.write(kUserNameFile, "\" \", Nora\r\n"); }, std::nullopt},
        StartupCase{"NameWithCrLf", [](const TestFolder& f) { f.write(kUserNameFile, "Nora Lind\r\n"); },
                    QStringLiteral("Nora Lind")},
        StartupCase{"NameWithLf", [](const TestFolder& f) { f.write(kUserNameFile, "Nora Lind\n"); },
                    QStringLiteral("Nora Lind")},
        StartupCase{"NameWithoutLineEnd", [](const TestFolder& f) { f.write(kUserNameFile, "Nora Lind"); },
                    QStringLiteral("Nora Lind")},
        StartupCase{"NameCutAtComma", [](const TestFolder& f) { f.write(kUserNameFile, "Lind, Nora\r\n"); },
                    QStringLiteral("Lind")},
        StartupCase{"OnlyFirstLine",
                    [](const TestFolder& f) { f.write(kUserNameFile, "Nora\r\nSomeone else\r\n"); },
                    QStringLiteral("Nora")},
        StartupCase{"NameInUtf8",
                    [](const TestFolder& f) { f.write(kUserNameFile, "J\xC3\xBCrgen M\xC3\xBCller\r\n"); },
                    QStringLiteral("J\u00FCrgen M\u00FCller")},
        StartupCase{"NameFileInLowerCase", [](const TestFolder& f) { f.write("ele/user.txt", "Nora Lind\r\n"); },
                    QStringLiteral("Nora Lind")},
        StartupCase{"NameFileOf100MB",
                    [](const TestFolder& f) {
                      f.write(kUserNameFile, "Nora Lind\r\n");
                      // The file is padded with zero bytes to 100 MiB after the name line, which
                      // must still be read as the name.
                      std::filesystem::resize_file(kUserNameFile, 100u * 1024u * 1024u);
                    },
                    QStringLiteral("Nora Lind")},
        StartupCase{"OldMarkerReplaced",
                    [](const TestFolder& f) {
                      f.write(kUserNameFile, "Nora Lind\r\n");
                      // An older marker longer than kMarker, to show it is replaced whole.
                      f.write(kStartMarkerFile, "something older, and longer\r\n");
                    },
                    QStringLiteral("Nora Lind")}),
    [](const ::testing::TestParamInfo<StartupCase>& info) { return std::string(info.param.label); });

// A name is read but the marker cannot be written: the launcher says why and ends,
// instead of offering a registration that would fail the same way.
struct MarkerCase {
  // Printed by PrintTo and used as the test name.
  const char* label;
  // Prepares the folder after the name file is written.
  void (*prepare)(const TestFolder&);
  // Inserted at %1 in the message, between the parentheses.
  const char* reason;
};
void PrintTo(const MarkerCase& c, std::ostream* os) { *os << c.label; }

class MarkerFailureTest : public LauncherTest, public ::testing::WithParamInterface<MarkerCase> {};

// A readable name with an unwritable marker must show one exclamation box with the exact reason.
// No window may appear, the launcher must end exactly once, and the name file must be untouched.
TEST_P(MarkerFailureTest, SaysWhyAndEnds) {
  const MarkerCase& c = GetParam();
  // Written before prepare, because ReadOnlyWorkingFolder would otherwise leave no way to create
  // "ele" and the name file.
  folder.write(kUserNameFile, "Nora Lind\r\n");
  c.prepare(folder);
  start();
  ASSERT_EQ(boxes.shown().size(), 1u);
  EXPECT_EQ(boxes.shown()[0].text,
            QStringLiteral(" The start marker Start.dat cannot be written (%1). The programs cannot be started. ")
                .arg(QString::fromUtf8(c.reason)));
  EXPECT_EQ(boxes.shown()[0].icon, gui::ModalBoxes::Icon::Exclamation);
  EXPECT_EQ(visibleWindows(), 0) << "neither the menu nor the first-run window";
  EXPECT_EQ(startWindowShows, 0);
  EXPECT_EQ(endCalls, 1);
  EXPECT_EQ(folder.read(kUserNameFile), "Nora Lind\r\n");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MarkerFailureTest,
    ::testing::Values(
        MarkerCase{"ReadOnlyWorkingFolder",
                   [](const TestFolder& f) {
                     // Only the working folder loses write permission, so Start.dat cannot be
                     // created in it.
                     std::filesystem::permissions(f.path(), std::filesystem::perms::owner_read |
                                                                std::filesystem::perms::owner_exec);
                   },
                   "the working folder is read-only"},
        MarkerCase{"ReadOnlyMarker",
                   [](const TestFolder& f) {
                     f.write(kStartMarkerFile, "Start\r\n");
                     // An existing marker with only the owner's read permission left.
                     std::filesystem::permissions(kStartMarkerFile, std::filesystem::perms::owner_read);
                   },
                   "it is read-only"},
        MarkerCase{"FolderInTheMarkersPlace", [](const TestFolder& f) { f.makeFolder(kStartMarkerFile); },
                   "a folder of that name exists"}),
    [](const ::testing::TestParamInfo<MarkerCase>& info) { return std::string(info.param.label); });

// A first run writes nothing: "ele" stays empty and no marker appears.
TEST_F(LauncherTest, FirstRunWritesNoMarker) {
  folder.makeFolder("ele");
  start();
  EXPECT_TRUE(form4().isVisible());
  EXPECT_FALSE(folder.exists(kStartMarkerFile));
  EXPECT_FALSE(folder.exists(kUserNameFile));
}

// Removing the marker between two starts shows that each start with a name writes it again, not
// only the first.
TEST_F(LauncherTest, EveryStartWithANameRewritesTheMarker) {
  folder.write(kUserNameFile, "Nora Lind\r\n");
  start();
  ASSERT_EQ(folder.read(kStartMarkerFile), kMarker);
  stop();
  std::filesystem::remove(kStartMarkerFile);
  start();
  EXPECT_EQ(folder.read(kStartMarkerFile), kMarker);
  EXPECT_TRUE(form11().isVisible());
}

}  // namespace
}  // namespace quilbo::test
