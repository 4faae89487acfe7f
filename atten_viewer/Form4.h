#pragma once
#include <QWidget>

class QLabel;
class QPushButton;

namespace quilbo::gui {
class DrawingSurface;
}

namespace quilbo::atten_viewer {

// The composition window: a drawn table of the displayed mixture with one row per
// constituent (atomic number, chemical symbol, fraction by weight) under the heading
// "Composition of" and the mixture's name. It only shows; it changes nothing.
class Form4 : public QWidget {
  Q_OBJECT
 public:
  explicit Form4(QWidget* parent = nullptr);

  // "Indicate composition": caption = CompositionCaption, Label2 = `nameBoxText`, the
  // table drawn afresh from the displayed material's composition; then shown.
  void DrawCompositionTable(const QString& nameBoxText);
  // The main window's "OK": the table picture is cleared.
  void ClearTable();

  // "Close": hides the window; the drawing stays.
  void Form4_Command1_Click();

  gui::DrawingSurface* picture1() const { return picture1_; }
  QPushButton* command1() const { return command1_; }

 protected:
  // The close box acts as "Close": the window is only hidden.
  void closeEvent(QCloseEvent* event) override;

 private:
  gui::DrawingSurface* picture1_ = nullptr;
  QLabel* label2_ = nullptr;
  QPushButton* command1_ = nullptr;
};

}  // namespace quilbo::atten_viewer
