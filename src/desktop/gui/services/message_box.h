// The message box, and the owner of every modal dialog.
#pragma once

#include "desktop/gui/gui.h"

namespace qv::desktop {

/// The top-level window of `owner` when that is to be seen, or else the active one. May be null.
QWidget* dialog_parent(Gui& gui, GuiHandle owner);

/// Shows a message box of `style` over `parent` and answers with the button picked, counted from 0 in the order in
/// which the box shows them; nothing when it was closed without a pick. `enter_label` names the button of the sets
/// that begin with an enter button.
std::optional<std::size_t> ask_in_message_box(QWidget* parent, MessageStyle style, const QString& title,
                                              const QString& text, const QString& enter_label);

MessageAnswer run_message_box(Gui& gui, GuiHandle owner, MessageStyle style, std::string_view title,
                              std::string_view text);

}  // namespace qv::desktop
