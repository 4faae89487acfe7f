#include "Module1.h"

#include "Form1.h"
#include "Form2.h"
#include "Form3.h"
#include "Form4.h"
#include "Form5.h"
#include "Form6.h"
#include "Form7.h"
#include "Form8.h"
#include "MixtureBuild.h"
#include "xsec_viewer/Form7.h"
#include "xsec_viewer/Form9.h"

namespace quilbo::atten_viewer {

atten::DisplayedMaterial Module1::Material;
QString Module1::SelectedDataPath;
int Module1::EnlargedViewUsed = 0;
editor::ElementSlots Module1::ElementSlots;

Form1* Module1::form1_ = nullptr;
Form2* Module1::form2_ = nullptr;
Form3* Module1::form3_ = nullptr;
Form4* Module1::form4_ = nullptr;
Form5* Module1::form5_ = nullptr;
material_editor::Form6* Module1::form6_ = nullptr;
Form7* Module1::form7_ = nullptr;
Form8* Module1::form8_ = nullptr;
xsec_viewer::Form7* Module1::form9_ = nullptr;
xsec_viewer::Form9* Module1::form10_ = nullptr;

Form1* Module1::form1() {
  if (!form1_) form1_ = new Form1();
  return form1_;
}
Form2* Module1::form2() {
  if (!form2_) form2_ = new Form2();
  return form2_;
}
Form3* Module1::form3() {
  if (!form3_) form3_ = new Form3();
  return form3_;
}
Form4* Module1::form4() {
  if (!form4_) form4_ = new Form4();
  return form4_;
}
Form5* Module1::form5() {
  if (!form5_) form5_ = new Form5();
  return form5_;
}
material_editor::Form6* Module1::form6() {
  if (!form6_) {
    form6_ = new material_editor::Form6(
        material_editor::MaterialEditorSettings::forAttenuationViewer(), ElementSlots);
    form6_->setMainWindow(form1());
    form6_->setSaveAction([] { MixtureBuild::Form6_Command1_Click(); });
  }
  return form6_;
}
Form7* Module1::form7() {
  if (!form7_) form7_ = new Form7();
  return form7_;
}
Form8* Module1::form8() {
  if (!form8_) form8_ = new Form8();
  return form8_;
}
xsec_viewer::Form7* Module1::form9() {
  if (!form9_) {
    form9_ = new xsec_viewer::Form7(xsec_viewer::Form7::Viewer::Attenuation,
                                    [] { return form3()->image(); });
  }
  return form9_;
}
xsec_viewer::Form9* Module1::form10() {
  if (!form10_) form10_ = new xsec_viewer::Form9(xsec_viewer::Form9::Viewer::Attenuation);
  return form10_;
}

void Module1::ResetEnlargedView() { form3()->ResetEnlargedView(); }
void Module1::AddToEnlargedView() { form3()->AddToEnlargedView(); }

void Module1::destroyAll() {
  // The dialogs and windows that refer to others go first.
  delete form9_;
  form9_ = nullptr;
  delete form10_;
  form10_ = nullptr;
  delete form8_;
  form8_ = nullptr;
  delete form5_;
  form5_ = nullptr;
  delete form7_;
  form7_ = nullptr;
  delete form6_;
  form6_ = nullptr;
  delete form4_;
  form4_ = nullptr;
  delete form3_;
  form3_ = nullptr;
  delete form2_;
  form2_ = nullptr;
  delete form1_;
  form1_ = nullptr;
  Material = atten::DisplayedMaterial();
  SelectedDataPath.clear();
  EnlargedViewUsed = 0;
  ElementSlots = editor::ElementSlots();
}

}  // namespace quilbo::atten_viewer
