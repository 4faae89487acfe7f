#include "text/LenientNumber.h"

#include <string>

#include "text/ScannedNumber.h"

namespace quilbo::text {

double parseLenient(std::string_view text) {
  std::string s;
  s.reserve(text.size());
  for (char c : text) {
    if (c != ' ' && c != '\t' && c != '\n' && c != '\r') s += c;
  }
  // Whatever follows the longest leading number is ignored.
  return scanNumber(s).value();
}

}  // namespace quilbo::text
