#include "text/TextFileWriter.h"

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <random>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quilbo::text {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kTemporaryMark = ".tmp-";
constexpr std::size_t kTemporarySuffixLength = 6;
constexpr int kMaxLinkSteps = 40;
constexpr mode_t kAnyWriteBit = S_IWUSR | S_IWGRP | S_IWOTH;

std::string systemReason() { return std::strerror(errno); }

// The file a path finally names: the links in its last part followed.
bool resolveLinks(const fs::path& path, fs::path& resolved, std::string& why) {
  resolved = path;
  for (int step = 0; step < kMaxLinkSteps; ++step) {
    std::error_code ec;
    if (!fs::is_symlink(fs::symlink_status(resolved, ec))) return true;
    const fs::path next = fs::read_symlink(resolved, ec);
    if (ec) {
      why = ec.message();
      return false;
    }
    resolved = next.is_absolute() ? next : resolved.parent_path() / next;
  }
  why = "too many links";
  return false;
}

// The characters a temporary name adds to the part taken from the target's name: the
// leading "." and ".tmp-XXXXXX"; a cut name adds "~" and the check sum as well.
constexpr std::size_t kTemporaryExtra = 1 + kTemporaryMark.size() + kTemporarySuffixLength;
constexpr std::size_t kChecksumDigits = 8;
constexpr std::size_t kCutExtra = kTemporaryExtra + 1 + kChecksumDigits;

// FNV-1a over the name's bytes, as eight hex digits: the same on every run, so that a
// leftover of an earlier run is recognised.
std::string checksumOf(std::string_view name) {
  std::uint32_t hash = 2166136261u;
  for (const char c : name) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 16777619u;
  }
  static const char kHex[] = "0123456789abcdef";
  std::string digits(kChecksumDigits, '0');
  for (std::size_t k = kChecksumDigits; k-- > 0; hash >>= 4) digits[k] = kHex[hash & 0xfu];
  return digits;
}

// The longest start of `name` of at most `limit` bytes that ends between two UTF-8
// characters.
std::string_view startOf(std::string_view name, std::size_t limit) {
  if (name.size() <= limit) return name;
  std::size_t cut = limit;
  while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xc0u) == 0x80u) --cut;
  return name.substr(0, cut);
}

// The longest file name the folder takes.
std::size_t longestName(const fs::path& folder) {
  const long limit = ::pathconf(folder.c_str(), _PC_NAME_MAX);
  return limit > 0 ? static_cast<std::size_t>(limit) : static_cast<std::size_t>(NAME_MAX);
}

// The temporary name up to its random letters: ".<name>.tmp-", or, when the whole name
// would make the temporary name longer than `longest`, ".<start of name>~<check sum>.tmp-".
std::string temporaryPrefix(const std::string& targetName, std::size_t longest) {
  if (targetName.size() + kTemporaryExtra <= longest) {
    return "." + targetName + std::string(kTemporaryMark);
  }
  const std::size_t room = longest > kCutExtra ? longest - kCutExtra : 1;
  return "." + std::string(startOf(targetName, room)) + "~" + checksumOf(targetName) +
         std::string(kTemporaryMark);
}

// A new file "<folder>/<temporary prefix>XXXXXX" that did not exist before, or -1.
int createTemporary(const fs::path& folder, const std::string& targetName, mode_t mode, fs::path& temp) {
  static const char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::random_device entropy;
  std::mt19937_64 random(entropy());
  std::uniform_int_distribution<std::size_t> pick(0, sizeof kLetters - 2);
  const std::string prefix = temporaryPrefix(targetName, longestName(folder));
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string name = prefix;
    for (std::size_t k = 0; k < kTemporarySuffixLength; ++k) name += kLetters[pick(random)];
    temp = folder / name;
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// Temporary files of this target that an earlier save left behind.
void removeLeftovers(const fs::path& folder, const std::string& targetName) {
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (isTemporaryFileOf(it->path().filename().string(), targetName)) {
      std::error_code ignored;
      fs::remove(it->path(), ignored);
    }
  }
}

bool writeAll(int fd, std::string_view contents) {
  std::size_t done = 0;
  while (done < contents.size()) {
    const ssize_t n = ::write(fd, contents.data() + done, contents.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

bool syncFolder(const fs::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool synced = ::fsync(fd) == 0;
  const int savedErrno = errno;
  ::close(fd);
  errno = savedErrno;
  return synced;
}

std::string folderName(const fs::path& folder) {
  return folder == "." ? std::string("the working folder") : "the folder \"" + folder.string() + "\"";
}

}  // namespace

void TextFileWriter::writeLine(std::string_view line) {
  contents_.append(line);
  contents_.append("\r\n");
}

bool TextFileWriter::save(const std::string& path, std::string* error) const {
  return saveFileAtomically(path, contents_, error);
}

SaveOutcome TextFileWriter::saveTelling(const std::string& path, std::string* error) const {
  return saveFile(path, contents_, error);
}

bool isTemporaryFileOf(std::string_view fileName, std::string_view targetName) {
  // The whole name, or a start of it with the whole name's check sum (whatever length the
  // folder allowed when it was made).
  const std::size_t tail = kTemporaryMark.size() + kTemporarySuffixLength;
  if (fileName.size() < 1 + tail || fileName[0] != '.') return false;
  if (fileName.substr(fileName.size() - tail, kTemporaryMark.size()) != kTemporaryMark) return false;
  const std::string_view middle = fileName.substr(1, fileName.size() - 1 - tail);
  if (middle == targetName) return true;
  const std::size_t sumLength = 1 + kChecksumDigits;
  if (middle.size() <= sumLength) return false;
  const std::string_view start = middle.substr(0, middle.size() - sumLength);
  return start.size() < targetName.size() && targetName.substr(0, start.size()) == start &&
         middle.substr(start.size()) == "~" + checksumOf(targetName);
}

bool saveFileAtomically(const std::string& path, std::string_view contents, std::string* error) {
  return saveFile(path, contents, error) == SaveOutcome::Saved;
}

SaveOutcome saveFile(const std::string& path, std::string_view contents, std::string* error) {
  auto fail = [error](const std::string& why) {
    if (error) *error = why;
    return SaveOutcome::Failed;
  };
  if (fs::path(path).filename().empty()) return fail("no file name");
  fs::path target;
  std::string why;
  if (!resolveLinks(path, target, why)) return fail(why);
  const std::string name = target.filename().string();
  if (name.empty() || name == "." || name == "..") return fail("no file name");
  const fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();

  // Read-only is decided from the permission bits, whoever runs the program.
  struct stat folderStat {};
  if (::stat(folder.c_str(), &folderStat) != 0) return fail(systemReason());
  if (!S_ISDIR(folderStat.st_mode)) return fail(folderName(folder) + " is not a folder");
  mode_t mode = 0666;  // reduced by the umask on creation
  bool keepMode = false;
  struct stat targetStat {};
  if (::stat(target.c_str(), &targetStat) == 0) {
    if (S_ISDIR(targetStat.st_mode)) return fail("a folder of that name exists");
    if (!S_ISREG(targetStat.st_mode)) return fail("it is not a regular file");
    if ((targetStat.st_mode & kAnyWriteBit) == 0) return fail("it is read-only");
    mode = targetStat.st_mode & 07777;
    keepMode = true;
  } else if (errno != ENOENT) {
    return fail(systemReason());
  }
  if ((folderStat.st_mode & kAnyWriteBit) == 0) return fail(folderName(folder) + " is read-only");

  removeLeftovers(folder, name);
  fs::path temp;
  const int fd = createTemporary(folder, name, mode, temp);
  if (fd < 0) return fail(systemReason());
  auto abandon = [&](const std::string& reason) {
    std::error_code ignored;
    fs::remove(temp, ignored);
    return fail(reason);
  };
  bool ok = writeAll(fd, contents);
  std::string reason = ok ? "" : "the file could not be written: " + systemReason();
  if (ok && keepMode) {
    // The owner is kept where the system allows it; the permission bits always.
    if (::fchown(fd, targetStat.st_uid, targetStat.st_gid) != 0) errno = 0;
    if (::fchmod(fd, mode) != 0) {
      ok = false;
      reason = systemReason();
    }
  }
  if (ok && ::fsync(fd) != 0) {
    ok = false;
    reason = "the file could not be synced: " + systemReason();
  }
  if (::close(fd) != 0 && ok) {
    ok = false;
    reason = "the file could not be closed: " + systemReason();
  }
  if (!ok) return abandon(reason);
  if (::rename(temp.c_str(), target.c_str()) != 0) return abandon(systemReason());
  if (!syncFolder(folder)) {
    if (error) *error = "the folder could not be synced: " + systemReason();
    return SaveOutcome::Unsynced;
  }
  return SaveOutcome::Saved;
}

std::string unsyncedSaveNote(const std::string& file, const std::string& why) {
  return "The file " + file + " was written, but it may not survive a crash (" + why + ")";
}

}  // namespace quilbo::text
