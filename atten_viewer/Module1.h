#pragma once
#include <QString>
#include <string>

#include "atten/DisplayedMaterial.h"
#include "viewer_windows/ViewerState.h"

namespace quilbo::material_editor {
class Form6;
}
namespace quilbo::viewer_windows {
class BitmapSaveDialog;
class StartNotice;
}  // namespace quilbo::viewer_windows

namespace quilbo::atten_viewer {

class Form1;
class Form2;
class Form3;
class Form4;
class Form5;
class Form7;
class Form8;
using Form9 = viewer_windows::BitmapSaveDialog;  // the windows both viewers show
using Form10 = viewer_windows::StartNotice;

// The shared state of the attenuation viewer: the displayed material, the chosen file,
// the enlarged-view flag, the element slots of the editor window, and the program's
// windows. Each window is created hidden the first time it is touched and lives until
// the program ends.
class Module1 : public viewer_windows::ViewerState<atten::DisplayedMaterial> {
 public:
  // The program's start: the main window's start-up and show, the hidden windows once it
  // is on screen. False when the start notice is shown instead of the main window.
  static bool start();

  // The data file of the displayed material as the successful "OK" that drew it read it:
  // its path ("<folder>/<name>") and the bytes read from it; empty until then. The spline
  // request hands these bytes to the worker (atten::writeSplineHandOver).
  static inline QString DisplayedDataPath;
  static inline std::string DisplayedDataText;

  static Form1* form1();                   // main window
  static Form2* form2();                   // graph window (coefficient and ratio charts)
  static Form3* form3();                   // enlarged view
  static Form4* form4();                   // composition window
  static Form5* form5();                   // equal-interval window
  static material_editor::Form6* form6();  // material editor window
  static Form7* form7();                   // values-at-one-energy window
  static Form8* form8();                   // CSV dialog
  static Form9* form9();                   // bitmap save dialog ("Image save")
  static Form10* form10();                 // start notice

  // The enlarged view's procedure: empties the view, draws its axes and sets
  // EnlargedViewUsed to 0 (carried out by Form3).
  static void ResetEnlargedView();
  // Draws the displayed material into the enlarged view (carried out by Form3).
  static void AddToEnlargedView();

  // A successful "OK" has drawn a new material, titled `caption`: the windows left open
  // on the one before follow or close. The equal-interval window takes the new title and
  // waits for its own "OK"; the CSV dialog, opened to save the material before, closes.
  static void followDisplayedMaterial(const QString& caption);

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

}  // namespace quilbo::atten_viewer
