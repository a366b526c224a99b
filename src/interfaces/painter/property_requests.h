// What an open property dialog can ask of the painter.
#pragma once

#include <cstdint>

namespace qv {

enum class PropertyReason : std::uint16_t {
    none = 0,
    list_icons = 1,
    list_parents = 2,
    show_items = 4,
    font_of_dialog = 5,
    list_fields = 7,
    list_groups = 8,

    load_pages = 9,  ///< The list of pages is about to open.
    show_sample = 10,
    add_page = 11,
    select_page = 12,
    confirm_pages = 13,
    update_page = 14,
    dimension_changed = 15,
    dimension_part_chosen = 16,
    leave_pages = 17,
    store_dimensions = 18,
    move_page = 19,  ///< In front of the page at `pnt::page_position`, which may be one past the last.
    start_page_move = 20,
    delete_page = 21,
    list_tab_bitmaps = 22,

    browse_bitmap = 24,
    list_bitmaps = 25,
    browse_button_bitmap = 29,  ///< For `pnt::browsed_button_bitmap`.
    complete_reference = 30,    ///< Gives a field in a table its subscript.

    edit_ole_links = 32,
    insert_ole_object = 33,
    empty_ole_site = 34,

    font = 35,
    colours = 36,
    connections = 37,
    choose_file = 38,
    generate_classes = 39,
};

/// Of the list box's dialog and its column editor.
enum class ListAction : std::uint16_t {
    none = 0,
    open_columns = 4,
    field_chosen = 5,
    store_column = 6,
    link = 8,  ///< Comes with OK.
    commit_columns = 9,
    delete_column = 10,
    load_column = 13,
    no_group = 14,
};

/// The dialog whose help is wanted.
enum class HelpRequest : std::uint16_t {
    none = 0,
    window = 1,
    icons = 2,
    entry_field = 3,
    message_box = 4,
    group_box = 5,
    push_button = 6,
    radio_button = 7,
    dialog_box = 8,
    list_box = 9,
    list_columns = 10,
    list_group = 11,
    grid = 12,
    resource_files = 13,
    text = 14,
    field_picker = 15,
    ole_object = 16,
    scroll_bar = 17,
    parent_window = 19,
    selection_box = 20,
    multi_line_field = 21,
    check_box = 23,
    bitmap = 24,
    list_items = 25,
    notebook = 27,
    notebook_pages = 28,
    notebook_dimensions = 29,
    notebook_page = 30,
    user_control = 31,
};

}  // namespace qv
