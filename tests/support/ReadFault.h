#pragma once
#include <cerrno>
#include <cstddef>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

#include "text/SequentialReader.h"

namespace quilbo::test {

// While it lives, every file opened through text::SequentialReader reads normally up to
// byte `failAt` and then fails with an I/O error (EIO), as a failing disk would.
class ReadFault {
 public:
  explicit ReadFault(std::size_t failAt)
      : before_(text::SequentialReader::replacePieceRead([failAt](int fd, char* buffer, std::size_t bytes) -> long {
          const off_t offset = ::lseek(fd, 0, SEEK_CUR);
          if (offset < 0 || static_cast<std::size_t>(offset) >= failAt) {
            errno = EIO;
            return -1;
          }
          const std::size_t room = failAt - static_cast<std::size_t>(offset);
          return static_cast<long>(::read(fd, buffer, bytes < room ? bytes : room));
        })) {}
  ~ReadFault() { text::SequentialReader::replacePieceRead(before_); }
  ReadFault(const ReadFault&) = delete;
  ReadFault& operator=(const ReadFault&) = delete;

 private:
  text::SequentialReader::PieceRead before_;
};

// The text of a supplied data file, `relative` to the data folder ("ele/26_Fe.ele").
inline std::string suppliedFileText(const std::string& relative) {
  std::ifstream in(std::string(QUILBO_SOURCE_DIR) + "/data/" + relative, std::ios::binary);
  std::stringstream buffer;
  buffer << in.rdbuf();
  return buffer.str();
}

// `text` with the first `from` replaced by `to`; empty when `from` is not in it, so that a
// case built on a changed supplied file fails loudly instead of reading the sound file.
inline std::string withReplaced(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  if (at == std::string::npos) return std::string();
  return text.replace(at, from.size(), to);
}

}  // namespace quilbo::test
