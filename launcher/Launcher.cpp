/*
 * Owns the launcher's windows. The start window and the main menu are built at once; the name
 * dialog and the references window are built on first access. start() runs the start-up and then
 * creates those two hidden after the first paint.
 */
#include "launcher/Launcher.h"

#include <QtGlobal>

#include "gui/FirstPaint.h"
#include "launcher/Form11.h"
#include "launcher/Form2.h"
#include "launcher/Form4.h"
#include "launcher/Form5.h"
#include "launcher/LauncherFiles.h"
#include "gui/ProgramControl.h"

// The pictures are compiled into the library; a static library has to register them.
static void registerLauncherPictures() { Q_INIT_RESOURCE(launcher); }

namespace quilbo::launcher {

Launcher::Launcher() {
  registerLauncherPictures();
  form4_ = std::make_unique<Form4>(*this);
  form11_ = std::make_unique<Form11>(*this);
}

Launcher::~Launcher() = default;

Form5& Launcher::form5() {
  if (!form5_) form5_ = std::make_unique<Form5>(*this);
  return *form5_;
}

Form2& Launcher::form2() {
  if (!form2_) form2_ = std::make_unique<Form2>();
  return *form2_;
}

void Launcher::start() {
  form4_->Form4_Form_Load();
  // This is the menu if the load showed it, else the start window; the first paint of that window
  // triggers creating the other two.
  QWidget* shown = form11_->isVisible() ? static_cast<QWidget*>(form11_.get()) : form4_.get();
  gui::afterFirstPaint(shown, [this] {
    gui::createHidden(&form5());
    gui::createHidden(&form2());
  });
}

void Launcher::exitStep() {
  // The marker is removed first, so it is gone before the launcher ends.
  removeStartMarker();
  gui::endProgram();
}

}  // namespace quilbo::launcher
