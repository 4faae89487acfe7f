#pragma once
#include <QString>
#include <functional>

class QProcess;

namespace quilbo::gui {

// Starts the program file `fileName` of the working folder, detached, without waiting
// and without arguments. Returns false and sets `error` when it cannot be started (a
// missing or non-executable file).
bool startProgram(const QString& fileName, QString* error = nullptr);

// Starts the program file `fileName` of the working folder in `process`, without waiting
// and without arguments; the caller keeps the process and learns of its end from its
// signals. Its console output is dropped; its error output stays readable. False, with
// `error` set, as startProgram.
bool startWatchedProgram(QProcess& process, const QString& fileName, QString* error = nullptr);

// Ends the program at once: every window is hidden without running any close handler,
// then the event loop is told to quit. Tests replace the final quit with a hook of their
// own to see that the program would have ended.
void endProgram();
void setEndProgramHook(std::function<void()> hook);

// True once endProgram ran: main() checks it after building the first window, since a
// start-up that ends the program runs before the event loop does.
bool programEnded();

}  // namespace quilbo::gui
