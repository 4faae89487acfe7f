#include "text/NumberMask.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "text/DecimalText.h"

namespace quilbo::text {
namespace {

bool isPlaceholder(char c) { return c == '0' || c == '#'; }

// The number's decimal digits: 15 significant digits and the power of ten of the first.
struct Decimal {
  std::string digits;  // 15 digits, first non-zero unless the value is 0
  int exponent = 0;    // value = 0.d1d2d3... * 10^(exponent+1), i.e. d1 is at 10^exponent
  bool zero = true;
};

Decimal toDecimal(double magnitude) {
  Decimal d;
  if (magnitude == 0.0 || !std::isfinite(magnitude)) {
    d.digits = std::string(15, '0');
    return d;
  }
  // d.dddddddddddddde[+-]xx
  const std::string s = scientificText(magnitude, 14);
  const auto ePos = s.find('e');
  d.digits = s.substr(0, 1) + s.substr(2, ePos - 2);
  d.exponent = std::atoi(s.c_str() + ePos + 1);
  d.zero = false;
  return d;
}

// Keeps `count` significant digits of `d`, rounding half away from zero. A carry out of
// the first digit raises the exponent. count may be 0 or negative (everything rounds).
void roundSignificant(Decimal& d, int count) {
  if (d.zero) return;
  if (count <= 0) {
    // Only the rounding digit matters: d1 at position count (0 or below) decides.
    if (count == 0 && d.digits[0] >= '5') {
      d.digits = "1" + std::string(14, '0');
      d.exponent += 1;
    } else {
      d.digits = std::string(15, '0');
      d.zero = true;
      d.exponent = 0;
    }
    return;
  }
  if (count >= static_cast<int>(d.digits.size())) return;
  const bool up = d.digits[count] >= '5';
  std::string kept = d.digits.substr(0, count);
  if (up) {
    int i = count - 1;
    while (i >= 0 && kept[i] == '9') {
      kept[i] = '0';
      --i;
    }
    if (i < 0) {
      kept.insert(kept.begin(), '1');
      kept.pop_back();
      d.exponent += 1;
    } else {
      kept[i] += 1;
    }
  }
  d.digits = kept + std::string(15 - count, '0');
}

struct MaskParts {
  std::string prefix;    // literal text before the first placeholder or point
  std::string suffix;    // literal text after the number
  int intZeros = 0;      // "0" placeholders before the point
  int intPlaces = 0;     // all placeholders before the point
  bool point = false;
  int decZeros = 0;      // "0" placeholders after the point (always written)
  int decPlaces = 0;     // all placeholders after the point
  bool scientific = false;
  bool expAlwaysSign = false;  // "E+" rather than "E-"
  char expLetter = 'E';
  int expZeros = 0;
};

MaskParts parseMask(std::string_view mask) {
  MaskParts m;
  std::size_t i = 0;
  while (i < mask.size() && !isPlaceholder(mask[i]) && mask[i] != '.') m.prefix += mask[i++];
  bool afterPoint = false;
  for (; i < mask.size(); ++i) {
    const char c = mask[i];
    if (isPlaceholder(c)) {
      if (afterPoint) {
        ++m.decPlaces;
        if (c == '0') ++m.decZeros;
      } else {
        ++m.intPlaces;
        if (c == '0') ++m.intZeros;
      }
    } else if (c == '.' && !afterPoint) {
      afterPoint = true;
      m.point = true;
    } else if ((c == 'E' || c == 'e') && i + 1 < mask.size() &&
               (mask[i + 1] == '+' || mask[i + 1] == '-')) {
      m.scientific = true;
      m.expLetter = c;
      m.expAlwaysSign = mask[i + 1] == '+';
      i += 2;
      while (i < mask.size() && isPlaceholder(mask[i])) {
        ++m.expZeros;
        ++i;
      }
      m.suffix = std::string(mask.substr(i));
      return m;
    } else {
      m.suffix = std::string(mask.substr(i));
      return m;
    }
  }
  return m;
}

// The decimals after the point: `digits` rounded to places, trailing "#" zeros removed.
std::string decimalsText(const std::string& decimals, int minimum) {
  std::string out = decimals;
  while (static_cast<int>(out.size()) > minimum && out.back() == '0') out.pop_back();
  return out;
}

// The digits of an E form rounded to the mask's places, and the exponent it writes.
Decimal scientificDigits(const MaskParts& m, double magnitude, int& exponent) {
  const int intDigits = m.intPlaces > 0 ? m.intPlaces : 1;
  Decimal d = toDecimal(magnitude);
  roundSignificant(d, intDigits + m.decPlaces);
  exponent = d.zero ? 0 : d.exponent - (intDigits - 1);
  // A mask with more places than the 15 digits kept writes zeros in the rest.
  const std::size_t places = static_cast<std::size_t>(intDigits + m.decPlaces);
  if (d.digits.size() < places) d.digits.append(places - d.digits.size(), '0');
  return d;
}

std::string formatScientific(const MaskParts& m, double magnitude) {
  const int intDigits = m.intPlaces > 0 ? m.intPlaces : 1;
  int exponent = 0;
  const Decimal d = scientificDigits(m, magnitude, exponent);
  std::string out = d.digits.substr(0, intDigits);
  if (m.point) {
    out += '.';
    out += decimalsText(d.digits.substr(intDigits, m.decPlaces), m.decZeros);
  }
  out += m.expLetter;
  if (exponent < 0) {
    out += '-';
  } else if (m.expAlwaysSign) {
    out += '+';
  }
  std::string expText = std::to_string(std::abs(exponent));
  while (static_cast<int>(expText.size()) < m.expZeros) expText.insert(expText.begin(), '0');
  return out + expText;
}

std::string formatFixed(const MaskParts& m, double magnitude) {
  Decimal d = toDecimal(magnitude);
  // Round to m.decPlaces decimals: the digit at 10^-decPlaces is the last one kept.
  if (!d.zero) roundSignificant(d, d.exponent + 1 + m.decPlaces);
  std::string intPart;
  std::string decPart(m.decPlaces, '0');
  if (!d.zero) {
    for (int k = 0; k < 15; ++k) {
      const int power = d.exponent - k;
      if (power >= 0) {
        intPart += d.digits[k];
      } else if (-power <= m.decPlaces) {
        decPart[-power - 1] = d.digits[k];
      }
    }
    // Digits beyond the 15 significant ones in the integer part are zeros.
    for (int power = d.exponent - 15; power >= 0; --power) intPart += '0';
  }
  while (static_cast<int>(intPart.size()) < m.intZeros) intPart.insert(intPart.begin(), '0');
  std::string out = intPart;
  if (m.point) {
    out += '.';
    out += decimalsText(decPart, m.decZeros);
  }
  return out;
}

}  // namespace

std::string formatNumber(double value, std::string_view mask) {
  const MaskParts m = parseMask(mask);
  if (std::isnan(value)) return m.prefix + "NaN" + m.suffix;
  if (std::isinf(value)) return m.prefix + (value < 0 ? "-Infinity" : "Infinity") + m.suffix;
  const double magnitude = std::fabs(value);
  std::string body = m.scientific ? formatScientific(m, magnitude) : formatFixed(m, magnitude);
  const bool anyNonZero = body.find_first_of("123456789") != std::string::npos &&
                          (!m.scientific || body.substr(0, body.find(m.expLetter))
                                                    .find_first_of("123456789") != std::string::npos);
  if (value < 0 && anyNonZero) body.insert(body.begin(), '-');
  return m.prefix + body + m.suffix;
}

bool fitsMask(double value, std::string_view mask) {
  if (!std::isfinite(value)) return false;
  const MaskParts m = parseMask(mask);
  if (!m.scientific) return true;
  int exponent = 0;
  scientificDigits(m, std::fabs(value), exponent);
  return static_cast<int>(std::to_string(std::abs(exponent)).size()) <= std::max(m.expZeros, 1);
}

std::optional<std::string> formatFitting(double value, std::string_view mask) {
  if (!fitsMask(value, mask)) return std::nullopt;
  return formatNumber(value, mask);
}

std::string formatText(std::string_view text, std::size_t width) {
  return std::string(text.substr(0, std::min(width, text.size())));
}

}  // namespace quilbo::text
