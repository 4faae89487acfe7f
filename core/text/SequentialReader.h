#pragma once
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>


namespace quilbo::text {

// Reads a text file the sequential way: whole lines, or items. The file is read in
// pieces as the reading goes on, so only what is asked for is read, whatever the file's
// size; it stays open only as long as the reader. Lines end with CR LF, LF or CR.
//
// A read of the file that fails (an I/O error) ends the text there, and the reader says
// so: failed() is true from then on, and the read that met the failure returns false like
// every read after it, so that no line or item cut by it is taken as whole. A caller that
// is told "false" asks failed() to tell a failure from the end of the file.
class SequentialReader {
 public:
  // How an open reader takes the next piece of its file, as ::read does: the bytes read,
  // 0 at the end of the file, below 0 with errno set when the read fails.
  using PieceRead = std::function<long(int fd, char* buffer, std::size_t bytes)>;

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

  // Puts `read` in place of ::read for the readers opened from now on (an empty function
  // puts ::read back) and returns the function in place before. Only tests use it, to
  // make a file fail part-way through.
  static PieceRead replacePieceRead(PieceRead read);

  // True once a read of the file has failed; the reason in a few words ("Input/output
  // error") is failure().
  bool failed() const { return !failure_.empty(); }
  const std::string& failure() const { return failure_; }

  // The rest of the current line (without its end); false at the end of the file.
  bool readLine(std::string& line);
  // The same, keeping at most `maxKept` characters of it; the rest of the line is passed
  // over by the next read (and not read at all when no read follows).
  bool readLine(std::string& line, std::size_t maxKept);
  // What a bounded line read found.
  enum class LineRead { Whole, TooLong, Ended, Failed };
  // The next line when it holds at most `width` characters (Whole); TooLong when it holds
  // more: `line` keeps `width + 1` of them and the rest is passed over by the next read.
  // Ended at the end of the file, Failed when a read of the file has failed.
  LineRead readBoundedLine(std::string& line, std::size_t width);

  // The same for a line of UTF-8 text (a name to show): at most `maxBytes` bytes of it
  // are kept, and a character that the bound would cut is dropped whole.
  bool readTextLine(std::string& line, std::size_t maxBytes);

  // A text item: leading blanks skipped, then up to a comma or the line end; a quoted
  // item runs to its closing quote. Trailing blanks are dropped. False at end of file.
  bool readItem(std::string& item);

  // The line, from 1, on which the next line or item starts.
  int lineNumber() const { return lineLeftOpen_ ? line_ + 1 : line_; }

  // From now on, keeps every byte the reader takes from its file, for taken(); called
  // before the first read, so that nothing is missed.
  void keepTaken() { keepingTaken_ = true; }
  // With keepTaken(): the bytes taken from the file so far, in order. The file is taken in
  // pieces, so they run at least to where the reading has come (a short file whole); a
  // reader over text in memory gives that text.
  std::string taken() const { return taken_ + text_; }

 private:
  SequentialReader(int fd, PieceRead read);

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
  PieceRead read_;
  std::string failure_;
  bool lineLeftOpen_ = false;
  int line_ = 1;
  bool keepingTaken_ = false;
  std::string taken_;  // what was dropped from text_ while keeping
};

// Cuts UTF-8 `text` to at most `maxBytes` bytes; a character that the cut would split is
// dropped whole.
void cutToWholeCharacters(std::string& text, std::size_t maxBytes);

// The `width` characters of `line` from the 1-based column `firstColumn`; fewer when the
// line is shorter, empty past its end.
std::string_view fixedField(std::string_view line, std::size_t firstColumn, std::size_t width);

}  // namespace quilbo::text
