// Quilbo7L_sub1: the cross-section viewer.
#include <QApplication>

#include "gui/ProgramControl.h"
#include "xsec_viewer/Module1.h"

using quilbo::xsec_viewer::Module1;

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  Module1::start();
  // When start has already ended the program, the event loop is skipped and 0 is returned.
  const int status = quilbo::gui::programEnded() ? 0 : app.exec();
  // Windows are deleted while app still exists.
  Module1::destroyAll();
  return status;
}
