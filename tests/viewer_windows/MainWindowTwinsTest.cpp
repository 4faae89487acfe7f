// Both viewers' main windows stand on one shared main window: what they do alike is tested
// once, in a table over the two viewers.
#include <QLineEdit>
#include <QString>
#include <filesystem>
#include <vector>

#include "atten_viewer/AttenViewerFixture.h"
#include "viewer_windows/ViewerTwinNames.h"
#include "support/EventLoopRun.h"
#include "gui/FileList.h"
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
// each list, and its start notice.
struct CrossSectionViewer {
  static constexpr const char* kName = "CrossSection";
  using Fixture = quilbo::test::ViewerTest;
  using Module1 = quilbo::xsec_viewer::Module1;
  static constexpr const char* kElementFolder = "ele";
  static constexpr const char* kElement = "26_Fe.ele";
  static constexpr const char* kMaterial = "Air.mix3";
  static QWidget* startNotice() { return Module1::form9(); }
};

struct AttenuationViewer {
  static constexpr const char* kName = "Attenuation";
  using Fixture = quilbo::test::AttenViewerTest;
  using Module1 = quilbo::atten_viewer::Module1;
  static constexpr const char* kElementFolder = "mu_ele";
  static constexpr const char* kElement = "08_O.mut";
  static constexpr const char* kMaterial = "Air.muc3";
  static QWidget* startNotice() { return Module1::form10(); }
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
  EXPECT_EQ(f->prepareHiddenWindows(), true);  // runs once: a second call changes nothing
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

}  // namespace
