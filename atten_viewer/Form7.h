#pragma once
#include <QWidget>

#include "atten/CoefficientColumns.h"

class QLineEdit;
class QListWidget;
class QPushButton;

namespace quilbo::atten {
struct DisplayedMaterial;
struct CoefficientLookup;
}  // namespace quilbo::atten

namespace quilbo::atten_viewer {

// The values-at-one-energy window: the tabulated points of the displayed material and
// four boxes with the photon energy and the mass attenuation, energy-transfer and
// energy-absorption coefficients at one energy, chosen by a list row, a typed energy
// (forward look-up) or a typed coefficient (inverse look-up). Each choice moves the graph
// window's cursor lines and writes its ratio box. Two buttons open the equal-interval
// window and the CSV dialog.
class Form7 : public QWidget {
  Q_OBJECT
 public:
  explicit Form7(QWidget* parent = nullptr);

  // The main window's "OK" before filling: Text3 to Text6 emptied; Text3, Text4, Text5
  // and Command5 enabled; List1 cleared.
  void prepareForMaterial();
  // One row per point 1 to PointCount: the point's data line, in order.
  void fillList(const atten::DisplayedMaterial& material);
  // Selects row `row` (point row + 1, rows counted from 0) as the graph window's read-out
  // does; the list pick runs when the selection changes.
  void selectRow(int row);

  void Form7_List1_Click();
  // Only the Enter key (key code 13) acts.
  void Form7_Text3_KeyDown(int keyCode);  // forward look-up
  void Form7_Text4_KeyDown(int keyCode);  // inverse look-up, mass attenuation
  void Form7_Text5_KeyDown(int keyCode);  // inverse look-up, mass energy-absorption
  void Form7_Text6_KeyDown(int keyCode);  // inverse look-up, mass energy-transfer
  void Form7_Command1_Click();
  void Form7_Command2_Click();
  void Form7_Command3_Click();
  void Form7_Command4_Click();
  void Form7_Command5_Click();  // "Create data with equal energy intevals"
  void Form7_Command6_Click();  // "Save in "csv format""

  QListWidget* list1() const { return list1_; }
  // The boxes Text3 to Text6 (Text6 is the energy-transfer box, Text5 the
  // energy-absorption box).
  QLineEdit* text(int k) const;
  QPushButton* command5() const { return command5_; }

 private:
  void clearBoxesAndFocus(int box);
  void inverseLookUp(QLineEdit* typed, atten::Coefficient searched, const char* energyMask);
  // Writes the energy box through `energyMask`, the coefficient boxes, the cursor lines
  // and the ratio box.
  void showLookup(const atten::CoefficientLookup& r, const char* energyMask);

  QListWidget* list1_ = nullptr;
  QLineEdit* texts_[7] = {};  // indices 3 to 6 used
  QPushButton* command5_ = nullptr;
};

}  // namespace quilbo::atten_viewer
