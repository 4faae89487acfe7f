#include "Form3.h"

namespace quilbo::xsec_viewer {

// PLACEHOLDER bodies: the enlarged view replaces this file.

Form3::Form3(QWidget* parent) : QWidget(parent) { setObjectName(QStringLiteral("Form3")); }

void Form3::ResetEnlargedView() {}
void Form3::AddToEnlargedView() {}
QImage Form3::image() const { return QImage(); }

}  // namespace quilbo::xsec_viewer
