// The bound on what a window shows of a text from a file.
#include <gtest/gtest.h>

#include <QString>
#include <string>

#include "gui/ShownText.h"
#include "text/ShownText.h"

using quilbo::gui::shownText;
using quilbo::text::kMaxShownBytes;

namespace {

// Measures in UTF-8 bytes, the unit in which kMaxShownBytes bounds the shown text, rather than in
// the UTF-16 units that QString::size counts.
qsizetype utf8Size(const QString& s) { return s.toUtf8().size(); }

TEST(ShownText, FileTextWithinTheBoundIsShownWhole) {
  // The escaped bytes must come out as the single character written in the expectation, so the
  // file text is read as UTF-8, not one character per byte.
  EXPECT_EQ(shownText(std::string("J\xC3\xBCrgen  M\xC3\xBCller ")), QStringLiteral("J\u00FCrgen  M\u00FCller "));
  const std::string atBound(kMaxShownBytes, 'n');
  EXPECT_EQ(shownText(atBound), QString::fromStdString(atBound));
}

TEST(ShownText, LongFileTextKeepsItsStartUpToTheBound) {
  // The multi-byte character starts at the last byte the bound allows, so it cannot fit whole; it
  // and everything after it are dropped, leaving only the kMaxShownBytes - 1 'n's.
  const std::string line = std::string(kMaxShownBytes - 1, 'n') + "\xE3\x83\x87" + std::string(5u << 20, 'x');
  const QString shown = shownText(line);
  EXPECT_EQ(shown, QString(static_cast<qsizetype>(kMaxShownBytes - 1), QLatin1Char('n')));
}

TEST(ShownText, LongCaptionIsCutAtTheBoundNeverInsideACharacter) {
  // A caption made of several texts; each "ü" is two bytes, each pair four bytes.
  QString caption;
  while (caption.size() < 3000) caption += QStringLiteral(" \u00FC\U0001F600  & ");
  // This is the QString overload, which works on a caption built in the program rather than on raw
  // file bytes.
  const QString shown = shownText(caption);
  EXPECT_LE(utf8Size(shown), static_cast<qsizetype>(kMaxShownBytes));
  // The widest character in each repeat takes four bytes, so a cut on a character boundary can
  // fall at most three bytes short of the bound.
  EXPECT_GT(utf8Size(shown), static_cast<qsizetype>(kMaxShownBytes) - 4);
  EXPECT_TRUE(caption.startsWith(shown));
  ASSERT_FALSE(shown.isEmpty());
  // A trailing high surrogate would mean the emoji's surrogate pair was split by the cut.
  EXPECT_FALSE(shown.back().isHighSurrogate());
  EXPECT_FALSE(shown.contains(QChar(QChar::ReplacementCharacter)));
}

TEST(ShownText, ShortCaptionIsUnchanged) {
  const QString caption = QStringLiteral(" Iron  Fe   Density = 7.874 [g/cm3]  &  Lead  Pb");
  EXPECT_EQ(shownText(caption), caption);
}

}  // namespace
