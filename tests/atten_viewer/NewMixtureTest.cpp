/*
 * Tests of the new-mixture editor, reached from the main window's "New Data" button. Each test
 * opens the editor, fills it through describe and presses Save. It then checks the boxes shown,
 * the file left in the working folder and which windows are visible. The fixture's folder is the
 * fresh working folder. Its boxes record every box shown and answer input prompts from a queue.
 * describe must run after the editor is open, and it leaves the box record empty, so each check of
 * shown() counts only what Save produced.
 */
#include <filesystem>

#include <QRadioButton>

#include "support/AttenViewerControls.h"
#include "atten_viewer/AttenViewerFixture.h"
#include "material_editor/ClickableLabel.h"
#include "support/EditorControls.h"
#include "material_editor/Form6.h"

using quilbo::atten_viewer::Form1;
using quilbo::atten_viewer::Module1;
using quilbo::material_editor::Form6;
using namespace quilbo::test::atten_controls;
using namespace quilbo::test::editor_controls;

namespace {

class NewMixture : public quilbo::test::AttenViewerTest {
 protected:
  // The editor as the user fills it: header, then each slot by element and number.
  void describe(Form6* editor, const QString& fileName,
                const std::vector<std::pair<QString, QString>>& entries,
                const QString& density = QStringLiteral("1.2")) {
    // The material name is the same in every test, so only the file name tells mixtures apart; the
    // Bone test later reads "Lime water" back as the drawn material's name.
    editor->nameBox()->setText("Lime water");
    editor->densityBox()->setText(density);
    // The count box is set before the header is confirmed, so the header's OK sees as many slots
    // as there are entries.
    editor->countBox()->setText(QString::number(entries.size()));
    QTest::mouseClick(button(editor, kEditorHeaderOk), Qt::LeftButton);
    for (std::size_t k = 0; k < entries.size(); ++k) {
      // The element must match exactly one list row; a failed ASSERT here ends describe only, and
      // the calling test runs on.
      const auto items = editor->elementList()->findItems(entries[k].first, Qt::MatchExactly);
      ASSERT_EQ(items.size(), 1);
      editor->elementList()->setCurrentItem(items[0]);
      // The amount is queued before the label is clicked, since the click asks for the slot's
      // amount through the scripted boxes.
      boxes.queueInput(entries[k].second);
      // Number labels count from 1, so entry k fills label k + 1.
      QTest::mouseClick(editor->numberLabel(static_cast<int>(k) + 1), Qt::LeftButton);
    }
    editor->fileNameBox()->setText(fileName);
    // Clearing here drops whatever the filling recorded, which is why the tests can expect exactly
    // one box after Save.
    boxes.clear();
  }
};

TEST_F(NewMixture, SaveWritesTheMixtureAndReturnsToTheMainWindow) {
  Form1* f = startViewer();
  chooseAndDraw(f, "File2", "Water.muc3");
  QTest::mouseClick(button(f, kMainNewData), Qt::LeftButton);
  Form6* editor = Module1::form6();
  describe(editor, "Lime", {{"08_O.mut", "40"}, {"20_Ca.mut", "60"}});
  ASSERT_TRUE(editor->saveButton()->isEnabled());
  QTest::mouseClick(editor->saveButton(), Qt::LeftButton);

  ASSERT_EQ(boxes.shown().size(), 1u);
  EXPECT_EQ(boxes.shown()[0].text, " Data saved ");
  EXPECT_EQ(boxes.shown()[0].title, "New Data : mu_mix/Lime.muc3");
  EXPECT_EQ(boxes.shown()[0].icon, quilbo::gui::ModalBoxes::Icon::None);
  const std::string written = folder.read("mu_mix/Lime.muc3");
  // The header is 28 characters: "Lime water\r\n" (12) + "007\r\n" (5) + "01.200000\r\n" (11),
  // with density 1.2 in the 00.000000 form.
  EXPECT_EQ(written.substr(0, 28), "Lime water\r\n007\r\n01.200000\r\n");
  // The weights are written as fractions of their sum, then the element count: 40 and 60 out of
  // 100 give "08 0.400000" and "20 0.600000" after "02".
  EXPECT_NE(written.find("\r\n02\r\n08 0.400000\r\n20 0.600000\r\n"), std::string::npos);
  EXPECT_FALSE(editor->isVisible());
  // After a save the editor's slots are hidden again, ready for the next mixture.
  EXPECT_TRUE(editor->numberLabel(1)->isHidden());
  EXPECT_TRUE(f->isVisible());
  // The new file joins the materials list in name order without being chosen.
  EXPECT_EQ(rows(list(f, "File2")), QStringList({"Air.muc3", "Lime.muc3", "Water.muc3"}));
  // The displayed material and the chosen file are those of before the build.
  EXPECT_EQ(Module1::SelectedDataPath, "mu_mix/Water.muc3");
  EXPECT_EQ(Module1::Material.MaterialName, "Water, liquid");
  // "OK" still draws the material chosen before the build.
  QTest::mouseClick(button(f, kMainOk), Qt::LeftButton);
  EXPECT_EQ(Module1::Material.MaterialName, "Water, liquid");
}

TEST_F(NewMixture, FailedBuildShowsTheErrorBoxAndKeepsTheEditorOpen) {
  Form1* f = startViewer();
  QTest::mouseClick(button(f, kMainNewData), Qt::LeftButton);
  Form6* editor = Module1::form6();
  // A name that would leave the folder "mu_mix".
  describe(editor, "../Lime", {{"08_O.mut", "40"}, {"20_Ca.mut", "60"}});
  QTest::mouseClick(editor->saveButton(), Qt::LeftButton);
  ASSERT_EQ(boxes.shown().size(), 1u);
  EXPECT_EQ(boxes.shown()[0].text, " There is an error in the input data ! ");
  EXPECT_EQ(boxes.shown()[0].title, "Input Error");
  EXPECT_FALSE(folder.exists("mu_mix/Lime.muc3"));
  EXPECT_TRUE(editor->isVisible());
  // The slots and their amounts stay as typed, so the user can correct the name and save again.
  EXPECT_FALSE(editor->numberLabel(2)->isHidden());
  EXPECT_EQ(editor->amountBox(2)->text(), "60");
  EXPECT_FALSE(f->isVisible());
}

// A slot the builder would use without a positive weight is refused before anything is
// read or written, naming the slot; the count is the count box as it reads at saving.
TEST_F(NewMixture, ASlotWithoutAPositiveWeightIsRefusedNamingIt) {
  const struct {
    const char* weight1;
    const char* weight2;
    const char* countAtSave;
    const char* message;
  } cases[] = {
      {"40", "0", "2", " Enter a positive amount for element 2 "},
      {"", "60", "2", " Enter a positive amount for element 1 "},
      {"40", "-60", "2", " Enter a positive amount for element 2 "},
      {"abc", "60", "2", " Enter a positive amount for element 1 "},
      {"40", "60", "3", " Enter a positive amount for element 3 "},
      {"40", "0", "1.5", nullptr},  // only slot 1 is used: saved
  };
  Form1* f = startViewer();
  for (const auto& c : cases) {
    QTest::mouseClick(button(f, kMainNewData), Qt::LeftButton);
    Form6* editor = Module1::form6();
    describe(editor, "Lime", {{"08_O.mut", c.weight1}, {"20_Ca.mut", c.weight2}});
    // The count box is overwritten after describe, so the check uses the count as it reads at
    // saving; "1.5" uses only slot 1, and the zero weight in slot 2 is never looked at.
    editor->countBox()->setText(QString::fromLatin1(c.countAtSave));
    QTest::mouseClick(editor->saveButton(), Qt::LeftButton);
    // The weights are streamed so a failure names the case.
    ASSERT_EQ(boxes.shown().size(), 1u) << c.weight1 << " " << c.weight2;
    if (c.message == nullptr) {
      EXPECT_EQ(boxes.shown()[0].text, " Data saved ");
      // With one slot used, its weight of 40 becomes the whole mixture, written as count 01 and
      // fraction 1.000000.
      EXPECT_NE(folder.read("mu_mix/Lime.muc3").find("\r\n01\r\n08 1.000000\r\n"), std::string::npos);
      continue;
    }
    EXPECT_EQ(boxes.shown()[0].text, QString::fromLatin1(c.message)) << c.weight1 << " " << c.weight2;
    EXPECT_EQ(boxes.shown()[0].icon, quilbo::gui::ModalBoxes::Icon::Exclamation);
    EXPECT_EQ(boxes.shown()[0].title, "");
    EXPECT_FALSE(folder.exists("mu_mix/Lime.muc3"));
    EXPECT_TRUE(editor->isVisible());
    EXPECT_FALSE(f->isVisible());
    // Cancel closes the editor so the next case can press "New Data" in the main window again.
    QTest::mouseClick(button(editor, kEditorCancel), Qt::LeftButton);
  }
}

// Refusals the box explains below its first words, as the cross-section builders' boxes
// do: radium, actinium, protactinium and uranium at 25 % each, whose edges need more rows
// than a data file holds, and an element file whose name gives no atomic number.
TEST_F(NewMixture, ARefusalSaysWhyBelowTheErrorBox) {
  namespace fs = std::filesystem;
  // Real element files from the source tree replace any the fixture put in mu_ele, so the edge
  // rows are those of the supplied data.
  const fs::path supplied = fs::path(QUILBO_SOURCE_DIR) / "data/mu_ele";
  for (const char* name : {"01_H.mut", "08_O.mut", "88_Ra.mut", "89_Ac.mut", "91_Pa.mut", "92_U.mut"}) {
    fs::copy_file(supplied / name, fs::path(folder.path()) / "mu_ele" / name, fs::copy_options::overwrite_existing);
  }
  // Ox.mut holds oxygen's data under a name that begins with no atomic number; copy_file without
  // overwrite needs the fresh folder to lack it.
  fs::copy_file(supplied / "08_O.mut", fs::path(folder.path()) / "mu_ele/Ox.mut");
  const struct {
    std::vector<std::pair<QString, QString>> entries;
    const char* reason;
  } cases[] = {
      {{{"88_Ra.mut", "25"}, {"89_Ac.mut", "25"}, {"91_Pa.mut", "25"}, {"92_U.mut", "25"}},
       "The elements together tabulate more than 150 energies, more than a data file holds."},
      {{{"01_H.mut", "11.19"}, {"Ox.mut", "88.81"}},
       "The name of the file \"mu_ele/Ox.mut\" (element 2) does not begin with an atomic number from 1 to 92, as "
       "\"08_O.mut\" does: the mixture's file lists its elements by their atomic numbers."},
  };
  Form1* f = startViewer();
  for (const auto& c : cases) {
    QTest::mouseClick(button(f, kMainNewData), Qt::LeftButton);
    Form6* editor = Module1::form6();
    describe(editor, "Heavy", c.entries);
    QTest::mouseClick(editor->saveButton(), Qt::LeftButton);
    ASSERT_EQ(boxes.shown().size(), 1u) << c.reason;
    // The reason follows the generic first line after a blank line.
    EXPECT_EQ(boxes.shown()[0].text, " There is an error in the input data ! \n\n" + QString::fromUtf8(c.reason));
    EXPECT_EQ(boxes.shown()[0].title, "Input Error");
    EXPECT_EQ(boxes.shown()[0].icon, quilbo::gui::ModalBoxes::Icon::None);
    EXPECT_FALSE(folder.exists("mu_mix/Heavy.muc3"));
    EXPECT_TRUE(editor->isVisible());
    QTest::mouseClick(button(editor, kEditorCancel), Qt::LeftButton);
  }
}

TEST_F(NewMixture, EmptyFileNameAsksForOne) {
  Form1* f = startViewer();
  QTest::mouseClick(button(f, kMainNewData), Qt::LeftButton);
  Form6* editor = Module1::form6();
  // describe is called with an empty file name, so Save must refuse before any build.
  describe(editor, "", {{"08_O.mut", "1"}});
  QTest::mouseClick(editor->saveButton(), Qt::LeftButton);
  ASSERT_EQ(boxes.shown().size(), 1u);
  EXPECT_EQ(boxes.shown()[0].text, " Input the file name ");
  EXPECT_EQ(boxes.shown()[0].icon, quilbo::gui::ModalBoxes::Icon::Exclamation);
  EXPECT_TRUE(editor->isVisible());
}

TEST_F(NewMixture, MixtureBuiltIntoAnotherCategoryShowsWhenThatCategoryIsChosen) {
  Form1* f = startViewer();
  QTest::mouseClick(button(f, kMainNewData), Qt::LeftButton);
  Form6* editor = Module1::form6();
  describe(editor, "Bone", {{"20_Ca.mut", "1"}});
  // Option2 in the editor picks the category, which sets the extension: the file is written as
  // .muc2.
  clickOption(editor->findChild<QRadioButton*>("Option2"));
  QTest::mouseClick(editor->saveButton(), Qt::LeftButton);
  ASSERT_TRUE(folder.exists("mu_mix/Bone.muc2"));
  // The main list keeps showing its own category until Option2 is chosen there too.
  EXPECT_EQ(rows(list(f, "File2")), QStringList({"Air.muc3", "Water.muc3"}));
  clickOption(f->findChild<QRadioButton*>("Option2"));
  EXPECT_EQ(rows(list(f, "File2")), QStringList({"Bone.muc2"}));
  chooseAndDraw(f, "File2", "Bone.muc2");
  EXPECT_EQ(Module1::Material.MaterialName, "Lime water");
  // Composition entries count from 1, and the single slot held calcium.
  EXPECT_EQ(Module1::Material.CompositionZ[1], 20);
  EXPECT_TRUE(button(f, kMainComposition)->isEnabled());
}

// A density that "00.000000" writes as 0, which the viewer would not read back as a
// density: the error box saying what the box held and why, no file, and the editor stays
// open.
TEST_F(NewMixture, ADensityThatWouldNotReadBackIsRefused) {
  Form1* f = startViewer();
  QTest::mouseClick(button(f, kMainNewData), Qt::LeftButton);
  Form6* editor = Module1::form6();
  // Both densities round to 00.000000 at six decimals: 1E-7 gives 0.0000001 and 4.9E-7 gives
  // 0.00000049.
  for (const char* density : {"1E-7", "4.9E-7"}) {
    describe(editor, "Thin", {{"08_O.mut", "40"}, {"20_Ca.mut", "60"}}, QString::fromLatin1(density));
    ASSERT_TRUE(editor->saveButton()->isEnabled()) << density;
    QTest::mouseClick(editor->saveButton(), Qt::LeftButton);
    EXPECT_EQ(boxes.messageTexts(),
              QStringList{" There is an error in the input data ! \n\nThe density box holds \"" +
                          QString::fromLatin1(density) +
                          "\": the density must be a positive number that the number form 00.000000 of the "
                          "data file holds."})
        << density;
    EXPECT_FALSE(folder.exists("mu_mix/Thin.muc3")) << density;
    EXPECT_TRUE(editor->isVisible());
  }
  // The smallest density the mask holds is written.
  describe(editor, "Thin", {{"08_O.mut", "40"}, {"20_Ca.mut", "60"}}, QStringLiteral("5E-7"));
  QTest::mouseClick(editor->saveButton(), Qt::LeftButton);
  EXPECT_EQ(boxes.messageTexts(), QStringList{" Data saved "});
  EXPECT_EQ(folder.read("mu_mix/Thin.muc3").substr(0, 28), "Lime water\r\n007\r\n00.000001\r\n");
}

// A target that cannot be written: the builder's box, then the file and the writer's
// reason in parentheses.
TEST_F(NewMixture, AReadOnlyTargetIsNamedWithTheWritersReason) {
  // An existing file is made owner-read-only, so writing it fails while reading it back still
  // works.
  folder.write("mu_mix/Lime.muc3", "earlier\r\n");
  std::filesystem::permissions(folder.path() + "/mu_mix/Lime.muc3", std::filesystem::perms::owner_read);
  Form1* f = startViewer();
  QTest::mouseClick(button(f, kMainNewData), Qt::LeftButton);
  Form6* editor = Module1::form6();
  describe(editor, "Lime", {{"08_O.mut", "40"}, {"20_Ca.mut", "60"}});
  QTest::mouseClick(editor->saveButton(), Qt::LeftButton);
  ASSERT_EQ(boxes.shown().size(), 1u);
  EXPECT_EQ(boxes.shown()[0].text,
            " There is an error in the input data ! \n\n"
            "The file \"mu_mix/Lime.muc3\" cannot be written (it is read-only).");
  EXPECT_EQ(boxes.shown()[0].title, "Input Error");
  EXPECT_TRUE(editor->isVisible());
  // The refused save leaves the earlier contents untouched.
  EXPECT_EQ(folder.read("mu_mix/Lime.muc3"), "earlier\r\n");
}

}  // namespace

