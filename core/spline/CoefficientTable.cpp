#include "spline/CoefficientTable.h"

#include <cmath>

#include "spline/FortranNumber.h"
#include "text/SequentialReader.h"
#include "energy_table/EnergyOrder.h"

namespace quilbo::spline {

namespace {

struct Field {
  std::size_t firstColumn;
  std::size_t width;
  int decimals;
  const char* name;
};

constexpr std::array<Field, 4> kFields{{{1, 11, 5, "energy"},
                                        {12, 10, 3, "mass attenuation coefficient"},
                                        {22, 10, 3, "mass energy-transfer coefficient"},
                                        {32, 10, 3, "mass energy-absorption coefficient"}}};
constexpr std::size_t kLastColumn = 41;

}  // namespace

bool readCoefficientTable(const std::string& path, CoefficientTable& table, std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error) *error = path + ": " + why;
    return false;
  };
  std::string why;
  auto reader = text::SequentialReader::open(path, &why);
  if (!reader) return fail("cannot be read (" + why + ")");
  // A read that stops: the end of the file, or a failed read of it.
  const auto ended = [&](const std::string& what) {
    return fail(reader->failed() ? "cannot be read (" + reader->failure() + ")" : what);
  };

  std::string line;
  // The name line is not used: none of it is kept.
  if (!reader->readLine(line, 0)) return ended("ends before the name line");
  long count = 0;
  if (!reader->readLine(line, kNumberRecordWidth)) return ended("ends before the row count");
  if (!readIntegerItem(line, count)) return fail("line 2, the row count, is not a whole number");
  if (count < 1 || count > static_cast<long>(CoefficientTable::kMaxRows)) {
    return fail("row count " + std::to_string(count) + " is not within 1 to " +
                std::to_string(CoefficientTable::kMaxRows));
  }
  float density = 0.0f;
  if (!reader->readLine(line, kNumberRecordWidth)) return ended("ends before the density");
  if (!readRealItem(line, density)) return fail("line 3, the density, is not a number");

  std::vector<CoefficientRow> rows;
  rows.reserve(static_cast<std::size_t>(count));
  energy_table::EnergyOrder order;
  for (long k = 1; k <= count; ++k) {
    const std::string lineNumber = "line " + std::to_string(k + 3);
    // Past the last field only blanks may stand; the line is read no further than a
    // number record.
    if (!reader->readLine(line, kNumberRecordWidth)) {
      return ended("ends at " + lineNumber + " before its " + std::to_string(count) + " data lines");
    }
    std::array<float, 4> value{};
    for (std::size_t f = 0; f < kFields.size(); ++f) {
      // A short line reads as if padded with blanks.
      const auto text = text::fixedField(line, kFields[f].firstColumn, kFields[f].width);
      const text::DataFieldKind kind = readRealField(text, kFields[f].decimals, value[f]);
      if (kind == text::DataFieldKind::Blank) {
        return fail(lineNumber + ": the " + kFields[f].name + " is missing");
      }
      if (kind != text::DataFieldKind::Number) {
        return fail(lineNumber + ": the " + kFields[f].name + " is not a number (" +
                    text::dataFieldDamageName(kind) + ")");
      }
      if (!(value[f] > 0.0f)) {
        return fail(lineNumber + ": the " + kFields[f].name + " is not above 0");
      }
    }
    // The writers put nothing after the last field; what stands there belongs to no field
    // and is damage (a line shifted to the right), as far as the line is read.
    if (line.size() > kLastColumn &&
        line.find_first_not_of(" \t", kLastColumn) != std::string::npos) {
      return fail(lineNumber + ": characters stand after the " + kFields.back().name);
    }
    // Energies ascend; two equal ones in a row are an absorption edge, a third is damage.
    switch (order.next(value[0])) {
      case energy_table::EnergyOrder::Step::InOrder: break;
      case energy_table::EnergyOrder::Step::Descends:
        return fail(lineNumber + ": the energy is below the energy of the line before");
      case energy_table::EnergyOrder::Step::ThirdEqual:
        return fail(lineNumber + ": the energy is the same as on the two lines before");
    }
    CoefficientRow row;
    row.energyMeV = value[0];
    // MeV to keV, held in single precision: 0.001 MeV becomes exactly 1 keV.
    row.energyKeV = static_cast<float>(static_cast<double>(value[0]) * 1000.0);
    if (std::isinf(row.energyKeV)) return fail(lineNumber + ": the energy is out of range");
    row.coefficient = {value[1], value[2], value[3]};
    rows.push_back(row);
  }
  table.rows = std::move(rows);
  return true;
}

}  // namespace quilbo::spline
