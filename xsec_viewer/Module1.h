#pragma once
#include <QString>
#include <functional>

#include "xsec/DisplayedMaterial.h"

namespace quilbo::viewer_windows {
class BitmapSaveDialog;
class StartNotice;
}  // namespace quilbo::viewer_windows

namespace quilbo::xsec_viewer {

class Form1;
class Form2;
class Form3;
using Form7 = viewer_windows::BitmapSaveDialog;  // the windows both viewers show
class Form8;
using Form9 = viewer_windows::StartNotice;
class Form10;

// The shared state of the cross-section viewer: the displayed material, the chosen file,
// the enlarged-view flag, and the program's windows. Each window is created hidden the
// first time it is touched and lives until the program ends.
class Module1 {
 public:
  // The displayed material, read by every window.
  static xsec::DisplayedMaterial Material;
  // Relative path of the file last chosen in a list: "ele/" or "mix/" and the file name.
  static QString SelectedDataPath;
  // 0 while the enlarged view holds no material, 1 once it holds one.
  static int EnlargedViewUsed;

  static Form1* form1();   // main window
  static Form2* form2();   // graph window
  static Form3* form3();   // enlarged view
  static Form7* form7();   // bitmap save dialog
  static Form8* form8();   // CSV dialog
  static Form9* form9();   // start notice
  static Form10* form10(); // values-at-one-energy window

  // The enlarged view's two procedures (carried out by Form3).
  static void ResetEnlargedView();
  static void AddToEnlargedView();

  // The action of the main window's "Create New Data" after it has hidden its windows:
  // shows the "New Data" chooser. Installed by the material builders.
  static std::function<void()> CreateNewData;
  // Start-up step for the editor windows: creates them hidden and points their element
  // lists at the folder "ele"; false when that fails. Installed by the material builders.
  static std::function<bool()> PrepareEditors;

  // Deletes every window and resets the shared state (program end, and between tests).
  static void destroyAll();

 private:
  static Form1* form1_;
  static Form2* form2_;
  static Form3* form3_;
  static Form7* form7_;
  static Form8* form8_;
  static Form9* form9_;
  static Form10* form10_;
};

}  // namespace quilbo::xsec_viewer
