/*
 * Starts other programs from the working folder, either detached or in a QProcess the caller owns,
 * and ends the current program. programPath finds and checks the file for both start functions and
 * fills in the error text. endProgram sets a flag that programEnded reads, hides every top-level
 * window, then calls the hook set by setEndProgramHook, or quits the event loop when none is set.
 */
#include "gui/ProgramControl.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QWidget>

namespace quilbo::gui {
namespace {
// A function-local static, so the hook exists on first use whatever the order of static
// initialisation.
std::function<void()>& endHook() {
  static std::function<void()> hook;
  return hook;
}
bool ended = false;

// The program file `fileName` of the working folder; "" with `error` set when it is missing.
QString programPath(const QString& fileName, QString* error) {
  const QString path = QDir::current().absoluteFilePath(fileName);
  const QFileInfo info(path);
  // A folder of that name, or a file without execute permission, is reported the same way as a
  // missing file.
  if (!info.exists() || !info.isFile() || !info.isExecutable()) {
    if (error) *error = QStringLiteral("The program \"%1\" cannot be started: it is missing from the working folder.").arg(fileName);
    return QString();
  }
  return path;
}
}  // namespace

bool startProgram(const QString& fileName, QString* error) {
  const QString path = programPath(fileName, error);
  if (path.isEmpty()) return false;
  // The started program gets the current folder as its working folder.
  if (!QProcess::startDetached(path, QStringList(), QDir::currentPath())) {
    if (error) *error = QStringLiteral("The program \"%1\" cannot be started.").arg(fileName);
    return false;
  }
  return true;
}

bool startWatchedProgram(QProcess& process, const QString& fileName, QString* error) {
  const QString path = programPath(fileName, error);
  if (path.isEmpty()) return false;
  process.setWorkingDirectory(QDir::currentPath());
  // Standard input and output go to the null device, so the child reads nothing and its output is
  // discarded; standard error stays a readable channel.
  process.setStandardInputFile(QProcess::nullDevice());
  process.setStandardOutputFile(QProcess::nullDevice());
  process.start(path, QStringList());
  // Waits only until the program runs, not for its end.
  if (!process.waitForStarted()) {
    if (error) *error = QStringLiteral("The program \"%1\" cannot be started.").arg(fileName);
    return false;
  }
  return true;
}

void endProgram() {
  // Set first, so programEnded is already true while the windows hide and the hook runs.
  ended = true;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    // Hide without close events, so no close handler runs.
    w->hide();
  }
  if (endHook()) {
    endHook()();
  } else {
    // Called before the event loop runs, this quits nothing, which is why main checks
    // programEnded.
    QCoreApplication::exit(0);
  }
}

void setEndProgramHook(std::function<void()> hook) { endHook() = std::move(hook); }

bool programEnded() { return ended; }

}  // namespace quilbo::gui
