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

}  // namespace

ResultRead readResampleResult(const std::string& file, double pointCount, double stepKeV,
                              IntervalTable& table) {
  ResultRead r;
  std::optional<text::SequentialReader> in = text::SequentialReader::open(file);
  if (!in) return r;
  const int rows = intervalRowCount(pointCount);
  std::vector<double> values(static_cast<std::size_t>(rows) * kCoefficientCount);
  for (int i = 1; i <= rows; ++i) {
    r.row = i;
    double energyKeV = 0;
    if (!in->readNumber(energyKeV)) {
      r.status = ResultReadStatus::TooFewRecords;
      return r;
    }
    if (!sameEnergy(energyKeV, gridEnergyKeV(i, stepKeV))) {
      r.status = ResultReadStatus::OtherGrid;
      return r;
    }
    for (int k = 0; k < kCoefficientCount; ++k) {
      double v = 0;
      if (!in->readNumber(v)) {
        r.status = ResultReadStatus::TooFewRecords;
        return r;
      }
      if (!(v > 0) || !std::isfinite(v)) {
        r.status = ResultReadStatus::BadValue;
        return r;
      }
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
  return r;
}

}  // namespace quilbo::atten
