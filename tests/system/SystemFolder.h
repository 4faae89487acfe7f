#pragma once
#include <QDeadlineTimer>
#include <QString>
#include <QTest>
#include <string>
#include <sys/types.h>
#include <vector>

#include "support/TestFolder.h"

namespace quilbo::test {

// A working folder as scripts/run.sh prepares it: the four built programs and the
// supplied element files of iron, plus the data folders a viewer needs.
class SystemFolder : public TestFolder {
 public:
  SystemFolder();
  ~SystemFolder();

  // The absolute path of a file in the folder.
  QString absolute(const QString& relativePath) const;
  // Copies one supplied data file ("ele/26_Fe.ele") from the repository's data folder.
  void copySupplied(const std::string& relativePath) const;

  // The running processes (zombies left out) started from the folder's copy of `program`.
  std::vector<pid_t> running(const QString& program) const;
  // Waits, within a bound, until `program` of this folder runs; its pid, or 0.
  pid_t waitForStart(const QString& program) const;
  // Ends every process started from the folder's programs, by id.
  void endAll() const;
};

// Lets events run until `done` holds, for at most `boundMs`; the final answer of `done`.
template <class Done>
bool waitUntil(Done done, int boundMs = 20000) {
  QDeadlineTimer deadline(boundMs);
  while (!done()) {
    if (deadline.hasExpired()) return done();
    QTest::qWait(10);
  }
  return true;
}

}  // namespace quilbo::test
