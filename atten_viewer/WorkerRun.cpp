/*
 * Starts the spline worker through gui::startWatchedProgram and, when its finished signal arrives,
 * records whether it succeeded, wrote its result unsynced or failed. The note comes from its error
 * output. Each start replaces the tracked process. A finish from a process no longer tracked is
 * ignored, and every started process deletes itself when it finishes.
 */
#include "atten_viewer/WorkerRun.h"

#include <QStringList>

#include "gui/ProgramControl.h"
#include "spline/SplineWorker.h"

namespace quilbo::atten_viewer {

namespace {

const QString kWorkerProgram = QStringLiteral("Quilbo6_sub3");

// The worker's last line on its error output that starts with `mark`, less the mark.
QString lastLineMarked(const QByteArray& errors, const QString& mark) {
  // Empty lines are dropped and the search runs from the last line back; no marked line gives an
  // empty note.
  const QStringList lines = QString::fromLocal8Bit(errors).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  for (auto it = lines.crbegin(); it != lines.crend(); ++it) {
    const QString line = it->trimmed();
    if (line.startsWith(mark)) return line.mid(mark.size());
  }
  return QString();
}

}  // namespace

WorkerRun::WorkerRun(QObject* parent) : QObject(parent) {}

bool WorkerRun::start() {
  // Cuts the old worker's signals to this run, so its finish no longer reaches ended.
  if (worker_) worker_->disconnect(this);
  worker_ = nullptr;
  note_.clear();
  state_ = State::NotStarted;
  auto* worker = new QProcess;
  // Tied to the process itself, so it is deleted even when no run watches it any more.
  connect(worker, &QProcess::finished, worker, &QObject::deleteLater);
  connect(worker, &QProcess::finished, this,
          [this, worker](int exitCode, QProcess::ExitStatus status) { ended(worker, exitCode, status); });
  if (!gui::startWatchedProgram(*worker, kWorkerProgram)) {
    // State stays NotStarted and worker_ stays null.
    worker->deleteLater();
    return false;
  }
  worker_ = worker;
  state_ = State::Running;
  return true;
}

void WorkerRun::ended(QProcess* worker, int exitCode, QProcess::ExitStatus status) {
  // A finish from a replaced worker is ignored.
  if (worker != worker_) return;
  const bool normal = status == QProcess::NormalExit;
  if (normal && exitCode == 0) {
    state_ = State::Succeeded;
    return;
  }
  const QByteArray errors = worker->readAllStandardError();
  if (normal && exitCode == spline::SplineWorker::kWrittenUnsynced) {
    state_ = State::WrittenUnsynced;
    note_ = lastLineMarked(errors, QStringLiteral("warning: "));
    return;
  }
  // The worker ends a failure with one line "error: <file>: <reason>".
  state_ = State::Failed;
  const QStringList lines = QString::fromLocal8Bit(errors).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  QString reason = lines.isEmpty() ? QString() : lines.last().trimmed();
  // Seven is the length of "error: "; "error: F2B.dat: disk full" becomes "F2B.dat: disk full".
  if (reason.startsWith(QStringLiteral("error: "))) reason = reason.mid(7);
  if (reason.isEmpty()) {
    // With no error line, exit code 3 gives "Quilbo6_sub3 ended with exit status 3".
    reason = normal ? QStringLiteral("%1 ended with exit status %2").arg(kWorkerProgram).arg(exitCode)
                    : QStringLiteral("%1 stopped abnormally").arg(kWorkerProgram);
  }
  note_ = reason;
}

}  // namespace quilbo::atten_viewer
