#include <gtest/gtest.h>

#include <QApplication>
#include <QEventLoop>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "support/EventLoopRun.h"
#include "gui/FirstPaint.h"

using quilbo::gui::afterFirstPaint;
using quilbo::gui::createHidden;
using quilbo::test::runLoopUntil;

namespace {

// A label that counts its paints and knows when it is inside one.
class CountingLabel : public QLabel {
 public:
  using QLabel::QLabel;
  int paints = 0;
  bool inPaint = false;

 protected:
  void paintEvent(QPaintEvent* event) override {
    inPaint = true;
    ++paints;
    QLabel::paintEvent(event);
    inPaint = false;
  }
};

// The step runs once, only after the window has been painted, and from the event loop
// (not inside the paint), however often the window is painted again.
TEST(FirstPaint, StepRunsOnceAfterTheFirstPaint) {
  CountingLabel window(QStringLiteral("first"));
  int runs = 0;
  int paintsBefore = 0;
  bool ranInPaint = true;
  afterFirstPaint(&window, [&] {
    ++runs;
    paintsBefore = window.paints;
    ranInPaint = window.inPaint;
  });
  QCoreApplication::processEvents();
  EXPECT_EQ(runs, 0) << "nothing is painted before the window is shown";
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  EXPECT_TRUE(runLoopUntil([&] { return runs == 1; })) << runs;
  EXPECT_GE(paintsBefore, 1);
  EXPECT_FALSE(ranInPaint);
  window.setText(QStringLiteral("again"));
  window.repaint();
  QCoreApplication::processEvents();
  EXPECT_EQ(runs, 1);
}

TEST(FirstPaint, NothingRunsForAWindowNeverShown) {
  int runs = 0;
  {
    QLabel window(QStringLiteral("hidden"));
    afterFirstPaint(&window, [&] { ++runs; });
    QCoreApplication::processEvents();
  }
  QCoreApplication::processEvents();
  EXPECT_EQ(runs, 0);
}

// A window made ready while hidden stays hidden, and shows with its contents as any other.
TEST(FirstPaint, WindowMadeReadyStaysHiddenAndShowsNormally) {
  QLabel window(QStringLiteral("ready"));
  window.resize(120, 40);
  createHidden(&window);
  EXPECT_FALSE(window.isVisible());
  EXPECT_TRUE(window.testAttribute(Qt::WA_WState_Created));
  EXPECT_EQ(window.size(), QSize(120, 40));
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  EXPECT_EQ(window.grab().size(), QSize(120, 40));
}

}  // namespace
