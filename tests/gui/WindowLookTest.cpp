/*
 * Checks the shared window look: twips scaled to pixels, fonts given a fixed pixel size, the
 * sixteen-colour palette, buttons that Enter clicks, and labels and message boxes that show text
 * as plain text. The parameterised suites vary the key and the enabled state for buttons, and
 * markup-like strings for shown text. The message-box test drives the real modal box through a
 * zero-delay timer that inspects the box and accepts it while it is up.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include "gui/QtModalBoxes.h"
#include "gui/WindowLook.h"

using namespace quilbo::gui;

namespace {

TEST(WindowLook, TwipsBecomePixelsAtFifteenToOne) {
  // 1680 / 15 = 112.
  EXPECT_EQ(twips(1680), 112);
  // Each of x, y, width and height is divided by 15: 2640 gives 176, 4575 gives 305 and 735 gives
  // 49.
  EXPECT_EQ(twipsRect(1680, 2640, 4575, 735), QRect(112, 176, 305, 49));
  // A remainder below a whole pixel is dropped (58 twips: 3 pixels and 13 twips).
  EXPECT_EQ(twips(58), 3);
  // 14 twips is less than one pixel, so it gives 0.
  EXPECT_EQ(twips(14), 0);
}

TEST(WindowLook, FontSizeIsFixedAtNinetySixDotsPerInch) {
  // Points are scaled by 96 / 72: 18 × 4 / 3 = 24 pixels, whatever the screen's real resolution.
  EXPECT_EQ(windowFont(18).pixelSize(), 24);
  // 27.75 × 4 / 3 = 37 exactly, so there is no rounding to check here.
  EXPECT_EQ(windowFont(27.75, true).pixelSize(), 37);
  EXPECT_TRUE(windowFont(27.75, true).italic());
}

TEST(WindowLook, PaletteHoldsTheSixteenStandardColours) {
  EXPECT_EQ(paletteColor(0), QColor(0, 0, 0));
  EXPECT_EQ(paletteColor(1), QColor(0, 0, 128));
  EXPECT_EQ(paletteColor(10), QColor(0, 255, 0));
  EXPECT_EQ(paletteColor(12), QColor(255, 0, 0));
  EXPECT_EQ(paletteColor(15), QColor(255, 255, 255));
}

struct KeyCase {
  Qt::Key key;
  bool enabled;
  int clicks;
};

class ButtonKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(ButtonKeys, EnterOnAFocusedButtonClicksIt) {
  QWidget window;
  QPushButton* button = makeButton(&window, "Command1", "OK", twipsRect(0, 0, 1500, 450),
                                   windowFont(12), buttonFace());
  // A disabled button must ignore the key, as the third case expects zero clicks.
  button->setEnabled(GetParam().enabled);
  QSignalSpy clicked(button, &QPushButton::clicked);
  // Both Return and the keypad Enter must click the button once; a letter key must not.
  QTest::keyClick(button, GetParam().key);
  EXPECT_EQ(clicked.count(), GetParam().clicks);
}

INSTANTIATE_TEST_SUITE_P(Keys, ButtonKeys,
                         ::testing::Values(KeyCase{Qt::Key_Return, true, 1},
                                           KeyCase{Qt::Key_Enter, true, 1},
                                           KeyCase{Qt::Key_Return, false, 0},
                                           KeyCase{Qt::Key_A, true, 0}));

class PlainTextShown : public ::testing::TestWithParam<const char*> {};

// Labels and message boxes show names as written: "<u>Ann</u> Lee" is not underlined.
TEST_P(PlainTextShown, LabelsAndMessagesShowTheTextAsWritten) {
  const QString text = QString::fromUtf8(GetParam());
  QWidget window;
  QLabel* label = makeLabel(&window, QStringLiteral("Label1"), text, QRect(0, 0, 10, 10),
                            windowFont(12));
  EXPECT_EQ(label->textFormat(), Qt::PlainText);
  // With plain text the tags are shown as characters, so the size hint must cover the advance of
  // the whole string, tags included.
  EXPECT_GE(label->sizeHint().width(), label->fontMetrics().horizontalAdvance(text));
  label->setText(text + text);
  EXPECT_GE(label->sizeHint().width(), label->fontMetrics().horizontalAdvance(text + text));

  // The real message box: looked at while it is up, then closed.
  Qt::TextFormat shownFormat = Qt::RichText;
  QString shownText;
  // message() runs the box's own event loop, so this check is queued before the call and runs
  // while the box is open; accept() ends that loop so message() returns. shownFormat starts as
  // RichText, so a box that was never inspected fails the check. ASSERT_NE here only leaves the
  // lambda.
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    shownFormat = box->textFormat();
    shownText = box->text();
    box->accept();
  });
  QtModalBoxes real;
  real.message(QStringLiteral(" really erase ") + text + QStringLiteral(" ? "),
               ModalBoxes::Icon::None, ModalBoxes::Buttons::Ok, QString());
  EXPECT_EQ(shownFormat, Qt::PlainText);
  // The text is passed through unchanged, spaces included.
  EXPECT_EQ(shownText, QStringLiteral(" really erase ") + text + QStringLiteral(" ? "));
}

INSTANTIATE_TEST_SUITE_P(Texts, PlainTextShown,
                         ::testing::Values("<u>Ann</u> Lee", "<b>Water</b>.mix3", "a &amp; b",
                                           "<i>tissue", "x<br>y"));

}  // namespace
