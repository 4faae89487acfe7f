#include <gtest/gtest.h>

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include "WindowLook.h"

using namespace quilbo::gui;

namespace {

TEST(WindowLook, TwipsBecomePixelsAtFifteenToOne) {
  EXPECT_EQ(twips(1680), 112);
  EXPECT_EQ(twipsRect(1680, 2640, 4575, 735), QRect(112, 176, 305, 49));
  // A remainder below a whole pixel is dropped (58 twips: 3 pixels and 13 twips).
  EXPECT_EQ(twips(58), 3);
  EXPECT_EQ(twips(14), 0);
}

TEST(WindowLook, FontSizeIsFixedAtNinetySixDotsPerInch) {
  EXPECT_EQ(windowFont(18).pixelSize(), 24);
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
  button->setEnabled(GetParam().enabled);
  QSignalSpy clicked(button, &QPushButton::clicked);
  QTest::keyClick(button, GetParam().key);
  EXPECT_EQ(clicked.count(), GetParam().clicks);
}

INSTANTIATE_TEST_SUITE_P(Keys, ButtonKeys,
                         ::testing::Values(KeyCase{Qt::Key_Return, true, 1},
                                           KeyCase{Qt::Key_Enter, true, 1},
                                           KeyCase{Qt::Key_Return, false, 0},
                                           KeyCase{Qt::Key_A, true, 0}));

}  // namespace
