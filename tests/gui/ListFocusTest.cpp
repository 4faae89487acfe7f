#include <gtest/gtest.h>

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include "gui/FileList.h"
#include "gui/FormPieces.h"
#include "support/ListFocus.h"
#include "support/TestFolder.h"

using quilbo::gui::FileList;
using quilbo::test::FocusCase;

namespace {

// A window with a box and the two kinds of list the windows choose rows from: a file list
// and a list of data lines, each counting the choices it reports.
class ListTakingTheFocus : public ::testing::TestWithParam<FocusCase> {
 protected:
  void SetUp() override {
    folder.write("ele/01_H.ele", "H\r\n");
    folder.write("ele/08_O.ele", "O\r\n");
    window.resize(500, 300);
    box = new QLineEdit(&window);
    box->setGeometry(10, 10, 100, 24);
    files = new FileList(&window);
    files->setGeometry(10, 50, 200, 200);
    files->setPattern(QStringLiteral("*.ele"));
    files->setPath(QStringLiteral("ele"));
    dataLines = quilbo::gui::makeDataLineList(
        &window, QRect(250, 50, 200, 200), window.font(),
        [this] { chosenDataRows << dataLines->currentRow(); });
    for (const char* line :
         {"1.000E-03  4.590E+03", "1.000E-02  5.952E+00", "1.000E-01  1.551E-01"}) {
      dataLines->addItem(QString::fromLatin1(line));
    }
    ASSERT_EQ(files->count(), 2);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  }

  quilbo::test::TestFolder folder;
  QWidget window;
  QLineEdit* box = nullptr;
  FileList* files = nullptr;
  QListWidget* dataLines = nullptr;
  QList<int> chosenDataRows;
};

TEST_P(ListTakingTheFocus, ChoosesNoRowUntilTheUserDoes) {
  QSignalSpy chosenFiles(files, &FileList::fileSelected);
  ASSERT_EQ(dataLines->count(), 3);
  for (QListWidget* list : {static_cast<QListWidget*>(files), dataLines}) {
    SCOPED_TRACE(list == files ? "file list" : "data lines");
    quilbo::test::moveFocusToList(box, list, GetParam().reason);
    quilbo::test::expectNoRowChosen(list);
  }
  EXPECT_EQ(chosenFiles.count(), 0);
  EXPECT_TRUE(chosenDataRows.isEmpty());

  // A click on a row chooses it.
  QTest::mouseClick(dataLines->viewport(), Qt::LeftButton, {},
                    dataLines->visualItemRect(dataLines->item(1)).center());
  EXPECT_EQ(chosenDataRows, QList<int>{1});
  QTest::mouseClick(files->viewport(), Qt::LeftButton, {},
                    files->visualItemRect(files->item(1)).center());
  ASSERT_EQ(chosenFiles.count(), 1);
  EXPECT_EQ(chosenFiles.at(0).at(0).toString(), "08_O.ele");
}

INSTANTIATE_TEST_SUITE_P(Reasons, ListTakingTheFocus,
                         ::testing::ValuesIn(quilbo::test::kListFocusCases),
                         quilbo::test::focusCaseName);

// With no row chosen, the first key that moves the selection chooses the first row; each
// later one the row it reaches. Clearing and refilling the list chooses nothing.
TEST_F(ListTakingTheFocus, KeysChooseFromTheFirstRowAndRefillingChoosesNothing) {
  quilbo::test::moveFocusToList(box, dataLines, Qt::TabFocusReason);
  for (Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_End, Qt::Key_Up, Qt::Key_Home}) {
    QTest::keyClick(dataLines, key);
  }
  EXPECT_EQ(chosenDataRows, (QList<int>{0, 1, 2, 1, 0}));

  dataLines->clear();
  dataLines->addItem(QStringLiteral("2.000E-03  1.000E+03"));
  dataLines->addItem(QStringLiteral("3.000E-03  5.000E+02"));
  box->setFocus(Qt::MouseFocusReason);
  dataLines->setFocus(Qt::TabFocusReason);
  ASSERT_TRUE(dataLines->hasFocus());
  quilbo::test::expectNoRowChosen(dataLines);
  EXPECT_EQ(chosenDataRows.size(), 5);
  QTest::keyClick(dataLines, Qt::Key_Down);
  EXPECT_EQ(chosenDataRows.size(), 6);
  EXPECT_EQ(chosenDataRows.last(), 0);
}

}  // namespace
