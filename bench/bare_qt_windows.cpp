// The yardstick for the first "OK": a bare Qt Widgets program whose button shows two
// plain windows of the sizes and places of the cross-section viewer's values and graph
// windows, made ready while hidden the way the viewers make theirs. Every click also
// changes the windows' texts, so a later click redraws them as a later "OK" does.
#include <QApplication>
#include <QLabel>
#include <QPushButton>

#include "gui/FirstPaint.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget main;
  main.setGeometry(0, 0, 396, 960);
  QPushButton ok(QStringLiteral("OK"), &main);
  ok.setGeometry(72, 848, 225, 41);
  QLabel values;
  values.setGeometry(400, 26, 534, 960);
  QLabel graph;
  graph.setGeometry(936, 26, 682, 960);
  int clicks = 0;
  QObject::connect(&ok, &QPushButton::clicked, [&] {
    ++clicks;
    values.setText(QStringLiteral("values %1").arg(clicks));
    graph.setText(QStringLiteral("graph %1").arg(clicks));
    graph.show();
    values.show();
  });
  main.show();
  quilbo::gui::afterFirstPaint(&main, [&] {
    quilbo::gui::createHidden(&graph);
    quilbo::gui::createHidden(&values);
  });
  return app.exec();
}
