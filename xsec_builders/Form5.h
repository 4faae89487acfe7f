#pragma once
#include <QWidget>

namespace quilbo::xsec_builders {

class NewDataHost;

// The "New Data" chooser: a new chemical compound, a new mixture, or back to the main
// window; the editors and the main window are the host's.
class Form5 : public QWidget {
  Q_OBJECT
 public:
  explicit Form5(NewDataHost& host, QWidget* parent = nullptr);

  void Form5_Command1_Click();  // "Chemical compound"
  void Form5_Command2_Click();  // "Mixture"
  void Form5_Command3_Click();  // "Cancel"

 protected:
  // The window offers no close box; any other way of closing it acts as "Cancel".
  void closeEvent(QCloseEvent* event) override;

 private:
  NewDataHost& host_;
};

}  // namespace quilbo::xsec_builders
