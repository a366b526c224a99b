// One page's record, and the fields of a dialog in which it is edited. Its name is the caller's business.
#pragma once

#include "painter/properties/property_sheet.h"

namespace qv::painter {

void show_page(Screens& screens, const NotebookPageRecord& page);
/// Whether that changed one of its texts.
bool take_page(Screens& screens, NotebookPageRecord& page);
/// Empty when its tab shows a text.
std::string_view tab_bitmap_of(const NotebookPageRecord& page);

/// The requests about the tab's bitmap. Any other is left alone.
void serve_tab_bitmap(SheetTools& tools, PropertyReason reason);

}  // namespace qv::painter
