// Where the painted windows live: in a window of their own inside the painter's, or on the desktop.
#pragma once

#include "formeditor/core/call.h"
#include "formeditor/core/geometry.h"
#include "platform/gui_client.h"

namespace qv::formeditor {

class Workspace {
public:
    explicit Workspace(GuiClient& gui) : gui_(gui) {}

    /// `area` is where it goes in the painter's frame window.
    FemStatus create(const Lat2InitRecord& interface, GuiHandle frame, GuiHandle dialog_reference, GuiRect area);

    GuiHandle handle() const { return handle_; }
    /// The workspace itself, or in character mode the window around it.
    GuiHandle holder() const { return holder_; }
    GuiHandle frame() const { return frame_; }
    GuiSize size_at_start() const { return size_at_start_; }
    GuiSize screen() const { return screen_; }
    bool counts_characters() const { return counts_characters_; }
    bool has_sunken_fields() const { return sunken_fields_; }

    void set_on_desktop(bool on) { on_desktop_ = on; }
    bool on_desktop() const { return on_desktop_; }
    /// None on the desktop.
    GuiHandle parent_for_new() const { return on_desktop_ ? GuiHandle::none : handle_; }

    GuiPoint map(GuiPoint point, GuiHandle from, GuiHandle to) const;
    /// Of an existing window.
    GuiSize client_size(GuiSize outer, GuiHandle window) const;
    /// Of a window yet to be made, judged by one of the painter's that has a like frame.
    GuiSize client_size(GuiSize outer, WindowStyles style) const;

private:
    GuiHandle create_window(GuiHandle parent, Lat2ObjectRecord record);

    GuiClient& gui_;
    GuiHandle frame_ = GuiHandle::none;
    GuiHandle dialog_reference_ = GuiHandle::none;
    GuiHandle holder_ = GuiHandle::none;
    GuiHandle handle_ = GuiHandle::none;
    GuiSize screen_;
    GuiSize size_at_start_;
    bool counts_characters_ = false;
    bool sunken_fields_ = false;
    bool on_desktop_ = false;
};

}  // namespace qv::formeditor
