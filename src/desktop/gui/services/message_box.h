// The message box, and the owner of every modal dialog.
#pragma once

#include "desktop/gui/gui.h"

namespace qv::desktop {

/// The top-level window of `owner` when that is to be seen, or else the active one. May be null.
QWidget* dialog_parent(Gui& gui, GuiHandle owner);

MessageAnswer run_message_box(Gui& gui, GuiHandle owner, MessageStyle style, std::string_view title,
                              std::string_view text);

}  // namespace qv::desktop
