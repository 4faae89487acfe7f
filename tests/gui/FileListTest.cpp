#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <string>
#include <vector>

#include "FileList.h"
#include "TestFolder.h"
#include "text/TextFileWriter.h"
#include "workfolder/WorkingFolder.h"

using quilbo::gui::FileList;

namespace {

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
