#pragma once
#include <string>
#include <string_view>

#include "text/DataField.h"
#include "text/SequentialReader.h"
#include "text/ShownText.h"

namespace quilbo::text {

// The most of a data file's name line that is kept: the name is for captions and boxes.
inline constexpr std::size_t kNameLineBytes = kMaxShownBytes;
// The longest name line a data file may have: the readers pass over no more of it.
inline constexpr std::size_t kNameLineLimit = 64 * 1024;
// The most characters a line of numbers alone (a density, a count, a constituent) may have.
inline constexpr std::size_t kNumberLineWidth = 80;

// How the readers of data files read a line, given in terms of their own refusals. `Error`
// is a reader's enum of refusals, which names the shared ones alike: None, LineTooLong,
// ReadFailed, NoNumber, TooLarge, TrailingText, NoPoint.

// The refusal for a line read: None for a whole line, `atEnd` at the end of the file.
template <class Error>
Error lineReadError(SequentialReader::LineRead read, Error atEnd) {
  switch (read) {
    case SequentialReader::LineRead::Whole: return Error::None;
    case SequentialReader::LineRead::TooLong: return Error::LineTooLong;
    case SequentialReader::LineRead::Ended: return atEnd;
    case SequentialReader::LineRead::Failed: return Error::ReadFailed;
  }
  return atEnd;
}

// The refusal for a damaged field; None for a number or a blank field.
template <class Error>
Error fieldDamageError(DataFieldKind kind) {
  switch (kind) {
    case DataFieldKind::NoNumber: return Error::NoNumber;
    case DataFieldKind::TooLarge: return Error::TooLarge;
    case DataFieldKind::TrailingText: return Error::TrailingText;
    case DataFieldKind::NoPoint: return Error::NoPoint;
    case DataFieldKind::Number:
    case DataFieldKind::Blank: break;
  }
  return Error::None;
}

// The next line, of at most `width` characters.
template <class Error>
Error readDataLine(SequentialReader& reader, std::string& line, std::size_t width, Error atEnd) {
  return lineReadError(reader.readBoundedLine(line, width), atEnd);
}

// The name line: no more than kNameLineLimit characters are passed over, kNameLineBytes
// of them kept, no UTF-8 character cut.
template <class Error>
Error readNameLine(SequentialReader& reader, std::string& name, Error atEnd) {
  const Error error = readDataLine(reader, name, kNameLineLimit, atEnd);
  if (error == Error::None) cutToWholeCharacters(name, kNameLineBytes);
  return error;
}

// True for a line that holds one number alone. A point line holds several fields, so
// such a line where a point line should stand is what follows a file's points (a
// mixture's number of elements, an element's atomic weight): the file's point count is
// larger than the point lines it holds.
inline bool isLoneNumberLine(std::string_view line) { return readDataField(line).isNumber(); }

// A line holding one number alone, read as one data field into `value`.
template <class Error>
Error readNumberLine(SequentialReader& reader, DataField& value, Error atEnd) {
  std::string line;
  const Error error = readDataLine(reader, line, kNumberLineWidth, atEnd);
  if (error == Error::None) value = readDataField(line);
  return error;
}

}  // namespace quilbo::text
