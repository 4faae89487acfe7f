#pragma once
#include <QLocale>
#include <QString>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

namespace quilbo::test {

// For the object's lifetime the process runs as a window program does for a user whose
// locale writes the decimal comma (German): the C library's locale and Qt's default
// locale. The locale is the one generated into the build folder (QUILBO_LOCALE_DIR, see
// tests/CMakeLists.txt), found through LOCPATH, so nothing system-wide is needed.
class CommaDecimalLocale {
 public:
  CommaDecimalLocale() : qtDefault_(QLocale()), cLocale_(std::setlocale(LC_ALL, nullptr)) {
    if (const char* p = std::getenv("LOCPATH")) locPath_ = p;
    ::setenv("LOCPATH", QUILBO_LOCALE_DIR, 1);
    if (std::setlocale(LC_ALL, QUILBO_COMMA_LOCALE) == nullptr) {
      problem_ = std::string("the locale " QUILBO_COMMA_LOCALE " is not in " QUILBO_LOCALE_DIR
                             " (generate it with localedef: install Debian's locales package through "
                             "scripts/install-deps.sh and configure the build again)");
      return;
    }
    if (std::strcmp(std::localeconv()->decimal_point, ",") != 0) {
      problem_ = std::string("the locale " QUILBO_COMMA_LOCALE " has the decimal point \"") +
                 std::localeconv()->decimal_point + "\", not a comma";
    }
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  }

  ~CommaDecimalLocale() {
    // LOCPATH first: the locale before may itself be the generated one.
    if (locPath_) {
      ::setenv("LOCPATH", locPath_->c_str(), 1);
    } else {
      ::unsetenv("LOCPATH");
    }
    std::setlocale(LC_ALL, cLocale_.c_str());
    QLocale::setDefault(qtDefault_);
  }

  CommaDecimalLocale(const CommaDecimalLocale&) = delete;
  CommaDecimalLocale& operator=(const CommaDecimalLocale&) = delete;

  bool taken() const { return problem_.empty(); }
  const std::string& problem() const { return problem_; }

 private:
  QLocale qtDefault_;
  std::string cLocale_;
  std::optional<std::string> locPath_;
  std::string problem_;
};

}  // namespace quilbo::test
