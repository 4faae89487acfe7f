/*
 * Keeps the attenuation viewer's window pointers, each window made when first asked for. The
 * editor, bitmap save dialog and start notice are built with settings this viewer supplies. start
 * hands the main window's loading and the making of the hidden windows to gui::startViewer.
 * destroyAll deletes the windows in a fixed order and then empties the shared state.
 */
#include "atten_viewer/Module1.h"

#include "atten_viewer/Form1.h"
#include "atten_viewer/Form2.h"
#include "atten_viewer/Form3.h"
#include "atten_viewer/Form4.h"
#include "atten_viewer/Form5.h"
#include "material_editor/Form6.h"
#include "atten_viewer/Form7.h"
#include "atten_viewer/Form8.h"
#include "atten_viewer/MixtureBuild.h"
#include "gui/ViewerStart.h"
#include "atten_viewer/SharedWindowLooks.h"
#include "gui/WindowSlot.h"
#include "viewer_windows/BitmapSaveDialog.h"
#include "viewer_windows/StartNotice.h"

namespace quilbo::atten_viewer {

// All start null; the accessors below fill them.
Form1* Module1::form1_ = nullptr;
Form2* Module1::form2_ = nullptr;
Form3* Module1::form3_ = nullptr;
Form4* Module1::form4_ = nullptr;
Form5* Module1::form5_ = nullptr;
material_editor::Form6* Module1::form6_ = nullptr;
Form7* Module1::form7_ = nullptr;
Form8* Module1::form8_ = nullptr;
Form9* Module1::form9_ = nullptr;
Form10* Module1::form10_ = nullptr;

bool Module1::start() {
  Form1* main = form1();
  // The last callback asks for the graph, values-at-one-energy and composition windows, which
  // makes them if they do not exist yet.
  return gui::startViewer({main, [main] { return main->loadMainWindow(); },
                           [main] { return main->prepareHiddenWindows(); },
                           [] { return std::vector<QWidget*>{form2(), form7(), form4()}; }});
}

Form1* Module1::form1() { return gui::windowIn(form1_); }
Form2* Module1::form2() { return gui::windowIn(form2_); }
Form3* Module1::form3() { return gui::windowIn(form3_); }
Form4* Module1::form4() { return gui::windowIn(form4_); }
Form5* Module1::form5() { return gui::windowIn(form5_); }
material_editor::Form6* Module1::form6() {
  // Made once, with the viewer's editor settings and the shared element slots, tied to the main
  // window, its save button routed to MixtureBuild.
  if (!form6_) {
    form6_ = new material_editor::Form6(
        material_editor::MaterialEditorSettings::forAttenuationViewer(), ElementSlots);
    form6_->setMainWindow(form1());
    form6_->setSaveAction([] { MixtureBuild::Form6_Command1_Click(); });
  }
  return form6_;
}
Form7* Module1::form7() { return gui::windowIn(form7_); }
Form8* Module1::form8() { return gui::windowIn(form8_); }
Form9* Module1::form9() {
  return gui::windowIn(form9_, [] {
    // The image is fetched from the enlarged view each time the callback runs, not when the dialog
    // is made.
    return new Form9(bitmapSaveLook(), [] { return form3()->image(); });
  });
}
Form10* Module1::form10() {
  return gui::windowIn(form10_, [] { return new Form10(startNoticeLook()); });
}

void Module1::ResetEnlargedView() { form3()->ResetEnlargedView(); }
void Module1::AddToEnlargedView() { form3()->AddToEnlargedView(); }

// The raw pointers are tested rather than form5() and form8(), so following a material never
// creates a window.
void Module1::followDisplayedMaterial(const QString& caption) {
  // A window not made yet has nothing of the material before.
  if (form5_) form5_->followDisplayedMaterial(caption);
  if (form8_) form8_->hide();
}

void Module1::destroyAll() {
  // The dialogs and windows that refer to others go first, the main window last.
  gui::destroyWindows(form9_, form10_, form8_, form5_, form7_, form6_, form4_, form3_, form2_, form1_);
  // Runs after the windows are deleted, so no window can touch the state while it is reset.
  resetState();
  DisplayedDataPath.clear();
  DisplayedDataText.clear();
}

}  // namespace quilbo::atten_viewer
