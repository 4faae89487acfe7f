#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "LenientNumber.h"

namespace quilbo::text {

// Reads a text file the sequential way: whole lines, or items. The file is read in
// pieces as the reading goes on, so only what is asked for is read, whatever the file's
// size; it stays open only as long as the reader. Lines end with CR LF, LF or CR.
class SequentialReader {
 public:
  // A reader over text already in memory.
  explicit SequentialReader(std::string content);
  ~SequentialReader();
  SequentialReader(SequentialReader&& other) noexcept;
  SequentialReader& operator=(SequentialReader&& other) noexcept;
  SequentialReader(const SequentialReader&) = delete;
  SequentialReader& operator=(const SequentialReader&) = delete;

  // The reader over the file at `path`, or nothing when it cannot be read: it is missing,
  // or it is not a regular file (a folder, a device, a pipe), which is found out without
  // waiting on it. `why`, when given, gets the reason in a few words.
  static std::optional<SequentialReader> open(const std::string& path, std::string* why = nullptr);

  // The rest of the current line (without its end); false at the end of the file.
  bool readLine(std::string& line);
  // The same, keeping at most `maxKept` characters of it; the rest of the line is passed
  // over by the next read (and not read at all when no read follows).
  bool readLine(std::string& line, std::size_t maxKept);

  // A text item: leading blanks skipped, then up to a comma or the line end; a quoted
  // item runs to its closing quote. Trailing blanks are dropped. False at end of file.
  bool readItem(std::string& item);

  // A number item: leading blanks skipped, then up to a blank, a comma or the line end,
  // read leniently (no number reads as 0). False at the end of the file.
  bool readNumber(double& value);

  // The same number item with what it held (a blank item, no number, an overflow).
  bool readNumberField(LenientField& field);

  // The line, from 1, on which the next line or item starts.
  int lineNumber() const { return lineLeftOpen_ ? line_ + 1 : line_; }

 private:
  SequentialReader(int fd, std::string content);

  bool atEnd();
  // The character `ahead` places on from the current one; -1 past the end of the file.
  int peek(std::size_t ahead = 0) {
    if (pos_ + ahead < text_.size()) return static_cast<unsigned char>(text_[pos_ + ahead]);
    return peekFromFile(ahead);
  }
  int peekFromFile(std::size_t ahead);
  bool isLineEnd(int c) const { return c < 0 || c == '\r' || c == '\n'; }
  void skipBlanks();
  void skipLineEnd();
  // After an item: blanks, then one comma or one line end.
  void skipDelimiter();
  // Passes over what a shortened line left unread, and its end.
  void finishLine();
  // Moves to the end of the current line (not past it), adding to `line` until it holds
  // `maxKept` characters.
  bool takeLine(std::string& line, std::size_t maxKept);
  // How many characters from the current one up to a line end or the buffer's end.
  std::size_t lineCharactersInBuffer() const;
  void closeFile();

  std::string text_;
  std::size_t pos_ = 0;
  int fd_ = -1;
  bool lineLeftOpen_ = false;
  int line_ = 1;
};

// The `width` characters of `line` from the 1-based column `firstColumn`; fewer when the
// line is shorter, empty past its end.
std::string_view fixedField(std::string_view line, std::size_t firstColumn, std::size_t width);

}  // namespace quilbo::text
