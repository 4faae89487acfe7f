/*
 * Drives a launcher under test. The constructor sends the program's end to a counter instead of
 * quitting. start() builds a fresh launcher and hooks a show counter onto the start window before
 * start-up runs. stop() drops both and resets the count, so the next start() begins from zero. The
 * helpers find controls by object name and click, double-click or type into them.
 */
#include "launcher/LauncherTest.h"

#include <QApplication>
#include <QEvent>
#include <QTest>

#include "gui/ProgramControl.h"

namespace quilbo::test {
namespace {

// Counts the show events of the object it watches.
class ShowCounter : public QObject {
 public:
  explicit ShowCounter(int& count) : count_(count) {}
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Show) ++count_;
    // Returning false lets the show event reach the window as usual.
    return false;
  }

 private:
  int& count_;
};

}  // namespace

LauncherTest::LauncherTest() {
  // From here on each end of the program only increments endCalls, so a test can check the
  // launcher ended without the process quitting.
  gui::setEndProgramHook([this] { ++endCalls; });
}

LauncherTest::~LauncherTest() {
  // stop() runs first, while the hook still points at this fixture.
  stop();
  gui::setEndProgramHook(nullptr);
}

launcher::Launcher& LauncherTest::start() {
  stop();
  launcher_ = std::make_unique<launcher::Launcher>();
  showCounter_ = std::make_unique<ShowCounter>(startWindowShows);
  // The filter is installed before start(), so a show during start-up is counted too.
  launcher_->form4().installEventFilter(showCounter_.get());
  launcher_->start();
  return *launcher_;
}

void LauncherTest::stop() {
  launcher_.reset();
  showCounter_.reset();
  startWindowShows = 0;
}

void LauncherTest::click(QWidget& window, const char* button) {
  if (auto* b = control<QPushButton>(window, button)) QTest::mouseClick(b, Qt::LeftButton);
}

void LauncherTest::doubleClick(QWidget& window, const char* label) {
  // The point (4, 8) lies inside the label, near its top-left corner.
  if (auto* l = control<QLabel>(window, label)) QTest::mouseDClick(l, Qt::LeftButton, {}, QPoint(4, 8));
}

void LauncherTest::typeName(const QString& name) {
  if (auto* text1 = control<QLineEdit>(form5(), "Text1")) {
    text1->clear();
    for (const QChar ch : name) {
      if (ch.unicode() < 128) {
        QTest::keyClick(text1, ch.toLatin1());
      } else {
        // Characters outside ASCII have no key code, so they are sent as an unknown key that
        // carries the character as its text.
        QTest::sendKeyEvent(QTest::Click, text1, Qt::Key_unknown, QString(ch), Qt::NoModifier);
      }
    }
  }
}

int LauncherTest::visibleWindows() {
  int visible = 0;
  for (QWidget* w : {static_cast<QWidget*>(&form4()), static_cast<QWidget*>(&form5()),
                     static_cast<QWidget*>(&form11()), static_cast<QWidget*>(&form2())}) {
    if (w->isVisible()) ++visible;
  }
  return visible;
}

}  // namespace quilbo::test
