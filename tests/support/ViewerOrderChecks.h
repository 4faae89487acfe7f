#pragma once
#include <gtest/gtest.h>

#include <QApplication>
#include <QList>
#include <QListWidget>
#include <QScrollBar>
#include <QString>
#include <QTest>
#include <functional>
#include <utility>
#include <vector>

#include "support/ForwardLog.h"

namespace quilbo::test {

// The first file highlighted in a list, "" for none.
inline QString highlighted(const QListWidget* list) {
  const QList<QListWidgetItem*> selected = list->selectedItems();
  return selected.isEmpty() ? QString() : selected.first()->text();
}

// The row shown at the top of a list.
inline int topRow(const QListWidget* list) { return list->indexAt(QPoint(2, 2)).row(); }

// One user action and the windows it must bring forward, in order (the last on top). The
// last one takes the focus, unless `keeper` is given: the window the user acts in, which
// has the focus before the action and keeps it.
struct ForwardStep {
  std::function<void()> act;
  QList<const QWidget*> forward;
  QWidget* keeper = nullptr;
};

// Runs the steps; after each, the windows came forward in the order given and the focus
// is where the step says.
inline void expectBroughtForward(const std::vector<ForwardStep>& steps) {
  ForwardLog log;
  for (std::size_t i = 0; i < steps.size(); ++i) {
    SCOPED_TRACE(i);
    if (QWidget* keeper = steps[i].keeper) {
      keeper->activateWindow();
      ASSERT_TRUE(QTest::qWaitForWindowActive(keeper));
    }
    log.clear();
    steps[i].act();
    EXPECT_EQ(log.windows(), steps[i].forward);
    const QWidget* focus = steps[i].keeper ? steps[i].keeper : steps[i].forward.last();
    QTest::qWait(20);
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == focus; }))
        << "the focus is not where it belongs";
  }
}

// Draws `first`, scrolls `values` to its end, draws `second`: the list then shows its first
// row.
inline void expectValuesFromTheTop(QListWidget* values, const std::function<void()>& drawFirst,
                                   const std::function<void()>& drawSecond) {
  drawFirst();
  values->scrollToBottom();
  QApplication::processEvents();
  ASSERT_GT(values->verticalScrollBar()->value(), 0);
  ASSERT_GT(topRow(values), 0);
  drawSecond();
  QApplication::processEvents();
  EXPECT_EQ(values->verticalScrollBar()->value(), 0);
  EXPECT_EQ(topRow(values), 0);
}

struct ScrollCase {
  const char* first;   // drawn and scrolled to its end
  const char* second;  // drawn next
};

// A refused click on a broken element file after a choice in one of the lists (or none).
struct RefusedCase {
  const char* label;
  const char* chosenList;  // "" when nothing was chosen
  const char* chosenFile;
  const char* elementHighlight;   // "" for none
  const char* materialHighlight;  // "" for none
};

}  // namespace quilbo::test
