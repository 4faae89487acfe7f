#pragma once
#include <string>
#include <string_view>

namespace quilbo::text {

// The wording the data-file readers share when they refuse a file: the file named first,
// what is wrong with it, then where the fault lies, as in
//   The file "ele/26_Fe.ele" has a field without a number at point 3 (line 6).
//   The file "mix/a.mix3" does not give a point count from 1 to 150 (line 3).
class FileRefusal {
 public:
  explicit FileRefusal(std::string_view path);

  // Where the fault lies, in a record of the file (`record` "point" or "element"):
  // " at point 3 (line 6)", " at point 3" when the line is 0, " on line 6" when the index
  // is 0, nothing when both are.
  FileRefusal& at(std::string_view record, int index, int line);
  // Where a point that the file's count asks for is not: " at point 39 of the 121 its
  // count gives (line 42)"; at("point", index, line) when the count is 0.
  FileRefusal& atPointOf(int index, int count, int line);
  // " on line 6"; nothing for line 0.
  FileRefusal& onLine(int line);
  // " (line 6)", naming the line after what is said; nothing for line 0.
  FileRefusal& withLine(int line);
  // " (lines 9 to 12)" for a fault spread over lines; withLine when both are one line.
  FileRefusal& withLines(int first, int last);

  // "The file "..." <what><where>."
  std::string says(std::string_view what) const;
  // "The file "..." has <what><where>."
  std::string has(std::string_view what) const;

  // What the readers call the damage of a whole line, besides the damage of one field
  // (dataFieldDamageName).
  static constexpr const char* kFieldMissing = "a line with a field missing";
  static constexpr const char* kLineTooLong = "a line longer than its format allows";
  // What the readers call a line of one number alone where a point line should stand
  // (text::isLoneNumberLine).
  static constexpr const char* kLoneNumber = "one number alone, not a point line,";
  // What is said of a file whose reading failed (an I/O error).
  static constexpr const char* kReadFailed = "could not be read";

 private:
  std::string file_;
  std::string where_;
};

}  // namespace quilbo::text
