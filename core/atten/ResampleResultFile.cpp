#include "atten/ResampleResultFile.h"

#include <cmath>
#include <vector>

#include "text/SequentialReader.h"

namespace quilbo::atten {

namespace {

// The worker writes energies with five significant digits.
constexpr double kEnergyTolerance = 1e-4;

bool sameEnergy(double read, double expected) {
  return std::fabs(read - expected) <= kEnergyTolerance * std::fabs(expected);
}

// The status for a damaged field; Ok for a sound one.
ResultReadStatus damageOf(const text::LenientField& field) {
  if (field.kind == text::FieldKind::NoNumber) return ResultReadStatus::NoNumber;
  if (field.kind == text::FieldKind::TooLarge) return ResultReadStatus::TooLarge;
  return ResultReadStatus::Ok;
}

}  // namespace

ResultRead readResampleResult(const std::string& file, double pointCount, double stepKeV,
                              IntervalTable& table) {
  ResultRead r;
  std::optional<text::SequentialReader> in = text::SequentialReader::open(file);
  if (!in) return r;
  const int rows = intervalRowCount(pointCount);
  std::vector<double> values(static_cast<std::size_t>(rows) * kCoefficientCount);
  const auto fail = [&r](ResultReadStatus status) {
    r.status = status;
    return r;
  };
  // A read that stops: the end of the file, or a failed read of it.
  const auto ended = [&in, &fail]() {
    return fail(in->failed() ? ResultReadStatus::ReadFailed : ResultReadStatus::TooFewRecords);
  };
  for (int i = 1; i <= rows; ++i) {
    r.row = i;
    r.line = in->lineNumber();
    text::LenientField energy;
    if (!in->readNumberField(energy)) return ended();
    if (energy.damaged()) return fail(damageOf(energy));
    if (!sameEnergy(energy.value, gridEnergyKeV(i, stepKeV))) {
      return fail(ResultReadStatus::OtherGrid);
    }
    for (int k = 0; k < kCoefficientCount; ++k) {
      r.line = in->lineNumber();
      text::LenientField v;
      if (!in->readNumberField(v)) return ended();
      if (v.damaged()) return fail(damageOf(v));
      if (!(v.value > 0)) return fail(ResultReadStatus::BadValue);
      values[static_cast<std::size_t>(i - 1) * kCoefficientCount + k] = v.value;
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
    case ResultReadStatus::NoNumber: return start + text::damageName(text::FieldKind::NoNumber) + at;
    case ResultReadStatus::TooLarge: return start + text::damageName(text::FieldKind::TooLarge) + at;
    case ResultReadStatus::ReadFailed:
      return " The file " + file + " could not be read on line " + std::to_string(read.line) + " ";
    default: return std::string();
  }
}

}  // namespace quilbo::atten
