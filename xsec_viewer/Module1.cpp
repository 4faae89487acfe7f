#include "xsec_viewer/Module1.h"

#include "xsec_viewer/Form1.h"
#include "Form10.h"
#include "xsec_viewer/Form2.h"
#include "xsec_viewer/Form3.h"
#include "viewer_windows/BitmapSaveDialog.h"
#include "xsec_viewer/Form8.h"
#include "viewer_windows/StartNotice.h"
#include "WindowSlot.h"

namespace quilbo::xsec_viewer {

xsec::DisplayedMaterial Module1::Material;
QString Module1::SelectedDataPath;
int Module1::EnlargedViewUsed = 0;
std::function<void()> Module1::CreateNewData;
std::function<bool()> Module1::PrepareEditors;

Form1* Module1::form1_ = nullptr;
Form2* Module1::form2_ = nullptr;
Form3* Module1::form3_ = nullptr;
Form7* Module1::form7_ = nullptr;
Form8* Module1::form8_ = nullptr;
Form9* Module1::form9_ = nullptr;
Form10* Module1::form10_ = nullptr;

Form1* Module1::form1() { return gui::windowIn(form1_); }
Form2* Module1::form2() { return gui::windowIn(form2_); }
Form3* Module1::form3() { return gui::windowIn(form3_); }
Form7* Module1::form7() {
  return gui::windowIn(form7_, [] {
    return new Form7(Form7::Viewer::CrossSection, [] { return form3()->image(); });
  });
}
Form8* Module1::form8() { return gui::windowIn(form8_); }
Form9* Module1::form9() {
  return gui::windowIn(form9_, [] { return new Form9(Form9::Viewer::CrossSection); });
}
Form10* Module1::form10() { return gui::windowIn(form10_); }

void Module1::ResetEnlargedView() { form3()->ResetEnlargedView(); }
void Module1::AddToEnlargedView() { form3()->AddToEnlargedView(); }

void Module1::destroyAll() {
  gui::destroyWindow(form1_);
  gui::destroyWindow(form2_);
  gui::destroyWindow(form3_);
  gui::destroyWindow(form7_);
  gui::destroyWindow(form8_);
  gui::destroyWindow(form9_);
  gui::destroyWindow(form10_);
  Material = xsec::DisplayedMaterial();
  SelectedDataPath.clear();
  EnlargedViewUsed = 0;
}

}  // namespace quilbo::xsec_viewer
