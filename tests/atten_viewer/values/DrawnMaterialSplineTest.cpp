// The spline table is the table of the material drawn, made by the real worker: the drawn
// file rebuilt under the same name through the real material editor, replaced on disk or
// deleted after "OK" does not enter it; the next "OK" on the file draws what it holds now,
// and the table follows.
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <cstring>

#include "material_editor/ClickableLabel.h"
#include "material_editor/Form6.h"
#include "support/AttenViewerControls.h"
#include "support/EditorControls.h"
#include "gui/FileList.h"
#include "gui/FolderList.h"
#include "atten_viewer/Form5.h"
#include "atten_viewer/Form7.h"
#include "atten_viewer/values/ValuesFixture.h"
#include "workfolder/WorkingFolder.h"

using quilbo::atten_viewer::Form5;
using quilbo::atten_viewer::Module1;
using quilbo::test::coefficientFile;
using quilbo::text::formatNumber;
using quilbo::workfolder::kRequestDataFile;
using namespace quilbo::test::atten_controls;
using namespace quilbo::test::editor_controls;

namespace {

const std::vector<quilbo::test::MuPoint> kWaterPoints = {{0.001, 4078, 4065, 4065},
                                                         {0.01, 5.329, 4.944, 4.944},
                                                         {0.1, 0.1707, 0.02546, 0.02546},
                                                         {1.0, 0.07072, 0.03112, 0.03103},
                                                         {20.0, 0.01813, 0.01293, 0.01219}};

// How the drawn file changes between two spline tables.
enum class Change { RebuiltThroughTheEditor, ReplacedOnDisk, DeletedInTheMainWindow };

struct DrawnFileChange {
  const char* name;
  const char* list;  // where the file is drawn from: "File1" elements, "File2" mixtures
  const char* path;  // the drawn file
  Change change;
};
void PrintTo(const DrawnFileChange& c, std::ostream* os) { *os << c.name; }

class DrawnMaterialSpline : public quilbo::test::ValuesTest,
                            public ::testing::WithParamInterface<DrawnFileChange> {
 protected:
  void SetUp() override {
    ValuesTest::SetUp();
    installBuiltWorker();
    // The builder's grid is hydrogen's; lead for the material built in water's place.
    folder.write("mu_ele/01_H.mut",
                 coefficientFile("Hydrogen  H", 0.0000838, {{0.001, 7.217, 6.82, 6.82}, {0.01, 0.3854, 0.01, 0.01},
                                                            {0.1, 0.2944, 0.04063, 0.04063},
                                                            {1.0, 0.1263, 0.05555, 0.05555},
                                                            {20.0, 0.03254, 0.02282, 0.02209}}));
    folder.write("mu_ele/82_Pb.mut",
                 coefficientFile("Lead  Pb", 11.35, {{0.001, 5210, 5197, 5197}, {0.01, 130.6, 125.7, 125.7},
                                                     {0.1, 5.549, 1.976, 1.976}, {1.0, 0.07102, 0.03654, 0.03634},
                                                     {20.0, 0.06209, 0.05013, 0.04030}}));
    folder.write("mu_mix/mx.muc3", coefficientFile("Water", 1.0, kWaterPoints, {{1, 0.1119}, {8, 0.8881}}));
    main->findChild<quilbo::gui::FileList*>("File1")->refresh();
    main->refreshMixtureList();
    folder.makeFolder("out");
    window = Module1::form5();
    ASSERT_TRUE(window->dir1()->setPath(QString::fromStdString(folder.path() + "/out")));
  }

  void press(const char* name) { QTest::mouseClick(window->findChild<QPushButton*>(name), Qt::LeftButton); }

  // "OK" with spline interpolation up to 20 keV by 0.5 keV, the worker's run and "Check":
  // the rows listed.
  QStringList splineTable() {
    window->findChild<QRadioButton*>("Option2")->setChecked(true);
    window->text(4)->setText("20");
    window->text(1)->setText("0.5");
    press(kTableOk);
    press(kTableCalculate);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window->workerRunning(); }, 30000));
    press(kTableCheck);
    EXPECT_TRUE(boxes.shown().empty()) << boxes.messageTexts().join("|").toStdString();
    return rows(window->list1());
  }

  // The material editor builds "LeadMix" of lead alone under the file name "mx" in
  // "Others", which replaces mu_mix/mx.muc3 without asking.
  void rebuildThroughTheEditor() {
    QTest::mouseClick(main->findChild<QPushButton*>(kMainNewData), Qt::LeftButton);
    quilbo::material_editor::Form6* editor = Module1::form6();
    editor->nameBox()->setText("LeadMix");
    editor->densityBox()->setText("11.35");
    editor->countBox()->setText("1");
    QTest::mouseClick(editor->findChild<QPushButton*>(kEditorHeaderOk), Qt::LeftButton);
    editor->elementList()->refresh();  // lead was added after the start
    const auto items = editor->elementList()->findItems("82_Pb.mut", Qt::MatchExactly);
    ASSERT_EQ(items.size(), 1);
    editor->elementList()->setCurrentItem(items[0]);
    boxes.queueInput("1");
    QTest::mouseClick(editor->numberLabel(1), Qt::LeftButton);
    editor->fileNameBox()->setText("mx");
    boxes.clear();
    QTest::mouseClick(editor->saveButton(), Qt::LeftButton);
    ASSERT_EQ(boxes.messageTexts(), QStringList{" Data saved "});
    ASSERT_EQ(folder.read("mu_mix/mx.muc3").substr(0, 9), "LeadMix\r\n");
    ASSERT_TRUE(main->isVisible());
    boxes.clear();
  }

  void change(Change c) {
    switch (c) {
      case Change::RebuiltThroughTheEditor: rebuildThroughTheEditor(); break;
      case Change::ReplacedOnDisk: folder.write(GetParam().path, folder.read("mu_ele/82_Pb.mut")); break;
      case Change::DeletedInTheMainWindow:
        QTest::mouseClick(main->findChild<QPushButton*>(kMainDelete), Qt::LeftButton);
        ASSERT_FALSE(folder.exists(GetParam().path));
        boxes.clear();
        break;
    }
  }

  // "Save" as out/<name>.csv; the file written.
  std::string save(const QString& name) {
    window->text(2)->setText(name);
    press(kTableSave);
    EXPECT_EQ(boxes.messageTexts(), QStringList{" Data saved in the file "});
    boxes.clear();
    return folder.read("out/" + name.toStdString() + ".csv");
  }

  // The file name of the drawn file, as its list shows it.
  static QString listed(const char* path) { return QString::fromLatin1(std::strchr(path, '/') + 1); }

  Form5* window = nullptr;
};

TEST_P(DrawnMaterialSpline, TableIsTheDrawnMaterialsWhateverItsFileHoldsSince) {
  const DrawnFileChange& c = GetParam();
  const std::string drawnText = folder.read(c.path);
  load(c.list, listed(c.path));
  const QString title = Module1::form7()->windowTitle();
  QTest::mouseClick(Module1::form7()->command5(), Qt::LeftButton);
  ASSERT_TRUE(window->isVisible());
  boxes.clear();
  const QStringList drawn = splineTable();
  ASSERT_EQ(drawn.size(), 39);
  // The table runs through the drawn material's first point, 1 keV.
  const quilbo::atten::DisplayedMaterial& m = Module1::Material;
  EXPECT_EQ(drawn[0], QString::fromStdString("1.000E+00" + formatNumber(m.MassAttenuation[1], "   0.000E+00") +
                                             formatNumber(m.MassEnergyTransfer[1], "   0.000E+00") +
                                             formatNumber(m.MassEnergyAbsorption[1], "   0.000E+00")));
  const std::string drawnCsv = save("drawn");
  QTest::mouseClick(Module1::form7()->command5(), Qt::LeftButton);

  change(c.change);
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_NE(folder.read(c.path), drawnText);

  // The windows still show the material drawn, and so does the spline table.
  EXPECT_EQ(window->windowTitle(), title);
  EXPECT_EQ(splineTable(), drawn);
  EXPECT_EQ(folder.read(kRequestDataFile), drawnText);
  EXPECT_EQ(save("after"), drawnCsv);
  if (c.change == Change::DeletedInTheMainWindow) return;

  // Drawn again, the file's new material gives its own table.
  load(c.list, listed(c.path));
  ASSERT_TRUE(boxes.shown().empty()) << boxes.messageTexts().join("|").toStdString();
  EXPECT_NE(Module1::form7()->windowTitle(), title);
  QTest::mouseClick(Module1::form7()->command5(), Qt::LeftButton);
  const QStringList redrawn = splineTable();
  ASSERT_EQ(redrawn.size(), 39);
  EXPECT_NE(redrawn, drawn);
  // Lead at 1 keV.
  EXPECT_EQ(redrawn[0], "1.000E+00   5.210E+03   5.197E+03   5.197E+03");
}

INSTANTIATE_TEST_SUITE_P(
    Changes, DrawnMaterialSpline,
    ::testing::Values(DrawnFileChange{"MixtureRebuiltThroughTheEditor", "File2", "mu_mix/mx.muc3",
                                      Change::RebuiltThroughTheEditor},
                      DrawnFileChange{"ElementFileReplacedOnDisk", "File1", "mu_ele/26_Fe.mut", Change::ReplacedOnDisk},
                      DrawnFileChange{"MixtureDeletedInTheMainWindow", "File2", "mu_mix/mx.muc3",
                                      Change::DeletedInTheMainWindow}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
