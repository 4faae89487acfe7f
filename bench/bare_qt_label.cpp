// The yardstick for start-up times: a bare Qt Widgets program, one QApplication showing
// one QLabel. The start-up benchmark measures it the same way as the programs.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QLabel label(QStringLiteral("Quilbo"));
  label.show();
  return app.exec();
}
