// Lets the person place, move and size things with the pointer or the keys, in steps of the grid.
#pragma once

#include "formeditor/core/call.h"
#include "formeditor/core/grid.h"
#include "platform/gui_client.h"

namespace qv::formeditor {

/// How what is seen of an object lies to its stored position, which is what goes on the grid.
struct Footing {
    int offset = 0;             ///< Its top lies so far above y.
    int inset = 0;              ///< Its left edge lies so far right of x.
    int height_correction = 0;  ///< y lies so far below a grid line.
};

/// Rectangles come back in the client area of `window`, with y as the object keeps it.
class Tracker {
public:
    Tracker(GuiClient& gui, const Grid& grid) : gui_(gui), grid_(grid) {}

    /// For a new object.
    Outcome<GuiRect> place(GuiHandle window, GuiSize size, Footing footing = {}, GuiPoint start = {});
    /// Its top left corner first, then the opposite one. It is at least three cells either way.
    Outcome<GuiRect> place_and_size(GuiHandle window, GuiSize size, Footing footing = {}, GuiPoint start = {});
    Outcome<GuiRect> size_new(GuiHandle window, GuiRect placed, GuiSize least, int offset);
    /// The same two steps for a rectangle that takes things in, and so ignores the grid.
    Outcome<GuiRect> draw_freely(GuiHandle window, GuiRect start);

    // Nothing when the person gives up.

    /// The outline starts from the nearest place on the grid.
    std::optional<GuiPoint> move_on_grid(GuiHandle window, GuiRect box, Footing footing);
    /// The outline keeps its distance from the grid, except that it may come to rest on the window's edges.
    std::optional<GuiRect> move_outline(GuiHandle window, GuiRect start);
    std::optional<GuiRect> size_outline(GuiHandle window, GuiRect start, std::uint16_t edges, GuiSize least);
    std::optional<GuiRect> size_object(GuiHandle object, std::uint16_t edges, GuiSize least);

private:
    GuiClient& gui_;
    const Grid& grid_;
};

/// `edges` as the caller gives them, where 0 means right and bottom.
TrackFlags sizing_flags(std::uint16_t edges);

}  // namespace qv::formeditor
