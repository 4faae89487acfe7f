// The supplied coefficient files read and shown the same whatever decimal point the
// user's locale writes: the files, the windows and the equal-interval presets keep the
// point.
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <filesystem>
#include <optional>

#include "support/AttenViewerControls.h"
#include "support/CommaDecimalLocale.h"
#include "gui/FolderList.h"
#include "atten_viewer/Form7.h"
#include "atten_viewer/values/ValuesFixture.h"
#include "atten_viewer/Form5.h"

using quilbo::atten_viewer::Module1;
using namespace quilbo::test::atten_controls;

namespace {

// One run of the suite. "name" labels the instance and its printed value, and "comma" chooses
// whether a comma-decimal locale is held during the run.
struct LocaleCase {
  const char* name;
  bool comma;  // run in a locale whose decimal point is a comma
};

// Lets GoogleTest print the parameter by its name instead of as raw bytes.
void PrintTo(const LocaleCase& c, std::ostream* os) { *os << c.name; }

class SuppliedFileInLocale : public quilbo::test::ValuesTest, public ::testing::WithParamInterface<LocaleCase> {
 protected:
  // The comma case makes its CommaDecimalLocale in the constructor, so it exists before
  // ValuesTest::SetUp builds anything.
  SuppliedFileInLocale() {
    if (GetParam().comma) locale.emplace();
  }

  void SetUp() override {
    // A locale that could not be taken stops the test with its problem(), so a run that is really
    // under "C" is not reported as the comma case.
    if (locale) {
      ASSERT_TRUE(locale->taken()) << locale->problem();
    }
    ValuesTest::SetUp();
    // overwrite_existing lets the supplied iron file replace a file of that name already in
    // mu_ele, where a plain copy_file would fail.
    std::filesystem::copy_file(std::filesystem::path(QUILBO_SOURCE_DIR) / "data/mu_ele/26_Fe.mut",
                               std::filesystem::path(folder.path()) / "mu_ele/26_Fe.mut",
                               std::filesystem::copy_options::overwrite_existing);
    folder.makeFolder("out");
  }

  // Empty in the "C" case; in the comma case it lives as long as the fixture, through the whole
  // test.
  std::optional<quilbo::test::CommaDecimalLocale> locale;
};

TEST_P(SuppliedFileInLocale, IronReadsShowsLooksUpAndTabulatesWithThePoint) {
  ASSERT_TRUE(clickRow(main->findChild<quilbo::gui::FileList*>("File1"), "26_Fe.mut"));
  EXPECT_EQ(main->findChild<QLineEdit*>("Text1")->text(), "Iron");
  EXPECT_EQ(main->findChild<QLineEdit*>("Text2")->text(), "7.874");
  QTest::mouseClick(main->findChild<QPushButton*>(kMainOk), Qt::LeftButton);
  ASSERT_TRUE(boxes.shown().empty()) << boxes.messageTexts().join("|").toStdString();
  EXPECT_DOUBLE_EQ(Module1::Material.Density, 7.874);

  auto* values = Module1::form7();
  EXPECT_EQ(values->windowTitle(), " Iron  Density = 7.874 [g/cm3]");
  // Points are indexed from 1: Energy[1] is the first of the 38 points and Energy[38] the last,
  // both in MeV.
  ASSERT_EQ(Module1::Material.PointCount, 38);
  EXPECT_EQ(Module1::Material.Energy[1], 1.0e-3);
  EXPECT_EQ(Module1::Material.Energy[38], 20.0);
  EXPECT_EQ(Module1::Material.MassAttenuation[1], 9085.0);
  const QStringList listed = rows(values->list1());
  ASSERT_EQ(listed.size(), 38);
  EXPECT_EQ(listed[0], "1.00000E-03  9.085E+03  9.052E+03  9.052E+03");

  // A typed energy is read and the values at it are written with the point.
  values->text(3)->setText("1.5E-3");
  // Return makes the window read the typed energy, rewrite it as "1.5000E-03" and put the
  // attenuation at 1.5 keV in text(4).
  QTest::keyClick(values->text(3), Qt::Key_Return);
  EXPECT_TRUE(boxes.shown().empty()) << boxes.messageTexts().join("|").toStdString();
  EXPECT_EQ(values->text(3)->text(), "1.5000E-03");
  EXPECT_EQ(values->text(4)->text(), "3.399E+03");

  // The equal-interval presets 500.0 keV by 0.5 keV give 999 rows from 1 keV.
  auto* table = Module1::form5();
  ASSERT_TRUE(table->dir1()->setPath(QString::fromStdString(folder.path() + "/out")));
  QTest::mouseClick(values->command5(), Qt::LeftButton);
  ASSERT_TRUE(table->isVisible());
  // "OK", "Calculate" and "Check" are pressed in that order, each one following the step before
  // it.
  for (const char* name : {kTableOk, kTableCalculate, kTableCheck}) {
    QTest::mouseClick(table->findChild<QPushButton*>(name), Qt::LeftButton);
  }
  EXPECT_TRUE(boxes.shown().empty()) << boxes.messageTexts().join("|").toStdString();
  ASSERT_EQ(table->list1()->count(), 999);
  EXPECT_EQ(table->list1()->item(0)->text(), "1.000E+00   9.085E+03   9.052E+03   9.052E+03");
  EXPECT_EQ(table->list1()->item(998)->text().left(9), "5.000E+02");
}

// The lambda makes each parameter's name the instance suffix, "C" or "DecimalComma".
INSTANTIATE_TEST_SUITE_P(Locales, SuppliedFileInLocale,
                         ::testing::Values(LocaleCase{"C", false}, LocaleCase{"DecimalComma", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
