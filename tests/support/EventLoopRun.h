#pragma once
#include <QEventLoop>
#include <QObject>
#include <QTimer>
#include <functional>

namespace quilbo::test {

// Runs an event loop that waits for events, as the program's own does (work left for
// "after the first paint" is handed over when the loop is about to wait), until `done`
// holds or `timeoutMs` has passed; whether `done` holds.
inline bool runLoopUntil(const std::function<bool()>& done, int timeoutMs = 5000) {
  QEventLoop loop;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
    if (done()) loop.quit();
  });
  poll.start(10);
  QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
  if (!done()) loop.exec();
  return done();
}

}  // namespace quilbo::test
