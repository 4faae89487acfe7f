/*
 * Checks the main window's static look against its design. Each ControlCase gives a control's
 * name, text, place in twips and background colour. The parameterised test compares the control's
 * geometry with designRect, requires it to lie inside its parent and samples its painted
 * background. A second test checks the window's size, position, caption before start-up, tooltips
 * and the blue of the two title labels.
 */
#include <QAbstractButton>
#include <QImage>
#include <QLabel>
#include <QRadioButton>

#include "support/DesignGeometry.h"
#include "atten_viewer/AttenViewerFixture.h"
#include "gui/WindowLook.h"

using quilbo::atten_viewer::Form1;
using quilbo::atten_viewer::Module1;

namespace {

// One control of the main window: its text, its place in twips and the colour behind
// its text (invalid where the window's own face shows).
struct ControlCase {
  const char* name;
  const char* text;
  int left, top, width, height;
  QColor back;
};

const QColor kYellow(255, 255, 192);
const QColor kCyan(192, 255, 255);
const QColor kDarkGreen(0, 128, 0);

class MainWindowLayout : public quilbo::test::AttenViewerTest,
                         public ::testing::WithParamInterface<ControlCase> {};

// Reads the visible text of labels, buttons and line edits; any other widget gives an empty
// string.
QString textOf(QWidget* w) {
  if (auto* label = qobject_cast<QLabel*>(w)) return label->text();
  if (auto* button = qobject_cast<QAbstractButton*>(w)) return button->text();
  if (auto* edit = qobject_cast<QLineEdit*>(w)) return edit->text();
  return QString();
}

TEST_P(MainWindowLayout, ControlHasItsTextPlaceAndColour) {
  const ControlCase& c = GetParam();
  Form1* f = startViewer();
  QWidget* w = f->findChild<QWidget*>(QString::fromLatin1(c.name));
  ASSERT_NE(w, nullptr) << c.name;
  // designRect turns the twip values into the rectangle the widget must occupy exactly, so a
  // one-pixel shift fails the case.
  EXPECT_EQ(w->geometry(), quilbo::test::designRect(c.left, c.top, c.width, c.height));
  EXPECT_TRUE(quilbo::test::insideItsParent(w));
  if (!qobject_cast<quilbo::gui::FileList*>(w)) {
    EXPECT_EQ(textOf(w), QString::fromUtf8(c.text));
  }
  if (c.back.isValid()) {
    // The pixel at (3, 3), near the grabbed control's top-left corner, must show the case's
    // background. Cases with an invalid colour skip this check.
    const QImage image = w->grab().toImage();
    EXPECT_EQ(QColor(image.pixel(3, 3)), c.back) << c.name;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Controls, MainWindowLayout,
    ::testing::Values(
        ControlCase{"Label7", "Mass attenuation, energy-transfer", 240, 0, 4875, 405, {}},
        ControlCase{"Label8", "and energy-absorption coefficient", 360, 360, 4875, 405, {}},
        ControlCase{"Label1", "Elements", 165, 840, 1185, 345, {}},
        ControlCase{"Option1", "Human tissues", 2280, 840, 2535, 315, {}},
        ControlCase{"Option2", "Phantom substances", 2280, 1260, 3255, 345, {}},
        ControlCase{"Option3", "Others", 2280, 1680, 2655, 315, {}},
        ControlCase{"File1", "", 120, 1200, 1695, 8925, {}},
        ControlCase{"File2", "", 1920, 2040, 3855, 8070, {}},
        ControlCase{"Command3", "Delete", 4560, 9960, 1095, 375, kYellow},
        ControlCase{"Label4", "Selected material", 240, 10440, 2145, 345, {}},
        ControlCase{"Text1", "", 240, 10800, 5175, 360, kYellow},
        ControlCase{"Label2", " Density  =", 600, 11400, 1575, 450, kCyan},
        ControlCase{"Text2", "", 2160, 11400, 1815, 390, kYellow},
        ControlCase{"Label5", "g/cm3", 3960, 11400, 1185, 450, kCyan},
        ControlCase{"Command2", "OK", 1080, 12120, 3735, 735, kYellow},
        ControlCase{"Command4", "Indicate composition", 1320, 12960, 3135, 525, kYellow},
        ControlCase{"Picture2", "", 4920, 13320, 480, 480, {}},
        ControlCase{"Command1", "", 120, 13440, 735, 615, kDarkGreen},
        ControlCase{"Command6", "Create New Data", 1320, 13680, 3135, 495, kYellow}),
    [](const ::testing::TestParamInfo<ControlCase>& info) { return std::string(info.param.name); });

class MainWindowLook : public quilbo::test::AttenViewerTest {};

TEST_F(MainWindowLook, WindowSizePlaceCaptionTipsAndTitleColour) {
  Form1* f = Module1::form1();
  EXPECT_EQ(f->windowTitle(), "  Qlbo7S_sub2");  // until the start-up names the user
  // Size and position are widget pixels, unlike the twips in the control cases.
  EXPECT_EQ(f->size(), QSize(393, 960));
  EXPECT_EQ(f->pos(), QPoint(3, 26));
  EXPECT_EQ(f->findChild<QWidget*>("Picture2")->toolTip(), "   woo   ");
  EXPECT_EQ(f->findChild<QWidget*>("Command1")->toolTip(), " bye ");
  for (const char* name : {"Label7", "Label8"}) {
    auto* title = f->findChild<QLabel*>(name);
    ASSERT_NE(title, nullptr);
    // The two title lines carry #0000ff in their style sheets, while ordinary labels such as
    // Label1 and Label4 must not.
    EXPECT_TRUE(title->styleSheet().contains("#0000ff")) << name;
  }
  for (const char* name : {"Label1", "Label4"}) {
    EXPECT_FALSE(f->findChild<QLabel*>(name)->styleSheet().contains("#0000ff")) << name;
  }
}

}  // namespace
