// Quilbo7L_sub1: the cross-section viewer.
#include <QApplication>

#include "xsec_viewer/Form1.h"
#include "xsec_viewer/Module1.h"
#include "NewDataWindows.h"
#include "ProgramControl.h"

using quilbo::xsec_viewer::Module1;

int main(int argc, char** argv) {
  QApplication app(argc, argv);

  // The material builders install Module1::CreateNewData and Module1::PrepareEditors
  // here, before the main window's start-up.
  quilbo::xsec_builders::NewDataWindows::install();

  quilbo::xsec_viewer::Form1* mainWindow = Module1::form1();
  if (mainWindow->Form1_Form_Load()) mainWindow->show();
  const int status = quilbo::gui::programEnded() ? 0 : app.exec();
  quilbo::xsec_builders::NewDataWindows::destroyAll();
  Module1::destroyAll();
  return status;
}
