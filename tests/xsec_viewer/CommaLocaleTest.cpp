// The supplied element files read and shown the same whatever decimal point the user's
// locale writes: the files and the windows keep the point.
#include <QLineEdit>
#include <QPushButton>
#include <filesystem>
#include <optional>

#include "support/CommaDecimalLocale.h"
#include "gui/FileList.h"
#include "xsec_viewer/Form10.h"
#include "xsec_viewer/ViewerFixture.h"
#include "support/XsecViewerControls.h"

using quilbo::gui::FileList;
using quilbo::xsec_viewer::Module1;
using namespace quilbo::test::xsec_controls;

namespace {

// Each case has a name, which serves as the instance suffix and as the printed parameter, and a
// flag that chooses whether the fixture switches to the comma locale.
struct LocaleCase {
  const char* name;
  bool comma;  // run in a locale whose decimal point is a comma
};

// Lets googletest print a case by its name in failure messages, not as the raw bytes of the
// struct.
void PrintTo(const LocaleCase& c, std::ostream* os) { *os << c.name; }

class SuppliedFileInLocale : public quilbo::test::ViewerTest,
                             public ::testing::WithParamInterface<LocaleCase> {
 protected:
  // The locale is switched in the constructor, which runs before SetUp and so before
  // ViewerTest::SetUp starts the viewer. GetParam is already usable there in a parameterized
  // fixture.
  SuppliedFileInLocale() {
    if (GetParam().comma) locale.emplace();
  }

  void SetUp() override {
    if (locale) {
      // If the comma locale could not be taken, the case stops and reports its problem text.
      // Without this it would pass while still running under the point.
      ASSERT_TRUE(locale->taken()) << locale->problem();
    }
    ViewerTest::SetUp();
    // Puts the supplied iron file from the source tree into the working folder. overwrite_existing
    // lets it replace a file of that name already there; without it copy_file fails in that case.
    std::filesystem::copy_file(std::filesystem::path(QUILBO_SOURCE_DIR) / "data/ele/26_Fe.ele",
                               std::filesystem::path(folder.path()) / "ele/26_Fe.ele",
                               std::filesystem::copy_options::overwrite_existing);
  }

  // Stays empty in the "C" case and is engaged only when the case asks for a comma.
  std::optional<quilbo::test::CommaDecimalLocale> locale;
};

TEST_P(SuppliedFileInLocale, IronReadsShowsAndLooksUpWithThePoint) {
  auto* f = startViewer();
  ASSERT_TRUE(clickRow(f->findChild<FileList*>("File1"), "26_Fe.ele"));
  EXPECT_EQ(f->findChild<QLineEdit*>("Text1")->text(), "Iron");
  EXPECT_EQ(f->findChild<QLineEdit*>("Text2")->text(), "7.874");
  QTest::mouseClick(f->findChild<QPushButton*>(kMainOk), Qt::LeftButton);
  ASSERT_TRUE(boxes.shown().empty()) << boxes.messageTexts().join("|").toStdString();

  auto* values = Module1::form10();
  EXPECT_EQ(values->windowTitle(), " Iron   Density = 7.874 [g/cm3]");
  ASSERT_EQ(Module1::Material.PointCount, 82);
  EXPECT_EQ(Module1::Material.Energy[1], 1.0e-3);
  EXPECT_EQ(Module1::Material.Energy[82], 1.0e5);
  // At 1 keV both pair terms are zero, so the total is the sum of the first row's coherent,
  // incoherent and photoelectric values.
  EXPECT_DOUBLE_EQ(Module1::Material.TotalAttenuation[1], 4.537 + 8.777e-3 + 9.081e3);
  const QStringList listed = rows(values->list1());
  ASSERT_EQ(listed.size(), 82);
  EXPECT_EQ(listed[0], " 1.000E-03 4.537E+00 8.777E-03 9.081E+03 0.000E+00 0.000E+00");

  // A typed energy is read and the values at it are written with the point.
  QLineEdit* energy = values->text(3);
  energy->clear();
  QTest::keyClicks(energy, "1.5E-3");
  QTest::keyClick(energy, Qt::Key_Return);
  EXPECT_TRUE(boxes.shown().empty()) << boxes.messageTexts().join("|").toStdString();
  // The box is rewritten in the 0.000E+00 form, with a point, in both locales.
  EXPECT_EQ(values->text(3)->text(), "1.500E-03");
  EXPECT_EQ(values->text(4)->text(), "3.400E+03");  // 4.241 + 0.0153 + 3396
  EXPECT_EQ(values->text(5)->text(), "4.241E+00");
}

// The third argument names the instances "C" and "DecimalComma" after the cases.
INSTANTIATE_TEST_SUITE_P(Locales, SuppliedFileInLocale,
                         ::testing::Values(LocaleCase{"C", false}, LocaleCase{"DecimalComma", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
