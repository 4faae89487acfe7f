#include "Form5.h"

namespace quilbo::atten_viewer {

Form5::Form5(QWidget* parent) : QWidget(parent) { setObjectName(QStringLiteral("Form5")); }

void Form5::prepareAndShow(const QString& caption) {
  setWindowTitle(caption);
  show();
}

}  // namespace quilbo::atten_viewer
