// Registration in the user-name dialog, opened from the start window.
#include <QLineEdit>
#include <QTest>
#include <filesystem>
#include <optional>

#include "LauncherControls.h"
#include "LauncherTest.h"

namespace quilbo::test {
namespace {

using Icon = gui::ModalBoxes::Icon;
using Buttons = gui::ModalBoxes::Buttons;
using namespace quilbo::test::launcher_controls;

// A first run with the name dialog opened by "User-name registration ".
class FirstRunTest : public LauncherTest {
 protected:
  void openDialog() {
    start();
    ASSERT_TRUE(form4().isVisible());
    click(form4(), kStartRegister);
    ASSERT_TRUE(form5().isVisible());
  }
  QLineEdit* text1() { return control<QLineEdit>(form5(), "Text1"); }
};

TEST_F(FirstRunTest, RegistrationButtonFillsDefaultNameAndFocusesBox) {
  folder.makeFolder("ele");
  openDialog();
  EXPECT_EQ(text1()->text(), QStringLiteral("Nora Lind"));
  EXPECT_EQ(form5().focusWidget(), text1());
  EXPECT_TRUE(form4().isVisible()) << "the start window stays behind the dialog";
}

TEST_F(FirstRunTest, RegistrationButtonReplacesWhatTheBoxHeld) {
  folder.makeFolder("ele");
  openDialog();
  typeName(QStringLiteral("Somebody"));
  control<QPushButton>(form5(), kNameCancel)->setFocus();
  click(form5(), kNameCancel);  // Cancel
  click(form4(), kStartRegister);
  EXPECT_EQ(text1()->text(), QStringLiteral("Nora Lind"));
  EXPECT_EQ(form5().focusWidget(), text1());
}

TEST_F(FirstRunTest, CancelHidesDialogAndKeepsStartWindow) {
  folder.makeFolder("ele");
  openDialog();
  click(form5(), kNameCancel);
  EXPECT_FALSE(form5().isVisible());
  EXPECT_TRUE(form4().isVisible());
  EXPECT_FALSE(form11().isVisible());
  EXPECT_FALSE(folder.exists("ele/User.txt"));
  EXPECT_FALSE(folder.exists("Start.dat"));
}

TEST_F(FirstRunTest, EmptyNameAsksForOneAndWritesNothing) {
  folder.makeFolder("ele");
  openDialog();
  text1()->clear();
  click(form5(), kNameOk);
  ASSERT_EQ(boxes.shown().size(), 1u);
  const auto& box = boxes.shown()[0];
  EXPECT_FALSE(box.isInput);
  EXPECT_EQ(box.text, QStringLiteral(" Enter the user name "));
  EXPECT_EQ(box.icon, Icon::Exclamation);
  EXPECT_EQ(box.buttons, Buttons::Ok);
  EXPECT_TRUE(box.title.isEmpty()) << "no title of its own";
  EXPECT_TRUE(form5().isVisible());
  EXPECT_FALSE(form11().isVisible());
  EXPECT_FALSE(folder.exists("ele/User.txt"));
  EXPECT_FALSE(folder.exists("Start.dat"));
}

TEST_F(FirstRunTest, ClosingDialogWritesNothing) {
  folder.makeFolder("ele");
  openDialog();
  form5().close();
  EXPECT_FALSE(form5().isVisible());
  EXPECT_TRUE(form4().isVisible());
  EXPECT_FALSE(folder.exists("ele/User.txt"));
  EXPECT_FALSE(folder.exists("Start.dat"));
  EXPECT_EQ(endCalls, 0);
}

struct NameCase {
  const char* label;
  QString typed;
  std::string fileBytes;                // ele/User.txt after "OK"
  std::optional<QString> shownNextStart;  // nothing: the next start is a first run
};
void PrintTo(const NameCase& c, std::ostream* os) { *os << c.label; }


class RegistrationTest : public FirstRunTest, public ::testing::WithParamInterface<NameCase> {};

TEST_P(RegistrationTest, WritesBothFilesAndShowsWholeName) {
  const NameCase& c = GetParam();
  folder.makeFolder("ele");
  openDialog();
  typeName(c.typed);
  click(form5(), kNameOk);

  EXPECT_TRUE(boxes.shown().empty());
  EXPECT_EQ(folder.read("ele/User.txt"), c.fileBytes);
  EXPECT_EQ(folder.read("Start.dat"), kMarker);
  EXPECT_EQ(menuName("Label2"), c.typed) << "the menu shows the name as typed";
  EXPECT_EQ(menuName("Label4"), c.typed);
  EXPECT_TRUE(form11().isVisible());
  EXPECT_FALSE(form5().isVisible());
  EXPECT_FALSE(form4().isVisible());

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

INSTANTIATE_TEST_SUITE_P(
    Names, RegistrationTest,
    ::testing::Values(
        NameCase{"Plain", QStringLiteral("Nora Lind"), "Nora Lind\r\n", QStringLiteral("Nora Lind")},
        NameCase{"WithComma", QStringLiteral("Lind, Nora"), "Lind, Nora\r\n", QStringLiteral("Lind")},
        NameCase{"LeadingBlanks", QStringLiteral("  Nora"), "  Nora\r\n", QStringLiteral("Nora")},
        NameCase{"DigitsAndSigns", QStringLiteral("N0ra-7 #2"), "N0ra-7 #2\r\n", QStringLiteral("N0ra-7 #2")},
        NameCase{"NotAscii", QStringLiteral("J\u00FCrgen M\u00FCller"), "J\xC3\xBCrgen M\xC3\xBCller\r\n",
                 QStringLiteral("J\u00FCrgen M\u00FCller")},
        NameCase{"OnlyBlanks", QStringLiteral("   "), "   \r\n", std::nullopt}),
    [](const ::testing::TestParamInfo<NameCase>& info) { return std::string(info.param.label); });

TEST_F(FirstRunTest, RegistrationReplacesAnOlderNameFile) {
  folder.write("ele/User.txt", "\r\n");  // unreadable as a name: a first run
  openDialog();
  typeName(QStringLiteral("Nora Lind"));
  click(form5(), kNameOk);
  EXPECT_EQ(folder.read("ele/User.txt"), "Nora Lind\r\n");
  EXPECT_EQ(folder.read("Start.dat"), kMarker);
}

// "OK" when a file cannot be written: a message naming it, the dialog stays with its
// text, and neither file is changed.
struct FailureCase {
  const char* label;
  void (*prepare)(const TestFolder&);
  const char* fileNamed;
  std::optional<std::string> nameFileAfter;  // nothing: still missing
};
void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.label; }


class RegistrationFailureTest : public FirstRunTest,
                                public ::testing::WithParamInterface<FailureCase> {};

TEST_P(RegistrationFailureTest, SaysWhichFileAndChangesNothing) {
  const FailureCase& c = GetParam();
  c.prepare(folder);
  const bool markerWasFolder = std::filesystem::is_directory("Start.dat");
  openDialog();
  typeName(QStringLiteral("New Name"));
  click(form5(), kNameOk);

  ASSERT_EQ(boxes.shown().size(), 1u);
  const auto& box = boxes.shown()[0];
  EXPECT_TRUE(box.text.contains(QLatin1String(c.fileNamed))) << box.text.toStdString();
  EXPECT_EQ(box.icon, Icon::Exclamation);
  EXPECT_TRUE(form5().isVisible()) << "the dialog stays";
  EXPECT_EQ(text1()->text(), QStringLiteral("New Name"));
  EXPECT_TRUE(form4().isVisible());
  EXPECT_FALSE(form11().isVisible());
  EXPECT_EQ(endCalls, 0);

  if (c.nameFileAfter) {
    EXPECT_EQ(folder.read("ele/User.txt"), *c.nameFileAfter);
  } else {
    EXPECT_FALSE(std::filesystem::is_regular_file("ele/User.txt"));
  }
  if (markerWasFolder) {
    EXPECT_TRUE(std::filesystem::is_directory("Start.dat"));
  } else {
    EXPECT_FALSE(folder.exists("Start.dat"));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RegistrationFailureTest,
    ::testing::Values(
        FailureCase{"NoEleFolder", [](const TestFolder&) {}, "ele/User.txt", std::nullopt},
        FailureCase{"NameFileIsAFolder", [](const TestFolder& f) { f.makeFolder("ele/User.txt"); },
                    "ele/User.txt", std::nullopt},
        FailureCase{"MarkerFailsWithoutOldName",
                    [](const TestFolder& f) {
                      f.makeFolder("ele");
                      f.makeFolder("Start.dat");
                    },
                    "Start.dat", std::nullopt},
        FailureCase{"MarkerFailsOldNamePutBack",
                    [](const TestFolder& f) {
                      f.write("ele/User.txt", "Old Name\r\n");
                      f.makeFolder("Start.dat");
                    },
                    "Start.dat", std::string("Old Name\r\n")}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.label); });

TEST_F(FirstRunTest, OkSucceedsOnceTheFolderIsThere) {
  openDialog();
  typeName(QStringLiteral("Nora Lind"));
  click(form5(), kNameOk);
  ASSERT_EQ(boxes.shown().size(), 1u);
  ASSERT_TRUE(form5().isVisible());

  folder.makeFolder("ele");
  click(form5(), kNameOk);
  EXPECT_EQ(boxes.shown().size(), 1u) << "no further message";
  EXPECT_EQ(folder.read("ele/User.txt"), "Nora Lind\r\n");
  EXPECT_EQ(folder.read("Start.dat"), kMarker);
  EXPECT_TRUE(form11().isVisible());
  EXPECT_FALSE(form5().isVisible());
}

}  // namespace
}  // namespace quilbo::test
