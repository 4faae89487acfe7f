/*
 * Reads text through a buffer text_ with a cursor pos_. Over memory the buffer is the whole
 * content. Over a file, peek() adds 64 KiB pieces through read_ whenever the cursor nears the
 * buffer's end, first dropping what has been passed (kept in taken_ when keeping). Line and item
 * reads are built on peek(), skipBlanks() and skipLineEnd(). A line shortened by a bound sets
 * lineLeftOpen_, and atEnd() finishes it at the start of the next read. A failed piece sets
 * failure_ and closes the file, so every later read returns false.
 */
#include "text/SequentialReader.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "text/ShownText.h"

namespace quilbo::text {

namespace {

constexpr std::size_t kPieceBytes = 64 * 1024;

// The function a test has put in place of ::read; empty when there is none.
SequentialReader::PieceRead& replacedPieceRead() {
  // A single replacement is shared by the whole program; open() reads it when a reader is made, so
  // readers already open keep their own read_.
  static SequentialReader::PieceRead read;
  return read;
}

long readPiece(int fd, char* buffer, std::size_t bytes) { return static_cast<long>(::read(fd, buffer, bytes)); }

}  // namespace

SequentialReader::SequentialReader(std::string content) : text_(std::move(content)) {}

SequentialReader::SequentialReader(int fd, PieceRead read) : fd_(fd), read_(std::move(read)) {}

SequentialReader::~SequentialReader() { closeFile(); }

SequentialReader::SequentialReader(SequentialReader&& other) noexcept
    : text_(std::move(other.text_)),
      pos_(other.pos_),
      fd_(other.fd_),
      read_(std::move(other.read_)),
      failure_(std::move(other.failure_)),
      lineLeftOpen_(other.lineLeftOpen_),
      line_(other.line_),
      keepingTaken_(other.keepingTaken_),
      taken_(std::move(other.taken_)) {
  // The moved-from reader gives up the descriptor so that its destructor does not close the file
  // this one now owns.
  other.fd_ = -1;
}

SequentialReader& SequentialReader::operator=(SequentialReader&& other) noexcept {
  if (this != &other) {
    // Closes this reader's own file before taking the other's, so its descriptor does not leak.
    closeFile();
    text_ = std::move(other.text_);
    pos_ = other.pos_;
    fd_ = other.fd_;
    read_ = std::move(other.read_);
    failure_ = std::move(other.failure_);
    lineLeftOpen_ = other.lineLeftOpen_;
    line_ = other.line_;
    keepingTaken_ = other.keepingTaken_;
    taken_ = std::move(other.taken_);
    other.fd_ = -1;
  }
  return *this;
}

void SequentialReader::closeFile() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

std::optional<SequentialReader> SequentialReader::open(const std::string& path, std::string* why) {
  // Opening without blocking: a pipe with no writer would otherwise hold the open forever.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    if (why) *why = std::strerror(errno);
    return std::nullopt;
  }
  struct stat st {};
  // When fstat fails, st stays zeroed, S_ISDIR is false and the reason given is "it is not a
  // regular file".
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    if (why) *why = S_ISDIR(st.st_mode) ? "it is a folder" : "it is not a regular file";
    ::close(fd);
    return std::nullopt;
  }
  const PieceRead& replaced = replacedPieceRead();
  return SequentialReader(fd, replaced ? replaced : PieceRead(readPiece));
}

SequentialReader::PieceRead SequentialReader::replacePieceRead(PieceRead read) {
  PieceRead before = std::move(replacedPieceRead());
  replacedPieceRead() = std::move(read);
  return before;
}

int SequentialReader::peekFromFile(std::size_t ahead) {
  // Each pass adds one piece, until the character `ahead` places on is in the buffer or the file
  // is closed.
  while (fd_ >= 0 && pos_ + ahead >= text_.size()) {
    // What has been passed over is dropped before the next piece is added.
    if (pos_ > 0) {
      if (keepingTaken_) taken_.append(text_, 0, pos_);
      // Keeps the buffer near one piece: at pos_ 60000 of 65536 bytes, 5536 remain before up to
      // 65536 more are added.
      text_.erase(0, pos_);
      pos_ = 0;
    }
    const std::size_t had = text_.size();
    text_.resize(had + kPieceBytes);
    // Cleared so that a read returning below 0 without setting errno still gives a reason ("a read
    // failed").
    errno = 0;
    const long got = read_(fd_, &text_[had], kPieceBytes);
    const int error = errno;
    if (got < 0 && error == EINTR) {
      text_.resize(had);
      continue;
    }
    text_.resize(had + (got > 0 ? static_cast<std::size_t>(got) : 0));
    // A read that failed is not the end of the file: the text ends here, and says why.
    if (got < 0) failure_ = error != 0 ? std::strerror(error) : "a read failed";
    // Both the end and a failure close the file, so later peeks return -1 without reading again.
    if (got <= 0) closeFile();
  }
  if (pos_ + ahead < text_.size()) return static_cast<unsigned char>(text_[pos_ + ahead]);
  return -1;
}

bool SequentialReader::atEnd() {
  // Passes over the rest of a shortened line first, so that rest is not taken for the next line.
  finishLine();
  // Once a read has failed, this is true even while buffered text remains.
  return peek() < 0 || failed();
}

std::size_t SequentialReader::lineCharactersInBuffer() const {
  std::size_t n = pos_;
  while (n < text_.size() && text_[n] != '\r' && text_[n] != '\n') ++n;
  return n - pos_;
}

void SequentialReader::finishLine() {
  if (!lineLeftOpen_) return;
  lineLeftOpen_ = false;
  std::string nothing;
  takeLine(nothing, 0);
  skipLineEnd();
}

bool SequentialReader::takeLine(std::string& line, std::size_t maxKept) {
  // Whole runs of the buffer at a time: a long line costs no more than its length.
  while (peek() >= 0) {
    const std::size_t run = lineCharactersInBuffer();
    // How many more characters `line` may take; the min keeps the subtraction from wrapping when
    // `line` already holds more than maxKept.
    const std::size_t room = maxKept - std::min(maxKept, line.size());
    line.append(text_, pos_, std::min(run, room));
    // The whole run is passed over, including the part beyond the bound that is not kept.
    pos_ += run;
    // Otherwise the run met the buffer's end, and peek() adds the next piece before the loop goes
    // on.
    if (pos_ < text_.size()) return true;  // the line end is in the buffer
  }
  return true;
}

void SequentialReader::skipLineEnd() {
  bool ended = false;
  if (peek() == '\r') {
    ++pos_;
    ended = true;
  }
  if (peek() == '\n') {
    ++pos_;
    ended = true;
  }
  // CR LF counts as one line end, as does a lone CR or a lone LF.
  if (ended) ++line_;
}

void SequentialReader::skipBlanks() {
  for (int c = peek(); c == ' ' || c == '\t'; c = peek()) ++pos_;
}

void SequentialReader::skipDelimiter() {
  skipBlanks();
  // Only one delimiter is taken: in "a,\n" the line end stays, and the next readItem gives an
  // empty item before passing it.
  if (peek() == ',') {
    ++pos_;
  } else {
    skipLineEnd();
  }
}

bool SequentialReader::readLine(std::string& line) { return readLine(line, std::string::npos); }

bool SequentialReader::readLine(std::string& line, std::size_t maxKept) {
  if (atEnd()) return false;
  line.clear();
  if (maxKept == std::string::npos) {
    takeLine(line, maxKept);
    skipLineEnd();
    return !failed();
  }
  // What is not kept is passed over by the next read, so that nothing more of the file is
  // read when no read follows.
  for (int c = peek(); !isLineEnd(c); c = peek()) {
    if (line.size() >= maxKept) {
      // line_ is not advanced yet; lineNumber() adds one while the line is open.
      lineLeftOpen_ = true;
      return !failed();
    }
    line += static_cast<char>(c);
    ++pos_;
  }
  skipLineEnd();
  return !failed();
}

SequentialReader::LineRead SequentialReader::readBoundedLine(std::string& line, std::size_t width) {
  // One character more than `width` tells the cases apart: with width 80, an 81-character line is
  // TooLong and an 80-character line is Whole.
  if (!readLine(line, width + 1)) return failed() ? LineRead::Failed : LineRead::Ended;
  return line.size() > width ? LineRead::TooLong : LineRead::Whole;
}

bool SequentialReader::readTextLine(std::string& line, std::size_t maxBytes) {
  // One byte more than is kept tells whether the bound cuts the line.
  if (!readLine(line, maxBytes + 1)) return false;
  // With maxBytes 4, "abcé" keeps five bytes "abc" plus both bytes of "é"; the cut to four leaves
  // a lone lead byte, which is dropped, giving "abc".
  cutToWholeCharacters(line, maxBytes);
  return true;
}

bool SequentialReader::readItem(std::string& item) {
  if (atEnd()) return false;
  skipBlanks();
  item.clear();
  if (peek() == '"') {
    ++pos_;
    // A quoted item keeps commas and blanks; without a closing quote it runs to the line end.
    for (int c = peek(); !isLineEnd(c) && c != '"'; c = peek()) {
      item += static_cast<char>(c);
      ++pos_;
    }
    if (peek() == '"') ++pos_;
  } else {
    for (int c = peek(); !isLineEnd(c) && c != ','; c = peek()) {
      item += static_cast<char>(c);
      ++pos_;
    }
    while (!item.empty() && (item.back() == ' ' || item.back() == '\t')) item.pop_back();
  }
  skipDelimiter();
  // False after a failure, even though `item` holds what was read before it.
  return !failed();
}

void cutToWholeCharacters(std::string& text, std::size_t maxBytes) {
  if (text.size() <= maxBytes) return;
  text.resize(wholeCharacters(std::string_view(text).substr(0, maxBytes)).size());
}

std::string_view fixedField(std::string_view line, std::size_t firstColumn, std::size_t width) {
  // For "ABCDEF", column 3 with width 2 gives "CD", and column 6 with width 4 gives "F".
  if (firstColumn == 0 || firstColumn > line.size()) return {};
  return line.substr(firstColumn - 1, width);
}

}  // namespace quilbo::text
