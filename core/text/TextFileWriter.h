#pragma once
#include <string>
#include <string_view>

namespace quilbo::text {

// How a save ended.
enum class SaveOutcome {
  Saved,     // the new file is in place and on the disk
  Unsynced,  // the new file is in place, but the folder could not be synced after the
             // rename: a crash of the system may still lose it
  Failed,    // nothing was replaced
};

// Collects the lines of a text file, each ended by CR LF, and saves them whole.
class TextFileWriter {
 public:
  void writeLine(std::string_view line);
  const std::string& contents() const { return contents_; }

  // Saves to `path` as saveFileAtomically does.
  bool save(const std::string& path, std::string* error = nullptr) const;
  // Saves to `path` as saveFile does.
  SaveOutcome saveTelling(const std::string& path, std::string* error = nullptr) const;

 private:
  std::string contents_;
};

// Writes `contents` to `path` so that a crash or a failure never leaves a partial or
// damaged file: the text goes to a new temporary file beside the target (created
// exclusively, under an unpredictable name ".<name>.tmp-XXXXXX"; when that would be
// longer than the folder takes, the name is cut and a check sum of the whole name added,
// ".<start of name>~<8 hex digits>.tmp-XXXXXX"), is synced to the disk,
// and is then renamed over the target; the folder is synced after the rename. The target
// keeps its permission bits; a link is written through (the link stays, the file it
// names is replaced). A target or a folder without any write permission bit is read-only
// and is not replaced. Temporary files of this target left by an earlier save that did
// not finish are removed. On failure returns false, sets `error` to a short reason
// ("it is read-only", "the folder \"ele\" is read-only", the system's reason), and leaves
// no temporary file and the old target untouched. A failure to sync the folder comes
// after the target was replaced: Unsynced, with `error` "the folder could not be synced:
// <the system's reason>".
SaveOutcome saveFile(const std::string& path, std::string_view contents,
                     std::string* error = nullptr);

// saveFile, true only for Saved (an Unsynced save is reported as a failure with its
// reason, though the new file is in place).
bool saveFileAtomically(const std::string& path, std::string_view contents,
                        std::string* error = nullptr);

// What is said of an Unsynced save: "The file <file> was written, but it may not survive a
// crash (<why>)", `file` as the caller names it (quoted or not), `why` the writer's reason.
std::string unsyncedSaveNote(const std::string& file, const std::string& why);

// True when `fileName` is the name of a temporary file that saveFileAtomically makes
// while it writes a file named `targetName`.
bool isTemporaryFileOf(std::string_view fileName, std::string_view targetName);

}  // namespace quilbo::text
