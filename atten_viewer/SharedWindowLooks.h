#pragma once
#include "gui/SaveDialog.h"
#include "viewer_windows/StartNotice.h"

namespace quilbo::atten_viewer {

// The look this viewer hands to the windows both viewers show.

// The bitmap save dialog (Form9).
gui::SaveDialog::Look bitmapSaveLook();

// The start notice (Form10).
viewer_windows::StartNotice::Look startNoticeLook();

}  // namespace quilbo::atten_viewer
