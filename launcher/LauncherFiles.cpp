#include "LauncherFiles.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "text/SequentialReader.h"
#include "text/TextFileWriter.h"

namespace quilbo::launcher {
namespace fs = std::filesystem;

namespace {

// The first item of a name file's line; nothing when it is empty.
std::optional<std::string> firstItem(const std::string& line) {
  text::SequentialReader reader(line);
  std::string name;
  if (!reader.readItem(name) || name.empty()) return std::nullopt;
  return name;
}

}  // namespace

std::optional<std::string> readUserName() {
  const std::optional<std::string> line = workfolder::readUserNameLine();
  if (!line) return std::nullopt;
  return firstItem(*line);
}

bool nameReadsBack(const std::string& name) { return firstItem(name).has_value(); }

bool writeStartMarker(std::string* error) {
  text::TextFileWriter marker;
  marker.writeLine("Start");
  return marker.save(kStartMarkerFile, error);
}

void removeStartMarker() {
  std::error_code ignored;
  fs::remove(kStartMarkerFile, ignored);
}

namespace {

// A file as it was before it is replaced, so that it can be put back.
struct Previous {
  bool existed = false;
  bool readable = false;
  std::string bytes;
};

Previous previousContents(const std::string& path) {
  Previous previous;
  std::error_code ec;
  previous.existed = fs::exists(fs::symlink_status(path, ec));
  // Only a regular file is opened: a pipe would hold the open.
  if (!previous.existed || !fs::is_regular_file(path, ec)) return previous;
  std::ifstream in(path, std::ios::binary);
  if (!in) return previous;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  previous.readable = !in.bad();
  previous.bytes = bytes.str();
  return previous;
}

}  // namespace

RegistrationResult saveRegistration(const std::string& name) {
  RegistrationResult result;
  std::error_code ec;
  if (!fs::is_directory(kUserNameFolder, ec)) {
    result.failedFile = kUserNameFile;
    result.reason = std::string("the folder \"") + kUserNameFolder + "\" is missing";
    return result;
  }
  // The file the viewers and the next start read: an existing one keeps its name.
  const std::string nameFile = workfolder::findUserNameFile().value_or(kUserNameFile);
  const Previous oldName = previousContents(nameFile);
  if (oldName.existed && !oldName.readable) {
    // It could not be put back if the marker failed afterwards.
    result.failedFile = nameFile;
    result.reason = "the present file cannot be read";
    return result;
  }

  text::TextFileWriter nameLine;
  nameLine.writeLine(name);
  if (!nameLine.save(nameFile, &result.reason)) {
    result.failedFile = nameFile;
    return result;
  }
  if (!writeStartMarker(&result.reason)) {
    result.failedFile = kStartMarkerFile;
    // Put the name file back as it was, so that nothing is left half done.
    const bool restored = oldName.existed ? text::saveFileAtomically(nameFile, oldName.bytes)
                                          : fs::remove(nameFile, ec) && !ec;
    if (!restored) {
      result.reason += "; " + nameFile + " could not be put back as it was";
    }
    return result;
  }
  result.saved = true;
  return result;
}

}  // namespace quilbo::launcher
