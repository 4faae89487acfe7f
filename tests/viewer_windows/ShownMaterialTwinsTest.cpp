// What both viewers make of the displayed material (the CSV table, the values window)
// follows the last successful "OK" alone: a file clicked since, a refused "OK", or the
// drawn file deleted or rewritten on disk changes none of it. One table of cases runs in
// both viewers.
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QString>
#include <filesystem>
#include <string>

#include "atten_viewer/AttenViewerFixture.h"
#include "viewer_windows/ViewerTwinNames.h"
#include "atten_viewer/Form1.h"
#include "atten_viewer/Form7.h"
#include "atten_viewer/Form8.h"
#include "atten_viewer/Module1.h"
#include "gui/FileList.h"
#include "gui/FolderList.h"
#include "xsec_viewer/Form1.h"
#include "xsec_viewer/Form10.h"
#include "xsec_viewer/Form8.h"
#include "xsec_viewer/Module1.h"
#include "xsec_viewer/ViewerFixture.h"

namespace {

namespace fs = std::filesystem;

// Each viewer: its fixture, the element drawn, a material of its "Others" category, the
// extension of that category, its values window and the button there that opens the CSV
// dialog.
struct CrossSectionViewer {
  static constexpr const char* kName = "CrossSection";
  using Fixture = quilbo::test::ViewerTest;
  using Module1 = quilbo::xsec_viewer::Module1;
  static constexpr const char* kDrawn = "ele/26_Fe.ele";
  static constexpr const char* kOther = "mix/Air.mix3";
  static constexpr const char* kOthersExtension = ".mix3";
  static QWidget* values() { return Module1::form10(); }
  static constexpr const char* kValuesCsv = "Command5";
};

struct AttenuationViewer {
  static constexpr const char* kName = "Attenuation";
  using Fixture = quilbo::test::AttenViewerTest;
  using Module1 = quilbo::atten_viewer::Module1;
  static constexpr const char* kDrawn = "mu_ele/08_O.mut";
  static constexpr const char* kOther = "mu_mix/Air.muc3";
  static constexpr const char* kOthersExtension = ".muc3";
  static QWidget* values() { return Module1::form7(); }
  static constexpr const char* kValuesCsv = "Command6";
};

// What happens between the "OK" that drew kDrawn and the second CSV export.
enum class Since {
  Nothing,             // the same export twice
  OtherFileClicked,    // kOther clicked, no "OK"
  RefusedOk,           // a damaged material clicked and its "OK" refused
  DrawnFileDeleted,    // kDrawn removed from disk
  DrawnFileRewritten,  // kDrawn replaced on disk by kOther's text
};

template <class Viewer>
class ShownMaterialTwins : public Viewer::Fixture {
 protected:
  using Module1 = typename Viewer::Module1;

  void SetUp() override {
    Viewer::Fixture::SetUp();
    main = this->startViewer();
    this->folder.makeFolder("out");
    clickPath(Viewer::kDrawn);
    pressOk();
    ASSERT_TRUE(this->boxes.shown().empty()) << this->boxes.messageTexts().join("|").toStdString();
  }

  // A click on the file at `path` ("<folder>/<name>") in its list.
  void clickPath(const std::string& path) {
    const std::size_t slash = path.find('/');
    const QString name = QString::fromStdString(path.substr(slash + 1));
    quilbo::gui::FileList* list =
        path.substr(0, slash) == std::string(Viewer::kDrawn).substr(0, slash) ? main->file1() : main->file2();
    list->refresh();
    ASSERT_TRUE(this->clickRow(list, name)) << path;
  }

  void pressOk() { QTest::mouseClick(main->template findChild<QPushButton*>("Command2"), Qt::LeftButton); }

  // The CSV dialog opened from the values window writes "out/<name>.csv"; its text.
  std::string exportCsv(const QString& name) {
    QTest::mouseClick(Viewer::values()->template findChild<QPushButton*>(Viewer::kValuesCsv), Qt::LeftButton);
    auto* dialog = Module1::form8();
    EXPECT_TRUE(dialog->isVisible());
    dialog->dir1()->setPath(QString::fromStdString(this->folder.path() + "/out"));
    dialog->text1()->setText(name);
    QTest::mouseClick(dialog->template findChild<QPushButton*>("Command1"), Qt::LeftButton);
    return this->folder.read("out/" + name.toStdString() + ".csv");
  }

  QStringList valuesRows() const {
    QStringList rows;
    auto* list = Viewer::values()->template findChild<QListWidget*>("List1");
    for (int r = 0; r < list->count(); ++r) rows << list->item(r)->text();
    return rows;
  }

  void happen(Since since) {
    const fs::path drawn = fs::path(this->folder.path()) / Viewer::kDrawn;
    switch (since) {
      case Since::Nothing: break;
      case Since::OtherFileClicked: clickPath(Viewer::kOther); break;
      case Since::RefusedOk: {
        // The other material with its last line cut off: its header reads, its body not.
        std::string text = this->folder.read(Viewer::kOther);
        text.erase(text.rfind('\n', text.size() - 2) + 1);
        const std::string broken = std::string(Viewer::kOther).substr(0, std::string(Viewer::kOther).find('/')) +
                                   "/Broken" + Viewer::kOthersExtension;
        this->folder.write(broken, text);
        clickPath(broken);
        this->boxes.clear();
        pressOk();
        ASSERT_EQ(this->boxes.messageTexts().size(), 1);
        ASSERT_TRUE(this->boxes.messageTexts()[0].contains("Broken"));
        break;
      }
      case Since::DrawnFileDeleted: ASSERT_TRUE(fs::remove(drawn)); break;
      case Since::DrawnFileRewritten: this->folder.write(Viewer::kDrawn, this->folder.read(Viewer::kOther)); break;
    }
    this->boxes.clear();
  }

  decltype(Module1::form1()) main = nullptr;
};

using Viewers = ::testing::Types<CrossSectionViewer, AttenuationViewer>;

TYPED_TEST_SUITE(ShownMaterialTwins, Viewers, quilbo::test::ViewerTwinNames);

TYPED_TEST(ShownMaterialTwins, OnlyASuccessfulOkChangesWhatIsShownAndExported) {
  using Module1 = typename TypeParam::Module1;
  const std::string first = this->exportCsv("first");
  ASSERT_FALSE(first.empty());
  const QString title = TypeParam::values()->windowTitle();
  const QStringList rows = this->valuesRows();
  const std::string shownName = Module1::Material.MaterialName;
  ASSERT_EQ(first.substr(0, first.find("\r\n")), shownName);

  for (const Since since : {Since::Nothing, Since::OtherFileClicked, Since::RefusedOk,
                            Since::DrawnFileDeleted, Since::DrawnFileRewritten}) {
    SCOPED_TRACE(static_cast<int>(since));
    this->happen(since);
    const QString name = QStringLiteral("after%1").arg(static_cast<int>(since));
    EXPECT_EQ(this->exportCsv(name), first);
    EXPECT_TRUE(this->boxes.messageTexts().size() == 1) << this->boxes.messageTexts().join("|").toStdString();
    EXPECT_EQ(Module1::Material.MaterialName, shownName);
    EXPECT_EQ(TypeParam::values()->windowTitle(), title);
    EXPECT_EQ(this->valuesRows(), rows);
  }
  // The next successful "OK" draws the clicked file, and the table follows it.
  this->boxes.clear();
  this->clickPath(TypeParam::kOther);
  this->pressOk();
  ASSERT_TRUE(this->boxes.shown().empty()) << this->boxes.messageTexts().join("|").toStdString();
  const std::string other = this->exportCsv("other");
  EXPECT_NE(other, first);
  EXPECT_EQ(other.substr(0, other.find("\r\n")), Module1::Material.MaterialName);
}

// The CSV dialog is opened to save the material drawn then. Another material drawn while it
// is open closes it, so that its "OK" never writes that material under a name typed for
// the one before; a refused "OK" draws nothing new and leaves it open. Opened again, it
// writes the material drawn since.
TYPED_TEST(ShownMaterialTwins, CsvDialogLeftOpenClosesWhenAnotherMaterialIsDrawn) {
  using Module1 = typename TypeParam::Module1;
  const std::string drawnName = Module1::Material.MaterialName;
  QTest::mouseClick(TypeParam::values()->template findChild<QPushButton*>(TypeParam::kValuesCsv), Qt::LeftButton);
  auto* dialog = Module1::form8();
  ASSERT_TRUE(dialog->isVisible());
  dialog->text1()->setText("drawn");

  this->happen(Since::RefusedOk);
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_EQ(dialog->text1()->text(), "drawn");

  this->clickPath(TypeParam::kOther);
  this->pressOk();
  ASSERT_TRUE(this->boxes.shown().empty()) << this->boxes.messageTexts().join("|").toStdString();
  ASSERT_NE(Module1::Material.MaterialName, drawnName);
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_TRUE(TypeParam::values()->isVisible());

  const std::string other = this->exportCsv("other");
  EXPECT_EQ(other.substr(0, other.find("\r\n")), Module1::Material.MaterialName);
  EXPECT_FALSE(this->folder.exists("out/drawn.csv"));
}

}  // namespace
