// A dialog that stays open while the painter works returns one command for everything that happens in it, and says
// what happened in the reason word of the data block.
#pragma once

#include <cstdint>

namespace qv {

/// Only while the painter starts.
enum class ProductBox : std::uint16_t { shown = 0, suppressed = 1 };

enum class AlignReason : std::uint16_t {
    arrange = 0,
    help = 1,
    left_edges = 2,
    right_edges = 3,
    bottom_edges = 4,
    top_edges = 5,
    grid = 6,
    space_in_row = 7,
    space_in_column = 8,
    pack_in_column = 9,
    horizontal_centres = 10,
    vertical_centres = 11,
    pack_in_row = 12,
    same_width = 13,
    same_height = 14,
    centre_horizontally = 15,
    centre_vertically = 16,
    sort = 17,
};

enum class FirstWindowReason : std::uint16_t { open = 0, close = 1, line_picked = 2, make_first = 3 };

/// Of the list of windows, which stays open while the painter works.
enum class ObjectListReason : std::uint16_t {
    line_picked = 0,
    show = 1,
    hide = 2,
    close = 5,
    make_current = 6,
    help = 7,
    open = 8,
    redraw = 11,
    delete_window = 12,
    properties = 13,
};

enum class ScreensetPropertiesReason : std::uint16_t { open = 0, close = 1, mouse_page = 2 };

enum class ResourceFilesReason : std::uint16_t {
    exchange = 0,
    choose_icon_file = 1,
    choose_font_file = 2,
    choose_error_file = 3,
};

/// This one has a word of its own, `pnt::control_order_request`.
enum class ControlOrderRequest : std::uint16_t {
    open = 0,
    entry_picked = 1,
    entry_moved = 2,
    help = 3,
    ungroup = 4,
    close = 5,
};

/// The painter's answer to a dialog.
enum class DialogResult : std::uint16_t {
    accepted = 0,
    refused = 1,  ///< A message was shown. From the product box it means: end the painter.
    field_in_error = 2,
    stay = 7,         ///< From the screenset, after a portability warning.
    show_text = 255,  ///< The dialog shows `pnt::error_text` itself.
};

}  // namespace qv
