// What the painter's screenset asks the painter to do. The high byte of a command is its family.
#pragma once

#include "interfaces/number.h"
#include "interfaces/painter/object_kind.h"

namespace qv {

enum class CommandFamily : std::uint32_t {
    file = 0x0000,
    edit = 0x0100,
    create = 0x0200,
    definition = 0x0400,
    list = 0x0800,
    options = 0x1000,
    help = 0x2000,
    workspace = 0x4000,
    tools = 0x8000,
};

enum class Command : std::uint32_t {
    none = 0,

    new_screenset = 0x01,
    open = 0x02,
    save = 0x03,
    save_as = 0x04,
    print = 0x05,
    test_run = 0x06,
    generate_data_copybook = 0x07,
    import_file = 0x08,
    export_file = 0x09,
    exit = 0x0A,
    switch_to_manager = 0x0B,
    import_bms_maps = 0x0C,
    generate_font_files = 0x0D,
    data_tool = 0x0E,
    manage_screenset = 0x0F,
    import_mfs_maps = 0x10,
    generate_classes = 0x12,
    version_control_first = 0x13,
    version_control_second = 0x14,
    generate_screenset = 0x15,
    save_as_run_time = 0x16,
    generate_text_resources = 0x17,
    main_window_closed = 0x18,  ///< A request: the window stays until the run-time is ended.
    test_run_second_form = 0x19,
    generate_macro_copybook = 0x1A,
    insert_activex = 0x1B,
    first_recent_file = 0x1F,  ///< See `recent_file_command`.
    last_recent_file = 0x27,

    edit_object_dialog = 0x101,
    edit_menu_bar = 0x102,
    properties = 0x103,
    delete_object = 0x104,
    clear_window = 0x105,
    select_area = 0x106,
    select_all = 0x107,
    move = 0x108,
    size = 0x109,
    align = 0x10A,  ///< With an `AlignReason`.
    font = 0x10B,
    control_order = 0x10C,  ///< With a `ControlOrderRequest`.
    undo = 0x10D,
    copy = 0x10E,
    paste = 0x10F,
    change_kind = 0x110,
    colours = 0x111,
    run_program = 0x112,
    exchange_run_text = 0x113,
    choose_run_program = 0x114,
    send_to_back = 0x115,
    bring_to_front = 0x116,
    font_tag_changed = 0x117,
    edit_ole_links = 0x118,
    convert_ole_object = 0x119,
    delete_ole_data = 0x11A,
    load_ole_object = 0x11B,
    run_activex_verb = 0x11C,
    copy_activex_control = 0x11D,

    // The create family has a command for each kind: see `create_command`.

    data_definition = 0x401,
    dialog_definition = 0x402,
    form_group = 0x403,
    error_file_definition = 0x404,
    first_window = 0x405,  ///< With a `FirstWindowReason`.

    object_list = 0x801,
    hide_window = 0x802,
    deselect = 0x803,
    deselect_from_list = 0x804,
    query = 0x806,
    next_window = 0x807,

    // The screenset flips an option's flag in the data block and then reports it.
    tool_bar_changed = 0x1002,
    desktop_mode_changed = 0x1003,
    screenset_properties = 0x1007,  ///< With a `ScreensetPropertiesReason`.
    scaling_changed = 0x1009,
    resource_files = 0x100A,  ///< With a `ResourceFilesReason`.
    alignment_bar_changed = 0x100B,
    edit_options = 0x100C,
    portability_warnings_changed = 0x100D,

    help_on_help = 0x2001,
    help_overview = 0x2002,
    help_contents = 0x2003,
    help_keys = 0x2004,
    help_on_dialog = 0x2005,  ///< With `pnt::help_request`.
    help_file_menu = 0x2006,
    help_edit_menu = 0x2007,
    help_create_menu = 0x2008,
    help_view_menu = 0x2009,
    help_options_menu = 0x200A,
    help_dialog_functions = 0x200B,
    help_tools_menu = 0x200C,
    help_index = 0x200D,

    /// With a window-state event "sized" whose width and height are those of `pnt::workspace_area`, in units, and
    /// whose flag tells when the main window was minimised, restored or maximised.
    main_window_sized = 0x4001,
    switch_editor = 0x4002,  ///< To the editor that the event block names.
    object_list_sized = 0x4003,
    tool_bar_hover = 0x4004,
    palette_hover = 0x4005,
    take_editor_object = 0x4006,
    ole_notification = 0x4008,
    workspace_scrolled = 0x4009,
    ask_window_state = 0x400A,  ///< Only during the first modal wait; answered in `pnt::main_window_minimised`.
    product_box_closed = 0x400B,
    activex_verb_chosen = 0x400C,
    activex_property_changed = 0x400D,  ///< The person changed a property of the current control in its viewer.

    add_tool = 0x8006,
    remove_tool = 0x8007,
    run_tool = 0x8008,
    choose_tool_program = 0x8009,
    tool_import = 0x8011,  ///< With an `ImportRequest` in the event block.
    connections = 0x8013,
    tool_limit_reached = 0x8014,
    rename_tool = 0x8015,
    tool_picked = 0x8016,  ///< Its name and command are to be shown for a change.
    client_server_binding = 0x8020,
};

constexpr CommandFamily family_of(Command command) {
    return CommandFamily{number_of(command) & ~0xFFU};
}

/// For a user control, `pnt::palette_class` must be set just before.
constexpr Command create_command(ObjectKind kind) {
    return Command{number_of(CommandFamily::create) + number_of(kind)};
}

constexpr ObjectKind kind_created_by(Command command) {
    return ObjectKind{static_cast<std::uint8_t>(number_of(command))};
}

/// `position` counts from 1.
constexpr Command recent_file_command(unsigned position) {
    return Command{number_of(Command::first_recent_file) + position - 1};
}

/// 0 for any other command.
constexpr unsigned recent_file_position(Command command) {
    if (command < Command::first_recent_file || command > Command::last_recent_file) return 0;
    return number_of(command) - number_of(Command::first_recent_file) + 1;
}

}  // namespace qv
