#include "text/DecimalComma.h"

namespace quilbo::text {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The typed text as the lenient reading sees it: blanks, tabs and line breaks are passed
// over wherever they stand.
class TypedCharacters {
 public:
  explicit TypedCharacters(std::string_view text) : text_(text) { passBlanks(); }

  // The character at the cursor, and the one after it; '\0' past the end.
  char current() const { return i_ < text_.size() ? text_[i_] : '\0'; }
  char following() const {
    std::size_t j = i_ + 1;
    while (j < text_.size() && isBlank(text_[j])) ++j;
    return j < text_.size() ? text_[j] : '\0';
  }
  void advance() {
    ++i_;
    passBlanks();
  }
  // Passes over the character when it is one of `set`.
  bool take(std::string_view set) {
    if (current() == '\0' || set.find(current()) == std::string_view::npos) return false;
    advance();
    return true;
  }
  void takeDigits() {
    while (isDigit(current())) advance();
  }

 private:
  static bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
  void passBlanks() {
    while (i_ < text_.size() && isBlank(text_[i_])) ++i_;
  }

  std::string_view text_;
  std::size_t i_ = 0;
};

}  // namespace

bool hasDecimalComma(std::string_view typed) {
  TypedCharacters c(typed);
  c.take("+-");
  c.takeDigits();
  if (c.take(".")) c.takeDigits();
  // An exponent counts only with a digit after its letter and sign.
  TypedCharacters exponent = c;
  if (exponent.take("EeDd")) {
    exponent.take("+-");
    if (isDigit(exponent.current())) {
      exponent.takeDigits();
      c = exponent;
    }
  }
  return c.current() == ',' && isDigit(c.following());
}

}  // namespace quilbo::text
