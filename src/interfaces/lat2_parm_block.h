// The first block of every call of the GUI interface `LATTIS2`. Up to three records follow it; they are declared in
// the lat2_*_records.h headers, and platform/gui_client.h shows which function takes which.
#pragma once

#include "interfaces/fields.h"
#include "interfaces/gui_geometry.h"
#include "interfaces/gui_handle.h"

namespace qv {

enum class Lat2Function : std::uint16_t {
    initialise = 0,
    join = 37,
    use_resource_file = 815,
    start_up_done = 996,
    shut_down = 999,
    close_instance = 1010,

    // Reading, placing, showing and tagging work on controls and bitmaps too.
    create_window = 3,
    place_window = 4,
    read_window = 5,
    destroy_window = 6,
    show_window = 7,  ///< Also brings it to the top.
    hide_window = 8,
    parent_of = 21,
    frame_metrics = 24,
    read_tag = 25,
    write_tag = 26,
    move_window = 27,
    size_window = 28,
    set_title = 29,
    set_style = 30,
    show_marks = 31,
    hide_marks = 32,
    prepare_for_design = 35,
    reveal_window = 38,  ///< Shows it without changing which window is on top.
    show_progress_text = 40,
    clip_children = 46,
    set_window_icon = 809,
    map_point = 810,
    convert_units = 817,
    set_dialog_border = 822,
    read_dialog_border = 823,
    create_dialog = 7001,
    destroy_dialog = 7002,
    show_dialog = 7003,
    message_box = 7005,

    create_icon = 811,
    destroy_icon = 813,
    list_resources = 850,
    add_resource = 851,
    create_bitmap = 920,
    destroy_bitmap = 921,
    bitmap_size = 922,
    move_bitmap = 923,
    create_colour_bitmap = 927,

    open_clipboard = 900,
    write_clipboard = 901,
    read_clipboard = 902,

    next_event = 1001,
    key_state = 1003,
    peek_event = 1004,
    begin_yield = 1006,
    end_yield = 1007,

    add_menu_item = 2001,
    remove_menu_item = 2004,
    set_menu_item = 2006,  ///< Adds the item when it is not there.
    pop_up_menu = 2102,

    destroy_control = 3005,
    control_metrics = 3009,

    create_fitted_button = 3051,
    create_button = 3052,
    set_button = 3053,
    read_button = 3054,
    set_button_state = 3057,
    measure_button = 3058,

    create_fitted_scroll_bar = 3101,
    create_scroll_bar = 3102,
    read_scroll_bar = 3103,
    place_scroll_bar = 3104,
    set_scroll_range = 3105,
    set_scroll_position = 3106,
    measure_scroll_bar = 3108,
    set_scroll_steps = 3109,

    create_fitted_field = 3151,
    create_field = 3152,
    read_field = 3153,
    place_field = 3154,
    read_field_text = 3155,
    set_field_text = 3156,
    measure_field = 3159,
    field_allowances = 3165,

    create_fitted_list = 3201,
    create_list = 3202,
    insert_item = 3203,
    delete_item = 3204,
    read_item = 3205,
    replace_item = 3206,
    read_list = 3207,
    place_list = 3208,
    clear_list = 3209,
    select_item = 3212,
    selected_item = 3215,

    create_fitted_selection_box = 3251,
    create_selection_box = 3252,
    read_selection_box = 3253,
    place_selection_box = 3254,
    read_selection_text = 3257,
    set_selection_text = 3258,
    append_items = 3260,
    select_selection_item = 3261,
    clear_selection_box = 3262,

    create_group_box = 4950,
    read_group_box = 4951,
    set_group_box = 4952,

    create_progress = 5051,
    set_progress = 5052,

    pointer_position = 6001,
    set_pointer = 6006,

    measure_text = 9001,
    fit_text = 9002,
    draw_text = 9003,
    erase_text = 9004,

    list_font_sizes = 10002,
    find_font = 10003,
    set_font = 10004,
    reset_font = 10005,
    font_cell = 10006,
    list_font_faces = 10007,
    set_current_font = 10008,

    track_object = 11001,
    track_rectangle = 11002,

    create_label = 12001,
    set_label_text = 12002,
    read_label_text = 12003,
    label_extent = 12004,

    display_properties = 13000,
    find_colour = 13001,
    realise_colour = 13002,
    reset_colours = 13100,
    set_colour = 13102,
    read_colour = 13103,

    create_notebook = 14000,
    notebook_request = 14001,

    // In class-library mode the entry layer runs the wait for an event itself, with the last three.
    enter_class_library_mode = 16000,
    leave_class_library_mode = 16001,
    poll_event = 16002,
    take_event = 16003,
    give_up_waiting = 16004,
};

enum class Lat2Status : std::uint16_t {
    ok = 0,
    event_waiting = 1,   ///< Only from `poll_event` and `give_up_waiting`.
    no_such_object = 3,  ///< The handle is dead, made up or of the wrong kind; or there is no such item or page.
    unavailable = 4,     ///< A bitmap, colour or file was not found, or the object has no such part.
    bad_record = 5,      ///< A record is missing, too short or holds an impossible value.
    out_of_resources = 6,
    unknown_function = 7,
    refused = 9,
    not_initialised = 11,
    no_display = 12,
    joined = 13,
};

struct Lat2ParmBlock {
    Native<Lat2Function> function;
    Native<Lat2Status> status;
    Native<GuiHandle> handle;    ///< The object acted on; out: a new object.
    Native<GuiHandle> handle_2;  ///< Its parent or owner.
    Native<std::uint32_t> instance;
};
static_assert(sizeof(Lat2ParmBlock) == 16);

enum class Lat2Option : std::uint8_t {
    character_mode = 0x1,  ///< Refused: there is only the graphical interface.
    graphical = 0x2,
    three_d_controls = 0x8,
};

struct Lat2InitRecord {
    std::uint8_t major_version = 2;
    std::uint8_t minor_version = 5;
    Reserved<1> before_options;
    Flags<Lat2Option> options;
    Native<std::uint16_t> screen_width;
    Native<std::uint16_t> screen_height;
    Native<std::uint16_t> character_width;
    Native<std::uint16_t> character_height;
    Reserved<14> before_name_length;
    Native<std::uint16_t> name_length;  ///< Of the resource file's name, which is the next record.
};
static_assert(sizeof(Lat2InitRecord) == 28 && offsetof(Lat2InitRecord, name_length) == 26);

/// The back end takes this before the other records when it is started and when it is shut down.
struct Lat2StartRecord {
    Native<std::uint32_t> first_instance = 0;
    Native<std::uint32_t> instance_count = 1;
};

}  // namespace qv
