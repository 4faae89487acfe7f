#include "Form2.h"

#include <QLineEdit>
#include <QPushButton>

#include "WindowLook.h"

namespace quilbo::atten_viewer {

using namespace quilbo::gui;

Form2::Form2(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Form2"));
  setFixedClientSize(this, 6330, 14400);
  text1_ = new QLineEdit(this);
  text1_->setObjectName(QStringLiteral("Text1"));
  text1_->setGeometry(twipsRect(120, 120, 1500, 360));
  command1_ = makeButton(this, QStringLiteral("Command1"), QStringLiteral("Enlarged View"),
                         twipsRect(120, 13560, 2400, 495), windowFont(12), buttonFace());
  connect(command1_, &QPushButton::clicked, this, [this] { Form2_Command1_Click(); });
}

void Form2::DrawCoefficientChart() {}
void Form2::DrawRatioChart() {}
void Form2::ClearRatioBox() { text1_->clear(); }

void Form2::EnableCommand1(const QString& caption) {
  command1_->setText(caption);
  command1_->setEnabled(true);
}

void Form2::PlaceCursorLines(double, double, double, double) {}
void Form2::SetRatioText(const QString& text) { text1_->setText(text); }
void Form2::Form2_Picture1_MouseMove(float, float) {}
void Form2::Form2_Picture2_MouseMove(float, float) {}
void Form2::Form2_Command1_Click() {}

}  // namespace quilbo::atten_viewer
