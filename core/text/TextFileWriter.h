#pragma once
#include <string>
#include <string_view>

namespace quilbo::text {

// Collects the lines of a text file, each ended by CR LF, and saves them whole: the
// text goes to a temporary file beside the target, which is renamed over the target only
// once everything is written, so a failure never leaves a partial or damaged file.
class TextFileWriter {
 public:
  void writeLine(std::string_view line);
  const std::string& contents() const { return contents_; }

  // Saves to `path`, replacing an existing file. On failure returns false, sets `error`
  // to a short reason, and leaves no temporary file and the old target untouched.
  bool save(const std::string& path, std::string* error = nullptr) const;

 private:
  std::string contents_;
};

// Writes `contents` to `path` as TextFileWriter::save does.
bool saveFileAtomically(const std::string& path, std::string_view contents,
                        std::string* error = nullptr);

}  // namespace quilbo::text
