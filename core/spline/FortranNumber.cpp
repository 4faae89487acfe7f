#include "FortranNumber.h"

#include <cmath>
#include <cstdlib>

#include "text/DecimalText.h"

namespace quilbo::spline {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Parses a blank-free number text; `impliedDecimals` applies when it holds no point.
bool parseReal(const std::string& text, int impliedDecimals, float& value) {
  std::size_t i = 0;
  const std::size_t n = text.size();
  if (n == 0) {
    value = 0.0f;
    return true;
  }
  bool negative = false;
  if (text[i] == '+' || text[i] == '-') negative = text[i++] == '-';
  std::string digits;
  long fractionDigits = 0;
  bool point = false;
  for (; i < n; ++i) {
    if (isDigit(text[i])) {
      digits += text[i];
      if (point) ++fractionDigits;
    } else if (text[i] == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  if (digits.empty()) return false;
  long exponent = 0;
  if (i < n) {
    const char c = text[i];
    if (c == 'E' || c == 'e' || c == 'D' || c == 'd') {
      ++i;
    } else if (c != '+' && c != '-') {
      return false;
    }
    bool expNegative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) expNegative = text[i++] == '-';
    if (i >= n) return false;
    for (; i < n; ++i) {
      if (!isDigit(text[i])) return false;
      if (exponent < 100000) exponent = exponent * 10 + (text[i] - '0');
    }
    if (expNegative) exponent = -exponent;
  }
  if (!point) fractionDigits = impliedDecimals;
  // The digits as an integer times a power of ten, which the conversion rounds once.
  std::string canonical = negative ? "-" : "";
  canonical += digits;
  canonical += 'e';
  canonical += std::to_string(exponent - fractionDigits);
  const float v = text::decimalToFloat(canonical);
  if (std::isinf(v)) return false;
  value = v;
  return true;
}

std::string_view firstItem(std::string_view record) {
  std::size_t start = 0;
  while (start < record.size() && (record[start] == ' ' || record[start] == '\t')) ++start;
  std::size_t end = start;
  while (end < record.size() && record[end] != ' ' && record[end] != '\t' && record[end] != ',') {
    ++end;
  }
  return record.substr(start, end - start);
}

}  // namespace

bool readRealField(std::string_view field, int impliedDecimals, float& value) {
  std::string compact;
  for (const char c : field) {
    if (c != ' ') compact += c;
  }
  return parseReal(compact, impliedDecimals, value);
}

bool readRealItem(std::string_view record, float& value) {
  const std::string_view item = firstItem(record);
  if (item.empty()) return false;
  return parseReal(std::string(item), 0, value);
}

bool readIntegerItem(std::string_view record, long& value) {
  const std::string_view item = firstItem(record);
  std::size_t i = 0;
  if (i < item.size() && (item[i] == '+' || item[i] == '-')) ++i;
  if (i == item.size()) return false;
  for (std::size_t k = i; k < item.size(); ++k) {
    if (!isDigit(item[k])) return false;
  }
  if (item.size() - i > 9) return false;  // beyond any count a file can hold
  value = std::strtol(std::string(item).c_str(), nullptr, 10);
  return true;
}

std::string formatEField(double value, int width, int digits) {
  const std::string stars(static_cast<std::size_t>(width), '*');
  if (!std::isfinite(value) || digits < 1) return stars;
  std::string mantissa;
  long exponent = 0;
  if (value == 0.0) {
    mantissa.assign(static_cast<std::size_t>(digits), '0');
  } else {
    // d.ddddde+xx rounded to `digits` significant digits, then the point moved left.
    const std::string scientific = text::scientificText(std::fabs(value), digits - 1);
    const std::size_t e = scientific.find('e');
    mantissa = scientific.substr(0, 1) + scientific.substr(2, e - 2);
    exponent = std::strtol(scientific.c_str() + e + 1, nullptr, 10) + 1;
  }
  std::string out = value < 0.0 ? "-." : ".";
  out += mantissa;
  const long magnitude = exponent < 0 ? -exponent : exponent;
  if (magnitude <= 99) {
    out += 'E';
    out += exponent < 0 ? '-' : '+';
    if (magnitude < 10) out += '0';
    out += std::to_string(magnitude);
  } else if (magnitude <= 999) {
    out += exponent < 0 ? '-' : '+';
    out += std::to_string(magnitude);
  } else {
    return stars;
  }
  if (out.size() > static_cast<std::size_t>(width)) return stars;
  return std::string(static_cast<std::size_t>(width) - out.size(), ' ') + out;
}

}  // namespace quilbo::spline
