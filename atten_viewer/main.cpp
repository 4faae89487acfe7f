// Quilbo7L_sub2: the attenuation viewer.
#include <QApplication>

#include "atten_viewer/Form1.h"
#include "atten_viewer/Module1.h"
#include "ProgramControl.h"

using quilbo::atten_viewer::Module1;

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  quilbo::atten_viewer::Form1* mainWindow = Module1::form1();
  if (mainWindow->Form1_Form_Load()) mainWindow->show();
  const int status = quilbo::gui::programEnded() ? 0 : app.exec();
  Module1::destroyAll();
  return status;
}
