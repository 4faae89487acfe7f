#pragma once
#include <QWidget>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace quilbo::xsec {
struct DisplayedMaterial;
}

namespace quilbo::xsec_viewer {

// The values-at-one-energy window: the tabulated points of the displayed material and
// seven boxes with the energy, the five partial cross sections and the total at one
// energy, chosen by a list row, a typed energy (forward look-up) or a typed total
// (inverse look-up). Each choice moves the graph window's cursor lines.
class Form10 : public QWidget {
  Q_OBJECT
 public:
  explicit Form10(QWidget* parent = nullptr);

  // The main window's start-up: the seven boxes emptied and disabled, the row labels
  // disabled.
  void startUpState();
  // The main window's "OK" before reading: boxes emptied and enabled, row labels
  // enabled, the list cleared.
  void prepareForMaterial();
  // One row per point: a blank and the point's data line.
  void fillList(const xsec::DisplayedMaterial& material);

  // Selects row `row` (point row + 1) as the graph window's read-out does; the list pick
  // runs each time, also when the row was selected already.
  void selectRow(int row);

  void Form10_List1_Click();
  void Form10_Text3_KeyPress(int keyAscii);
  void Form10_Text4_KeyPress(int keyAscii);
  void Form10_Command1_Click();
  void Form10_Command3_Click();
  void Form10_Command5_Click();

  QListWidget* list1() const { return list1_; }
  // The boxes Text3 to Text9.
  QLineEdit* text(int k) const;

 private:
  void clearBoxes();

  QListWidget* list1_ = nullptr;
  QLineEdit* texts_[10] = {};   // indices 3 to 9 used
  QLabel* rowLabels_[7] = {};   // Label11, Label25, Label28 ... Label32
};

}  // namespace quilbo::xsec_viewer
