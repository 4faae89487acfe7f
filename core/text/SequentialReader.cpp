#include "SequentialReader.h"

#include <fstream>
#include <sstream>

#include "LenientNumber.h"

namespace quilbo::text {

SequentialReader::SequentialReader(std::string content) : text_(std::move(content)) {}

std::optional<SequentialReader> SequentialReader::open(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream buffer;
  buffer << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return SequentialReader(buffer.str());
}

bool SequentialReader::atLineEnd() const {
  return pos_ >= text_.size() || text_[pos_] == '\r' || text_[pos_] == '\n';
}

void SequentialReader::skipLineEnd() {
  const std::size_t before = pos_;
  if (pos_ < text_.size() && text_[pos_] == '\r') ++pos_;
  if (pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
  if (pos_ != before) ++line_;
}

void SequentialReader::skipBlanks() {
  while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t')) ++pos_;
}

void SequentialReader::skipDelimiter() {
  skipBlanks();
  if (pos_ < text_.size() && text_[pos_] == ',') {
    ++pos_;
  } else {
    skipLineEnd();
  }
}

bool SequentialReader::readLine(std::string& line) {
  if (atEnd()) return false;
  const std::size_t start = pos_;
  while (!atLineEnd()) ++pos_;
  line.assign(text_, start, pos_ - start);
  skipLineEnd();
  return true;
}

bool SequentialReader::readItem(std::string& item) {
  if (atEnd()) return false;
  skipBlanks();
  item.clear();
  if (pos_ < text_.size() && text_[pos_] == '"') {
    ++pos_;
    while (pos_ < text_.size() && text_[pos_] != '"' && text_[pos_] != '\r' &&
           text_[pos_] != '\n') {
      item += text_[pos_++];
    }
    if (pos_ < text_.size() && text_[pos_] == '"') ++pos_;
  } else {
    while (!atLineEnd() && text_[pos_] != ',') item += text_[pos_++];
    while (!item.empty() && (item.back() == ' ' || item.back() == '\t')) item.pop_back();
  }
  skipDelimiter();
  return true;
}

bool SequentialReader::readNumber(double& value) {
  LenientField field;
  if (!readNumberField(field)) return false;
  value = field.value;
  return true;
}

bool SequentialReader::readNumberField(LenientField& field) {
  if (atEnd()) return false;
  // An empty item (a blank line, or nothing before a comma) reads as 0.
  skipBlanks();
  const std::size_t start = pos_;
  while (!atLineEnd() && text_[pos_] != ',' && text_[pos_] != ' ' && text_[pos_] != '\t') ++pos_;
  field = readLenientField(std::string_view(text_).substr(start, pos_ - start));
  skipDelimiter();
  return true;
}

std::string_view fixedField(std::string_view line, std::size_t firstColumn, std::size_t width) {
  if (firstColumn == 0 || firstColumn > line.size()) return {};
  return line.substr(firstColumn - 1, width);
}

}  // namespace quilbo::text
