#include "gui/FirstPaint.h"

#include <QAbstractEventDispatcher>
#include <QBackingStore>
#include <QEvent>
#include <QPainter>
#include <QTimer>
#include <QWidget>

namespace quilbo::gui {
namespace {

// Watches a window for its first paint, then waits until the event loop has nothing
// left to do (the layouts and repaints that the first paint brings about are done and
// sent to the screen) before it hands the step to the event loop.
class FirstPaintWatcher : public QObject {
 public:
  FirstPaintWatcher(QWidget* window, std::function<void()> step)
      : QObject(window), window_(window), step_(std::move(step)) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && watched == window_) {
      window_->removeEventFilter(this);
      connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
              [this] {
                QTimer::singleShot(0, window_, std::move(step_));
                disconnect(QAbstractEventDispatcher::instance(), nullptr, this, nullptr);
                deleteLater();
              });
    }
    return false;
  }

 private:
  QWidget* window_;
  std::function<void()> step_;
};

}  // namespace

void afterFirstPaint(QWidget* window, std::function<void()> step) {
  window->installEventFilter(new FirstPaintWatcher(window, std::move(step)));
}

void createHidden(QWidget* window) {
  window->ensurePolished();
  window->winId();
  window->grab();
  // The backing store's memory is touched here rather than by the first paint.
  if (QBackingStore* store = window->backingStore()) {
    store->resize(window->size());
    const QRect all(QPoint(0, 0), window->size());
    store->beginPaint(all);
    QPainter painter(store->paintDevice());
    painter.fillRect(all, window->palette().window());
    painter.end();
    store->endPaint();
  }
}

}  // namespace quilbo::gui
