#pragma once
#include <optional>
#include <string>

#include "workfolder/WorkingFolder.h"

namespace quilbo::launcher {

// The two small files through which the launcher talks to the viewers.
using workfolder::kStartMarkerFile;
using workfolder::kUserNameFile;
using workfolder::kUserNameFolder;

// The registered name as the launcher shows it at start-up: the first item of the
// name file (its first line up to the first comma), the file found whatever the letter
// case of its name. Nothing when the folder or the file is missing, or the file holds no
// name (empty, a first line of blanks, or a first item of blanks only, quoted or not).
std::optional<std::string> readUserName();

// The typed name as the one line it is written as: line breaks (CR, LF) and tabs become
// blanks.
std::string nameAsOneLine(std::string typed);

// True when a name file holding `name` as its line gives a name back at start-up: its
// first item holds more than blanks. A name of blanks only, one that starts with a comma
// or a quoted first item of blanks is no name.
bool nameReadsBack(const std::string& name);

// Creates or replaces Start.dat holding the line "Start". False (and the reason in
// `error`) when it cannot be written.
bool writeStartMarker(std::string* error = nullptr);

// Deletes Start.dat; a missing file or a failure is ignored.
void removeStartMarker();

// What saving a registration came to.
struct RegistrationResult {
  bool saved = false;
  std::string failedFile;  // the file that could not be written
  std::string reason;      // why, in a few words
};

// Writes the name file (`name` as its one line) and then the start marker. Both are
// written or neither: when the marker fails, the name file is put back as every reader
// of it reads it (its first line, as far as readNameLine reads it; an empty file stays
// empty); nothing past that is read. An existing name file is replaced under its own
// name, whatever its letter case.
RegistrationResult saveRegistration(const std::string& name);

}  // namespace quilbo::launcher
