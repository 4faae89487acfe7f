#include "atten/ResampleResultFile.h"

#include <array>
#include <cmath>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "text/DataField.h"
#include "text/FileRefusal.h"
#include "text/SequentialReader.h"

namespace quilbo::atten {

namespace {

// The worker writes energies with five significant digits.
constexpr double kEnergyTolerance = 1e-4;
// The numbers a record holds: the energy and the three coefficients.
constexpr int kRecordItems = 1 + kCoefficientCount;
// A record is 44 characters; a line is read no further than this, and a longer line is
// refused.
constexpr std::size_t kRecordReadWidth = 256;

// What an editor may put before the first record of a text it saves as UTF-8.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// The same for a text saved as UTF-16, little-endian or big-endian, with the names of
// its bytes.
struct Utf16Mark {
  std::string_view bytes;
  const char* name;
};
constexpr std::array<Utf16Mark, 2> kUtf16Marks = {{{"\xFF\xFE", "FF FE"}, {"\xFE\xFF", "FE FF"}}};

bool startsWith(std::string_view text, std::string_view start) { return text.substr(0, start.size()) == start; }

bool sameEnergy(double read, double expected) {
  return std::fabs(read - expected) <= kEnergyTolerance * std::fabs(expected);
}

bool isSeparator(char c) { return c == ' ' || c == '\t' || c == ','; }

// The items of a record line: runs of characters between blanks and commas.
std::vector<std::string_view> itemsOf(std::string_view line) {
  std::vector<std::string_view> items;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && isSeparator(line[i])) ++i;
    const std::size_t start = i;
    while (i < line.size() && !isSeparator(line[i])) ++i;
    if (i > start) items.push_back(line.substr(start, i - start));
  }
  return items;
}

// The status for a damaged item; Ok for a sound number.
ResultReadStatus damageOf(const text::DataField& field) {
  switch (field.kind) {
    case text::DataFieldKind::NoNumber: return ResultReadStatus::NoNumber;
    case text::DataFieldKind::TooLarge: return ResultReadStatus::TooLarge;
    case text::DataFieldKind::TrailingText: return ResultReadStatus::TrailingText;
    // The records are read without the point rule (every record holds points).
    case text::DataFieldKind::NoPoint:
    case text::DataFieldKind::Blank:
    case text::DataFieldKind::Number: break;
  }
  return ResultReadStatus::Ok;
}

}  // namespace

ResultRead readResampleResult(const std::string& file, double pointCount, double stepKeV,
                              IntervalTable& table) {
  ResultRead r;
  const int rows = intervalRowCount(pointCount);
  r.rows = rows;
  std::string why;
  std::optional<text::SequentialReader> in = text::SequentialReader::open(file, &why);
  if (!in) {
    std::error_code ec;
    if (std::filesystem::exists(std::filesystem::symlink_status(file, ec))) {
      r.status = ResultReadStatus::NotReadable;
      r.reason = why;
    }
    return r;
  }
  std::vector<double> values(static_cast<std::size_t>(rows) * kCoefficientCount);
  const auto fail = [&r](ResultReadStatus status) {
    r.status = status;
    return r;
  };
  std::string line;
  for (int i = 1; i <= rows; ++i) {
    r.row = i;
    r.line = in->lineNumber();
    const text::SequentialReader::LineRead read = in->readBoundedLine(line, kRecordReadWidth);
    if (read == text::SequentialReader::LineRead::Ended) return fail(ResultReadStatus::TooFewRecords);
    if (read == text::SequentialReader::LineRead::Failed) return fail(ResultReadStatus::ReadFailed);
    if (i == 1 && startsWith(line, kByteOrderMark)) return fail(ResultReadStatus::ByteOrderMark);
    for (const Utf16Mark& mark : kUtf16Marks) {
      if (i == 1 && startsWith(line, mark.bytes)) {
        r.reason = mark.name;
        return fail(ResultReadStatus::Utf16);
      }
    }
    // What lies past the characters read is not seen: a number standing across the cut,
    // or a fifth one after it.
    if (read == text::SequentialReader::LineRead::TooLong) return fail(ResultReadStatus::LineTooLong);
    const std::vector<std::string_view> items = itemsOf(line);
    if (items.size() != static_cast<std::size_t>(kRecordItems) && line.find('\0') != std::string::npos) {
      return fail(ResultReadStatus::NulByte);
    }
    // A line cut short (a lone CR included) or an empty line within the records.
    if (items.size() < static_cast<std::size_t>(kRecordItems)) return fail(ResultReadStatus::ShortRecord);
    if (items.size() > static_cast<std::size_t>(kRecordItems)) return fail(ResultReadStatus::ExtraText);
    std::array<text::DataField, kRecordItems> fields;
    for (int k = 0; k < kRecordItems; ++k) {
      fields[static_cast<std::size_t>(k)] = text::readDataField(items[static_cast<std::size_t>(k)]);
      const ResultReadStatus damage = damageOf(fields[static_cast<std::size_t>(k)]);
      if (damage != ResultReadStatus::Ok) return fail(damage);
    }
    if (!sameEnergy(fields[0].value, gridEnergyKeV(i, stepKeV))) {
      return fail(ResultReadStatus::OtherGrid);
    }
    for (int k = 0; k < kCoefficientCount; ++k) {
      const double v = fields[static_cast<std::size_t>(k) + 1].value;
      if (!(v > 0)) return fail(ResultReadStatus::BadValue);
      values[static_cast<std::size_t>(i - 1) * kCoefficientCount + k] = v;
    }
  }
  for (int i = 1; i <= rows; ++i) {
    for (int k = 0; k < kCoefficientCount; ++k) {
      table.at(k + 1, i) = values[static_cast<std::size_t>(i - 1) * kCoefficientCount + k];
    }
  }
  r.status = ResultReadStatus::Ok;
  r.row = 0;
  r.line = 0;
  return r;
}

std::string resultDamageText(const ResultRead& read, const std::string& file) {
  const std::string start = " The file " + file + " has ";
  const std::string at = " on line " + std::to_string(read.line) + " ";
  switch (read.status) {
    case ResultReadStatus::BadValue: return start + "a coefficient of 0 or less" + at;
    case ResultReadStatus::NoNumber:
      return start + text::dataFieldDamageName(text::DataFieldKind::NoNumber) + at;
    case ResultReadStatus::TooLarge:
      return start + text::dataFieldDamageName(text::DataFieldKind::TooLarge) + at;
    case ResultReadStatus::TrailingText:
      return start + text::dataFieldDamageName(text::DataFieldKind::TrailingText) + at;
    case ResultReadStatus::ShortRecord: return start + "a record of fewer than four numbers" + at;
    case ResultReadStatus::ExtraText: return start + "a record of more than four numbers" + at;
    case ResultReadStatus::ByteOrderMark:
      return " The file " + file + " starts with a byte-order mark (EF BB BF), characters that are not a "
             "number," + at;
    case ResultReadStatus::Utf16:
      return " The file " + file + " is UTF-16 text, not plain text: it starts with the UTF-16 byte-order mark (" +
             read.reason + ")" + at;
    case ResultReadStatus::NulByte: return start + "a NUL byte, which plain text does not hold," + at;
    case ResultReadStatus::LineTooLong: return start + text::FileRefusal::kLineTooLong + at;
    case ResultReadStatus::ReadFailed:
      return " The file " + file + " could not be read on line " + std::to_string(read.line) + " ";
    default: return std::string();
  }
}

std::string resultAbsentText(const ResultRead& read, const std::string& file) {
  switch (read.status) {
    case ResultReadStatus::Missing:
      return " The spline calculation ended, but the file " + file + " is missing ";
    case ResultReadStatus::NotReadable:
      return " The spline calculation ended, but the file " + file + " cannot be read (" +
             read.reason + ") ";
    case ResultReadStatus::TooFewRecords:
      return " The spline calculation ended, but the file " + file + " ends after " +
             std::to_string(read.row - 1) + " of its " + std::to_string(read.rows) + " records ";
    default: return std::string();
  }
}

}  // namespace quilbo::atten
