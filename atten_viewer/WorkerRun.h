#pragma once
#include <QObject>
#include <QPointer>
#include <QProcess>
#include <QString>

namespace quilbo::atten_viewer {

// One run of the spline worker Quilbo6_sub3 for the equal-interval window: started from the
// working folder without waiting for it, then watched until it ends, keeping how it ended.
// A worker is not stopped when its run is replaced or goes: like a worker started on its
// own, it goes on unobserved, and its result is checked against the request like any other.
class WorkerRun : public QObject {
  Q_OBJECT
 public:
  enum class State {
    NotStarted,
    Running,
    Succeeded,        // ended with status 0: the result is in F2B.dat
    WrittenUnsynced,  // the result is in F2B.dat, but may not survive a crash (note())
    Failed,           // ended otherwise (note() says why)
  };

  explicit WorkerRun(QObject* parent = nullptr);

  // Starts a new worker, forgetting the last one; false when it cannot be started.
  bool start();

  State state() const { return state_; }
  bool running() const { return state_ == State::Running; }
  // Failed: the worker's last error line without its "error: ", or how it ended;
  // WrittenUnsynced: its warning line without "warning: ". Empty otherwise.
  QString note() const { return note_; }

 private:
  void ended(QProcess* worker, int exitCode, QProcess::ExitStatus status);

  QPointer<QProcess> worker_;
  State state_ = State::NotStarted;
  QString note_;
};

}  // namespace quilbo::atten_viewer
