/*
 * Builds a working folder holding copies of the four built programs and empty data folders, and
 * finds the processes started from those copies by reading /proc. running() keeps each numeric
 * /proc entry whose exe link equals the folder's copy and is not a zombie. waitForStart polls
 * running(), and endAll sends SIGTERM to each match and then waits for it to go. The destructor
 * calls endAll, so programs a test leaves running get SIGTERM when the folder goes.
 */
#include "system/SystemFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <filesystem>
#include <fstream>
#include <signal.h>

namespace fs = std::filesystem;

namespace quilbo::test {
namespace {

// The constructor copies these four and endAll ends them; a program absent from QUILBO_BIN_DIR
// makes copy_file throw in the constructor.
const char* const kPrograms[] = {"Quilbo_V7L", "Quilbo7L_sub1", "Quilbo7L_sub2", "Quilbo6_sub3"};

// The state letter follows the last ')', because the command name in parentheses may contain ')'
// or spaces. In "12 (a) b) Z 1", rfind finds the second ')', and two places on is 'Z'. An
// unreadable stat counts as gone, so a process that exits between the listing and this read is
// left out.
bool isZombie(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  if (!std::getline(stat, line)) return true;  // gone
  const auto close = line.rfind(')');
  return close == std::string::npos || close + 2 >= line.size() || line[close + 2] == 'Z';
}

}  // namespace

SystemFolder::SystemFolder() {
  for (const char* program : kPrograms) {
    const fs::path from = fs::path(QUILBO_BIN_DIR) / program;
    fs::copy_file(from, fs::path(path()) / program, fs::copy_options::overwrite_existing);
  }
  // Only the folders are made; each test copies the element files it needs with copySupplied.
  for (const char* folder : {"ele", "mix", "mu_ele", "mu_mix"}) makeFolder(folder);
}

SystemFolder::~SystemFolder() { endAll(); }

QString SystemFolder::absolute(const QString& relativePath) const {
  return QDir(QString::fromStdString(path())).absoluteFilePath(relativePath);
}

void SystemFolder::copySupplied(const std::string& relativePath) const {
  fs::copy_file(fs::path(QUILBO_SOURCE_DIR) / "data" / relativePath, fs::path(path()) / relativePath,
                fs::copy_options::overwrite_existing);
}

std::vector<pid_t> SystemFolder::running(const QString& program) const {
  const fs::path target = fs::path(path()) / program.toStdString();
  std::vector<pid_t> found;
  std::error_code ec;
  // With ec, an unreadable /proc gives an empty listing instead of an exception, and the result is
  // then empty.
  for (const auto& entry : fs::directory_iterator("/proc", ec)) {
    const std::string name = entry.path().filename().string();
    // Only all-digit names are processes; entries such as self or sys are skipped.
    if (name.empty() || name.find_first_not_of("0123456789") != std::string::npos) continue;
    std::error_code linkError;
    const fs::path exe = fs::read_symlink(entry.path() / "exe", linkError);
    // A link that cannot be read is skipped. Otherwise the path must equal the folder's copy
    // exactly, so the same program started from elsewhere is not counted.
    if (linkError || exe != target) continue;
    const pid_t pid = static_cast<pid_t>(std::stol(name));
    if (!isZombie(pid)) found.push_back(pid);
  }
  return found;
}

pid_t SystemFolder::waitForStart(const QString& program) const {
  pid_t pid = 0;
  // Takes the first pid found and returns 0 if none appears within waitUntil's default 20 s.
  waitUntil([&] {
    const auto pids = running(program);
    if (!pids.empty()) pid = pids.front();
    return pid != 0;
  });
  return pid;
}

void SystemFolder::endAll() const {
  for (const char* program : kPrograms) {
    const QString name = QString::fromLatin1(program);
    for (pid_t pid : running(name)) kill(pid, SIGTERM);
    // Waits at most 5 s per program; a process still there afterwards is left, and the loop goes
    // on to the next program.
    waitUntil([&] { return running(name).empty(); }, 5000);
  }
}

}  // namespace quilbo::test
