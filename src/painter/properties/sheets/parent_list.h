// The windows that may own a window, a dialog box or a message box.
#pragma once

#include "painter/properties/property_sheet.h"

namespace qv::painter {

/// Fills the dialog's list. An object cannot belong to itself, nor to a window that belongs to it.
void list_parents(SheetTools& tools, const CurrentObject& object);

/// The dialog's choice as the form editor takes it: blank for the two that are no window.
Text<34> chosen_parent(Screens& screens);

}  // namespace qv::painter
