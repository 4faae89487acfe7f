#pragma once
// How GoogleTest shows Qt text values in a failure message: as the quoted text, not as
// the bytes of the object. Every window-test source includes this first (see
// add_project_test), so that all of a program's sources print these values the same way.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QChar>
#include <QString>
#include <ostream>
#include <string>

namespace quilbo::test {

// `utf8` between double quotes, with quotes, backslashes and control characters escaped
// so that blanks, tabs and line breaks stay visible.
inline void printQuoted(const QByteArray& utf8, std::ostream* os) {
  *os << '"';
  for (const char c : utf8) {
    switch (c) {
      case '"': *os << "\\\""; break;
      case '\\': *os << "\\\\"; break;
      case '\n': *os << "\\n"; break;
      case '\r': *os << "\\r"; break;
      case '\t': *os << "\\t"; break;
      default:
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
          static const char hex[] = "0123456789ABCDEF";
          *os << "\\x" << hex[(c >> 4) & 0xf] << hex[c & 0xf];
        } else {
          *os << c;
        }
    }
  }
  *os << '"';
}

}  // namespace quilbo::test

// Found by argument-dependent lookup: the Qt classes live in the global namespace.
inline void PrintTo(const QString& text, std::ostream* os) { quilbo::test::printQuoted(text.toUtf8(), os); }
inline void PrintTo(const QByteArray& bytes, std::ostream* os) { quilbo::test::printQuoted(bytes, os); }
inline void PrintTo(QChar c, std::ostream* os) { quilbo::test::printQuoted(QString(c).toUtf8(), os); }

// A text literal compared with a QString is shown as text too (GoogleTest shows a char
// pointer as an address unless the other side is a std::string).
namespace testing::internal {
template <>
class FormatForComparison<const char*, QString> {
 public:
  static std::string Format(const char* value) { return PrintToString(QString::fromUtf8(value)); }
};
template <>
class FormatForComparison<char*, QString> {
 public:
  static std::string Format(char* value) { return PrintToString(QString::fromUtf8(value)); }
};
}  // namespace testing::internal
