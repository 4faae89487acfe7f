/*
 * Builds a refusal message in two parts: file_, fixed by the constructor, and where_, set by the
 * locating calls. says and has join the two. at and atPointOf replace where_, while onLine,
 * withLine and withLines append to it.
 */
#include "text/FileRefusal.h"

namespace quilbo::text {

FileRefusal::FileRefusal(std::string_view path) : file_("The file \"" + std::string(path) + "\"") {}

FileRefusal& FileRefusal::at(std::string_view record, int index, int line) {
  // onLine appends to where_ as it stands, rather than replacing it.
  if (index <= 0) return onLine(line);
  where_ = " at " + std::string(record) + " " + std::to_string(index);
  return withLine(line);
}

FileRefusal& FileRefusal::atPointOf(int index, int count, int line) {
  if (count <= 0) return at("point", index, line);
  where_ = " at point " + std::to_string(index) + " of the " + std::to_string(count) + " its count gives";
  return withLine(line);
}

FileRefusal& FileRefusal::onLine(int line) {
  if (line > 0) where_ += " on line " + std::to_string(line);
  return *this;
}

FileRefusal& FileRefusal::withLine(int line) {
  if (line > 0) where_ += " (line " + std::to_string(line) + ")";
  return *this;
}

FileRefusal& FileRefusal::withLines(int first, int last) {
  if (first <= 0 || first >= last) return withLine(last);
  where_ += " (lines " + std::to_string(first) + " to " + std::to_string(last) + ")";
  return *this;
}

std::string FileRefusal::says(std::string_view what) const {
  return file_ + " " + std::string(what) + where_ + ".";
}

std::string FileRefusal::has(std::string_view what) const { return says("has " + std::string(what)); }

}  // namespace quilbo::text
