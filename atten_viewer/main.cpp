// Quilbo7L_sub2: the attenuation viewer.
#include <QApplication>

#include "FirstPaint.h"
#include "atten_viewer/Form1.h"
#include "atten_viewer/Form2.h"
#include "atten_viewer/Form4.h"
#include "Form7.h"
#include "atten_viewer/Module1.h"
#include "ProgramControl.h"

using quilbo::atten_viewer::Module1;

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // The main window comes first; the hidden windows get their start-up state once it is
  // on screen, and the windows that "OK" reaches are made ready then, so that neither the
  // first window nor the first answer waits for them.
  quilbo::atten_viewer::Form1* mainWindow = Module1::form1();
  if (mainWindow->loadMainWindow()) {
    mainWindow->show();
    quilbo::gui::afterFirstPaint(mainWindow, [mainWindow] {
      if (!mainWindow->prepareHiddenWindows()) return;
      quilbo::gui::createHidden(Module1::form2());
      quilbo::gui::createHidden(Module1::form7());
      quilbo::gui::createHidden(Module1::form4());
    });
  }
  const int status = quilbo::gui::programEnded() ? 0 : app.exec();
  Module1::destroyAll();
  return status;
}
