#include "Form8.h"

namespace quilbo::atten_viewer {

Form8::Form8(QWidget* parent) : QWidget(parent) { setObjectName(QStringLiteral("Form8")); }

void Form8::prepareAndShow() { show(); }

}  // namespace quilbo::atten_viewer
