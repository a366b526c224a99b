// Moves a workspace that is larger than the main window with that window's scroll bars. It is needed only where the
// GUI interface counts in characters: otherwise the workspace scrolls by itself.
#pragma once

#include "interfaces/lat2_event_record.h"
#include "platform/gui_client.h"

namespace qv::painter {

/// In scroll units.
struct ScrollAxis {
    int end = 0;
    int page = 0;
    int position = 0;

    /// The page never leaves the range, and never starts before it.
    void move_to(int wanted) { position = std::clamp(wanted, 0, std::max(0, end - page)); }
};

class Scroller {
public:
    explicit Scroller(GuiClient& gui) : gui_(gui) {}

    void attach(GuiHandle main_window, GuiHandle workspace, GuiSize workspace_size, GuiSize unit);
    void set_visible_size(GuiSize size);
    void scroll(Notification request, int thumb);
    void scroll_to_origin();

    /// What is at the top left of the main window.
    GuiPoint origin() const { return {horizontal_.position * unit_.width, vertical_.position * unit_.height}; }

private:
    void apply();

    GuiClient& gui_;
    GuiHandle main_window_{};
    GuiHandle workspace_{};
    GuiSize unit_{1, 1};
    ScrollAxis horizontal_;
    ScrollAxis vertical_;
};

}  // namespace qv::painter
