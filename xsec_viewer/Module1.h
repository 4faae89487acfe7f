#pragma once
#include <QString>

#include "viewer_windows/ViewerState.h"
#include "xsec/DisplayedMaterial.h"

namespace quilbo::material_editor {
class Form6;
}
namespace quilbo::xsec_builders {
class Form4;
class Form5;
}  // namespace quilbo::xsec_builders
namespace quilbo::viewer_windows {
class BitmapSaveDialog;
class StartNotice;
}  // namespace quilbo::viewer_windows

namespace quilbo::xsec_viewer {

class Form1;
class Form2;
class Form3;
using Form4 = xsec_builders::Form4;  // the windows for new materials
using Form5 = xsec_builders::Form5;
using Form7 = viewer_windows::BitmapSaveDialog;  // the windows both viewers show
class Form8;
using Form9 = viewer_windows::StartNotice;
class Form10;

// The shared state of the cross-section viewer: the displayed material, the chosen file,
// the enlarged-view flag, the element slots of the editors, and the program's windows,
// those for new materials among them. Each window is created hidden the first time it is
// touched and lives until the program ends.
class Module1 : public viewer_windows::ViewerState<xsec::DisplayedMaterial> {
 public:
  // The program's start: the main window's start-up and show, the hidden windows once it
  // is on screen. False when the start notice is shown instead of the main window.
  static bool start();

  static Form1* form1();   // main window
  static Form2* form2();   // graph window
  static Form3* form3();   // enlarged view
  static Form4* form4();   // compound editor
  static Form5* form5();   // "New Data" chooser
  static material_editor::Form6* form6();  // material editor window
  static Form7* form7();   // bitmap save dialog
  static Form8* form8();   // CSV dialog
  static Form9* form9();   // start notice
  static Form10* form10(); // values-at-one-energy window

  // The enlarged view's two procedures (carried out by Form3).
  static void ResetEnlargedView();
  static void AddToEnlargedView();

  // Start-up step for the editor windows: creates them hidden and points their element
  // lists at the folder "ele"; false when that folder is missing.
  static bool prepareEditors();

  // A successful "OK" has drawn a new material: the windows left open on the one before
  // follow or close. The CSV dialog, opened to save the material before, closes (the
  // graph and values windows are drawn and filled anew by "OK" itself).
  static void followDisplayedMaterial();

  // Deletes every window and resets the shared state (program end, and between tests).
  static void destroyAll();

 private:
  static Form1* form1_;
  static Form2* form2_;
  static Form3* form3_;
  static Form4* form4_;
  static Form5* form5_;
  static material_editor::Form6* form6_;
  static Form7* form7_;
  static Form8* form8_;
  static Form9* form9_;
  static Form10* form10_;
};

}  // namespace quilbo::xsec_viewer
