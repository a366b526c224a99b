/*
 * Makes the window in which forms are painted and works out client sizes from measured frames.
 * Without the graphical option it nests two windows, a holder of one screen and a workspace of
 * twice that in each direction. With the option, one scrolling window plays both parts. `create`
 * must run before a style can be judged, because that compares with windows whose handles it
 * stores.
 */
#include "formeditor/core/workspace.h"

namespace qv::formeditor {
namespace {

constexpr WindowStyles bordered_child{WindowStyle::clipped, WindowStyle::border};
constexpr WindowStyles full_frame{WindowStyle::title_bar,   WindowStyle::system_menu,     WindowStyle::menu_bar,
                                  WindowStyle::size_border, WindowStyle::minimise_button, WindowStyle::maximise_button};

}  // namespace

FemStatus Workspace::create(const Lat2InitRecord& interface, GuiHandle frame, GuiHandle dialog_reference,
                            GuiRect area) {
    frame_ = frame;
    dialog_reference_ = dialog_reference;
    screen_ = {interface.screen_width, interface.screen_height};
    counts_characters_ = !interface.options.has(Lat2Option::graphical);
    sunken_fields_ = interface.options.has(Lat2Option::three_d_controls);

    // An 80 by 25 screen gives a reach of 160 by 50.
    const GuiSize reach{2 * screen_.width, 2 * screen_.height};
    if (counts_characters_) {
        const int border = gui_.windows.frame(frame).value_or({}).border;
        // Shifted left by the frame's border: with a border of 1 the holder starts at x = -1.
        holder_ = create_window(frame, {.bounds = Lat2Bounds::of(GuiRect::at({-border, 0}, screen_)),
                                        .style = bordered_child,
                                        .tag = workspace_holder_tag});
        if (holder_ == GuiHandle::none) return FemStatus::not_created;
        size_at_start_ = reach;
        handle_ = create_window(
            holder_,
            {.bounds = Lat2Bounds::of(GuiRect::at({}, reach)), .style = WindowStyle::clipped, .tag = workspace_tag});
    } else {
        size_at_start_ = area.size();
        holder_ = handle_ = create_window(frame, {.bounds = Lat2Bounds::of(area),
                                                  .style = bordered_child | WindowStyle::scrolling,
                                                  .tag = workspace_tag,
                                                  .virtual_width = static_cast<std::uint32_t>(reach.width),
                                                  .virtual_height = static_cast<std::uint32_t>(reach.height)});
    }
    return handle_ == GuiHandle::none ? FemStatus::not_created : FemStatus::ok;
}

// A point that cannot be mapped comes back unchanged.
GuiPoint Workspace::map(GuiPoint point, GuiHandle from, GuiHandle to) const {
    return from == to ? point : gui_.windows.map_point(point, from, to).value_or(point);
}

GuiSize Workspace::client_size(GuiSize outer, GuiHandle window) const {
    const FrameMetrics frame = gui_.windows.frame(window).value_or({});
    // The width loses two borders, the height one border and `top`: 200 by 100 with border 4 and
    // top 23 leaves 192 by 73. A window smaller than its frame gives 0, not a negative size.
    return {std::max(outer.width - 2 * frame.border, 0), std::max(outer.height - frame.border - frame.top, 0)};
}

GuiSize Workspace::client_size(GuiSize outer, WindowStyles style) const {
    if (style == bordered_child) return client_size(outer, handle_);
    // Cleared in the local copy, so that this flag does not spoil the exact comparison with
    // `full_frame`. A style that differs in any other flag is measured by the dialog reference.
    style.clear(WindowStyle::double_byte_status);
    return client_size(outer, style == full_frame ? frame_ : dialog_reference_);
}

GuiHandle Workspace::create_window(GuiHandle parent, Lat2ObjectRecord record) {
    const auto window = gui_.windows.create(parent, record);
    if (window) gui_.windows.reveal(*window);
    return window.value_or(GuiHandle::none);
}

}  // namespace qv::formeditor
