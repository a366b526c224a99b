// The painter's numbering of what can be created or be current. The form editor and the store have their own.
#pragma once

#include <cstdint>

namespace qv {

enum class ObjectKind : std::uint8_t {
    unknown = 0,
    window = 1,
    child_window = 2,     ///< Only as something to create: once it exists it is a `window`.
    untitled_window = 3,  ///< Likewise.
    dialog_box = 4,
    message_box = 5,
    entry_field = 6,
    multi_line_field = 7,
    push_button = 8,
    radio_button = 9,
    check_box = 10,
    list_box = 11,
    selection_box = 12,
    vertical_scroll_bar = 13,
    horizontal_scroll_bar = 14,
    text = 15,
    group_box = 16,  ///< Also a user control that is current; its control class tells them apart.
    bitmap = 17,
    notebook = 18,
    notebook_page = 19,
    multiple_selection = 20,
    control_group = 21,  ///< The controls of one tab-order group, selected as a whole.
    nothing = 22,
    ole_object = 23,
    user_control = 24,  ///< Only as something to create, and in lists.
};

/// Whether objects of the kind stand on their own, outside any window.
constexpr bool is_top_level(ObjectKind kind) {
    return kind >= ObjectKind::window && kind <= ObjectKind::message_box;
}

constexpr bool is_group(ObjectKind kind) {
    return kind == ObjectKind::multiple_selection || kind == ObjectKind::control_group;
}

}  // namespace qv
