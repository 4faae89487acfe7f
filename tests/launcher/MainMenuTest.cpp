// The main menu: name labels, starting a viewer, the references window, and the exit
// step from both windows.
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTest>
#include <filesystem>

#include "support/ForwardLog.h"
#include "support/LauncherControls.h"
#include "launcher/LauncherTest.h"
#include "workfolder/WorkingFolder.h"

using quilbo::workfolder::kStartMarkerFile;
using quilbo::workfolder::kUserNameFile;

namespace quilbo::test {
namespace {

using Icon = gui::ModalBoxes::Icon;
using namespace quilbo::test::launcher_controls;

// A start with a registered name: the main menu is shown.
class MenuTest : public LauncherTest {
 protected:
  // Writing the name file before start() is what makes the launcher open the menu, as the
  // assertion checks.
  void startWithName(const std::string& nameFile = "Nora Lind\r\n") {
    folder.write(kUserNameFile, nameFile);
    start();
    ASSERT_TRUE(form11().isVisible());
  }
  QLineEdit* text1() { return control<QLineEdit>(form5(), "Text1"); }
};

class NameLabelTest : public MenuTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(NameLabelTest, DoubleClickOpensDialogWithThatNameFocusUnmoved) {
  // Only the part before the comma, "Lind", is expected in the dialog's box.
  startWithName("Lind, Nora\r\n");
  // The dialog was used before and its focus left on "OK", then closed by its close box.
  doubleClick(form11(), GetParam());
  ASSERT_TRUE(form5().isVisible());
  auto* ok = control<QPushButton>(form5(), kNameOk);
  ok->setFocus();
  form5().close();
  ASSERT_FALSE(form5().isVisible());
  // The box is overwritten so that the second opening must refill it from the registered name.
  text1()->setText(QStringLiteral("something else"));

  doubleClick(form11(), GetParam());
  EXPECT_TRUE(form5().isVisible());
  EXPECT_EQ(text1()->text(), QStringLiteral("Lind"));
  // Reopening refills the text but leaves the focus on OK, where it was before the dialog was
  // closed.
  EXPECT_EQ(form5().focusWidget(), ok) << "the focus is not moved into the name box";
  EXPECT_TRUE(form11().isVisible());
  EXPECT_FALSE(form4().isVisible());
}

// Label2 is the red name label and Label4 the yellow one; both open the dialog.
INSTANTIATE_TEST_SUITE_P(Labels, NameLabelTest, ::testing::Values("Label2", "Label4"));

TEST_F(MenuTest, NewNameFromMenuChangesBothLabelsAndFiles) {
  startWithName();
  doubleClick(form11(), "Label4");
  // typeName clears the box first, so the old name is fully replaced.
  typeName(QStringLiteral("Ada, Byron"));
  click(form5(), kNameOk);
  EXPECT_EQ(menuName("Label2"), QStringLiteral("Ada, Byron"));
  EXPECT_EQ(menuName("Label4"), QStringLiteral("Ada, Byron"));
  // The new name is saved as one CRLF-ended line, and the marker is left as it must be written.
  EXPECT_EQ(folder.read(kUserNameFile), "Ada, Byron\r\n");
  EXPECT_EQ(folder.read(kStartMarkerFile), kMarker);
  EXPECT_TRUE(form11().isVisible());
  EXPECT_FALSE(form5().isVisible());
  EXPECT_FALSE(form4().isVisible());
}

TEST_F(MenuTest, NameLabelsAreSizedToTheName) {
  startWithName("N\r\n");
  // The width with a one-letter name is the baseline the longer name must exceed.
  const int shortWidth = control<QLabel>(form11(), "Label4")->width();
  doubleClick(form11(), "Label2");
  typeName(QStringLiteral("Nora Lind-Andersson"));
  click(form5(), kNameOk);
  auto* yellow = control<QLabel>(form11(), "Label4");
  auto* red = control<QLabel>(form11(), "Label2");
  EXPECT_GT(yellow->width(), shortWidth);
  EXPECT_GE(yellow->width(), yellow->fontMetrics().horizontalAdvance(yellow->text()));
  // The red label takes the same width as the yellow one.
  EXPECT_EQ(red->width(), yellow->width());
  // The height stays at 27 pixels whatever the name.
  EXPECT_EQ(yellow->height(), 27);
}

TEST_F(MenuTest, CancelFromMenuShowsStartWindowBesideIt) {
  startWithName();
  doubleClick(form11(), "Label2");
  click(form5(), kNameCancel);
  EXPECT_FALSE(form5().isVisible());
  EXPECT_TRUE(form4().isVisible());
  EXPECT_TRUE(form11().isVisible());
  // Its buttons work as on the first run.
  click(form4(), kStartRegister);
  EXPECT_TRUE(form5().isVisible());
  EXPECT_EQ(text1()->text(), QStringLiteral("Nora Lind"));
}

// "Cancel" in the dialog opened from the menu brings the start window in front of the menu.
TEST_F(MenuTest, CancelFromMenuBringsTheStartWindowForward) {
  startWithName();
  doubleClick(form11(), "Label2");
  // ForwardLog is created after the dialog opens, so it records only windows brought forward by
  // Cancel.
  ForwardLog forward;
  click(form5(), kNameCancel);
  EXPECT_EQ(forward.windows(), QList<const QWidget*>{&form4()});
  // Activation goes through the window system and may come later, so the test waits for it.
  EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &form4(); }));
}

class NameAsTextTest : public MenuTest, public ::testing::WithParamInterface<const char*> {};

// A name that looks like markup is shown as typed, in both labels: the label's natural
// width is that of the whole text, tags and entities included.
TEST_P(NameAsTextTest, NameLabelsShowTheNameAsWritten) {
  startWithName(std::string(GetParam()) + "\r\n");
  for (const char* name : {"Label2", "Label4"}) {
    SCOPED_TRACE(name);
    auto* label = control<QLabel>(form11(), name);
    EXPECT_EQ(label->text(), QString::fromUtf8(GetParam()));
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
    // Shown as plain text, the tags and entities count toward the label's natural width.
    EXPECT_GE(label->sizeHint().width(), label->fontMetrics().horizontalAdvance(label->text()));
  }
}

INSTANTIATE_TEST_SUITE_P(Names, NameAsTextTest,
                         ::testing::Values("<u>Ann</u> Lee", "<b>Bo</b>", "Cy &amp; Di",
                                           "<i>Eve", "Fay <br> Gil"));

TEST_F(MenuTest, OnlyTheYellowNameLabelHasTheToolTip) {
  startWithName();
  // The tooltip keeps its surrounding spaces.
  EXPECT_EQ(control<QLabel>(form11(), "Label4")->toolTip(), QStringLiteral(" double click "));
  EXPECT_TRUE(control<QLabel>(form11(), "Label2")->toolTip().isEmpty());
}

TEST_F(MenuTest, ReferencesShownOnceAndCloseHidesThem) {
  startWithName();
  click(form11(), kMenuReferences);
  // A second click must reuse the open references window, not create another.
  click(form11(), kMenuReferences);
  EXPECT_TRUE(form2().isVisible());
  int references = 0;
  // Counting top-level widgets named Form2 catches any duplicate window.
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w->objectName() == QLatin1String("Form2")) ++references;
  }
  EXPECT_EQ(references, 1);

  click(form2(), kReferencesClose);
  EXPECT_FALSE(form2().isVisible());
  EXPECT_TRUE(form11().isVisible());
  // Close only hides the references window; it does not end the program.
  EXPECT_EQ(endCalls, 0);
  click(form11(), kMenuReferences);
  EXPECT_TRUE(form2().isVisible()) << "opened again after Close";
}

// The exit step, from either window, by its button or by closing the window; with the
// marker present or already gone.
struct ExitCase {
  const char* label;
  bool fromMenu;
  bool byButton;
  bool markerPresent;
};
void PrintTo(const ExitCase& c, std::ostream* os) { *os << c.label; }


class ExitTest : public LauncherTest, public ::testing::WithParamInterface<ExitCase> {};

TEST_P(ExitTest, RemovesMarkerAndEnds) {
  const ExitCase& c = GetParam();
  // Only with a name file does start-up open the menu; without one it shows the start window.
  if (c.fromMenu) folder.write(kUserNameFile, "Nora Lind\r\n");
  start();
  QWidget& window = c.fromMenu ? static_cast<QWidget&>(form11()) : static_cast<QWidget&>(form4());
  ASSERT_TRUE(window.isVisible());
  // The marker is set after start-up, so the exit step finds it in the state this case chooses.
  if (c.markerPresent) {
    folder.write(kStartMarkerFile, kMarker);
  } else {
    // This overload does not treat a missing file as an error, so it is fine when no marker
    // exists.
    std::filesystem::remove(kStartMarkerFile);
  }

  if (c.byButton) {
    click(window, c.fromMenu ? kMenuExit : kStartExit);
  } else {
    // close() goes through the window's own close handling, as a close from the window system
    // would.
    window.close();
  }
  EXPECT_FALSE(folder.exists(kStartMarkerFile));
  EXPECT_EQ(endCalls, 1);
  EXPECT_TRUE(boxes.shown().empty()) << "a missing marker is no error";
  // None of the four launcher windows may remain visible after the end.
  EXPECT_EQ(visibleWindows(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ExitTest,
    ::testing::Values(ExitCase{"StartWindowExit", false, true, true},
                      ExitCase{"StartWindowExitNoMarker", false, true, false},
                      ExitCase{"StartWindowClosed", false, false, true},
                      ExitCase{"StartWindowClosedNoMarker", false, false, false},
                      ExitCase{"MenuExit", true, true, true},
                      ExitCase{"MenuExitNoMarker", true, true, false},
                      ExitCase{"MenuClosedBySystem", true, false, true},
                      ExitCase{"MenuClosedBySystemNoMarker", true, false, false}),
    [](const ::testing::TestParamInfo<ExitCase>& info) { return std::string(info.param.label); });

// Starting a viewer: the program of the working folder is started, the marker stays and
// the launcher ends.
struct ViewerCase {
  const char* button;
  const char* program;
};
void PrintTo(const ViewerCase& c, std::ostream* os) { *os << c.program; }


class ViewerTest : public MenuTest, public ::testing::WithParamInterface<ViewerCase> {};

TEST_P(ViewerTest, StartsViewerKeepsMarkerAndEnds) {
  const ViewerCase& c = GetParam();
  // A stand-in viewer that notes the folder it was started in.
  folder.write(c.program, "#!/bin/sh\npwd > started.tmp && mv started.tmp started.txt\n");
  // Adding owner read, write and execute lets the launcher run the script.
  std::filesystem::permissions(c.program, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add);
  startWithName();
  click(form11(), c.button);

  EXPECT_EQ(endCalls, 1);
  EXPECT_EQ(visibleWindows(), 0);
  // Starting a viewer leaves the marker in place, unlike the exit step.
  EXPECT_EQ(folder.read(kStartMarkerFile), kMarker);
  EXPECT_TRUE(boxes.shown().empty());
  // canonical resolves links in the folder's path, so it can match what pwd prints.
  const std::string expected = std::filesystem::canonical(folder.path()).string() + "\n";
  // The viewer runs as a separate process, so its output is polled for up to 20000 ms.
  EXPECT_TRUE(QTest::qWaitFor([&] { return folder.read("started.txt") == expected; }, 20000))
      << "the viewer program was not started in the working folder";
}

INSTANTIATE_TEST_SUITE_P(Viewers, ViewerTest,
                         ::testing::Values(ViewerCase{kMenuCrossSections, "Quilbo7L_sub1"},
                                           ViewerCase{kMenuAttenuation, "Quilbo7L_sub2"}),
                         [](const ::testing::TestParamInfo<ViewerCase>& info) {
                           return std::string(info.param.program);
                         });

// A viewer program that cannot be started: a message naming it, the launcher stays.
struct MissingViewerCase {
  const char* label;
  const char* button;
  const char* program;
  bool presentButNotExecutable;
};
void PrintTo(const MissingViewerCase& c, std::ostream* os) { *os << c.label; }


class MissingViewerTest : public MenuTest, public ::testing::WithParamInterface<MissingViewerCase> {};

TEST_P(MissingViewerTest, SaysSoAndStays) {
  const MissingViewerCase& c = GetParam();
  // The file is written without the permission change the viewer test makes, so it exists but
  // cannot run.
  if (c.presentButNotExecutable) folder.write(c.program, "not a program\n");
  startWithName();
  click(form11(), c.button);

  ASSERT_EQ(boxes.shown().size(), 1u);
  // The single message must name the program that could not be started.
  EXPECT_TRUE(boxes.shown()[0].text.contains(QLatin1String(c.program)));
  EXPECT_EQ(boxes.shown()[0].icon, Icon::Exclamation);
  EXPECT_EQ(endCalls, 0);
  EXPECT_TRUE(form11().isVisible());
  EXPECT_EQ(folder.read(kStartMarkerFile), kMarker);
  // The menu stays usable.
  click(form11(), kMenuReferences);
  EXPECT_TRUE(form2().isVisible());
}

// Two cases cover a missing program; the third covers a file that exists but cannot be run.
INSTANTIATE_TEST_SUITE_P(
    Cases, MissingViewerTest,
    ::testing::Values(MissingViewerCase{"Sub1Missing", kMenuCrossSections, "Quilbo7L_sub1", false},
                      MissingViewerCase{"Sub2Missing", kMenuAttenuation, "Quilbo7L_sub2", false},
                      MissingViewerCase{"Sub1NotExecutable", kMenuCrossSections, "Quilbo7L_sub1",
                                        true}),
    [](const ::testing::TestParamInfo<MissingViewerCase>& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace quilbo::test
