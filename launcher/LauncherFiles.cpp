#include "launcher/LauncherFiles.h"

#include <filesystem>

#include "text/SequentialReader.h"
#include "text/TextFileWriter.h"

namespace quilbo::launcher {
namespace fs = std::filesystem;

namespace {

// The first item of a name file's line; nothing when it holds only blanks, quoted or not.
std::optional<std::string> firstItem(const std::string& line) {
  text::SequentialReader reader(line);
  std::string name;
  if (!reader.readItem(name) || name.find_first_not_of(" \t") == std::string::npos) {
    return std::nullopt;
  }
  return name;
}

}  // namespace

std::optional<std::string> readUserName() {
  const std::optional<std::string> line = workfolder::readUserNameLine();
  if (!line) return std::nullopt;
  return firstItem(*line);
}

std::string nameAsOneLine(std::string typed) {
  for (char& c : typed) {
    if (c == '\r' || c == '\n' || c == '\t') c = ' ';
  }
  return typed;
}

bool nameReadsBack(const std::string& name) { return firstItem(name).has_value(); }

namespace {

// The launcher's files count as written once they are in place: a folder that could not
// be synced afterwards loses them only in a crash of the system, and they are written anew
// at the next start or registration.
bool writeInPlace(const text::TextFileWriter& writer, const std::string& path, std::string* error) {
  return writer.saveTelling(path, error) != text::SaveOutcome::Failed;
}

}  // namespace

bool writeStartMarker(std::string* error) {
  text::TextFileWriter marker;
  marker.writeLine("Start");
  return writeInPlace(marker, kStartMarkerFile, error);
}

void removeStartMarker() {
  std::error_code ignored;
  fs::remove(kStartMarkerFile, ignored);
}

namespace {

// A name file as it was before it is replaced, so that it can be put back as every reader
// of it reads it.
struct Previous {
  bool existed = false;
  bool readable = false;
  std::optional<std::string> firstLine;  // nothing: the file is empty
};

Previous previousContents(const std::string& path) {
  Previous previous;
  std::error_code ec;
  previous.existed = fs::exists(fs::symlink_status(path, ec));
  // Only a regular file is opened: a pipe would hold the open.
  if (!previous.existed || !fs::is_regular_file(path, ec)) return previous;
  std::optional<text::SequentialReader> reader = text::SequentialReader::open(path);
  if (!reader) return previous;
  previous.readable = true;
  previous.firstLine = workfolder::readNameLine(*reader);
  return previous;
}

// Puts the name file back as it was before the registration wrote it.
bool putBack(const std::string& path, const Previous& old) {
  std::error_code ec;
  if (!old.existed) return fs::remove(path, ec) && !ec;
  text::TextFileWriter nameFile;
  if (old.firstLine) nameFile.writeLine(*old.firstLine);
  return writeInPlace(nameFile, path, nullptr);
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
  // A folder in its place is left to the writer, which refuses it with its own reason.
  if (oldName.existed && !oldName.readable && !fs::is_directory(nameFile, ec)) {
    // It could not be put back if the marker failed afterwards.
    result.failedFile = nameFile;
    result.reason = "the present file cannot be read";
    return result;
  }

  text::TextFileWriter nameLine;
  nameLine.writeLine(name);
  if (!writeInPlace(nameLine, nameFile, &result.reason)) {
    result.failedFile = nameFile;
    return result;
  }
  if (!writeStartMarker(&result.reason)) {
    result.failedFile = kStartMarkerFile;
    // Put the name file back, so that nothing is left half done.
    if (!putBack(nameFile, oldName)) {
      result.reason += "; " + nameFile + " could not be put back as it was";
    }
    return result;
  }
  result.saved = true;
  return result;
}

}  // namespace quilbo::launcher
