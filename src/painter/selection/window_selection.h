// Makes a window, dialog box, notebook page or message box current, or nothing at all.
#pragma once

#include "painter/clients/clients.h"
#include "painter/selection/status_line.h"
#include "painter/state/notices.h"
#include "platform/gui_client.h"

namespace qv::painter {

/// Nothing for a window that is gone, or that the form editor did not make.
std::optional<FemObjectTag> editor_tag(GuiClient& gui, GuiHandle window);

class WindowSelection {
public:
    WindowSelection(Clients& clients, CurrentObject& current, StatusLine& status_line, const Notices& notices)
        : clients_(clients), current_(current), status_line_(status_line), notices_(notices) {}

    void clear();
    void select(GuiHandle window);
    /// Builds the window from its record if it is not on the surface.
    bool show(StoreHandle record);
    void select_message_box(const std::string& name, StoreHandle record);

    /// Around a save, which gives every record a new handle whether or not it succeeds. What is current stays so.
    bool while_renumbering(const std::function<bool()>& save);

    /// Notes the window that holds what is about to become current.
    void enter(GuiHandle window);
    /// Tells the status line and the other features what has become current.
    void announce();

private:
    CurrentWindow describe(GuiHandle window);

    Clients& clients_;
    CurrentObject& current_;
    StatusLine& status_line_;
    const Notices& notices_;
};

}  // namespace qv::painter
