// Quilbo7L_sub1: the cross-section viewer.
#include <QApplication>

#include "FirstPaint.h"
#include "xsec_viewer/Form1.h"
#include "Form10.h"
#include "xsec_viewer/Form2.h"
#include "xsec_viewer/Module1.h"
#include "NewDataWindows.h"
#include "ProgramControl.h"

using quilbo::xsec_viewer::Module1;

int main(int argc, char** argv) {
  QApplication app(argc, argv);

  // The material builders install Module1::CreateNewData and Module1::PrepareEditors
  // here, before the main window's start-up.
  quilbo::xsec_builders::NewDataWindows::install();

  // The main window comes first; the hidden windows get their start-up state once it is
  // on screen, and the two windows that "OK" shows are made ready then, so that neither
  // the first window nor the first answer waits for them.
  quilbo::xsec_viewer::Form1* mainWindow = Module1::form1();
  if (mainWindow->loadMainWindow()) {
    mainWindow->show();
    quilbo::gui::afterFirstPaint(mainWindow, [mainWindow] {
      if (!mainWindow->prepareHiddenWindows()) return;
      quilbo::gui::createHidden(Module1::form2());
      quilbo::gui::createHidden(Module1::form10());
    });
  }
  const int status = quilbo::gui::programEnded() ? 0 : app.exec();
  quilbo::xsec_builders::NewDataWindows::destroyAll();
  Module1::destroyAll();
  return status;
}
