#pragma once
#include <string>

#include "atten/IntervalTable.h"
#include "workfolder/WorkingFolder.h"

namespace quilbo::atten {

// The spline worker's answer (`F2B.dat`).
constexpr const char* kResultFileName = workfolder::kResultFile;

enum class ResultReadStatus {
  Ok,
  Missing,        // no result file (the worker has not finished, or failed)
  TooFewRecords,  // fewer records than the table has rows
  ReadFailed,     // a read of the file failed part-way (an I/O error)
  OtherGrid,      // a record's energy is not the grid energy of its row: an older result
  BadValue,       // a coefficient that is not above 0
  NoNumber,       // a field with characters but no number
  TooLarge,       // a number beyond the range of a double
};

struct ResultRead {
  ResultReadStatus status = ResultReadStatus::Missing;
  int row = 0;   // the row that failed, 1-based
  int line = 0;  // the line of the file where it failed, 1-based
};

// Reads rows 1 to intervalRowCount(pointCount) of the result: per record four number
// items (items end at a blank, a comma or a line end), the grid energy in keV and the
// three coefficients. Each record's energy must be the row's grid energy 1.0 + (i - 1) x
// step to the five digits the worker writes, and every coefficient above 0; a field
// without a number or with one that overflows is damage. The table changes only when the
// whole result is read.
ResultRead readResampleResult(const std::string& file, double pointCount, double stepKeV,
                              IntervalTable& table);

// The message for a result refused as damaged (BadValue, NoNumber, TooLarge) or whose
// reading failed (ReadFailed), naming the file and the line; empty for the other statuses.
std::string resultDamageText(const ResultRead& read, const std::string& file);

}  // namespace quilbo::atten
