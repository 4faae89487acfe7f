// Registration in the user-name dialog, opened from the start window.
#include <sys/stat.h>

#include <QLineEdit>
#include <QTest>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "support/BytesRead.h"
#include "support/FolderSyncFault.h"
#include "support/LauncherControls.h"
#include "launcher/LauncherTest.h"
#include "text/ShownText.h"
#include "workfolder/WorkingFolder.h"

using quilbo::workfolder::kStartMarkerFile;
using quilbo::workfolder::kUserNameFile;

namespace quilbo::test {
namespace {

using Icon = gui::ModalBoxes::Icon;
using Buttons = gui::ModalBoxes::Buttons;
using namespace quilbo::test::launcher_controls;

// A first run with the name dialog opened by "User-name registration ".
class FirstRunTest : public LauncherTest {
 protected:
  // Starts the launcher and clicks the registration button on the start window (form4), then
  // requires the name dialog (form5) to be open. Each caller first leaves the folder without a
  // readable name so that start() takes the first-run path. ASSERT_TRUE inside this void helper
  // only returns from the helper, so the calling test keeps running after a failed assertion here.
  void openDialog() {
    start();
    ASSERT_TRUE(form4().isVisible());
    click(form4(), kStartRegister);
    ASSERT_TRUE(form5().isVisible());
  }
  // The dialog's name box, looked up by its object name "Text1". Callers dereference the result
  // without checking it for null.
  QLineEdit* text1() { return control<QLineEdit>(form5(), "Text1"); }
};

// The name box holds the default name and has the focus as soon as the dialog opens, and the start
// window stays visible behind it.
TEST_F(FirstRunTest, RegistrationButtonFillsDefaultNameAndFocusesBox) {
  // The "ele" folder exists but holds no name file, so the start is a first run and the start
  // window appears.
  folder.makeFolder("ele");
  openDialog();
  EXPECT_EQ(text1()->text(), QStringLiteral("Nora Lind"));
  EXPECT_EQ(form5().focusWidget(), text1());
  EXPECT_TRUE(form4().isVisible()) << "the start window stays behind the dialog";
}

// Typing a different name, cancelling and opening the dialog again shows that each opening fills
// the box from scratch instead of keeping what was typed before.
TEST_F(FirstRunTest, RegistrationButtonReplacesWhatTheBoxHeld) {
  folder.makeFolder("ele");
  openDialog();
  typeName(QStringLiteral("Somebody"));
  // Moving the focus to Cancel before the click means the later focus check can pass only if
  // reopening the dialog puts the focus back into the name box.
  control<QPushButton>(form5(), kNameCancel)->setFocus();
  click(form5(), kNameCancel);  // Cancel
  click(form4(), kStartRegister);
  EXPECT_EQ(text1()->text(), QStringLiteral("Nora Lind"));
  EXPECT_EQ(form5().focusWidget(), text1());
}

// Cancel hides only the dialog, opens no menu (form11) and creates neither the name file nor the
// start marker.
TEST_F(FirstRunTest, CancelHidesDialogAndKeepsStartWindow) {
  folder.makeFolder("ele");
  openDialog();
  click(form5(), kNameCancel);
  EXPECT_FALSE(form5().isVisible());
  EXPECT_TRUE(form4().isVisible());
  EXPECT_FALSE(form11().isVisible());
  EXPECT_FALSE(folder.exists(kUserNameFile));
  EXPECT_FALSE(folder.exists(kStartMarkerFile));
}

// Names the next start could not read back are refused as an empty box is.
class NoNameTest : public FirstRunTest, public ::testing::WithParamInterface<const char*> {};

// Each parameter is put in with setText rather than typeName, so tabs and line breaks reach the
// box unchanged. The refusal must be one plain message box (not an input box) with an exclamation
// icon, an OK button only and no title. The dialog stays open, and no file is written.
TEST_P(NoNameTest, AsksForANameAndWritesNothing) {
  folder.makeFolder("ele");
  openDialog();
  text1()->setText(QString::fromUtf8(GetParam()));
  click(form5(), kNameOk);
  // The count is asserted before shown()[0] is used, so a missing box ends the test instead of
  // indexing an empty list.
  ASSERT_EQ(boxes.shown().size(), 1u);
  const auto& box = boxes.shown()[0];
  EXPECT_FALSE(box.isInput);
  EXPECT_EQ(box.text, QStringLiteral(" Enter the user name "));
  EXPECT_EQ(box.icon, Icon::Exclamation);
  EXPECT_EQ(box.buttons, Buttons::Ok);
  EXPECT_TRUE(box.title.isEmpty()) << "no title of its own";
  EXPECT_TRUE(form5().isVisible());
  EXPECT_FALSE(form11().isVisible());
  EXPECT_FALSE(folder.exists(kUserNameFile));
  EXPECT_FALSE(folder.exists(kStartMarkerFile));
}

// Each text has a blank first comma-separated item. For example, ",Nora" has an empty first item
// and "  , Nora Lind" has one made of two blanks, so the next start would find no name.
INSTANTIATE_TEST_SUITE_P(Names, NoNameTest,
                         ::testing::Values("", "   ", "\t ", ",Nora", "  , Nora Lind", "\"\", Nora",
                                           // a quoted first item of blanks reads back as blanks
                                           "\" \", Nora", "\"\t \"",
                                           // line breaks and tabs count as blanks
                                           "\t", "\r\n", "\n , Nora"));

// Closing the dialog's window acts like Cancel. endCalls staying 0 shows that closing the dialog
// does not end the launcher.
TEST_F(FirstRunTest, ClosingDialogWritesNothing) {
  folder.makeFolder("ele");
  openDialog();
  form5().close();
  EXPECT_FALSE(form5().isVisible());
  EXPECT_TRUE(form4().isVisible());
  EXPECT_FALSE(folder.exists(kUserNameFile));
  EXPECT_FALSE(folder.exists(kStartMarkerFile));
  EXPECT_EQ(endCalls, 0);
}

// A registration case. typed goes into the box, fileBytes is the exact content the name file must
// then hold (typed text plus CRLF), and shownNextStart is what the menu shows after a restart. For
// example, "Lind, Nora" is written whole but reads back as "Lind".
struct NameCase {
  const char* label;
  QString typed;
  std::string fileBytes;                // ele/User.txt after "OK"
  std::optional<QString> shownNextStart;  // nothing: the next start is a first run
};
// gtest calls this to print a parameter in failure output, and it prints only the label.
void PrintTo(const NameCase& c, std::ostream* os) { *os << c.label; }


class RegistrationTest : public FirstRunTest, public ::testing::WithParamInterface<NameCase> {};

// After OK there must be no message box, the name file must hold the exact bytes, the marker must
// hold kMarker, and both menu labels must show the whole typed text (commas and leading blanks
// included). The menu must be open and the dialog and start window hidden. The second half
// restarts and checks what the next start reads back from the file.
TEST_P(RegistrationTest, WritesBothFilesAndShowsWholeName) {
  const NameCase& c = GetParam();
  folder.makeFolder("ele");
  openDialog();
  typeName(c.typed);
  click(form5(), kNameOk);

  EXPECT_TRUE(boxes.shown().empty());
  EXPECT_EQ(folder.read(kUserNameFile), c.fileBytes);
  EXPECT_EQ(folder.read(kStartMarkerFile), kMarker);
  EXPECT_EQ(menuName("Label2"), c.typed) << "the menu shows the name as typed";
  EXPECT_EQ(menuName("Label4"), c.typed);
  EXPECT_TRUE(form11().isVisible());
  EXPECT_FALSE(form5().isVisible());
  EXPECT_FALSE(form4().isVisible());

  // Stopping and starting again runs a fresh start on the same folder, so the files just written
  // alone decide which window appears.
  stop();
  start();
  if (c.shownNextStart) {
    EXPECT_TRUE(form11().isVisible());
    EXPECT_EQ(menuName("Label2"), *c.shownNextStart);
    EXPECT_EQ(menuName("Label4"), *c.shownNextStart);
    EXPECT_EQ(startWindowShows, 0);
  } else {
    EXPECT_TRUE(form4().isVisible());
    EXPECT_FALSE(form11().isVisible());
  }
}

// Each test is named after the case's label. NotAscii shows the file is written as UTF-8, with
// each u-umlaut stored as the two bytes C3 BC. LeadingBlanks keeps the blanks in the file, but the
// next start shows "Nora" without them.
INSTANTIATE_TEST_SUITE_P(
    Names, RegistrationTest,
    ::testing::Values(
        NameCase{"Plain", QStringLiteral("Nora Lind"), "Nora Lind\r\n", QStringLiteral("Nora Lind")},
        NameCase{"WithComma", QStringLiteral("Lind, Nora"), "Lind, Nora\r\n", QStringLiteral("Lind")},
        NameCase{"LeadingBlanks", QStringLiteral("  Nora"), "  Nora\r\n", QStringLiteral("Nora")},
        NameCase{"DigitsAndSigns", QStringLiteral("N0ra-7 #2"), "N0ra-7 #2\r\n", QStringLiteral("N0ra-7 #2")},
        NameCase{"NotAscii", QStringLiteral("J\u00FCrgen M\u00FCller"), "J\xC3\xBCrgen M\xC3\xBCller\r\n",
                 QStringLiteral("J\u00FCrgen M\u00FCller")}),
    [](const ::testing::TestParamInfo<NameCase>& info) { return std::string(info.param.label); });

// A name file whose first line is empty counts as no name, so the start window opens. OK then
// replaces that file's whole content with the new name.
TEST_F(FirstRunTest, RegistrationReplacesAnOlderNameFile) {
  folder.write(kUserNameFile, "\r\n");  // unreadable as a name: a first run
  openDialog();
  typeName(QStringLiteral("Nora Lind"));
  click(form5(), kNameOk);
  EXPECT_EQ(folder.read(kUserNameFile), "Nora Lind\r\n");
  EXPECT_EQ(folder.read(kStartMarkerFile), kMarker);
}

// A folder that cannot be synced after the files are in place: the name is registered and
// the menu opens, as the files are there for the viewers.
TEST_F(FirstRunTest, RegistrationHoldsWhenTheFolderCannotBeSynced) {
  // The marker and name file must both be written and the menu opened, even though syncing the
  // folder fails.
  folder.makeFolder("ele");
  openDialog();
  typeName(QStringLiteral("Nora Lind"));
  {
    // The inner block limits the failing sync to the OK click, so the setup before it and the
    // checks after it run normally.
    quilbo::test::FailingFolderSync failing;
    click(form5(), kNameOk);
  }
  EXPECT_TRUE(boxes.shown().empty());
  EXPECT_EQ(folder.read(kUserNameFile), "Nora Lind\r\n");
  EXPECT_EQ(folder.read(kStartMarkerFile), kMarker);
  EXPECT_TRUE(form11().isVisible());
}

// "OK" when a file cannot be written: a message naming it, the dialog stays with its
// text, and neither file is changed.
struct FailureCase {
  // Printed by PrintTo and used as the test name.
  const char* label;
  // Prepares the folder before start(); setting it up before openDialog matters because the start
  // itself reads the name file.
  void (*prepare)(const TestFolder&);
  // Text the single message box must contain, either the path of the failing file or a full
  // expected message.
  const char* fileNamed;
  std::optional<std::string> nameFileAfter;  // nothing: still missing
};
void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.label; }


class RegistrationFailureTest : public FirstRunTest,
                                public ::testing::WithParamInterface<FailureCase> {};

// A failed OK must show one exclamation box naming the file, keep the dialog open with the typed
// text, and leave the start window showing with no menu. The launcher must not end, and both files
// must end as they were.
TEST_P(RegistrationFailureTest, SaysWhichFileAndChangesNothing) {
  const FailureCase& c = GetParam();
  c.prepare(folder);
  // Recorded before the click so that a case that put a folder where the marker goes can check
  // that the folder is still there. Otherwise the marker must not exist at all.
  const bool markerWasFolder = std::filesystem::is_directory(kStartMarkerFile);
  openDialog();
  typeName(QStringLiteral("New Name"));
  click(form5(), kNameOk);

  ASSERT_EQ(boxes.shown().size(), 1u);
  const auto& box = boxes.shown()[0];
  // contains rather than an exact match, since each case fixes only the file name or the message
  // part that matters. The full text is streamed on failure.
  EXPECT_TRUE(box.text.contains(QLatin1String(c.fileNamed))) << box.text.toStdString();
  EXPECT_EQ(box.icon, Icon::Exclamation);
  EXPECT_TRUE(form5().isVisible()) << "the dialog stays";
  EXPECT_EQ(text1()->text(), QStringLiteral("New Name"));
  EXPECT_TRUE(form4().isVisible());
  EXPECT_FALSE(form11().isVisible());
  // Unlike a marker failure at start-up, which ends the launcher (see MarkerFailureTest), a failed
  // registration leaves it running.
  EXPECT_EQ(endCalls, 0);

  if (c.nameFileAfter) {
    EXPECT_EQ(folder.read(kUserNameFile), *c.nameFileAfter);
  } else {
    // is_regular_file rather than exists, because in NameFileIsAFolder a folder still stands at
    // the name file's path and must not count.
    EXPECT_FALSE(std::filesystem::is_regular_file(kUserNameFile));
  }
  if (markerWasFolder) {
    EXPECT_TRUE(std::filesystem::is_directory(kStartMarkerFile));
  } else {
    EXPECT_FALSE(folder.exists(kStartMarkerFile));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RegistrationFailureTest,
    ::testing::Values(
        FailureCase{"NoEleFolder", [](const TestFolder&) {}, kUserNameFile, std::nullopt},
        FailureCase{"NameFileIsAFolder", [](const TestFolder& f) { f.makeFolder(kUserNameFile); },
                    "ele/User.txt cannot be written (a folder of that name exists)", std::nullopt},
        FailureCase{"NameFileIsAPipe",
                    [](const TestFolder& f) {
                      f.makeFolder("ele");
                      // A named pipe at the name file's path. The expected message blames the
                      // present file being unreadable. ASSERT_EQ inside the lambda only returns
                      // from the lambda.
                      ASSERT_EQ(::mkfifo(kUserNameFile, 0644), 0);
                    },
                    "ele/User.txt cannot be written (the present file cannot be read)", std::nullopt},
        FailureCase{"MarkerFailsWithoutOldName",
                    [](const TestFolder& f) {
                      f.makeFolder("ele");
                      // A folder in the marker's place makes the marker write fail after the new
                      // name is written. With no old name file, the new one must be gone again
                      // afterwards.
                      f.makeFolder(kStartMarkerFile);
                    },
                    kStartMarkerFile, std::nullopt},
        FailureCase{"MarkerFailsOldNamePutBack",
                    [](const TestFolder& f) {
                      // A first line without a name: the start is a first run.
                      f.write(kUserNameFile, "\r\n");
                      // The old file is put back byte for byte: "\r\n" in, "\r\n" out.
                      f.makeFolder(kStartMarkerFile);
                    },
                    kStartMarkerFile, std::string("\r\n")},
        FailureCase{"MarkerFailsOldFirstLinePutBack",
                    [](const TestFolder& f) {
                      // No reader takes more of a name file than its first line.
                      f.write(kUserNameFile, " , Old\nOld Name\r\n");
                      // Only the first line is put back, and its LF ending becomes CRLF. The input
                      // " , Old\nOld Name\r\n" therefore ends as " , Old\r\n", and the second line
                      // is dropped.
                      f.makeFolder(kStartMarkerFile);
                    },
                    kStartMarkerFile, std::string(" , Old\r\n")},
        FailureCase{"MarkerFailsEmptyOldFileStaysEmpty",
                    [](const TestFolder& f) {
                      // An empty old file is put back empty, not as a lone "\r\n".
                      f.write(kUserNameFile, "");
                      f.makeFolder(kStartMarkerFile);
                    },
                    kStartMarkerFile, std::string()},
        FailureCase{"ReadOnlyNameFile",
                    [](const TestFolder& f) {
                      f.write(kUserNameFile, "\r\nOld Name\r\n");
                      // Leaving only the owner's read permission makes the name file unwritable,
                      // so it keeps all of its old content, both lines included.
                      std::filesystem::permissions(kUserNameFile, std::filesystem::perms::owner_read);
                    },
                    "ele/User.txt cannot be written (it is read-only)", std::string("\r\nOld Name\r\n")},
        FailureCase{"FolderTakesNoNewFile",
                    [](const TestFolder& f) {
                      f.write(kUserNameFile, "\r\nOld Name\r\n");
                      // "ele" keeps read and search permission but loses write. The file itself
                      // stays writable, yet the expected message blames the folder, and the file
                      // must be unchanged.
                      std::filesystem::permissions("ele", std::filesystem::perms::owner_read |
                                                              std::filesystem::perms::owner_exec);
                    },
                    "ele/User.txt cannot be written (the folder \"ele\" is read-only)",
                    std::string("\r\nOld Name\r\n")},
        FailureCase{"ReadOnlyWorkingFolder",
                    [](const TestFolder& f) {
                      f.write(kUserNameFile, "\r\nOld Name\r\n");
                      // The working folder is made read-only while "ele" inside it stays writable.
                      // The name is written, but Start.dat fails, so the old first line "\r\n" is
                      // put back and "Old Name" is lost.
                      std::filesystem::permissions(f.path(), std::filesystem::perms::owner_read |
                                                                 std::filesystem::perms::owner_exec);
                    },
                    "Start.dat cannot be written (the working folder is read-only)",
                    std::string("\r\n")}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.label); });

// Registering reads no more of the name file there than its first line, however large
// the file, and puts back that much when the marker cannot be written.
TEST_F(FirstRunTest, RegistrationReadsOnlyTheStartOfAHugeNameFile) {
  // A first item without a name (a first run), then 100 MB of zero bytes, made without
  // writing them, all on the first line.
  folder.write(kUserNameFile, ",");
  // resize_file pads the one-byte file with zero bytes up to 100 MiB without writing them. Since
  // no line break follows, the whole file is one first line.
  std::filesystem::resize_file(kUserNameFile, 100u * 1024u * 1024u);
  // Blocking the marker forces the put-back path, which must also read no more than the start of
  // the file.
  folder.makeFolder(kStartMarkerFile);
  openDialog();
  typeName(QStringLiteral("New Name"));
  // Only the bytes read during the OK click count: under 1 MiB against a 100 MiB file.
  const std::uint64_t before = bytesReadSoFar();
  click(form5(), kNameOk);
  EXPECT_LT(bytesReadSoFar() - before, 1024u * 1024u);
  ASSERT_EQ(boxes.shown().size(), 1u);
  EXPECT_TRUE(boxes.shown()[0].text.contains(QLatin1String(kStartMarkerFile)));
  // The first line is kept only up to kUserNameReadWidth bytes, the comma being one of them, so
  // the line is "," followed by kUserNameReadWidth - 1 zero bytes, and CRLF is added when it is
  // put back.
  const std::string firstLineKept = "," + std::string(workfolder::kUserNameReadWidth - 1, '\0');
  EXPECT_EQ(folder.read(kUserNameFile), firstLineKept + "\r\n");
}

// Line breaks and tabs pasted into the name box: the name is written and shown as one
// line, each of them a blank.
struct PastedCase {
  // Printed by PrintTo and used as the test name.
  const char* label;
  // Raw text put into the box, control characters included.
  const char* pasted;
  // The single line the file must hold before its CRLF, and what the menu shows right after OK.
  const char* written;
  // What the menu shows after a restart, with leading blanks dropped.
  const char* shownNextStart;
};
void PrintTo(const PastedCase& c, std::ostream* os) { *os << c.label; }

class PastedNameTest : public FirstRunTest, public ::testing::WithParamInterface<PastedCase> {};

// After OK, the file holds one line in which each pasted tab, CR or LF is a blank. The menu shows
// that line at once and, with leading blanks dropped, again after a restart.
TEST_P(PastedNameTest, WritesOneLineWithBlanks) {
  const PastedCase& c = GetParam();
  folder.makeFolder("ele");
  openDialog();
  // setText puts the control characters into the box exactly as pasted.
  text1()->setText(QString::fromUtf8(c.pasted));
  click(form5(), kNameOk);
  EXPECT_TRUE(boxes.shown().empty());
  EXPECT_EQ(folder.read(kUserNameFile), std::string(c.written) + "\r\n");
  EXPECT_EQ(menuName("Label2"), QString::fromUtf8(c.written));
  EXPECT_EQ(menuName("Label4"), QString::fromUtf8(c.written));
  stop();
  start();
  EXPECT_TRUE(form11().isVisible());
  EXPECT_EQ(menuName("Label2"), QString::fromUtf8(c.shownNextStart));
}

// CR and LF each become one blank, so "\r\n" gives two blanks and a lone CR gives one. LeadingTab
// is written as " Nora" but reads back as "Nora" at the next start.
INSTANTIATE_TEST_SUITE_P(
    Names, PastedNameTest,
    ::testing::Values(PastedCase{"TabAndLineFeed", "A\tB\nC", "A B C", "A B C"},
                      PastedCase{"CrLf", "Nora\r\nLind", "Nora  Lind", "Nora  Lind"},
                      PastedCase{"LoneCr", "Nora\rLind", "Nora Lind", "Nora Lind"},
                      PastedCase{"LeadingTab", "\tNora", " Nora", "Nora"}),
    [](const ::testing::TestParamInfo<PastedCase>& info) { return std::string(info.param.label); });

// The menu's name labels show at most as much of a name as a window shows of any text.
TEST_F(FirstRunTest, MenuLabelsShowABoundedName) {
  // An 8000-character name is written whole to the file, but each menu label shows only its first
  // text::kMaxShownBytes characters.
  folder.makeFolder("ele");
  openDialog();
  const QString longName(8000, QLatin1Char('n'));
  text1()->setText(longName);
  click(form5(), kNameOk);
  EXPECT_TRUE(boxes.shown().empty());
  EXPECT_EQ(folder.read(kUserNameFile), longName.toStdString() + "\r\n");
  // With the one-byte character 'n', a count of bytes equals a count of characters, so this string
  // is exactly the shown limit.
  const QString shown(static_cast<qsizetype>(text::kMaxShownBytes), QLatin1Char('n'));
  EXPECT_EQ(menuName("Label2"), shown);
  EXPECT_EQ(menuName("Label4"), shown);
}

// A name file whose name differs in letter case is the name file: it is read at the
// start and replaced under its own name, so that no second file appears.
TEST_F(FirstRunTest, RegistrationKeepsTheNameFilesOwnSpelling) {
  // A lowercase name file with an empty first line makes the start a first run. After OK, that
  // same file holds the name, and the folder listing proves no second "User.txt" was added.
  folder.write("ele/user.txt", "\r\n");
  openDialog();
  typeName(QStringLiteral("Nora Lind"));
  click(form5(), kNameOk);
  EXPECT_TRUE(boxes.shown().empty());
  EXPECT_EQ(folder.read("ele/user.txt"), "Nora Lind\r\n");
  std::vector<std::string> names;
  // Every entry in "ele" is collected, so any extra file would make the comparison fail.
  for (const auto& e : std::filesystem::directory_iterator("ele")) names.push_back(e.path().filename().string());
  EXPECT_EQ(names, std::vector<std::string>{"user.txt"});
  stop();
  start();
  EXPECT_TRUE(form11().isVisible());
  EXPECT_EQ(menuName("Label2"), QStringLiteral("Nora Lind"));
}

// Without "ele", the first OK fails with one message and the dialog stays. Once the folder exists,
// a second OK on the still-open dialog registers and opens the menu.
TEST_F(FirstRunTest, OkSucceedsOnceTheFolderIsThere) {
  openDialog();
  typeName(QStringLiteral("Nora Lind"));
  click(form5(), kNameOk);
  ASSERT_EQ(boxes.shown().size(), 1u);
  ASSERT_TRUE(form5().isVisible());

  folder.makeFolder("ele");
  click(form5(), kNameOk);
  // shown() keeps earlier boxes, so a size still equal to 1 means the second OK added none.
  EXPECT_EQ(boxes.shown().size(), 1u) << "no further message";
  EXPECT_EQ(folder.read(kUserNameFile), "Nora Lind\r\n");
  EXPECT_EQ(folder.read(kStartMarkerFile), kMarker);
  EXPECT_TRUE(form11().isVisible());
  EXPECT_FALSE(form5().isVisible());
}

}  // namespace
}  // namespace quilbo::test
