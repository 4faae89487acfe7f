#pragma once
#include <gtest/gtest.h>

#include <QListWidget>
#include <QTest>
#include <ostream>
#include <string>

namespace quilbo::test {

// The ways a list comes to have the focus without the user choosing a row: the Tab
// keys, its window becoming active (with or without a window manager), a click on it, a
// shortcut, a closed popup, or the program itself.
struct FocusCase {
  const char* label;
  Qt::FocusReason reason;
};

inline const FocusCase kListFocusCases[] = {
    {"Tab", Qt::TabFocusReason},
    {"Backtab", Qt::BacktabFocusReason},
    {"ActiveWindow", Qt::ActiveWindowFocusReason},
    {"Mouse", Qt::MouseFocusReason},
    {"Shortcut", Qt::ShortcutFocusReason},
    {"Popup", Qt::PopupFocusReason},
    {"Other", Qt::OtherFocusReason},
};

inline void PrintTo(const FocusCase& c, std::ostream* os) { *os << c.label; }

inline std::string focusCaseName(const ::testing::TestParamInfo<FocusCase>& info) {
  return info.param.label;
}

// Makes the window of `list` the active one with the focus in `elsewhere`, then gives
// the focus to `list` for `reason`.
inline void moveFocusToList(QWidget* elsewhere, QListWidget* list, Qt::FocusReason reason) {
  QWidget* window = list->window();
  elsewhere->setFocus(Qt::OtherFocusReason);
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  ASSERT_TRUE(elsewhere->hasFocus());
  list->setFocus(reason);
  ASSERT_TRUE(list->hasFocus());
}

// The row a user could have chosen: the current row and every selected row.
inline void expectNoRowChosen(const QListWidget* list) {
  EXPECT_EQ(list->currentRow(), -1);
  EXPECT_TRUE(list->selectedItems().isEmpty());
}

}  // namespace quilbo::test
