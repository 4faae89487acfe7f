#include "Launcher.h"

#include <QtGlobal>

#include "Form11.h"
#include "launcher/Form2.h"
#include "launcher/Form4.h"
#include "launcher/Form5.h"
#include "LauncherFiles.h"
#include "ProgramControl.h"

// The pictures are compiled into the library; a static library has to register them.
static void registerLauncherPictures() { Q_INIT_RESOURCE(launcher); }

namespace quilbo::launcher {

Launcher::Launcher() {
  registerLauncherPictures();
  form4_ = std::make_unique<Form4>(*this);
  form5_ = std::make_unique<Form5>(*this);
  form11_ = std::make_unique<Form11>(*this);
  form2_ = std::make_unique<Form2>();
}

Launcher::~Launcher() = default;

void Launcher::start() { form4_->Form4_Form_Load(); }

void Launcher::exitStep() {
  removeStartMarker();
  gui::endProgram();
}

}  // namespace quilbo::launcher
