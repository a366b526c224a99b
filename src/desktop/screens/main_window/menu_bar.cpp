/*
 * Builds the main window's menus from one nested table and keeps them in step with the painter's
 * data. The constructor hands the table's top-level entries to add_entries one at a time and
 * extends two of the resulting menus with actions that are not in the table. refresh() then
 * updates the user tools' actions, which the constructor must have made already, and leaves hiding
 * and greying of menus to refresh_submenus.
 */
#include "desktop/screens/main_window/menu_bar.h"

#include <QMenuBar>

#include "desktop/screens/painter/screen_text.h"
#include "interfaces/painter/data/user_tools.h"

namespace qv::desktop {
namespace {

using enum Item;

// clang-format off
std::vector<MenuEntry> menus() {
    // The order here is the order on screen. An item with a nested list becomes a submenu, and a
    // bare item stands for its shared action. The exception is change_kind_menu, which is bare but
    // becomes a submenu filled later from the painter's data. The tools list ends in a separator
    // because the user tools are appended after it.
    return {
        {file_menu, {
            new_screenset, open, separator,
            save, save_as, save_as_run_time, separator,
            {import_menu, {import_file, import_file_named_on_clipboard, import_bms_maps, import_mfs_maps,
                           generate_screenset}}, export_file,
            {generate_menu, {generate_data_copybook, generate_macro_copybook, generate_text_resources,
                             generate_font_files, generate_classes}},
            {version_control_menu, {check_out, check_in}}, print, separator}},
        {edit_menu, {
            undo, separator,
            copy, paste, delete_object, clear_window, separator,
            select_all, select_area, next_control, deselect, separator,
            move, size, separator,
            change_kind_menu, font, colours, object_dialog, menu_bar,
            {embedded_menu, {convert_ole_object, load_ole_object, delete_ole_data, edit_ole_links,
                             copy_activex_control}}, separator,
            properties}},
        {view_menu, {
            object_list, next_window, hide_window, separator,
            show_tool_bar, show_alignment_bar, show_palette, separator,
            desktop_mode}},
        {create_menu, {
            window, child_window, untitled_window, dialog_box, message_box, separator,
            entry_field, multi_line_field, push_button, radio_button, check_box, separator,
            list_box, selection_box, vertical_scroll_bar, horizontal_scroll_bar, separator,
            text, group_box, bitmap, notebook, notebook_page, separator,
            ole_object, user_control,
            {common_controls_menu, {text_entry, rich_edit, up_down, date_picker, time_picker, slider, progress_bar,
                                    separator, tree_view, list_view, separator, tool_bar, status_bar}},
            insert_activex}},
        {arrange_menu, {
            left_edges, right_edges, top_edges, bottom_edges, horizontal_centres, vertical_centres, separator,
            space_in_row, space_in_column, pack_in_row, pack_in_column, sort, arrange, separator,
            same_width, same_height, centre_horizontally, centre_vertically, separator,
            bring_to_front, send_to_back, separator,
            grid}},
        {screenset_menu, {
            test_run, test_run_second_form, separator,
            data_definition, dialog_definition, error_file_definition, separator,
            control_order, form_group, first_window, make_first_window, separator,
            resource_files, screenset_properties}},
        {tools_menu, {
            query, switch_to_manager, manage_screenset, data_tool, connections, client_server_binding, separator,
            run_program, edit_tools, separator}},
        {options_menu, {
            auto_properties, group_mode, select_whole_groups, portability_warnings, separator,
            scaling, mouse_buttons, edit_options}},
        {help_menu, {
            help_contents, help_index, help_overview, help_keys, help_dialog_functions,
            {menu_help_menu, {help_file_menu, help_edit_menu, help_view_menu, help_create_menu, help_tools_menu,
                              help_options_menu}},
            help_on_help, separator,
            about}},
    };
}
// clang-format on

}  // namespace

MenuBar::MenuBar(PainterScreens& screens) : screens_(screens) {
    QMenuBar& bar = *screens.window.menuBar();
    for (const MenuEntry& menu : menus()) {
        // add_entries takes a list, so each menu goes in as a list of one, which appends exactly
        // one action to the bar.
        add_entries(screens, bar, {menu});
        // That action is therefore the bar's last, and its menu is the one just built.
        QMenu& added = *bar.actions().constLast()->menu();
        // The ending needs a finished File menu, which exists only from this point, so the member
        // is optional and is filled here.
        if (menu.item == Item::file_menu) file_ending_.emplace(screens, added);
        if (menu.item == Item::tools_menu) add_user_tools(added);
    }
}

void MenuBar::refresh() {
    const auto& tools = screens_.data[pnt::user_tools];
    // Goes through every slot of the tool table, used or not. With a tool count of 3, slots 0 to 2
    // are shown and the rest are hidden.
    for (std::size_t i = 0; i < tools.size(); ++i) {
        const bool defined = i < screens_.data[pnt::tool_count];
        user_tools_[i]->setVisible(defined);
        // A hidden action keeps its old texts, which are set anew when its slot is in use again.
        if (!defined) continue;
        user_tools_[i]->setText(with_mnemonic(from_latin1(tools[i].name.view())));
        user_tools_[i]->setStatusTip(screen_text(screens_.gui, ScreenText::user_tool_help, {tools[i].command.view()}));
    }
    // Comes last because a menu's visibility is worked out from the actions in it, including the
    // user tools set above.
    refresh_submenus(*screens_.window.menuBar());
}

// Makes an action for each slot at once, without a text, so that refresh() only has to show, hide
// and rename them.
void MenuBar::add_user_tools(QMenu& menu) {
    // The painter's tool numbers start at 1: the action at index 0 of user_tools_ sends number 1.
    // refresh() relies on this order when it pairs actions with slots.
    for (std::size_t tool = 1; tool <= screens_.data[pnt::user_tools].size(); ++tool) {
        const auto number = static_cast<std::uint16_t>(tool);
        user_tools_.push_back(menu.addAction(QString(), &menu, [this, number] {
            // The number is written only when the posted request runs. If a dialog is open by
            // then, the request is dropped and selected_tool stays as it was.
            screens_.actions.post(Command::run_tool, [this, number] { screens_.data[pnt::selected_tool] = number; });
        }));
    }
}

}  // namespace qv::desktop
