#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include "FileList.h"
#include "GlyphInk.h"
#include "TestFolder.h"
#include "WindowLook.h"

using quilbo::gui::FileList;

namespace {

// Lists `folder` with `pattern` in `list`, shown.
void showList(FileList& list, const char* pattern, const char* folder) {
  list.resize(200, 200);
  list.setPattern(QString::fromLatin1(pattern));
  list.setPath(QString::fromLatin1(folder));
  list.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
}

// Each click on a row is one selection, whether the row was selected before or not;
// a right click or a click below the rows is none.
TEST(FileList, EveryLeftClickOnARowSelectsItOnce) {
  quilbo::test::TestFolder folder;
  folder.write("mu_ele/01_H.mut", "H\r\n");
  folder.write("mu_ele/08_O.mut", "O\r\n");
  FileList list;
  list.resize(200, 200);
  list.setPattern(QStringLiteral("*.mut"));
  list.setPath(QStringLiteral("mu_ele"));
  list.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
  QSignalSpy spy(&list, &FileList::fileSelected);
  const QPoint first = list.visualItemRect(list.item(0)).center();
  const QPoint second = list.visualItemRect(list.item(1)).center();

  QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, first);
  ASSERT_EQ(spy.count(), 1);
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, first);
  ASSERT_EQ(spy.count(), 2);
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, second);
  ASSERT_EQ(spy.count(), 3);
  EXPECT_EQ(spy.at(2).at(0).toString(), "08_O.mut");
  QTest::mouseClick(list.viewport(), Qt::RightButton, {}, second);
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, QPoint(5, 190));
  EXPECT_EQ(spy.count(), 3);
}

// --- Rows tall enough for the underscore --------------------------------------------

struct RowFontCase {
  const char* family;
  double points;
};

class FileListRows : public ::testing::TestWithParam<RowFontCase> {};

// "82_Pb.ele" shows its whole underscore in a row, in each face and size the windows give
// their file lists.
TEST_P(FileListRows, ShowTheWholeUnderscore) {
  quilbo::test::TestFolder folder;
  folder.write("ele/82_Pb.ele", "Lead\r\n");
  FileList list;
  list.setFont(quilbo::gui::windowFont(GetParam().points, false, false,
                                       QString::fromLatin1(GetParam().family)));
  showList(list, "*.ele", "ele");
  ASSERT_EQ(list.count(), 1);
  const QRect row = list.visualItemRect(list.item(0));
  const int shown = quilbo::test::underscoreRowsShown(
      [&](const QString& text) { list.item(0)->setText(text); },
      [&] { return list.viewport()->grab(row).toImage(); });
  EXPECT_GE(shown, quilbo::test::underscoreRowsWhole(list.font()));
  EXPECT_GT(shown, 0);
}

INSTANTIATE_TEST_SUITE_P(Fonts, FileListRows,
                         ::testing::Values(RowFontCase{"IPAGothic", 14.25},
                                           RowFontCase{"IPAGothic", 12},
                                           RowFontCase{"Times New Roman", 9.75}));

}  // namespace
