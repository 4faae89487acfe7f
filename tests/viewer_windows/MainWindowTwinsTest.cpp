// Both viewers' main windows stand on one shared main window: what they do alike is tested
// once, in a table over the two viewers.
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QTest>
#include <filesystem>
#include <string>
#include <vector>

#include "atten_viewer/AttenViewerFixture.h"
#include "viewer_windows/ViewerTwinNames.h"
#include "support/EventLoopRun.h"
#include "gui/FileList.h"
#include "support/XsecViewerControls.h"
#include "text/ShownText.h"
#include "xsec_viewer/ViewerFixture.h"
#include "material_editor/Form6.h"
#include "atten_viewer/Form1.h"
#include "atten_viewer/Form2.h"
#include "atten_viewer/Form3.h"
#include "atten_viewer/Form4.h"
#include "atten_viewer/Form5.h"
#include "atten_viewer/Form7.h"
#include "atten_viewer/Form8.h"
#include "atten_viewer/Module1.h"
#include "viewer_windows/BitmapSaveDialog.h"
#include "viewer_windows/StartNotice.h"
#include "xsec_builders/Form4.h"
#include "xsec_builders/Form5.h"
#include "xsec_viewer/Form1.h"
#include "xsec_viewer/Form10.h"
#include "xsec_viewer/Form2.h"
#include "xsec_viewer/Form3.h"
#include "xsec_viewer/Form8.h"
#include "xsec_viewer/Module1.h"

namespace {

// Each viewer: its fixture (working folder and data files), its element folder, a file of
// each list, its start notice, and the writing of a material file of a given name and
// density line, in the category the material list shows first.
struct CrossSectionViewer {
  static constexpr const char* kName = "CrossSection";
  using Fixture = quilbo::test::ViewerTest;
  using Module1 = quilbo::xsec_viewer::Module1;
  static constexpr const char* kElementFolder = "ele";
  static constexpr const char* kElement = "26_Fe.ele";
  static constexpr const char* kMaterial = "Air.mix3";
  static QWidget* startNotice() { return Module1::form9(); }
  static constexpr const char* kExtension = ".mix3";
  // The windows "OK" captions with the material's title.
  static std::vector<QWidget*> titledWindows() { return {Module1::form2(), Module1::form10()}; }
  static void writeMaterial(quilbo::test::TestFolder& folder, const std::string& file,
                            const std::string& name, const std::string& density) {
    folder.write("mix/" + file, quilbo::test::xsecFile(name, density, {{0.001, 1.0, 0.01, 4000.0, 0, 0}, {1.0, 0.001, 0.07, 1e-5, 0, 0}}));
  }
};

struct AttenuationViewer {
  static constexpr const char* kName = "Attenuation";
  using Fixture = quilbo::test::AttenViewerTest;
  using Module1 = quilbo::atten_viewer::Module1;
  static constexpr const char* kElementFolder = "mu_ele";
  static constexpr const char* kElement = "08_O.mut";
  static constexpr const char* kMaterial = "Air.muc3";
  static QWidget* startNotice() { return Module1::form10(); }
  static constexpr const char* kExtension = ".muc3";
  // The windows "OK" captions with the material's title, the composition window with its
  // own caption of the name and density.
  static std::vector<QWidget*> titledWindows() {
    return {Module1::form2(), Module1::form7(), Module1::form4()};
  }
  static void writeMaterial(quilbo::test::TestFolder& folder, const std::string& file,
                            const std::string& name, const std::string& density) {
    folder.write("mu_mix/" + file,
                 quilbo::test::mutFile(name, density, quilbo::test::fallingPoints({0.001, 1.0, 20.0}, 2),
                                       {"02", "01 0.111900", "08 0.888100"}));
  }
};

template <class Viewer>
class MainWindowTwins : public Viewer::Fixture {
 protected:
  static QString boxText(QWidget* window, const char* name) {
    return window->findChild<QLineEdit*>(QString::fromLatin1(name))->text();
  }
};

using Viewers = ::testing::Types<CrossSectionViewer, AttenuationViewer>;

TYPED_TEST_SUITE(MainWindowTwins, Viewers, quilbo::test::ViewerTwinNames);

// A list click that leaves no file selected reads nothing: no message, and the chosen file
// and its boxes stay.
TYPED_TEST(MainWindowTwins, ListClickWithNoFileSelectedChoosesNothing) {
  using Module1 = typename TypeParam::Module1;
  auto* f = this->startViewer();
  ASSERT_TRUE(this->clickRow(f->file1(), TypeParam::kElement));
  const QString element = Module1::SelectedDataPath;
  const QString elementName = this->boxText(f, "Text1");
  ASSERT_FALSE(element.isEmpty());
  // The element click re-read the material list, which has no selection now.
  ASSERT_TRUE(f->file2()->fileName().isEmpty());
  this->boxes.clear();
  f->Form1_File2_Click();
  EXPECT_TRUE(this->boxes.shown().empty());
  EXPECT_EQ(Module1::SelectedDataPath, element);
  EXPECT_EQ(this->boxText(f, "Text1"), elementName);

  ASSERT_TRUE(this->clickRow(f->file2(), TypeParam::kMaterial));
  const QString material = Module1::SelectedDataPath;
  const QString materialDensity = this->boxText(f, "Text2");
  ASSERT_NE(material, element);
  ASSERT_TRUE(f->file1()->fileName().isEmpty());
  this->boxes.clear();
  f->Form1_File1_Click();
  EXPECT_TRUE(this->boxes.shown().empty());
  EXPECT_EQ(Module1::SelectedDataPath, material);
  EXPECT_EQ(this->boxText(f, "Text2"), materialDensity);
}

// The element folder that the start found, gone before the main window was painted: the
// hidden windows' step fails as the first check would have, to the start notice.
TYPED_TEST(MainWindowTwins, ElementFolderGoneBeforeTheFirstPaintShowsTheNotice) {
  using Module1 = typename TypeParam::Module1;
  ASSERT_TRUE(Module1::start());
  std::filesystem::remove_all(std::filesystem::path(this->folder.path()) / TypeParam::kElementFolder);
  auto* f = Module1::form1();
  ASSERT_TRUE(quilbo::test::runLoopUntil([f] { return f->hiddenWindowsPrepared(); }));
  EXPECT_FALSE(f->isVisible());
  EXPECT_TRUE(TypeParam::startNotice()->isVisible());
  // A failed preparation stays failed: a second call says so again and runs nothing, even
  // with the folder back.
  EXPECT_FALSE(f->prepareHiddenWindows());
  std::filesystem::create_directory(std::filesystem::path(this->folder.path()) / TypeParam::kElementFolder);
  EXPECT_FALSE(f->prepareHiddenWindows());
  EXPECT_FALSE(f->isVisible());
  EXPECT_TRUE(TypeParam::startNotice()->isVisible());
}

// The program's end tears every window down, the main window, which the other windows
// hold, last.
TYPED_TEST(MainWindowTwins, EveryWindowGoesAndTheMainWindowLast) {
  using Module1 = typename TypeParam::Module1;
  this->startViewer();
  const std::vector<QWidget*> windows = {Module1::form1(), Module1::form2(), Module1::form3(),
                                         Module1::form4(), Module1::form5(), Module1::form6(),
                                         Module1::form7(), Module1::form8(), Module1::form9(),
                                         Module1::form10()};
  std::vector<int> gone;
  for (std::size_t k = 0; k < windows.size(); ++k) {
    QObject::connect(windows[k], &QObject::destroyed, [&gone, k] { gone.push_back(static_cast<int>(k) + 1); });
  }
  Module1::destroyAll();
  ASSERT_EQ(gone.size(), windows.size());
  EXPECT_EQ(gone.back(), 1) << "the main window is not the last to go";
}

// --- Captions of long names --------------------------------------------------------------
// A window shows all of a material's title: a long name gives up its end where the title is
// made, and the density after it stays whole. The enlarged view's caption lists the titles
// that fit whole within the bound. Never a character cut.

struct CaptionCase {
  const char* what;
  std::string name;
  std::string density;  // the density line as the file holds it
  bool overBound;       // the name and the density together pass the bound
};

std::string repeated(const std::string& piece, int times) {
  std::string text;
  for (int k = 0; k < times; ++k) text += piece;
  return text;
}

const std::vector<CaptionCase>& captionCases() {
  static const std::vector<CaptionCase> cases = {
      // Three-byte characters past the bound.
      {"name past the bound", "Wasser " + repeated("\xE6\xB0\xB4", 400), "1.", true},
      // A name just under the bound and a density of many digits: the name alone fits, the
      // title does not.
      {"long density after a name under the bound", "Blei " + repeated("\xC3\x84", 490), "1E+30", true},
      {"short name", "Water, liquid", "1.", false},
  };
  return cases;
}

std::size_t utf8Bytes(const QString& text) { return static_cast<std::size_t>(text.toUtf8().size()); }

bool wholeCharacters(const QString& text) {
  return !text.contains(QChar::ReplacementCharacter) && !(text.size() > 0 && text.back().isHighSurrogate());
}

TYPED_TEST(MainWindowTwins, TitlesKeepTheirDensityWithinTheBound) {
  using Module1 = typename TypeParam::Module1;
  using quilbo::text::kMaxShownBytes;
  for (const CaptionCase& c : captionCases()) {
    SCOPED_TRACE(c.what);
    const QString shortFile = QStringLiteral("Short") + QString::fromLatin1(TypeParam::kExtension);
    const QString longFile = QStringLiteral("Written") + QString::fromLatin1(TypeParam::kExtension);
    TypeParam::writeMaterial(this->folder, shortFile.toStdString(), "Short", c.density);
    TypeParam::writeMaterial(this->folder, longFile.toStdString(), c.name, c.density);
    auto* f = this->startViewer();
    QPushButton* ok = f->template findChild<QPushButton*>(QString::fromLatin1(quilbo::test::xsec_controls::kMainOk));
    ASSERT_TRUE(ok);
    const auto draw = [&](const QString& file) {
      ASSERT_TRUE(this->clickRow(f->file2(), file));
      QTest::mouseClick(ok, Qt::LeftButton);
      ASSERT_TRUE(this->boxes.shown().empty()) << "the file was refused";
    };

    // What follows the name in a title of this density.
    draw(shortFile);
    const QString shortTitle = Module1::form2()->windowTitle();
    ASSERT_TRUE(shortTitle.startsWith(QStringLiteral(" Short ")));
    const QString tail = shortTitle.mid(6);

    draw(longFile);
    for (QWidget* window : TypeParam::titledWindows()) {
      SCOPED_TRACE(window->objectName().toStdString());
      EXPECT_LE(utf8Bytes(window->windowTitle()), kMaxShownBytes);
      EXPECT_TRUE(wholeCharacters(window->windowTitle()));
      EXPECT_TRUE(window->windowTitle().endsWith(QStringLiteral(" [g/cm3]")));
    }
    const QString title = Module1::form2()->windowTitle();
    const QString whole = QStringLiteral(" ") + QString::fromStdString(c.name) + tail;
    if (c.overBound) {
      ASSERT_TRUE(title.endsWith(tail));
      EXPECT_TRUE(whole.startsWith(title.chopped(tail.size())));
      // The name gives up no more than the character that would not fit.
      EXPECT_LE(utf8Bytes(title), kMaxShownBytes);
      EXPECT_GT(utf8Bytes(title) + 3, kMaxShownBytes);
      EXPECT_TRUE(wholeCharacters(title));
    } else {
      EXPECT_EQ(title, whole);
    }

    // The enlarged view lists a second title only when it fits whole.
    QTest::mouseClick(Module1::form2()->command1(), Qt::LeftButton);
    EXPECT_EQ(Module1::form3()->windowTitle(), title);
    QTest::mouseClick(ok, Qt::LeftButton);
    QTest::mouseClick(Module1::form2()->command1(), Qt::LeftButton);
    EXPECT_EQ(Module1::form3()->windowTitle(), c.overBound ? title : title + QStringLiteral("  & ") + title);
    Module1::destroyAll();
    this->boxes.clear();
  }
}

}  // namespace
