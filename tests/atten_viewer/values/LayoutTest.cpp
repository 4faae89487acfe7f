/*
 * Checks the attenuation viewer's three windows (Form5, Form7, Form8) against their design. A
 * parameterised test walks the kControls table, finding each control by object name in its window
 * and comparing its shown text, tool tip and geometry, converted from twips by designRect. Plain
 * tests then check client sizes and titles, that captions are not cut, that list rows fit their
 * lists and sit under their headings, where heading subscripts stand, and that a drawn point can
 * be told from a comma. Every test sets up a TestFolder before it builds any window.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <QTextLayout>
#include <algorithm>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <memory>

#include "support/DesignGeometry.h"
#include "gui/FileList.h"
#include "atten_viewer/Form5.h"
#include "atten_viewer/Form7.h"
#include "atten_viewer/Form8.h"
#include "support/TestFolder.h"
#include "gui/WindowLook.h"
#include "gui/WrappingButton.h"

using quilbo::atten_viewer::Form5;
using quilbo::atten_viewer::Form7;
using quilbo::atten_viewer::Form8;
using quilbo::test::designRect;
using quilbo::test::designSize;

namespace {

// One control as designed: its window, name, text (caption, frame title or box text),
// tool tip and position in twips (within its frame for the option buttons).
struct Control {
  // Chooses the window through Layout::window, where any name other than "Form5" or "Form7" falls
  // through to Form8.
  const char* window;
  // Object name looked up recursively; the test requires that exactly one child carries it.
  const char* name;
  // Expected value of shownText, so an empty string also fits widgets that shownText does not
  // read, such as lists and pictures.
  const char* text;
  // An empty string means no tool tip is set.
  const char* tip;
  // Twips, handed to designRect; the rows for Option1 and Option2 are relative to Frame1, because
  // QWidget::geometry is in parent coordinates.
  int left, top, width, height;
};

// Lets a failing parameter print as "Form5.Label1" instead of raw bytes.
std::ostream& operator<<(std::ostream& os, const Control& c) {
  return os << c.window << "." << c.name;
}

// Each entry becomes one test instance, so order does not matter and adding a control means adding
// a row.
const Control kControls[] = {
    // The values-at-one-energy window.
    {"Form7", "List1", "", "", 210, 1200, 6495, 8895},
    {"Form7", "Label11", "Photon energy", "", 360, 10440, 2535, 450},
    {"Form7", "Command1", "\u21d2", "", 2880, 10440, 495, 390},
    {"Form7", "Text3", "", " Input photon energy ", 3360, 10440, 2175, 495},
    {"Form7", "Label14", "MeV", "", 5520, 10440, 1095, 450},
    {"Form7", "Label20", "\u03bc/\u03c1", "", 360, 10920, 2535, 450},
    {"Form7", "Command2", "\u21d2", "", 2880, 10920, 495, 390},
    {"Form7", "Text4", "", "Input mass attenuation coefficient", 3360, 10920, 2175, 495},
    {"Form7", "Label2", "cm2/g", "", 5520, 10920, 1095, 450},
    {"Form7", "Label12", "\u03bctr/\u03c1", "", 360, 11400, 2535, 450},
    {"Form7", "Command3", "\u21d2", "", 2880, 11400, 495, 390},
    {"Form7", "Text6", "", "", 3360, 11400, 2175, 495},
    {"Form7", "Label1", "cm2/g", "", 5520, 11400, 1095, 450},
    {"Form7", "Label13", "\u03bcen/\u03c1", "", 360, 11880, 2535, 450},
    {"Form7", "Command4", "\u21d2", "", 2880, 11880, 495, 390},
    {"Form7", "Text5", "", "Input mass energy absorption coefficient", 3360, 11880, 2175, 495},
    {"Form7", "Label16", "cm2/g", "", 5520, 11880, 1095, 450},
    {"Form7", "Command6", "Save in \"csv format\"", "", 360, 12840, 5295, 495},
    {"Form7", "Command5", "Create data with equal energy intevals", "", 360, 13560, 5295, 495},
    {"Form7", "Picture2", "", " \u89e6\u308b\u306a ! ", 6000, 13320, 480, 480},
    // The equal-interval window.
    {"Form5", "Label1", "Create data for equal energy intervals", "", 120, 120, 4620, 345},
    {"Form5", "Label17", "(Up to 1000 points)", "", 1320, 480, 2205, 315},
    {"Form5", "Label6", "Energy range", "", 600, 960, 1755, 315},
    {"Form5", "Label9", "Max. 500 keV", "", 2400, 960, 1755, 315},
    {"Form5", "Text3", "", "", 1080, 1440, 975, 315},
    {"Form5", "Label8", "\uff5e", "", 2160, 1440, 225, 225},
    {"Form5", "Text4", "", "", 2520, 1440, 975, 315},
    {"Form5", "Label7", "keV", "", 3480, 1440, 615, 315},
    {"Form5", "Label2", "Energy interval", "", 600, 1920, 1755, 315},
    {"Form5", "Label11", "Min. 0.1 keV", "", 2400, 1920, 1755, 315},
    {"Form5", "Text1", "", "", 2520, 2280, 975, 315},
    {"Form5", "Label3", "keV", "", 3480, 2280, 615, 315},
    {"Form5", "Frame1", "Interpolation method", "", 240, 2640, 4695, 1215},
    {"Form5", "Option1", "Linear interpolation on the log-log scale", "", 240, 360, 4215, 255},
    {"Form5", "Option2", "Spline interpolation on the log-log scale", "", 240, 720, 4215, 375},
    {"Form5", "Command4", "OK", "", 720, 3960, 2295, 495},
    {"Form5", "Command3", "Check", "", 3480, 4320, 1335, 735},
    {"Form5", "Command5", "Interpolation calculation", "", 720, 4560, 2295, 735},
    {"Form5", "Label4", "Save Forder", "", 360, 5400, 1380, 315},
    {"Form5", "Drive1", "", "", 360, 5760, 4215, 315},
    {"Form5", "Dir1", "", "", 360, 6120, 4215, 1440},
    {"Form5", "File1", "", "", 360, 7560, 4215, 1440},
    {"Form5", "Label10", "( Save in Excel csv format )", "", 720, 9240, 3105, 315},
    {"Form5", "Label5", "Input the File name without the extension", "", 240, 9600, 4560, 315},
    {"Form5", "Text2", "", "", 360, 9960, 4215, 375},
    {"Form5", "Command1", "Save", "", 720, 10440, 1335, 495},
    {"Form5", "Command2", "Cancel", "", 2760, 10440, 1335, 495},
    {"Form5", "List1", "", "", 5280, 720, 4575, 10200},
    {"Form5", "Label23", "Photon energy", "", 5115, 135, 1335, 285},
    {"Form5", "Label15", "keV", "", 5640, 435, 405, 285},
    {"Form5", "Picture1", "", "", 6600, 45, 3210, 390},
    {"Form5", "Label22", "cm", "", 7815, 435, 285, 285},
    {"Form5", "Label20", "2", "", 8100, 435, 105, 225},
    {"Form5", "Label21", "/g", "", 8190, 435, 195, 285},
    // The CSV dialog.
    {"Form8", "Label3", "Save in the Excel csv format", "", 480, 120, 4125, 405},
    {"Form8", "Drive1", "", "", 360, 720, 4935, 360},
    {"Form8", "Dir1", "", "", 360, 1080, 4935, 1980},
    {"Form8", "File1", "", "", 360, 3120, 5055, 3930},
    {"Form8", "Label2", "Input the file name without the extension", "", 240, 7200, 5085, 345},
    {"Form8", "Text1", "", "", 360, 7800, 5055, 330},
    {"Form8", "Command1", "OK", "", 1440, 8400, 1095, 495},
    {"Form8", "Command2", "Cancel", "", 3240, 8400, 1095, 495},
};

// Reads whichever text the widget type displays: a group box gives its title and a line edit its
// contents. Any other type gives an empty string.
QString shownText(const QWidget* w) {
  if (auto* label = qobject_cast<const QLabel*>(w)) return label->text();
  if (auto* button = qobject_cast<const QAbstractButton*>(w)) return button->text();
  if (auto* frame = qobject_cast<const QGroupBox*>(w)) return frame->title();
  if (auto* box = qobject_cast<const QLineEdit*>(w)) return box->text();
  return QString();
}

// gtest builds a new fixture for every parameter, so each control is checked on freshly
// constructed windows.
class Layout : public ::testing::TestWithParam<Control> {
 protected:
  QWidget* window(const char* name) {
    if (QLatin1String(name) == QLatin1String("Form5")) return form5.get();
    if (QLatin1String(name) == QLatin1String("Form7")) return form7.get();
    return form8.get();
  }

  // Declared before the windows, so it is constructed before them and destroyed after them.
  quilbo::test::TestFolder folder;
  std::unique_ptr<Form5> form5 = std::make_unique<Form5>();
  std::unique_ptr<Form7> form7 = std::make_unique<Form7>();
  std::unique_ptr<Form8> form8 = std::make_unique<Form8>();
};

TEST_P(Layout, ControlHasItsDesignedTextTipAndPlace) {
  const Control& c = GetParam();
  // findChildren searches the whole subtree, which reaches option buttons nested in Frame1 and
  // also catches duplicated names.
  const QList<QWidget*> found = window(c.window)->findChildren<QWidget*>(c.name);
  ASSERT_EQ(found.size(), 1) << "one control of that name";
  const QWidget* w = found.first();
  EXPECT_EQ(shownText(w), QString::fromUtf8(c.text));
  EXPECT_EQ(w->toolTip(), QString::fromUtf8(c.tip));
  EXPECT_EQ(w->geometry(), designRect(c.left, c.top, c.width, c.height));
  EXPECT_TRUE(quilbo::test::insideItsParent(w));
}

// Generates one ControlHasItsDesignedTextTipAndPlace case per kControls row.
INSTANTIATE_TEST_SUITE_P(Windows, Layout, ::testing::ValuesIn(kControls));

TEST(LayoutWindows, ClientAreasAndDesignedCaptions) {
  quilbo::test::TestFolder folder;
  Form5 form5;
  Form7 form7;
  Form8 form8;
  // designSize converts the designed client area from twips the same way designRect converts
  // positions.
  EXPECT_EQ(form5.size(), designSize(10140, 11280));
  EXPECT_EQ(form7.size(), designSize(6990, 14400));
  EXPECT_EQ(form8.size(), designSize(5910, 9195));
  EXPECT_EQ(form5.windowTitle(), "Data Table");
  EXPECT_EQ(form8.windowTitle(), "Save  in the CSV format");
  EXPECT_FALSE(form5.text(3)->isEnabled());  // the lower energy stays 1.0 keV
  EXPECT_EQ(form5.file1()->pattern(), "*.csv");
}

// The five labels that spell the list headings lie behind the heading picture.
TEST(LayoutWindows, HeadingLabelsLieBehindThePicture) {
  quilbo::test::TestFolder folder;
  Form5 form5;
  // The picture and the labels are all looked up by name among Form5's children.
  const QWidget* picture = form5.findChild<QWidget*>("Picture1");
  const QList<QObject*> children = form5.children();
  const struct {
    const char* name;
    const char* text;
  } hidden[] = {{"Label14", "\u03bc/\u03c1"},
                {"Label24", "\u03bc  /\u03c1"},
                {"Label25", "tr"},
                {"Label13", "\u03bc  /\u03c1"},
                {"Label12", "en"}};
  for (const auto& h : hidden) {
    SCOPED_TRACE(h.name);
    const auto* label = form5.findChild<QLabel*>(h.name);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), QString::fromUtf8(h.text));
    // Both rectangles are in Form5 coordinates, so containment means the label lies wholly under
    // the picture's area.
    EXPECT_TRUE(picture->geometry().contains(label->geometry()));
    // In Qt, sibling widgets earlier in children() are stacked lower, and raise() moves a widget
    // to the end, so a smaller index means the label is drawn beneath the picture.
    EXPECT_LT(children.indexOf(const_cast<QLabel*>(label)),
              children.indexOf(const_cast<QWidget*>(picture)))
        << "stacked under the picture";
  }
}

}  // namespace

namespace {

// What a user must be able to read: a caption drawn whole within its control (a wrapping
// button may use further lines).
bool captionFits(const QWidget* w, const QString& text) {
  const QFontMetrics metrics(w->font());
  // A wrapping button only has to fit its wrapped text into the height of the style's contents
  // rectangle; its width is given by that rectangle.
  if (qobject_cast<const quilbo::gui::WrappingButton*>(w)) {
    QStyleOptionButton option;
    option.initFrom(w);
    const QRect inner = w->style()->subElementRect(QStyle::SE_PushButtonContents, &option, w);
    return metrics.boundingRect(inner, Qt::AlignCenter | Qt::TextWordWrap, text).height() <=
           inner.height();
  }
  // Plain buttons get 8 pixels of room for their frame and labels get none: a caption 100 pixels
  // wide needs a button at least 108 pixels wide, or a label at least 100.
  const int margin = qobject_cast<const QAbstractButton*>(w) ? 8 : 0;
  return metrics.horizontalAdvance(text) + margin <= w->width();
}

// Every caption is drawn whole: "Create data for equal energy intervals" keeps its last
// letter.
TEST(LayoutWindows, ButtonAndLabelCaptionsAreNotCut) {
  quilbo::test::TestFolder folder;
  Form5 form5;
  Form7 form7;
  Form8 form8;
  for (QWidget* window : {static_cast<QWidget*>(&form5), static_cast<QWidget*>(&form7),
                          static_cast<QWidget*>(&form8)}) {
    for (const QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
      // Radio buttons are left out of this width check.
      if (qobject_cast<const QRadioButton*>(b)) continue;
      EXPECT_TRUE(captionFits(b, b->text()))
          << window->objectName().toStdString() << "." << b->objectName().toStdString();
    }
    for (const QLabel* label : window->findChildren<QLabel*>()) {
      // Empty labels have nothing to cut and are skipped.
      if (label->text().isEmpty()) continue;
      EXPECT_TRUE(captionFits(label, label->text()))
          << window->objectName().toStdString() << "." << label->objectName().toStdString();
    }
  }
}

// A data line of the values window fits its list, each field under its heading.
TEST(LayoutWindows, ValuesListRowsFitAndStandUnderTheHeadings) {
  quilbo::test::TestFolder folder;
  Form7 form7;
  const QListWidget* list = form7.list1();
  // Same layout as a values row: an 11-character energy, then three 9-character coefficients, each
  // after two spaces.
  const QString row = QStringLiteral("1.00000E-03  9.085E+03  9.052E+03  9.052E+03");
  const QFontMetrics metrics(list->font());
  // Usable width is the list width minus both frame edges and a vertical scroll bar; the further 4
  // pixels in the check leave slack for item padding.
  const int inside = list->width() - 2 * list->frameWidth() -
                     list->verticalScrollBar()->sizeHint().width();
  EXPECT_LE(metrics.horizontalAdvance(row) + 4, inside);
  const struct {
    const char* heading;
    int firstCharacter;
  } columns[] = {{"Label6", 13}, {"Label7", 24}, {"Label9", 35}};
  for (const auto& c : columns) {
    SCOPED_TRACE(c.heading);
    const QWidget* heading = form7.findChild<QWidget*>(c.heading);
    ASSERT_NE(heading, nullptr);
    // Centre of a field in Form7 coordinates: the list's left edge plus its frame, plus the text
    // before the field, plus half the 9-character field's width, which must lie within 20 pixels
    // of its heading's centre.
    const int fieldCentre = list->x() + list->frameWidth() +
                            metrics.horizontalAdvance(row.left(c.firstCharacter)) +
                            metrics.horizontalAdvance(row.mid(c.firstCharacter, 9)) / 2;
    EXPECT_NEAR(fieldCentre, heading->geometry().center().x(), 20);
  }
}

// A row of the equal-interval table fits its list whole.
TEST(LayoutWindows, EqualIntervalRowsFitTheList) {
  quilbo::test::TestFolder folder;
  Form5 form5;
  const QListWidget* list = form5.list1();
  // Equal-interval rows put three spaces between fields, as the values the worker lists in Form5
  // do.
  const QString row = QStringLiteral("1.000E+00   4.075E+02   4.070E+02   4.069E+02");
  const int inside = list->width() - 2 * list->frameWidth() -
                     list->verticalScrollBar()->sizeHint().width();
  EXPECT_LE(QFontMetrics(list->font()).horizontalAdvance(row) + 4, inside);
}

}  // namespace

namespace {

// The small "tr" and "en" of the values list heading stand between the "μ" and the "/" of
// their "μ  /ρ", touching neither.
TEST(LayoutWindows, HeadingSubscriptsStandBetweenMuAndSlash) {
  quilbo::test::TestFolder folder;
  Form7 form7;
  const struct {
    const char* main;
    const char* sub;
  } pairs[] = {{"Label7", "Label8"}, {"Label9", "Label10"}};
  for (const auto& p : pairs) {
    SCOPED_TRACE(p.sub);
    const auto* main = form7.findChild<QLabel*>(p.main);
    const auto* sub = form7.findChild<QLabel*>(p.sub);
    ASSERT_NE(main, nullptr);
    ASSERT_NE(sub, nullptr);
    // Where the label draws "μ" ending and "/" starting.
    QTextLayout layout(main->text(), main->font());
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    // cursorToX(1) is the x just after the first character, the "μ"; for "μ  /ρ" the slash sits at
    // index 3.
    const double muEnd = main->x() + line.cursorToX(1);
    const double slashStart = main->x() + line.cursorToX(main->text().indexOf(QLatin1Char('/')));
    // Ink rectangle of the subscript moved by its label's x; only horizontal positions are
    // compared, so y is left alone.
    const QRect subInk =
        QFontMetrics(sub->font()).boundingRect(sub->text()).translated(sub->x(), 0);
    EXPECT_LE(muEnd, subInk.left());
    EXPECT_LT(subInk.right(), slashStart);
  }
}

// The lowest row holding ink within columns [from, to) of `image`; -1 when none.
int lowestInk(const QImage& image, int from, int to) {
  // A pixel with gray below 160 counts as ink; rows are scanned top to bottom, so the last hit is
  // the lowest.
  int lowest = -1;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = from; x < to; ++x) {
      if (qGray(image.pixel(x, y)) < 160) lowest = y;
    }
  }
  return lowest;
}

// The equal-interval table's points read as points: drawn in its list, the point of
// "1.000E+00" sits on the line of the digits, while a comma would reach below it (the
// Gothic face at 9 points hangs its point below the digits, like a comma).
TEST(LayoutWindows, EqualIntervalListTellsPointFromComma) {
  quilbo::test::TestFolder folder;
  Form5 form5;
  QListWidget* list = form5.list1();
  // One item, then the window is shown and exposed, so the grabs below show real rendering.
  list->addItem(QStringLiteral("1.000E+00"));
  form5.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form5));
  const QRect row = list->visualItemRect(list->item(0));
  // Both grabs use the same row rectangle, so the two images line up pixel for pixel.
  const QImage point = list->viewport()->grab(row).toImage();
  list->item(0)->setText(QStringLiteral("1,000E+00"));
  const QImage comma = list->viewport()->grab(row).toImage();
  // The mark's columns are those where the two rows differ.
  int from = point.width();
  int to = 0;
  for (int x = 0; x < point.width(); ++x) {
    for (int y = 0; y < point.height(); ++y) {
      if (point.pixel(x, y) != comma.pixel(x, y)) {
        from = std::min(from, x);
        to = std::max(to, x + 1);
      }
    }
  }
  ASSERT_LT(from, to);
  // Lowest ink left of the mark, which is the digit "1", gives the baseline for the comparison.
  const int digits = lowestInk(point, 0, from);
  // The point must not reach lower than the digit, while the comma in the same columns must.
  EXPECT_LE(lowestInk(point, from, to), digits) << list->font().family().toStdString();
  EXPECT_GT(lowestInk(comma, from, to), digits) << list->font().family().toStdString();
}

}  // namespace
