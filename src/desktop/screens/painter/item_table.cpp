/*
 * Lays out one constant table that says, for an item, which command it sends or which option it
 * flips, what the situation must offer before it can be chosen, and its icon, keys and program.
 * The helpers ahead of the table build the effects that recur: creating an object, aligning, and
 * flipping an option. Nothing is carried out here: a row holds plain data and function pointers,
 * and the data block or event block they work on is passed in when they are called. `item_table`
 * hands the rows out as a view.
 */
#include "desktop/screens/painter/item_table.h"

#include "interfaces/ccp_parm_block.h"
#include "interfaces/painter/data/options.h"
#include "interfaces/painter/data/selection.h"

namespace qv::desktop {
namespace {

// For the kinds that have a creation command of their own. Only `command` is filled; the reason
// and control class stay 0 and both function pointers stay null, so the command goes out with
// nothing beside it. It has to be constexpr, as do the other helpers, because `rows` is a constant
// expression.
constexpr Effect create(ObjectKind kind) {
    return {create_command(kind)};
}

// For user controls, which all share the command of `ObjectKind::user_control` and differ only in
// the class number sent with it. `Item::slider` and `Item::progress_bar`, for example, yield the
// same command with different `control_class` values. The enum type of the argument picks the
// overload, so passing `ObjectKind::user_control` would compile too, but would leave
// `control_class` at 0. That is why the row of `Item::user_control` passes
// `ControlClass::user_control`.
constexpr Effect create(ControlClass control_class) {
    return {.command = create_command(ObjectKind::user_control), .control_class = number_of(control_class)};
}

// All alignment items send the one command `align`, and the reason tells the painter which of them
// was meant. `Item::left_edges` and `Item::sort` thus differ only in `reason`. `Item::arrange` and
// `Item::grid` use it as well, though their rows also ask for a screen of their own.
constexpr Effect align(AlignReason reason) {
    return {Command::align, number_of(reason)};
}

// Shares its command with `Item::first_window`, whose row leaves the reason at 0. The reason is
// therefore what sets the two apart, and dropping it here would make both items send the same
// thing.
constexpr Effect make_first() {
    return {Command::first_window, number_of(FirstWindowReason::make_first)};
}

// Makes a switch out of an option of the data block. The option is a template argument and not a
// function parameter, so the lambda can name it without capturing anything; only a lambda without
// captures converts to the plain function pointer that `Effect::option` is. `report` is the
// command that tells the painter of the change. Left out, as for `Item::group_mode`, it stays
// `Command::none`, and the new value just stands in the data block.
template <const auto& Option>
constexpr Effect flip(Command report = Command::none) {
    // The return type is spelled out so that the lambda yields a reference to the flag inside the
    // data block. Without it the type would be deduced as a value, which does not fit the
    // pointer's type, and flipping a copy would leave the block as it was.
    return {.command = report, .option = [](PntDataBlock& data) -> Flag& { return data[Option]; }};
}

// For an option that is stored the opposite way round from what its item says.
// `Item::show_palette` works on `palette_hidden`: while that flag is false the item counts as on,
// and choosing it sets the flag to true, which turns the item off.
template <const auto& Option>
constexpr Effect flip_inverse() {
    // Takes no command to report, so an inverse switch made here carries `Command::none`.
    Effect effect = flip<Option>();
    // Changes only how the flag is read as on or off. The accessor is the same as for a plain
    // switch, since flipping a flag works alike in both senses.
    effect.inverse = true;
    return effect;
}

// The columns are filled by position: item, effect, need, icon, keys, program. An unused column
// before a used one therefore needs its empty string, as in the row of `Item::generate_classes`,
// while unused columns at the end can be left off and take their defaults. No two rows have the
// same keys, and this must stay so: Qt treats a shortcut shared by two active actions as ambiguous
// and triggers neither. Rows with `Command::none` and `own_screen`, such as `Item::about`, have no
// command to send, so their effect has to come from the screen that offers them.
constexpr ItemRow rows[] = {
    {Item::new_screenset, {Command::new_screenset}, Need::nothing, "new", "Ctrl+N"},
    {Item::open, {Command::open}, Need::nothing, "open", "Ctrl+O"},
    {Item::save, {Command::save}, Need::nothing, "save", "Ctrl+S"},
    {Item::save_as, {Command::save_as}, Need::nothing, "", "Ctrl+Shift+S"},
    {Item::save_as_run_time, {Command::save_as_run_time}},
    {Item::import_file, {Command::import_file}, Need::nothing, "import", "", "qvimport"},
    {Item::import_bms_maps, {Command::import_bms_maps}, Need::nothing, "", "", "qv3270g"},
    {Item::import_mfs_maps, {Command::import_mfs_maps}, Need::nothing, "", "", "qv3270g"},
    {Item::generate_screenset, {Command::generate_screenset}, Need::nothing, "", "", "qvcgener"},
    {Item::export_file, {Command::export_file}, Need::nothing, "export", "", "qvexport"},
    {Item::generate_data_copybook, {Command::generate_data_copybook}, Need::nothing, "copybook", "Ctrl+G", "qvcobgen"},
    {Item::generate_macro_copybook, {Command::generate_macro_copybook}, Need::nothing, "", "", "qvmacro"},
    {Item::generate_text_resources, {Command::generate_text_resources}},
    {Item::generate_font_files, {Command::generate_font_files}, Need::font_file},
    {Item::generate_classes, {Command::generate_classes}, Need::nothing, "", "", "oxgen"},
    {Item::check_out, {Command::version_control_first}, Need::nothing, "", "", "qv-vcs"},
    {Item::check_in, {Command::version_control_second}, Need::nothing, "", "", "qv-vcs"},
    {Item::print, {Command::print}, Need::nothing, "", "Ctrl+P", "qvprint"},

    {Item::undo, {Command::undo}, Need::undo, "undo", "Ctrl+Z"},
    {Item::copy, {Command::copy}, Need::copyable, "copy", "Ctrl+C", "qvexport"},
    {Item::paste, {Command::paste}, Need::copy, "paste", "Ctrl+V", "qvimport"},
    {Item::delete_object, {Command::delete_object}, Need::object, "delete", "Del"},
    {Item::clear_window, {Command::clear_window}, Need::window},
    {Item::select_all, {Command::select_all}, Need::window, "", "Ctrl+A"},
    {Item::select_area, {Command::select_area}, Need::window},
    {Item::next_control, {Command::take_editor_object}, Need::window, "", "F2"},
    {Item::deselect, {Command::deselect}, Need::object, "", "Ctrl+Shift+A"},
    {Item::move, {Command::move}, Need::placed, "", "F7"},
    {Item::size, {Command::size}, Need::placed, "", "F8"},
    {Item::font, {Command::font}, Need::placed, "font", "Ctrl+T", own_screen},
    {Item::colours, {Command::colours}, Need::placed, "colours", "", "qvcolor"},
    {Item::object_dialog, {Command::edit_object_dialog}, Need::events, "dialog", "Ctrl+E", "qvdialog"},
    {Item::menu_bar, {Command::edit_menu_bar}, Need::menu_bar, "menus", "Ctrl+M", "qvmenudef"},
    {Item::properties, {Command::properties}, Need::single, "properties", "Alt+Return"},
    {Item::edit_ole_links, {Command::edit_ole_links}, Need::ole_container},
    {Item::convert_ole_object, {Command::convert_ole_object}, Need::ole_object},
    {Item::load_ole_object, {Command::load_ole_object}, Need::ole_object},
    {Item::delete_ole_data, {Command::delete_ole_data}, Need::ole_object},
    {Item::copy_activex_control, {Command::copy_activex_control}, Need::activex, "", "", "axclip"},

    {Item::window, create(ObjectKind::window), Need::nothing, "window", "Ctrl+Shift+N"},
    {Item::child_window, create(ObjectKind::child_window), Need::frame, "child_window"},
    {Item::untitled_window, create(ObjectKind::untitled_window), Need::frame, "untitled_window"},
    {Item::dialog_box, create(ObjectKind::dialog_box), Need::nothing, "dialog_box"},
    {Item::message_box, create(ObjectKind::message_box), Need::nothing, "message_box"},
    {Item::entry_field, create(ObjectKind::entry_field), Need::window, "entry_field"},
    {Item::multi_line_field, create(ObjectKind::multi_line_field), Need::window, "multi_line_field"},
    {Item::push_button, create(ObjectKind::push_button), Need::window, "push_button"},
    {Item::radio_button, create(ObjectKind::radio_button), Need::window, "radio_button"},
    {Item::check_box, create(ObjectKind::check_box), Need::window, "check_box"},
    {Item::list_box, create(ObjectKind::list_box), Need::window, "list_box"},
    {Item::selection_box, create(ObjectKind::selection_box), Need::window, "selection_box"},
    {Item::vertical_scroll_bar, create(ObjectKind::vertical_scroll_bar), Need::window, "vertical_scroll_bar"},
    {Item::horizontal_scroll_bar, create(ObjectKind::horizontal_scroll_bar), Need::window, "horizontal_scroll_bar"},
    {Item::text, create(ObjectKind::text), Need::window, "text"},
    {Item::group_box, create(ObjectKind::group_box), Need::window, "group_box"},
    {Item::bitmap, create(ObjectKind::bitmap), Need::window, "bitmap"},
    {Item::notebook, create(ObjectKind::notebook), Need::notebook_place, "notebook"},
    {Item::notebook_page, create(ObjectKind::notebook_page), Need::notebook, "notebook_page"},
    {Item::ole_object, create(ObjectKind::ole_object), Need::ole_place, "ole_object"},
    {Item::user_control, create(ControlClass::user_control), Need::window, "user_control"},
    {Item::insert_activex, {Command::insert_activex}, Need::window, "", "", "PROGOCX"},
    {Item::text_entry, create(ControlClass::text_entry), Need::window, "", "", "ccpainter"},
    {Item::rich_edit, create(ControlClass::rich_edit), Need::window, "", "", "ccpainter"},
    {Item::up_down, create(ControlClass::up_down), Need::window, "", "", "ccpainter"},
    {Item::date_picker, create(ControlClass::date_picker), Need::window, "", "", "ccpainter"},
    {Item::time_picker, create(ControlClass::time_picker), Need::window, "", "", "ccpainter"},
    {Item::status_bar, create(ControlClass::status_bar), Need::window, "", "", "ccpainter"},
    {Item::tool_bar, create(ControlClass::tool_bar), Need::window, "", "", "ccpainter"},
    {Item::tree_view, create(ControlClass::tree_view), Need::window, "", "", "ccpainter"},
    {Item::list_view, create(ControlClass::list_view), Need::window, "", "", "ccpainter"},
    {Item::slider, create(ControlClass::slider), Need::window, "", "", "ccpainter"},
    {Item::progress_bar, create(ControlClass::progress_bar), Need::window, "", "", "ccpainter"},

    {Item::left_edges, align(AlignReason::left_edges), Need::several, "left_edges"},
    {Item::right_edges, align(AlignReason::right_edges), Need::several, "right_edges"},
    {Item::top_edges, align(AlignReason::top_edges), Need::several, "top_edges"},
    {Item::bottom_edges, align(AlignReason::bottom_edges), Need::several, "bottom_edges"},
    {Item::horizontal_centres, align(AlignReason::horizontal_centres), Need::several, "horizontal_centres"},
    {Item::vertical_centres, align(AlignReason::vertical_centres), Need::several, "vertical_centres"},
    {Item::space_in_row, align(AlignReason::space_in_row), Need::several, "space_in_row"},
    {Item::space_in_column, align(AlignReason::space_in_column), Need::several, "space_in_column"},
    {Item::pack_in_row, align(AlignReason::pack_in_row), Need::several, "pack_in_row"},
    {Item::pack_in_column, align(AlignReason::pack_in_column), Need::several, "pack_in_column"},
    {Item::same_width, align(AlignReason::same_width), Need::several, "same_width"},
    {Item::same_height, align(AlignReason::same_height), Need::several, "same_height"},
    {Item::centre_horizontally, align(AlignReason::centre_horizontally), Need::several, "centre_horizontally"},
    {Item::centre_vertically, align(AlignReason::centre_vertically), Need::several, "centre_vertically"},
    {Item::sort, align(AlignReason::sort), Need::several},
    {Item::arrange, align(AlignReason::arrange), Need::several, "", "", own_screen},
    {Item::grid, align(AlignReason::grid), Need::nothing, "grid", "", own_screen},
    {Item::bring_to_front, {Command::bring_to_front}, Need::control, "", "Ctrl+]"},
    {Item::send_to_back, {Command::send_to_back}, Need::control, "", "Ctrl+["},

    {Item::test_run, {Command::test_run}, Need::windows, "test_run", "F5"},
    {Item::test_run_second_form, {Command::test_run_second_form}, Need::windows, "", "Shift+F5"},
    {Item::data_definition, {Command::data_definition}, Need::nothing, "data", "Ctrl+D", "qvdatdef"},
    {Item::dialog_definition, {Command::dialog_definition}, Need::nothing, "", "Ctrl+Shift+E", "qvdialog"},
    {Item::error_file_definition, {Command::error_file_definition}, Need::nothing, "", "", "qverrdef"},
    {Item::control_order, {Command::control_order}, Need::window, "control_order", "", own_screen},
    {Item::form_group, {Command::form_group}, Need::several},
    {Item::first_window, {Command::first_window}, Need::windows, "", "", own_screen},
    {Item::make_first_window, make_first(), Need::frame},
    {Item::resource_files, {Command::resource_files}, Need::nothing, "", "", own_screen},
    {Item::screenset_properties, {Command::screenset_properties}, Need::nothing, "", "", own_screen},

    {Item::object_list, {Command::object_list}, Need::windows, "object_list", "Ctrl+L", own_screen},
    {Item::next_window, {Command::next_window}, Need::windows, "", "F6"},
    {Item::hide_window, {Command::hide_window}, Need::frame, "", "Ctrl+W"},
    {Item::show_tool_bar, flip<pnt::tool_bar_shown>(Command::tool_bar_changed)},
    {Item::show_alignment_bar, flip<pnt::alignment_bar_shown>(Command::alignment_bar_changed)},
    {Item::show_palette, flip_inverse<pnt::palette_hidden>()},
    {Item::desktop_mode, flip<pnt::desktop_mode>(Command::desktop_mode_changed)},

    {Item::query, {Command::query}, Need::nothing, "", "Ctrl+F", "qvquery"},
    {Item::switch_to_manager, {Command::switch_to_manager}, Need::nothing, "", "", "qvmanage"},
    {Item::manage_screenset, {Command::manage_screenset}, Need::nothing, "", "", "qvmanage"},
    {Item::data_tool, {Command::data_tool}, Need::nothing, "", "", "qvdat"},
    {Item::connections, {Command::connections}, Need::events, "", "", "qvconn"},
    {Item::client_server_binding, {Command::client_server_binding}, Need::nothing, "", "", "qvcsbind"},
    {Item::import_file_named_on_clipboard,
     {.command = Command::tool_import,
      .event_detail = [](PntEventBlock& event) { set_import_request(event, ImportRequest::file_named_on_clipboard); }},
     Need::nothing,
     "",
     "",
     "qvimport"},
    {Item::run_program, {Command::run_program}, Need::nothing, "", "", own_screen},
    {Item::edit_tools, {Command::none}, Need::nothing, "", "", own_screen},

    {Item::auto_properties, flip<pnt::auto_properties>()},
    {Item::group_mode, flip<pnt::group_mode>()},
    {Item::select_whole_groups, flip<pnt::select_whole_groups>()},
    {Item::portability_warnings, flip<pnt::portability_warnings>(Command::portability_warnings_changed)},
    {Item::scaling, {Command::scaling_changed}, Need::nothing, "", "", own_screen},
    {Item::edit_options, {Command::edit_options}, Need::nothing, "", "", "qvconfig"},
    {Item::mouse_buttons, {Command::none}, Need::nothing, "", "", own_screen},

    {Item::help_contents, {Command::help_contents}, Need::nothing, "", "F1", "qvhelp"},
    {Item::help_index, {Command::help_index}, Need::nothing, "", "", "qvhelp"},
    {Item::help_overview, {Command::help_overview}, Need::nothing, "", "", "qvhelp"},
    {Item::help_keys, {Command::help_keys}, Need::nothing, "", "", "qvhelp"},
    {Item::help_dialog_functions, {Command::help_dialog_functions}, Need::nothing, "", "", "qvhelp"},
    {Item::help_file_menu, {Command::help_file_menu}, Need::nothing, "", "", "qvhelp"},
    {Item::help_edit_menu, {Command::help_edit_menu}, Need::nothing, "", "", "qvhelp"},
    {Item::help_create_menu, {Command::help_create_menu}, Need::nothing, "", "", "qvhelp"},
    {Item::help_view_menu, {Command::help_view_menu}, Need::nothing, "", "", "qvhelp"},
    {Item::help_tools_menu, {Command::help_tools_menu}, Need::nothing, "", "", "qvhelp"},
    {Item::help_options_menu, {Command::help_options_menu}, Need::nothing, "", "", "qvhelp"},
    {Item::help_on_help, {Command::help_on_help}, Need::nothing, "", "", "qvhelp"},
    {Item::about, {Command::none}, Need::nothing, "", "", own_screen},
};

}  // namespace

// The view needs no owner: the array has static storage and the strings in it are literals, so
// pointers to rows, like the one `Actions` keeps in each entry, stay valid as long as the program
// runs.
std::span<const ItemRow> item_table() {
    // The span takes its length from the array, so a new row needs no count to be changed.
    return rows;
}

}  // namespace qv::desktop
