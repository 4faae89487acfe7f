/*
 * Forwards each host request to Module1's getters, so the editors and the main window are created
 * when first requested.
 */
#include "xsec_viewer/NewDataLink.h"

#include "xsec_viewer/Form1.h"
#include "xsec_viewer/Module1.h"

namespace quilbo::xsec_viewer {

xsec_builders::Form4* NewDataLink::compoundEditor() { return Module1::form4(); }
material_editor::Form6* NewDataLink::mixtureEditor() { return Module1::form6(); }
void NewDataLink::refreshMaterialList() { Module1::form1()->refreshMaterialList(); }
void NewDataLink::showMainWindow() { Module1::form1()->show(); }

}  // namespace quilbo::xsec_viewer
