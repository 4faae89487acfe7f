#include "Module1.h"

#include "Form1.h"
#include "Form10.h"
#include "Form2.h"
#include "Form3.h"
#include "Form7.h"
#include "Form8.h"
#include "Form9.h"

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
Form7* Module1::form7() {
  if (!form7_) {
    form7_ = new Form7(Form7::Viewer::CrossSection, [] { return form3()->image(); });
  }
  return form7_;
}
Form8* Module1::form8() {
  if (!form8_) form8_ = new Form8();
  return form8_;
}
Form9* Module1::form9() {
  if (!form9_) form9_ = new Form9(Form9::Viewer::CrossSection);
  return form9_;
}
Form10* Module1::form10() {
  if (!form10_) form10_ = new Form10();
  return form10_;
}

void Module1::ResetEnlargedView() { form3()->ResetEnlargedView(); }
void Module1::AddToEnlargedView() { form3()->AddToEnlargedView(); }

void Module1::destroyAll() {
  delete form1_;
  form1_ = nullptr;
  delete form2_;
  form2_ = nullptr;
  delete form3_;
  form3_ = nullptr;
  delete form7_;
  form7_ = nullptr;
  delete form8_;
  form8_ = nullptr;
  delete form9_;
  form9_ = nullptr;
  delete form10_;
  form10_ = nullptr;
  Material = xsec::DisplayedMaterial();
  SelectedDataPath.clear();
  EnlargedViewUsed = 0;
}

}  // namespace quilbo::xsec_viewer
