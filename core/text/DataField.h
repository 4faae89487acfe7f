#pragma once
#include <cstddef>
#include <string_view>

namespace quilbo::text {

// What one fixed-column field of a data file holds. The files' own writers put one number
// in a field, with blanks before it or after it and nothing else, so anything more is
// damage: unlike what the user types into a box, a data field is never read leniently.
enum class DataFieldKind {
  Number,          // one number with a finite value, blanks around it at most
  Blank,           // nothing but blanks, or nothing at all
  NoNumber,        // characters, but no number where the field begins ("xx.xxE-01")
  TooLarge,        // a number beyond the range of a double ("9.99E+999")
  TrailingText,    // a number followed by more than blanks ("5.006E-", "1.099E-0<NUL>")
  NoPoint,         // a number without a decimal point where one is required ("5995E-02")
};

// Whether the number of a field must hold a decimal point. The writers of the data files
// put one in every number of a point line, so a point line's number without one lost it
// ("5995E-02" for "5.995E-02") and reading it would move the value by powers of ten.
// Counts, atomic numbers and the like are whole numbers written without one.
enum class DecimalPoint { Optional, Required };

struct DataField {
  double value = 0;  // the number (0 unless kind is Number)
  DataFieldKind kind = DataFieldKind::Blank;

  bool isNumber() const { return kind == DataFieldKind::Number; }
  // Characters that are not one sound number; a blank field is not damaged here, since
  // whether a field may be left empty is the file format's rule.
  bool damaged() const {
    return kind == DataFieldKind::NoNumber || kind == DataFieldKind::TooLarge ||
           kind == DataFieldKind::TrailingText || kind == DataFieldKind::NoPoint;
  }
};

// Reads one field: blanks (space or tab), then a number (scanNumber), then blanks to the
// end of the field. Blanks inside the number are damage, as is any other character after
// it, a NUL or a dangling exponent letter included; so is a number without a point when
// `point` is Required.
DataField readDataField(std::string_view field, DecimalPoint point = DecimalPoint::Optional);

// What the readers' messages call a damaged field: "a field without a number", "a number
// too large to use", "a field with characters after its number", "a number without a
// decimal point"; empty for a sound one.
const char* dataFieldDamageName(DataFieldKind kind);

}  // namespace quilbo::text
