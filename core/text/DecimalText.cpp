#include "text/DecimalText.h"

#include <charconv>
#include <clocale>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <locale.h>

namespace quilbo::text {
namespace {

// The "C" locale, made once: the conversions below take it explicitly, so the process
// locale never reaches them.
locale_t cLocale() {
  static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  return c;
}

}  // namespace

double decimalToDouble(const std::string& text) { return strtod_l(text.c_str(), nullptr, cLocale()); }

float decimalToFloat(const std::string& text) { return strtof_l(text.c_str(), nullptr, cLocale()); }

std::string scientificText(double magnitude, int fractionDigits) {
  char buffer[64];
  const std::to_chars_result r = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                               std::chars_format::scientific, fractionDigits);
  return std::string(buffer, r.ptr);
}

std::string shortText(double value) {
  char buffer[64];
  const std::to_chars_result r = std::to_chars(buffer, buffer + sizeof buffer, value,
                                               std::chars_format::general, 6);
  return std::string(buffer, r.ptr);
}

std::string printfText(const char* format, ...) {
  // The "C" locale for this thread only, while the text is made.
  const locale_t previous = uselocale(cLocale());
  std::va_list args;
  va_start(args, format);
  std::va_list again;
  va_copy(again, args);
  const int length = std::vsnprintf(nullptr, 0, format, args);
  va_end(args);
  std::string text;
  if (length > 0) {
    text.resize(static_cast<std::size_t>(length) + 1);
    std::vsnprintf(text.data(), text.size(), format, again);
    text.resize(static_cast<std::size_t>(length));
  }
  va_end(again);
  uselocale(previous);
  return text;
}

}  // namespace quilbo::text
