#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QScrollBar>
#include <QTest>
#include <QWidget>
#include <functional>

#include "gui/FormPieces.h"
#include "gui/WindowLook.h"

namespace {

// The viewers' data-line lists against a list that measures every row for itself: the
// same picture, from the top and with a row chosen further down, and the same reach to
// the right.
struct ListCase {
  const char* name;
  const char* face;
  bool typewriter;
  std::vector<QString> rows;  // two
  bool rowsReachPastTheEdge;
};

void PrintTo(const ListCase& c, std::ostream* os) { *os << c.name; }

QFont listFont(const ListCase& c) {
  QFont font = quilbo::gui::windowFont(12, false, false, QString::fromLatin1(c.face));
  if (c.typewriter) {
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
  }
  return font;
}

struct Shown {
  QImage top;
  QImage chosen;
  int rightReach = 0;
};

Shown shown(QListWidget* list) {
  QApplication::processEvents();
  Shown s;
  list->scrollToTop();
  QApplication::processEvents();
  s.top = list->grab().toImage();
  list->setCurrentRow(list->count() * 2 / 3);
  QApplication::processEvents();
  s.chosen = list->grab().toImage();
  s.rightReach = list->horizontalScrollBar()->maximum();
  return s;
}

class DataLineList : public ::testing::TestWithParam<ListCase> {};

// A window holding one data-line list; `fill` gives it its rows.
Shown shownInAWindow(const ListCase& c, const std::function<void(QListWidget*)>& fill) {
  QWidget window;
  window.resize(360, 330);
  QListWidget* list =
      quilbo::gui::makeDataLineList(&window, QRect(10, 10, 330, 300), listFont(c), [] {});
  window.show();
  EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
  fill(list);
  return shown(list);
}

TEST_P(DataLineList, ShowsWhatAListMeasuringEveryRowShows) {
  const ListCase& c = GetParam();
  // The first row three times, then the second, then the first again: a list that takes
  // one row's size for all (the view takes its last row's) shows less of the second.
  QStringList rows;
  for (const QString& row : {c.rows[0], c.rows[1], c.rows[0]}) {
    for (int k = 0; k < 40; ++k) rows << row;
  }
  const Shown a = shownInAWindow(c, [&rows](QListWidget* list) {
    // An earlier material with other rows first, as the viewers show one after another.
    quilbo::gui::showDataLines(list, {QStringLiteral(" 1.0"), QStringLiteral(" 2.0")});
    QApplication::processEvents();
    quilbo::gui::showDataLines(list, rows);
  });
  const Shown b = shownInAWindow(c, [&rows](QListWidget* list) {
    list->setUniformItemSizes(false);
    list->addItems(rows);
  });
  EXPECT_TRUE(a.top == b.top);
  EXPECT_TRUE(a.chosen == b.chosen);
  EXPECT_EQ(a.rightReach, b.rightReach);
  // The cases hold what they say: rows past the list's right edge, or none.
  EXPECT_EQ(b.rightReach > 0, c.rowsReachPastTheEdge);
}

const QString kLine = QStringLiteral(" 1.000E-03 4.590E+03 2.100E+00 3.3E-01");
const QString kLonger = QStringLiteral(" 1.000E-02 5.952E+00 1.551E-01 5.2E-02 4.4E-02 9.9E-03 1.0E+00");

INSTANTIATE_TEST_SUITE_P(
    Rows, DataLineList,
    ::testing::Values(
        // Rows of one length in the cross-section viewer's typewriter face.
        ListCase{"typewriter, one length", "IPAGothic", true,
                 {kLine, QStringLiteral(" 2.000E-03 1.234E+02 7.700E-01 1.1E-01")}, false},
        // A longer row than the first, reaching past the list's right edge.
        ListCase{"typewriter, a longer row", "IPAGothic", true, {kLine, kLonger}, true},
        // Rows of one length whose characters differ in width, in a proportional face; the
        // wider rows come later and reach past the right edge.
        ListCase{"proportional, one length", "IPAPGothic", false,
                 {QStringLiteral(" 1.000E-03 1.000E-03 1.000E-03 1.000E-03 1.000E-03 1.000E-03"),
                  QStringLiteral(" 8.888E+08 8.888E+08 8.888E+08 8.888E+08 8.888E+08 8.888E+08")},
                 true}),
    [](const ::testing::TestParamInfo<ListCase>& info) {
      std::string name = info.param.name;
      for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return name;
    });

}  // namespace
