#include "TextFileWriter.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace quilbo::text {

void TextFileWriter::writeLine(std::string_view line) {
  contents_.append(line);
  contents_.append("\r\n");
}

bool TextFileWriter::save(const std::string& path, std::string* error) const {
  return saveFileAtomically(path, contents_, error);
}

bool saveFileAtomically(const std::string& path, std::string_view contents, std::string* error) {
  namespace fs = std::filesystem;
  static std::atomic<unsigned> counter{0};
  const fs::path target(path);
  if (target.filename().empty()) {
    if (error) *error = "no file name";
    return false;
  }
  std::error_code ec;
  if (fs::is_directory(target, ec)) {
    if (error) *error = "a folder of that name exists";
    return false;
  }
  fs::path temp = target;
  temp += ".tmp" + std::to_string(::getpid()) + "_" + std::to_string(counter++);
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) {
      if (error) *error = std::strerror(errno);
      return false;
    }
    out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
    out.flush();
    if (!out) {
      if (error) *error = "the file could not be written";
      out.close();
      fs::remove(temp, ec);
      return false;
    }
  }
  fs::rename(temp, target, ec);
  if (ec) {
    if (error) *error = ec.message();
    std::error_code ignored;
    fs::remove(temp, ignored);
    return false;
  }
  return true;
}

}  // namespace quilbo::text
