// Shows what is selected: with handles where the window extensions work, otherwise with the GUI interface's own marks.
#pragma once

#include "formeditor/core/call.h"
#include "platform/gui_client.h"
#include "platform/winx_client.h"

namespace qv::formeditor {

class DesignMarks {
public:
    DesignMarks(GuiClient& gui, Runtime& runtime) : gui_(gui), extensions_(runtime) {}

    /// Keys typed in a painted window go to `frame`.
    void start(bool with_extensions, GuiHandle frame);
    /// What the caller should hear of a failure of the extensions, after which they stay off.
    FemStatus take_failure() { return std::exchange(failure_, FemStatus::ok); }
    bool has_extensions() const { return enabled_; }

    /// Every new real window and control must be made part of the design.
    void adopt_window(GuiHandle window);
    void adopt_control(GuiHandle control);

    void show_handles(GuiHandle object, GuiHandle parent, bool sizeable);
    /// Around a rectangle of the window, in units, for an object whose content reaches its edges.
    void show_handles_around(GuiHandle object, GuiHandle window, GuiRect bounds, bool sizeable);
    /// For a window that has a frame of its own to be sized by.
    void show_frame_marks(GuiHandle window);
    void show_page(GuiHandle page, GuiHandle parent);
    void show_selection(const std::vector<GuiHandle>& objects, GuiHandle window, GuiRect bounds, bool framed);
    void clear();

    void send_to_back(GuiHandle object);
    void bring_to_front(GuiHandle object);

private:
    void check(WinxStatus status);
    GuiRect in_pixels(const GuiRect& bounds);

    GuiClient& gui_;
    WinxClient extensions_;
    bool enabled_ = false;
    FemStatus failure_ = FemStatus::ok;
    GuiHandle frame_window_ = GuiHandle::none;
    std::vector<GuiHandle> marked_;
    GuiHandle selection_frame_ = GuiHandle::none;
};

}  // namespace qv::formeditor
