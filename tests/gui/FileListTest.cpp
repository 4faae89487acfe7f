#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <string>
#include <vector>

#include "gui/FileList.h"
#include "support/GlyphInk.h"
#include "support/TestFolder.h"
#include "gui/WindowLook.h"
#include "text/TextFileWriter.h"
#include "workfolder/WorkingFolder.h"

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

// --- Selecting the file a path names -------------------------------------------------

struct SelectPathCase {
  const char* path;
  int row;  // -1: none
};

class FileListSelectPath : public ::testing::TestWithParam<SelectPathCase> {};

// The row of a file of the list's folder is selected quietly; any other path selects none.
TEST_P(FileListSelectPath, SelectsTheNamedFileOnly) {
  quilbo::test::TestFolder folder;
  folder.write("mix/Air.mix3", "Air\r\n");
  folder.write("mix/Bone.mix3", "Bone\r\n");
  folder.write("ele/Bone.mix3", "Bone\r\n");
  FileList list;
  list.setPattern(QStringLiteral("*.mix3"));
  list.setPath(QStringLiteral("mix"));
  list.setCurrentRow(0);
  QSignalSpy spy(&list, &FileList::fileSelected);
  list.selectPath(QString::fromLatin1(GetParam().path));
  EXPECT_EQ(spy.count(), 0);
  EXPECT_EQ(list.currentRow(), GetParam().row);
  EXPECT_EQ(list.selectedItems().size(), GetParam().row < 0 ? 0 : 1);
  if (GetParam().row >= 0) {
    EXPECT_TRUE(list.item(GetParam().row)->isSelected());
  }
}

INSTANTIATE_TEST_SUITE_P(Paths, FileListSelectPath,
                         ::testing::Values(SelectPathCase{"mix/Bone.mix3", 1},
                                           SelectPathCase{"mix/Air.mix3", 0},
                                           SelectPathCase{"ele/Bone.mix3", -1},
                                           SelectPathCase{"mix/Gone.mix3", -1},
                                           SelectPathCase{"mix/bone.mix3", -1},
                                           SelectPathCase{"mixBone.mix3", -1},
                                           SelectPathCase{"", -1}));

// A click whose handler reads the list again and chooses another row (a refused file)
// leaves that row highlighted, not the clicked one.
TEST(FileList, ClickRefusedByItsHandlerKeepsTheHandlersRow) {
  quilbo::test::TestFolder folder;
  folder.write("mix/Air.mix3", "Air\r\n");
  folder.write("mix/Bone.mix3", "Bone\r\n");
  folder.write("mix/Cell.mix3", "Cell\r\n");
  FileList list;
  showList(list, "*.mix3", "mix");
  QObject::connect(&list, &FileList::fileSelected, &list, [&list](const QString& name) {
    if (name != QStringLiteral("Cell.mix3")) return;
    list.refresh();
    list.selectPath(QStringLiteral("mix/Air.mix3"));
  });
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                    list.visualItemRect(list.item(2)).center());
  EXPECT_EQ(list.currentRow(), 0);
  ASSERT_EQ(list.selectedItems().size(), 1);
  EXPECT_EQ(list.selectedItems().first()->text(), "Air.mix3");
  // An accepted click selects the clicked row as before.
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                    list.visualItemRect(list.item(1)).center());
  EXPECT_EQ(list.fileName(), "Bone.mix3");
  ASSERT_EQ(list.selectedItems().size(), 1);
  EXPECT_EQ(list.selectedItems().first()->text(), "Bone.mix3");
}

// A temporary file that a save killed half way left behind is never listed as data, in
// any of the data folders' lists.
TEST(FileList, ListsNoTemporaryFileOfAnUnfinishedSave) {
  namespace wf = quilbo::workfolder;
  std::vector<const char*> extensions{wf::kElementExtension, wf::kCoefficientElementExtension};
  extensions.insert(extensions.end(), wf::kMaterialExtensions.begin(), wf::kMaterialExtensions.end());
  extensions.insert(extensions.end(), wf::kMixtureExtensions.begin(), wf::kMixtureExtensions.end());
  quilbo::test::TestFolder folder;
  for (const char* extension : extensions) {
    const std::string name = std::string("Water") + extension;
    const std::string leftover = "." + name + ".tmp-Ab12Cd";
    ASSERT_TRUE(quilbo::text::isTemporaryFileOf(leftover, name));
    folder.write("data/" + name, "Water\r\n");
    folder.write("data/" + leftover, "Wat");
  }
  for (const char* extension : extensions) {
    FileList list;
    list.setPattern(QLatin1Char('*') + QString::fromLatin1(extension));
    list.setPath(QStringLiteral("data"));
    ASSERT_EQ(list.count(), 1) << extension;
    EXPECT_EQ(list.item(0)->text(), QStringLiteral("Water") + QString::fromLatin1(extension));
  }
}

}  // namespace
