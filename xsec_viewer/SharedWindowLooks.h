#pragma once
#include "gui/SaveDialog.h"
#include "viewer_windows/StartNotice.h"

namespace quilbo::xsec_viewer {

// The look this viewer hands to the windows both viewers show.

// The bitmap save dialog (Form7).
gui::SaveDialog::Look bitmapSaveLook();

// The start notice (Form9).
viewer_windows::StartNotice::Look startNoticeLook();

}  // namespace quilbo::xsec_viewer
