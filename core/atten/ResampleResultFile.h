#pragma once
#include <string>

#include "atten/IntervalTable.h"

namespace quilbo::atten {

// What reading the spline worker's answer (`F2B.dat`) found.
enum class ResultReadStatus {
  Ok,
  Missing,        // no result file (the worker has not finished, or failed)
  NotReadable,    // something that is not a regular file (a folder, a pipe, a device)
  TooFewRecords,  // fewer records than the table has rows
  ReadFailed,     // a read of the file failed part-way (an I/O error)
  OtherGrid,      // a record's energy is not the grid energy of its row: an older result
  BadValue,       // a coefficient that is not above 0
  NoNumber,       // an item with characters but no number
  TooLarge,       // a number beyond the range of a double
  TrailingText,   // an item with characters after its number (".2260E", "1.099E-0<NUL>")
  ShortRecord,    // a record line with fewer than its four numbers
  ExtraText,      // a record line with more than its four numbers
  ByteOrderMark,  // a file that starts with a UTF-8 byte-order mark (EF BB BF)
  Utf16,          // a file that starts with a UTF-16 byte-order mark (FF FE or FE FF)
  NulByte,        // a record line that holds a NUL byte and not four items
  LineTooLong,    // a record line longer than what is read of it
};

struct ResultRead {
  ResultReadStatus status = ResultReadStatus::Missing;
  int row = 0;   // the row that failed, 1-based
  int line = 0;  // the line of the file where it failed, 1-based
  int rows = 0;  // the rows the table needs
  std::string reason;  // NotReadable: why, in a few words; Utf16: the mark, "FF FE" or "FE FF"
};

// Reads rows 1 to intervalRowCount(pointCount) of the result: one record per line, each
// four numbers separated by blanks or commas (the grid energy in keV and the three
// coefficients), each one sound number (text::readDataField). Told as what they are: a
// UTF-8 or UTF-16 byte-order mark before the first record; a line that holds a NUL byte
// where it does not hold four items (not plain text: a file saved as UTF-16 without its
// mark, or a block of zero bytes); a line longer than the 256 characters read of it,
// since a number standing across the cut would be read as its first digits. Each
// record's energy must be the row's grid energy 1.0 + (i - 1) x step to the five digits
// the worker writes, and every coefficient above 0. Lines after the last row needed are
// not read. The table changes only when the whole result is read.
ResultRead readResampleResult(const std::string& file, double pointCount, double stepKeV,
                              IntervalTable& table);

// The message for a result refused as damaged (BadValue, NoNumber, TooLarge,
// TrailingText, ShortRecord, ExtraText, ByteOrderMark, Utf16, NulByte, LineTooLong) or
// whose reading failed (ReadFailed), naming the file and the line; empty for the other
// statuses.
std::string resultDamageText(const ResultRead& read, const std::string& file);

// The message for a result that is missing, not a readable file or short once the worker
// has ended with success (Missing, NotReadable, TooFewRecords), naming the file; empty for
// the other statuses.
std::string resultAbsentText(const ResultRead& read, const std::string& file);

}  // namespace quilbo::atten
