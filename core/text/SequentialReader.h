#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace quilbo::text {

// Reads a text file the sequential way: whole lines, or items. The file is read into
// memory and closed at once, so no file stays open between calls. Lines end with CR LF,
// LF or CR.
class SequentialReader {
 public:
  explicit SequentialReader(std::string content);

  // The reader over the file at `path`, or nothing when it cannot be read.
  static std::optional<SequentialReader> open(const std::string& path);

  // The rest of the current line (without its end); false at the end of the file.
  bool readLine(std::string& line);

  // A text item: leading blanks skipped, then up to a comma or the line end; a quoted
  // item runs to its closing quote. Trailing blanks are dropped. False at end of file.
  bool readItem(std::string& item);

  // A number item: leading blanks skipped, then up to a blank, a comma or the line end,
  // read leniently (no number reads as 0). False at the end of the file.
  bool readNumber(double& value);

 private:
  bool atEnd() const { return pos_ >= text_.size(); }
  void skipBlanks();
  bool atLineEnd() const;
  void skipLineEnd();
  // After an item: blanks, then one comma or one line end.
  void skipDelimiter();

  std::string text_;
  std::size_t pos_ = 0;
};

// The `width` characters of `line` from the 1-based column `firstColumn`; fewer when the
// line is shorter, empty past its end.
std::string_view fixedField(std::string_view line, std::size_t firstColumn, std::size_t width);

}  // namespace quilbo::text
