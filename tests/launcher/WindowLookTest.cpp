// The windows' texts, geometry, fonts, colours and focus order.
#include <QAbstractButton>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <cstdlib>

#include "support/DesignGeometry.h"
#include "launcher/LauncherTest.h"
#include "gui/WindowLook.h"
#include "workfolder/WorkingFolder.h"

using quilbo::workfolder::kUserNameFile;

namespace quilbo::test {
namespace {

// One control's expected look. window is resolved by WindowLookTest::window, and left, top, width
// and height go through designRect. points and italic go to gui::windowFont to get the font to
// compare with.
struct ControlCase {
  const char* window;
  const char* control;
  QString text;
  int left, top, width, height;  // twips
  double points;
  bool italic;
};
// Prints "window.control" for a failing case.
void PrintTo(const ControlCase& c, std::ostream* os) { *os << c.window << "." << c.control; }


class WindowLookTest : public LauncherTest, public ::testing::WithParamInterface<ControlCase> {
 protected:
  // Resolves the name of one of the four windows. Any name other than Form4, Form5 or Form11
  // yields form2, so a misspelt window name silently tests Form2.
  QWidget& window(const char* name) {
    const QString n = QString::fromLatin1(name);
    if (n == QLatin1String("Form4")) return form4();
    if (n == QLatin1String("Form5")) return form5();
    if (n == QLatin1String("Form11")) return form11();
    return form2();
  }
};

// Checks text, position, height, width and font for one control after a plain start.
TEST_P(WindowLookTest, ControlHasItsTextPlaceAndFont) {
  const ControlCase& c = GetParam();
  start();
  // ASSERT_NE stops the test before a missing control is used.
  QWidget* w = control<QWidget>(window(c.window), c.control);
  ASSERT_NE(w, nullptr);
  QString text;
  // The text is taken from a label or a button. For anything else, such as the Text1 line edit, it
  // stays empty, which matches that case's empty QString.
  if (auto* label = qobject_cast<QLabel*>(w)) text = label->text();
  if (auto* button = qobject_cast<QAbstractButton*>(w)) text = button->text();
  EXPECT_EQ(text, c.text);

  const QRect expected = designRect(c.left, c.top, c.width, c.height);
  EXPECT_EQ(w->pos(), expected.topLeft());
  EXPECT_EQ(w->height(), expected.height());
  // A one-line title may be wider than given so that it is never cut off.
  if (qobject_cast<QLabel*>(w)) {
    EXPECT_GE(w->width(), expected.width());
    if (auto* label = qobject_cast<QLabel*>(w); !label->wordWrap()) {
      EXPECT_GE(w->width(), label->fontMetrics().size(0, label->text()).width()) << "cut off";
    }
  } else {
    EXPECT_EQ(w->width(), expected.width());
  }
  // geometry().right() is x + width - 1, so the control's last pixel column must lie within the
  // window's width.
  EXPECT_LE(w->geometry().right(), window(c.window).width() - 1) << "inside the window";
  const QFont expectedFont = gui::windowFont(c.points, c.italic);
  // The pixel size, italic flag and family must match gui::windowFont for the same points.
  EXPECT_EQ(w->font().pixelSize(), expectedFont.pixelSize());
  EXPECT_EQ(w->font().italic(), c.italic);
  EXPECT_EQ(w->font().family(), expectedFont.family());
}

// Used for a title and its copy, which sits 15 twips right and down from it, for example Label1 at
// 2280,1440 and Label3 at 2295,1455 on Form4.
const QString kTitle = QStringLiteral("Photon Interaction Cross Sections,  ver.7");

// The design places each title pair, such as Form4's Label2 and Label4, 15 twips apart with the
// same text.
INSTANTIATE_TEST_SUITE_P(
    Controls, WindowLookTest,
    ::testing::Values(
        ControlCase{"Form4", "Label2", QStringLiteral("Welcome to Quilbo-V7"), 3000, 720, 4740, 645, 27.75, true},
        ControlCase{"Form4", "Label4", QStringLiteral("Welcome to Quilbo-V7"), 3015, 720, 4740, 645, 27.75, true},
        ControlCase{"Form4", "Label1", kTitle, 2280, 1440, 6030, 405, 18, true},
        ControlCase{"Form4", "Label3", kTitle, 2295, 1455, 6030, 405, 18, true},
        ControlCase{"Form4", "Command1", QStringLiteral("User-name registration "), 1680, 2640, 4575, 735, 20.25, false},
        ControlCase{"Form4", "Command2", QStringLiteral("Exit"), 7440, 2640, 1695, 735, 18, false},
        ControlCase{"Form5", "Label1", QStringLiteral("Enter your username in alphabets"), 840, 480, 4830, 405, 18, false},
        ControlCase{"Form5", "Label2", QStringLiteral("This username can be changed by double-"), 240, 2040, 5130, 345, 15.75, false},
        ControlCase{"Form5", "Label3", QStringLiteral("clicking on the username in the menu window."), 240, 2400, 5775, 345, 15.75, false},
        ControlCase{"Form5", "Text1", QString(), 1320, 1320, 3615, 480, 15.75, false},
        ControlCase{"Form5", "Command1", QStringLiteral("OK"), 480, 3120, 2535, 615, 15.75, false},
        ControlCase{"Form5", "Command2", QStringLiteral("Cancel"), 3360, 3120, 2535, 615, 15.75, false},
        ControlCase{"Form11", "Label1", kTitle, 1440, 1800, 9135, 645, 27.75, true},
        ControlCase{"Form11", "Label3", kTitle, 1455, 1815, 9135, 645, 27.75, true},
        ControlCase{"Form11", "Command1", QStringLiteral("Photon Interaction Cross Sections"), 1320, 5520, 4335, 735, 14.25, true},
        ControlCase{"Form11", "Command2",
                    QStringLiteral("Mass Attenuation, Energy transfer and Energy absorption coefficients"),
                    1320, 6360, 4335, 735, 14.25, true},
        ControlCase{"Form11", "Command4", QStringLiteral("Data sources and References"), 1320, 7200, 4335, 735, 14.25, true},
        ControlCase{"Form11", "Command3", QStringLiteral("Exit"), 1320, 8040, 1335, 615, 14.25, true},
        ControlCase{"Form11", "Label4", QString(), 9465, 8505, 0, 405, 18, true},
        ControlCase{"Form11", "Label2", QString(), 9480, 8520, 0, 405, 18, true},
        ControlCase{"Form2", "Label1", QStringLiteral("Data sources and References"), 480, 480, 3555, 345, 15.75, false},
        ControlCase{"Form2", "Label5", QStringLiteral("XCOM : Photon cross section database"), 720, 1080, 4470, 315, 14.25, false},
        ControlCase{"Form2", "Label6",
                    QStringLiteral("M. J. Berger, J. H. Hubbell, S. M. Seltzer et al., NBSIR 87-3597 (1998)."),
                    720, 1440, 7860, 315, 14.25, false},
        ControlCase{"Form2", "Label2",
                    QStringLiteral("Tables of X-ray mass attenuation coefficients and mass energy-absorpption "
                                   "coefficients from 1 keV to 20 MeV for elements Z=1 to 92 and 48 "
                                   "additional substances of dosimetric interest."),
                    720, 2160, 8835, 1035, 14.25, false},
        ControlCase{"Form2", "Label4", QStringLiteral("Physical Reference Data,  NISTR 5632, (1996)."), 4200, 3180, 5325, 315, 14.25, false},
        ControlCase{"Form2", "Label7",
                    QStringLiteral("Photon Mass Energy Transfer Coefficients for Elements Z=1 to 92 and\n"
                                   "48 Additional Substances of Dosimetric Interest."),
                    720, 3840, 7935, 630, 14.25, false},
        ControlCase{"Form2", "Command3", QStringLiteral("Close"), 4320, 5640, 1215, 615, 14.25, false}),
    [](const ::testing::TestParamInfo<ControlCase>& info) {
      // Test names such as "Form4_Label2".
      return std::string(info.param.window) + "_" + info.param.control;
    });

// Checks the captions, the design sizes, and that each window's minimum and maximum sizes are
// equal. The menu and references windows have no frame, and the start window has a close button
// but no minimize or maximize button.
TEST_F(LauncherTest, WindowsHaveTheirCaptionsSizesAndFrames) {
  start();
  EXPECT_EQ(form4().windowTitle(), QStringLiteral(" Quilbo-V7"));
  EXPECT_EQ(form5().windowTitle(), QStringLiteral("User Name "));
  EXPECT_EQ(form2().windowTitle(), QStringLiteral(" Quilbo-4  \u30C7\u30FC\u30BF\u51FA\u5178"));
  EXPECT_EQ(form4().size(), designRect(0, 0, 11025, 3960).size());
  EXPECT_EQ(form5().size(), designRect(0, 0, 6375, 4050).size());
  EXPECT_EQ(form11().size(), designRect(0, 0, 12270, 9210).size());
  EXPECT_EQ(form2().size(), designRect(0, 0, 9885, 6600).size());
  for (QWidget* fixed : {static_cast<QWidget*>(&form4()), static_cast<QWidget*>(&form5()),
                         static_cast<QWidget*>(&form11()), static_cast<QWidget*>(&form2())}) {
    EXPECT_EQ(fixed->minimumSize(), fixed->maximumSize()) << fixed->objectName().toStdString();
  }
  EXPECT_TRUE(form11().windowFlags() & Qt::FramelessWindowHint);
  EXPECT_TRUE(form2().windowFlags() & Qt::FramelessWindowHint);
  EXPECT_FALSE(form4().windowFlags() & Qt::FramelessWindowHint);
  EXPECT_TRUE(form4().windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(form4().windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(form4().windowFlags() & Qt::WindowMaximizeButtonHint);
  // The start window must carry a window icon.
  EXPECT_FALSE(form4().windowIcon().isNull());
}

// Picture1 is a QLabel holding a 32x32 pixmap. The landscape resource must load at 816x612, which
// a missing or unreadable resource, giving an empty pixmap, would fail.
TEST_F(LauncherTest, PicturesAreLoaded) {
  start();
  auto* picture1 = control<QLabel>(form4(), "Picture1");
  ASSERT_NE(picture1, nullptr);
  EXPECT_EQ(picture1->geometry(), designRect(9960, 2760, 480, 480));
  EXPECT_EQ(picture1->pixmap().size(), QSize(32, 32));
  EXPECT_EQ(QPixmap(QStringLiteral(":/launcher/landscape.ppm")).size(), QSize(816, 612));
}

// The focus chain of a window: its controls that take the focus by Tab, in order.
QStringList focusChain(QWidget& window) {
  // Walks nextInFocusChain from the window until the walk returns to it or reaches null. Only
  // widgets whose focus policy includes Tab are kept, in the order met.
  QStringList names;
  QWidget* w = window.nextInFocusChain();
  while (w && w != &window) {
    if (w->focusPolicy() & Qt::TabFocus) names << w->objectName();
    w = w->nextInFocusChain();
  }
  return names;
}

// The expected Tab order of each window. In Form11, Command4 comes after Command3 even though it
// sits above it.
TEST_F(LauncherTest, FocusOrderOfEveryWindow) {
  start();
  EXPECT_EQ(focusChain(form4()), QStringList({"Command1", "Command2"}));
  EXPECT_EQ(focusChain(form5()), QStringList({"Text1", "Command1", "Command2"}));
  EXPECT_EQ(focusChain(form11()), QStringList({"Command1", "Command2", "Command3", "Command4"}));
  EXPECT_EQ(focusChain(form2()), QStringList({"Command3"}));
}

// Pixels within a few steps of `colour`, to allow for the smoothing of glyph edges.
int pixelsOfColour(const QImage& image, const QRect& rect, QColor colour) {
  // The rectangle's bounds are inclusive. A pixel counts when each of its red, green and blue
  // values lies within 39 of the colour's.
  int count = 0;
  for (int y = rect.top(); y <= rect.bottom(); ++y) {
    for (int x = rect.left(); x <= rect.right(); ++x) {
      const QColor p = image.pixelColor(x, y);
      if (std::abs(p.red() - colour.red()) < 40 && std::abs(p.green() - colour.green()) < 40 &&
          std::abs(p.blue() - colour.blue()) < 40) {
        ++count;
      }
    }
  }
  return count;
}

// Each title stands in yellow with a red copy one pixel off; the name as well.
TEST_F(LauncherTest, TitlesAndNameStandInYellowAndRed) {
  // A readable name makes start() open the menu, so Label4 shows the name.
  folder.write(kUserNameFile, "Nora Lind\r\n");
  start();
  const QColor yellow(255, 255, 0), red(255, 0, 0);
  const QImage menu = form11().grab().toImage();
  for (const char* label : {"Label1", "Label4"}) {
    // The rectangle is grown by 2 pixels right and down so that the copy one pixel off is inside
    // it.
    const QRect r = control<QLabel>(form11(), label)->geometry().adjusted(0, 0, 2, 2);
    EXPECT_GT(pixelsOfColour(menu, r, yellow), 20) << label;
    EXPECT_GT(pixelsOfColour(menu, r, red), 20) << label;
  }
  // start() with a name never shows the start window, so it is shown here before it is grabbed.
  form4().show();
  const QImage startWindow = form4().grab().toImage();
  for (const char* label : {"Label2", "Label1"}) {
    const QRect r = control<QLabel>(form4(), label)->geometry().adjusted(0, 0, 2, 2);
    EXPECT_GT(pixelsOfColour(startWindow, r, yellow), 20) << label;
    EXPECT_GT(pixelsOfColour(startWindow, r, red), 20) << label;
  }
  const QImage references = form2().grab().toImage();
  // The references window's background is white at (5,5), and the centre of a small square in the
  // design is red.
  EXPECT_EQ(references.pixelColor(5, 5), QColor(255, 255, 255));
  EXPECT_EQ(references.pixelColor(designRect(360, 1200, 135, 135).center()), red);
}

}  // namespace
}  // namespace quilbo::test
