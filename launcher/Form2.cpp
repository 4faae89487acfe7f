/*
 * Builds the references window: a white, borderless, fixed-size window with labels naming the data
 * sources, three small red squares as bullets, and a Close button. Close only hides the window, so
 * the Launcher can show the same object again.
 */
#include "launcher/Form2.h"

#include <QIcon>
#include <QLabel>
#include <QPushButton>

#include "launcher/LabelWidth.h"
#include "gui/WindowLook.h"

namespace quilbo::launcher {

Form2::Form2() : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint) {
  using namespace quilbo::gui;
  setObjectName(QStringLiteral("Form2"));
  // Not displayed: the window has no title bar.
  setWindowTitle(QStringLiteral(" Quilbo-4  データ出典"));
  setWindowIcon(QIcon(QStringLiteral(":/launcher/icon.png")));
  setFixedClientSize(this, 9885, 6600);
  // Needed so that the white Window colour of the palette is actually painted behind the children.
  setAutoFillBackground(true);
  QPalette white = palette();
  white.setColor(QPalette::Window, QColor(255, 255, 255));
  setPalette(white);

  const QFont font = windowFont(14.25);
  struct Text {
    const char* name;
    QString text;
    QRect rect;
  };
  // Label2's rectangle is 1035 high for its wrapped lines. Label7 breaks at its own \n and is 630
  // high, two lines of 315.
  const Text texts[] = {
      {"Label5", QStringLiteral("XCOM : Photon cross section database"), twipsRect(720, 1080, 4470, 315)},
      {"Label6",
       QStringLiteral("M. J. Berger, J. H. Hubbell, S. M. Seltzer et al., NBSIR 87-3597 (1998)."),
       twipsRect(720, 1440, 7860, 315)},
      {"Label2",
       QStringLiteral("Tables of X-ray mass attenuation coefficients and mass energy-absorpption "
                      "coefficients from 1 keV to 20 MeV for elements Z=1 to 92 and 48 additional "
                      "substances of dosimetric interest."),
       twipsRect(720, 2160, 8835, 1035)},
      {"Label4", QStringLiteral("Physical Reference Data,  NISTR 5632, (1996)."),
       twipsRect(4200, 3180, 5325, 315)},
      {"Label7",
       QStringLiteral("Photon Mass Energy Transfer Coefficients for Elements Z=1 to 92 and\n"
                      "48 Additional Substances of Dosimetric Interest."),
       twipsRect(720, 3840, 7935, 630)},
  };
  QLabel* label1 = makeLabel(this, QStringLiteral("Label1"), QStringLiteral("Data sources and References"),
                             twipsRect(480, 480, 3555, 345), windowFont(15.75));
  label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  widenToText(label1);
  for (const Text& t : texts) {
    QLabel* label = makeLabel(this, QString::fromLatin1(t.name), t.text, t.rect, font);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Label2 wraps; the others keep their lines as they stand.
    if (QLatin1String(t.name) == QLatin1String("Label2")) {
      // Wrapping keeps the given width of 8835; widening would instead stretch the paragraph into
      // one long line.
      label->setWordWrap(true);
    } else {
      // Widens the label only when its width would cut the caption off. textWidth measures the
      // widest line, so Label7 is sized to its longer line.
      widenToText(label);
    }
  }

  // Red bullets in front of the three sources.
  const std::pair<const char*, int> bullets[] = {{"Shape1", 1200}, {"Shape2", 2280}, {"Shape3", 3960}};
  // Each bullet is a square of 135 at left 360, set 120 below the top of the label it marks: 1200
  // for Label5 at 1080, 2280 for Label2 at 2160, and 3960 for Label7 at 3840.
  for (const auto& [name, top] : bullets) {
    auto* shape = new QWidget(this);
    shape->setObjectName(QString::fromLatin1(name));
    shape->setGeometry(twipsRect(360, top, 135, 135));
    // Autofill with a red Window colour paints the plain widget as a solid square.
    shape->setAutoFillBackground(true);
    QPalette red = shape->palette();
    red.setColor(QPalette::Window, QColor(255, 0, 0));
    shape->setPalette(red);
  }

  QPushButton* command3 = makeButton(this, QStringLiteral("Command3"), QStringLiteral("Close"),
                                     twipsRect(4320, 5640, 1215, 615), font, buttonFace());
  connect(command3, &QPushButton::clicked, this, &Form2::Form2_Command3_Click);
  centreOnScreen(this);
}

// Hidden, not closed or deleted: Launcher::form2 keeps this object for the next time it is shown.
void Form2::Form2_Command3_Click() { hide(); }

}  // namespace quilbo::launcher
