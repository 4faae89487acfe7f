#include "text/LenientNumber.h"

#include <string>

#include "text/ScannedNumber.h"

namespace quilbo::text {

std::string withoutBlanks(std::string_view text) {
  std::string s;
  s.reserve(text.size());
  for (char c : text) {
    if (c != ' ' && c != '\t' && c != '\n' && c != '\r') s += c;
  }
  return s;
}

double parseLenient(std::string_view text) {
  // Whatever follows the longest leading number is ignored.
  return scanNumber(withoutBlanks(text)).value();
}

}  // namespace quilbo::text
