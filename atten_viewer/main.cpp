// Quilbo7L_sub2: the attenuation viewer.
#include <QApplication>

#include "gui/ProgramControl.h"
#include "atten_viewer/Module1.h"

using quilbo::atten_viewer::Module1;

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  Module1::start();
  // When the program already ended during start, the event loop is skipped and the status is 0.
  const int status = quilbo::gui::programEnded() ? 0 : app.exec();
  // The windows go while the application object still exists.
  Module1::destroyAll();
  return status;
}
