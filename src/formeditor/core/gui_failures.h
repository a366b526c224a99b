// Tells the person when the GUI interface fails in a way that the form editor does not expect. The work goes on.
#pragma once

#include "formeditor/core/surface.h"

namespace qv::formeditor {

void report_gui_failure(Surface& surface, Lat2Function function, Lat2Status status);

/// Blank, after a line on the console, when the set has no such message.
std::string message_text(Runtime& runtime, std::string_view set, unsigned number);
/// In a box over the painter's window, or on the console when no box can be shown.
void show_message(Surface& surface, MessageIcon icon, std::string_view text);

}  // namespace qv::formeditor
