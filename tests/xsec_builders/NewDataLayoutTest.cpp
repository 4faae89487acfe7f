/*
 * Checks that the New Data chooser (Form5) and the compound editor (Form4) are built as designed.
 * Each control in a design table is found by object name and compared for caption, position, size
 * and font. The tables are in twips, and designRect turns each row into the pixel rectangle the
 * widget must have. Each row becomes its own parameterised test named after its control, and a
 * last test checks each window's fixed client size.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <memory>

#include "support/DesignGeometry.h"
#include "xsec_builders/Form4.h"
#include "xsec_builders/Form5.h"
#include "xsec_builders/NewDataHost.h"
#include "gui/WindowLook.h"
#include "editor/ElementSlots.h"

using quilbo::xsec_builders::Form4;
using quilbo::xsec_builders::Form5;

namespace {

// One control as the windows are designed: its text, its place in twips and its font.
struct Control {
  const char* name;
  const char* text;  // nullptr for a box
  int left, top, width, height;
  // `points` is the design font size. `gothic` picks the IPAGothic family instead of the default
  // window font.
  double points;
  bool gothic;
};

void PrintTo(const Control& c, std::ostream* os) { *os << c.name; }

// A host for the chooser when only its look is checked: nothing is ever pressed.
class NoHost final : public quilbo::xsec_builders::NewDataHost {
 public:
  // Returning null is enough, because a layout test never presses a button that would reach the
  // host.
  Form4* compoundEditor() override { return nullptr; }
  quilbo::material_editor::Form6* mixtureEditor() override { return nullptr; }
  void refreshMaterialList() override {}
  void showMainWindow() override {}
};

// Gives the caption of a label or a button, and an empty string for any other widget. A box's row
// has no text, so its caption is never compared.
QString textOf(QWidget* w) {
  if (auto* label = qobject_cast<QLabel*>(w)) return label->text();
  if (auto* button = qobject_cast<QAbstractButton*>(w)) return button->text();
  return QString();
}

// Compares one widget with its design row. x, y and height must match exactly, and so must width,
// except that a label may be wider so its caption is not cut. Of the font, only the pixel size and
// family are compared, against what windowFont gives for the row's points.
void expectLaidOut(QWidget* window, const Control& c) {
  SCOPED_TRACE(c.name);
  auto* w = window->findChild<QWidget*>(QString::fromLatin1(c.name));
  ASSERT_NE(w, nullptr);
  if (c.text) {
    EXPECT_EQ(textOf(w), QString::fromUtf8(c.text));
  }
  const QRect design = quilbo::test::designRect(c.left, c.top, c.width, c.height);
  EXPECT_EQ(w->x(), design.x());
  EXPECT_EQ(w->y(), design.y());
  EXPECT_EQ(w->height(), design.height());
  // A label may be widened so that its whole caption shows.
  if (qobject_cast<QLabel*>(w)) {
    EXPECT_GE(w->width(), design.width());
  } else {
    EXPECT_EQ(w->width(), design.width());
  }
  // Widening a label is accepted only while insideItsParent still holds for it.
  EXPECT_TRUE(quilbo::test::insideItsParent(w));
  const QFont expected = c.gothic ? quilbo::gui::windowFont(c.points, false, false, QStringLiteral("IPAGothic"))
                                  : quilbo::gui::windowFont(c.points);
  EXPECT_EQ(w->font().pixelSize(), expected.pixelSize());
  EXPECT_EQ(w->font().family(), expected.family());
}

const Control kChooser[] = {
    {"Label1", "Create new data", 1080, 120, 2355, 405, 18, false},
    {"Label3", "Calculate according to the Bragg's", 360, 600, 4260, 345, 15.75, false},
    {"Label4", "addition law (ICRU 37)", 960, 960, 2970, 345, 15.75, false},
    {"Command1", "Chemical compound", 960, 1560, 3135, 615, 15.75, false},
    {"Command2", "Mixture", 960, 2400, 3135, 615, 15.75, false},
    {"Command3", "Cancel", 1680, 3240, 1575, 495, 15.75, false},
};

// Of the five slot rows, only the first (Label8, Text3, Text8) and the fifth (Label12, Text7,
// Text12) are listed. The slot rows, the element list File1 and the "No." header use the gothic
// font.
const Control kCompoundEditor[] = {
    {"Label3", "Create  a new chemical compound data", 630, 120, 4875, 345, 15.75, false},
    {"Label6", "Substance name", 360, 600, 2775, 375, 12, false},
    {"Text13", nullptr, 3120, 600, 2895, 375, 12, false},
    {"Label7", "Density", 360, 1080, 2775, 375, 12, false},
    {"Text14", nullptr, 3120, 1080, 1935, 375, 12, false},
    {"Label14", "g/cm3", 5040, 1080, 975, 375, 12, false},
    {"Label2", "Number of elements", 360, 1560, 2775, 375, 14.25, false},
    {"Text2", nullptr, 3120, 1560, 1215, 375, 14.25, false},
    {"Command3", "OK", 4320, 1560, 1695, 375, 12, false},
    {"Label15", "( Up to 5 )", 3120, 1920, 1185, 315, 14.25, false},
    {"Label13", "1  Select element", 360, 2640, 1875, 315, 14.25, false},
    {"Label16", "2  Click the target No.", 3120, 2640, 2460, 315, 14.25, false},
    {"File1", nullptr, 360, 3000, 1815, 5850, 12, true},
    {"Picture1", nullptr, 2400, 3840, 480, 480, 14.25, false},
    {"Label18", "No.", 3120, 3075, 735, 375, 12, true},
    {"Label4", "Element", 3840, 3075, 1335, 375, 14.25, false},
    {"Label5", "Number", 5160, 3075, 1095, 375, 14.25, false},
    {"Label8", "1", 3120, 3480, 735, 375, 12, true},
    {"Text3", nullptr, 3840, 3480, 1335, 375, 12, true},
    {"Text8", nullptr, 5160, 3480, 1095, 375, 12, true},
    {"Label12", "5", 3120, 4920, 735, 375, 12, true},
    {"Text7", nullptr, 3840, 4920, 1335, 375, 12, true},
    {"Text12", nullptr, 5160, 4920, 1095, 375, 12, true},
    {"Label1", "File name without the extension", 2400, 5880, 3855, 375, 14.25, false},
    {"Text1", nullptr, 2400, 6240, 3855, 375, 12, false},
    {"Label17", "Category", 2880, 6720, 1020, 315, 14.25, false},
    {"Option1", "Human tissues", 3120, 7080, 2535, 315, 14.25, false},
    {"Option2", "Phantom substances", 3120, 7440, 2775, 315, 14.25, false},
    {"Option3", "Others", 3120, 7800, 2655, 315, 14.25, false},
    {"Command1", "OK", 2760, 8280, 1335, 495, 14.25, false},
    {"Command2", "Cancel", 4560, 8280, 1335, 495, 14.25, false},
};

class ChooserLayout : public ::testing::TestWithParam<Control> {};

TEST_P(ChooserLayout, ControlHasItsTextPlaceAndFont) {
  NoHost host;
  // The chooser needs a host, but nothing in this test reaches it.
  Form5 chooser(host);
  expectLaidOut(&chooser, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Form5, ChooserLayout, ::testing::ValuesIn(kChooser),
                         [](const auto& info) { return std::string(info.param.name); });

class CompoundEditorLayout : public ::testing::TestWithParam<Control> {};

TEST_P(CompoundEditorLayout, ControlHasItsTextPlaceAndFont) {
  quilbo::editor::ElementSlots entries;
  // The editor is built over a fresh ElementSlots.
  Form4 editor(entries);
  // Pictures carry no font of their own worth checking.
  if (std::string(GetParam().name) == "Picture1") {
    auto* w = editor.findChild<QWidget*>(QStringLiteral("Picture1"));
    ASSERT_NE(w, nullptr);
    // Only the whole geometry is compared, so here the width must match exactly as well.
    EXPECT_EQ(w->geometry(), quilbo::test::designRect(2400, 3840, 480, 480));
    return;
  }
  expectLaidOut(&editor, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Form4, CompoundEditorLayout, ::testing::ValuesIn(kCompoundEditor),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(NewDataWindowLayout, ClientAreasAreFixedAtTheirDesignSize) {
  NoHost host;
  Form5 chooser(host);
  quilbo::editor::ElementSlots entries;
  Form4 editor(entries);
  // Design client sizes in twips, divided by 15 to give pixels. The chooser is 4980/15 = 332 by
  // 4095/15 = 273, and the editor is 6570/15 = 438 by 9180/15 = 612.
  EXPECT_EQ(chooser.size(), QSize(4980 / 15, 4095 / 15));
  EXPECT_EQ(editor.size(), QSize(6570 / 15, 9180 / 15));
  // Equal minimum and maximum sizes keep both windows at their design size.
  EXPECT_EQ(chooser.minimumSize(), chooser.maximumSize());
  EXPECT_EQ(editor.minimumSize(), editor.maximumSize());
}

}  // namespace
