// Quilbo_V7L: the launcher. Registers the user's name, writes the start marker and
// opens the main menu, from which either viewer program is started.
#include <QApplication>
#include <QIcon>

#include "launcher/Launcher.h"
#include "gui/ProgramControl.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  app.setApplicationName(QStringLiteral("Quilbo_V7L"));
  quilbo::launcher::Launcher launcher;
  app.setWindowIcon(QIcon(QStringLiteral(":/launcher/icon.png")));
  launcher.start();
  if (quilbo::gui::programEnded()) return 0;
  return app.exec();
}
