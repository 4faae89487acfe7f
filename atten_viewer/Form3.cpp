#include "Form3.h"

#include "Module1.h"
#include "WindowLook.h"

namespace quilbo::atten_viewer {

Form3::Form3(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Form3"));
  gui::setFixedClientSize(this, 12000, 9000);
}

void Form3::ResetEnlargedView() { Module1::EnlargedViewUsed = 0; }
void Form3::AddToEnlargedView() {}
void Form3::Form3_Command1_Click() {}
void Form3::Form3_Command2_Click() { hide(); }
QImage Form3::image() const { return QImage(); }

}  // namespace quilbo::atten_viewer
