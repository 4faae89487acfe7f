#pragma once
#include <QWidget>

class QLineEdit;
class QListWidget;
class QPushButton;

namespace quilbo::atten {
struct DisplayedMaterial;
}

namespace quilbo::atten_viewer {

// The values-at-one-energy window: the tabulated points of the displayed material and
// four boxes with the energy and the three coefficients at one energy, chosen by a list
// row, a typed energy or a typed coefficient. Placeholder: the look-ups are the values
// window's own work; what the main window's "OK" does to it is here.
class Form7 : public QWidget {
  Q_OBJECT
 public:
  explicit Form7(QWidget* parent = nullptr);

  // The main window's "OK" before filling: Text3 to Text6 emptied; Text3, Text4, Text5
  // and Command5 enabled; List1 cleared.
  void prepareForMaterial();
  // One row per point 1 to PointCount: the point's data line, in order.
  void fillList(const atten::DisplayedMaterial& material);
  // Selects row `row` (point row - 1, counted from 0) as the graph window's read-out
  // does; the list pick runs when the selection changes.
  void selectRow(int row);

  void Form7_List1_Click();

  QListWidget* list1() const { return list1_; }
  // The boxes Text3 to Text6.
  QLineEdit* text(int k) const;
  QPushButton* command5() const { return command5_; }

 private:
  QListWidget* list1_ = nullptr;
  QLineEdit* texts_[7] = {};  // indices 3 to 6 used
  QPushButton* command5_ = nullptr;
};

}  // namespace quilbo::atten_viewer
