/*
 * Finds files in the working folder by name regardless of ASCII letter case, and reads the first
 * line of the user-name file. readUserNameLine asks findUserNameFile for the path, which asks
 * findIgnoringCase, then opens that path and hands the reader to readNameLine.
 */
#include "workfolder/WorkingFolder.h"

#include <filesystem>

#include "text/SequentialReader.h"
#include "text/ShownText.h"

namespace quilbo::workfolder {
namespace fs = std::filesystem;

namespace {

// Only A to Z change, so the bytes of UTF-8 characters are compared as they are.
char lowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool equalIgnoringCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (lowerAscii(a[i]) != lowerAscii(b[i])) return false;
  }
  return true;
}

// The error_code form does not throw: a missing path or a failed status reads as not a file. It
// follows links, so a link to a regular file counts.
bool isFile(const fs::path& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

}  // namespace

std::string pathIn(const std::string& folder, const std::string& name) { return folder + "/" + name; }

std::optional<std::string> findIgnoringCase(const std::string& folder, const std::string& name) {
  if (isFile(fs::path(folder) / name)) return pathIn(folder, name);
  std::error_code ec;
  fs::directory_iterator it(folder, ec);
  if (ec) return std::nullopt;
  std::optional<std::string> found;
  for (const fs::directory_entry& entry : it) {
    const std::string entryName = entry.path().filename().string();
    if (!equalIgnoringCase(entryName, name) || !isFile(entry.path())) continue;
    // The smallest name by byte order is kept, so the result does not depend on the order the
    // folder lists its entries. With "USER.TXT" and "user.txt" both present, "USER.TXT" wins,
    // because 'U' (0x55) sorts before 'u' (0x75).
    if (!found || entryName < *found) found = entryName;
  }
  if (!found) return std::nullopt;
  return pathIn(folder, *found);
}

std::optional<std::string> findUserNameFile() {
  return findIgnoringCase(kUserNameFolder, kUserNameFileName);
}

std::optional<std::string> readUserNameLine() {
  const std::optional<std::string> path = findUserNameFile();
  if (!path) return std::nullopt;
  std::optional<text::SequentialReader> reader = text::SequentialReader::open(*path);
  if (!reader) return std::nullopt;
  return readNameLine(*reader);
}

std::optional<std::string> readNameLine(text::SequentialReader& reader) {
  std::string line;
  if (!reader.readTextLine(line, kUserNameReadWidth)) return std::nullopt;
  return line;
}

}  // namespace quilbo::workfolder
