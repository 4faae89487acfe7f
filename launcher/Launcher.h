#pragma once
#include <QString>
#include <memory>

namespace quilbo::launcher {

class Form4;
class Form5;
class Form11;
class Form2;

// The launcher's four windows and the steps more than one of them takes. The start
// window and the main menu are made with the launcher; the user-name dialog and the
// references window are made hidden on first touch, which start() brings about once the
// first window is on screen.
class Launcher {
 public:
  Launcher();
  ~Launcher();
  Launcher(const Launcher&) = delete;
  Launcher& operator=(const Launcher&) = delete;

  // Loads the start window, which runs the start-up sequence: nothing is shown before
  // it has decided between the main menu and the start window.
  void start();

  // The exit step: deletes Start.dat, ignoring any failure, then ends the launcher at
  // once without running any window's close handler.
  void exitStep();

  Form4& form4() { return *form4_; }
  Form5& form5();
  Form11& form11() { return *form11_; }
  Form2& form2();

 private:
  std::unique_ptr<Form4> form4_;
  std::unique_ptr<Form5> form5_;
  std::unique_ptr<Form11> form11_;
  std::unique_ptr<Form2> form2_;
};

}  // namespace quilbo::launcher
