#include "LauncherFiles.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "text/SequentialReader.h"
#include "text/TextFileWriter.h"

namespace quilbo::launcher {
namespace fs = std::filesystem;

std::optional<std::string> readUserName() {
  const std::optional<std::string> line = workfolder::readUserNameLine();
  if (!line) return std::nullopt;
  text::SequentialReader reader(*line);
  std::string name;
  if (!reader.readItem(name) || name.empty()) return std::nullopt;
  return name;
}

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

Previous previousContents(const char* path) {
  Previous previous;
  std::error_code ec;
  previous.existed = fs::exists(fs::symlink_status(path, ec));
  if (!previous.existed) return previous;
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
  const Previous oldName = previousContents(kUserNameFile);
  if (oldName.existed && !oldName.readable) {
    // It could not be put back if the marker failed afterwards.
    result.failedFile = kUserNameFile;
    result.reason = "the present file cannot be read";
    return result;
  }

  text::TextFileWriter nameFile;
  nameFile.writeLine(name);
  if (!nameFile.save(kUserNameFile, &result.reason)) {
    result.failedFile = kUserNameFile;
    return result;
  }
  if (!writeStartMarker(&result.reason)) {
    result.failedFile = kStartMarkerFile;
    // Put the name file back as it was, so that nothing is left half done.
    const bool restored = oldName.existed ? text::saveFileAtomically(kUserNameFile, oldName.bytes)
                                          : fs::remove(kUserNameFile, ec) && !ec;
    if (!restored) {
      result.reason += std::string("; ") + kUserNameFile + " could not be put back as it was";
    }
    return result;
  }
  result.saved = true;
  return result;
}

}  // namespace quilbo::launcher
