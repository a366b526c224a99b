// Windows and their menus. Reading, placing, showing, marking and destroying work on controls and bitmaps too, each
// in its own convention for y and for its size.
#pragma once

#include "platform/clients/gui_caller.h"

namespace qv {

/// Client width = outer width - 2 * border; client height = outer height - border - top. Scroll bars come off both.
struct FrameMetrics {
    int border = 0;
    int top = 0;
};

class GuiWindows : GuiFamily {
public:
    using GuiFamily::GuiFamily;

    /// Hidden at first. Without a parent it is a top-level window.
    GuiResult<GuiHandle> create(GuiHandle parent, Lat2ObjectRecord record, std::string_view title = {});
    /// A hidden top-level window with a dialog's frame.
    GuiResult<GuiHandle> create_dialog(const GuiRect& bounds, std::string_view title);
    /// With all that is inside it.
    Lat2Status destroy(GuiHandle object);

    /// Bounds, style, tag, virtual size and scroll position.
    GuiResult<Lat2ObjectRecord> read(GuiHandle object);
    GuiResult<WindowTag> tag(GuiHandle object);
    Lat2Status set_tag(GuiHandle object, const WindowTag& tag);
    /// `GuiHandle::none` for a top-level window. A notebook page's parent is its notebook.
    GuiResult<GuiHandle> parent(GuiHandle object);

    Lat2Status move(GuiHandle object, GuiPoint position);
    Lat2Status resize(GuiHandle object, GuiSize size);
    Lat2Status place(GuiHandle object, const GuiRect& bounds);
    Lat2Status scroll_to(GuiHandle window, GuiPoint position);

    /// Restores it, shows it and brings it to the top; a notebook turns to such a page.
    Lat2Status show(GuiHandle object);
    Lat2Status reveal(GuiHandle object);
    Lat2Status hide(GuiHandle object);
    /// The interface's own sign that an object is selected.
    Lat2Status mark(GuiHandle object, bool on);
    Lat2Status prepare_for_design(GuiHandle object);

    /// A window's title or a control's text.
    Lat2Status set_title(GuiHandle object, std::string_view title);
    /// The outer position and the client size stay.
    Lat2Status set_style(GuiHandle window, WindowStyles style);
    Lat2Status set_icon(GuiHandle window, std::string_view icon_name);

    /// For no window, and for the painter's own windows: those of a window with a title bar.
    GuiResult<FrameMetrics> frame(GuiHandle window);
    /// From one client area to another. `GuiHandle::none` is the screen.
    GuiResult<GuiPoint> map_point(GuiPoint point, GuiHandle from, GuiHandle to);
};

class GuiMenus : GuiFamily {
public:
    using GuiFamily::GuiFamily;

    static constexpr std::uint16_t bar = 0;

    /// At the end of the menu `parent`, which is `bar` or an item.
    Lat2Status add(GuiHandle window, std::uint16_t parent, std::uint16_t id, std::string_view label,
                   NativeFlags<GuiMenuFlag> flags = {});
    /// Renames the item, or adds it when it is not there.
    Lat2Status set(GuiHandle window, std::uint16_t parent, std::uint16_t id, std::string_view label);
    /// Removing `bar` takes a painted window's menu bar away. Its client size stays.
    Lat2Status remove(GuiHandle window, std::uint16_t id);
    Lat2Status pop_up(GuiHandle menu, GuiHandle window, GuiPoint position);

private:
    Lat2Status send(Lat2Function function, GuiHandle window, Lat2MenuItemRecord item, std::string_view label);
};

}  // namespace qv
