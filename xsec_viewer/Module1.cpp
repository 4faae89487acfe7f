/*
 * Holds the viewer's windows as static pointers, each created on its first getter call, together
 * with start-up, the steps that link windows and teardown.
 */
#include "xsec_viewer/Module1.h"

#include "material_editor/Form6.h"
#include "gui/ViewerStart.h"
#include "xsec_viewer/SharedWindowLooks.h"
#include "gui/WindowSlot.h"
#include "viewer_windows/BitmapSaveDialog.h"
#include "viewer_windows/StartNotice.h"
#include "xsec_builders/Form4.h"
#include "xsec_builders/Form5.h"
#include "xsec_builders/NewDataBuild.h"
#include "xsec_viewer/Form1.h"
#include "xsec_viewer/Form10.h"
#include "xsec_viewer/Form2.h"
#include "xsec_viewer/Form3.h"
#include "xsec_viewer/Form8.h"
#include "xsec_viewer/NewDataLink.h"

namespace quilbo::xsec_viewer {

// Every pointer starts null; a getter fills it on first use.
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

namespace {

NewDataLink& newDataLink() {
  // One function-local link, created on first use, serves the save actions of both editors and the
  // "New Data" chooser.
  static NewDataLink link;
  return link;
}

}  // namespace

bool Module1::start() {
  Form1* main = form1();
  // The lambdas call the getters only when startViewer runs them, so form2 and form10 are created
  // at that point, not before.
  return gui::startViewer({main, [main] { return main->loadMainWindow(); },
                           [main] { return main->prepareHiddenWindows(); },
                           [] { return std::vector<QWidget*>{form2(), form10()}; }});
}

Form1* Module1::form1() { return gui::windowIn(form1_); }
Form2* Module1::form2() { return gui::windowIn(form2_); }
Form3* Module1::form3() { return gui::windowIn(form3_); }
Form4* Module1::form4() {
  // The pointer is stored before setSaveAction, so the form4() call inside the action returns this
  // same window and creates no second one.
  if (!form4_) {
    form4_ = new Form4(ElementSlots);
    form4_->setMainWindow(form1());
    form4_->setSaveAction([] { xsec_builders::NewDataBuild::Form4_Command1_Click(*form4(), ElementSlots, newDataLink()); });
  }
  return form4_;
}
Form5* Module1::form5() {
  return gui::windowIn(form5_, [] { return new Form5(newDataLink()); });
}
material_editor::Form6* Module1::form6() {
  if (!form6_) {
    // As with form4, form6_ is set first, so the action's form6() returns the existing window.
    form6_ = new material_editor::Form6(material_editor::MaterialEditorSettings::forCrossSectionViewer(), ElementSlots);
    form6_->setMainWindow(form1());
    form6_->setSaveAction([] { xsec_builders::NewDataBuild::Form6_Command1_Click(*form6(), ElementSlots, newDataLink()); });
  }
  return form6_;
}
Form7* Module1::form7() {
  return gui::windowIn(form7_, [] {
    // The image source asks for form3 when "OK" is pressed, creating the enlarged view then if
    // needed.
    return new Form7(bitmapSaveLook(), [] { return form3()->image(); });
  });
}
Form8* Module1::form8() { return gui::windowIn(form8_); }
Form9* Module1::form9() {
  return gui::windowIn(form9_, [] { return new Form9(startNoticeLook()); });
}
Form10* Module1::form10() { return gui::windowIn(form10_); }

void Module1::ResetEnlargedView() { form3()->ResetEnlargedView(); }
void Module1::AddToEnlargedView() { form3()->AddToEnlargedView(); }

// Both getters create their editors if needed before NewDataBuild prepares them.
bool Module1::prepareEditors() { return xsec_builders::NewDataBuild::prepareEditors(*form4(), *form6()); }

void Module1::followDisplayedMaterial() {
  // A window not made yet has nothing of the material before.
  if (form8_) form8_->hide();
}

void Module1::destroyAll() {
  // The dialogs and windows that refer to others go first, the main window last.
  gui::destroyWindows(form7_, form9_, form8_, form5_, form10_, form4_, form6_, form3_, form2_, form1_);
  // The shared state is reset only after every window is gone.
  resetState();
}

}  // namespace quilbo::xsec_viewer
