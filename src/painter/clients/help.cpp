#include "painter/clients/help.h"

#include "interfaces/painter/data/main_window.h"
#include "interfaces/painter/data/product.h"

namespace qv::painter {
namespace {

constexpr std::string_view help_program = "qvhelp";

struct HelpItem {
    Command command;
    HelpAction action;
    std::uint16_t topic = 0;
};

constexpr HelpItem items[] = {
    {Command::help_on_help, HelpAction::help_on_help},    {Command::help_overview, HelpAction::topic, 2},
    {Command::help_contents, HelpAction::contents},       {Command::help_keys, HelpAction::topic, 826},
    {Command::help_file_menu, HelpAction::topic, 551},    {Command::help_edit_menu, HelpAction::topic, 577},
    {Command::help_create_menu, HelpAction::topic, 539},  {Command::help_view_menu, HelpAction::topic, 556},
    {Command::help_options_menu, HelpAction::topic, 586}, {Command::help_dialog_functions, HelpAction::topic, 319},
    {Command::help_tools_menu, HelpAction::topic, 580},   {Command::help_index, HelpAction::index},
};

struct DialogHelp {
    HelpRequest dialog;
    std::uint16_t topic = 0;
    std::string_view keyword = {};
    ObjectKind only_for = ObjectKind::unknown;
};

constexpr DialogHelp dialogs[] = {
    {HelpRequest::window, 75},
    {HelpRequest::icons, 858},
    {HelpRequest::entry_field, 61},
    {HelpRequest::message_box, 65},
    {HelpRequest::group_box, 62},
    {HelpRequest::push_button, 70},
    {HelpRequest::radio_button, 71},
    {HelpRequest::dialog_box, 60},
    {HelpRequest::list_box, 64},
    {HelpRequest::list_columns, 64},
    {HelpRequest::list_group, 64},
    {HelpRequest::list_items, 64},
    {HelpRequest::grid, 0, "SET-GRID"},
    {HelpRequest::resource_files, 553},
    {HelpRequest::text, 74},
    {HelpRequest::ole_object, 63},
    {HelpRequest::scroll_bar, 72},
    {HelpRequest::parent_window, 0, "DG-PARENT-WINDOW"},
    {HelpRequest::selection_box, 73},
    {HelpRequest::multi_line_field, 66},
    {HelpRequest::check_box, 59},
    {HelpRequest::bitmap, 574},
    {HelpRequest::notebook, 67},
    {HelpRequest::notebook_pages, 67},
    {HelpRequest::notebook_dimensions, 67},
    {HelpRequest::notebook_page, 69},
    {HelpRequest::user_control, 994},
    {HelpRequest::field_picker, 864, {}, ObjectKind::bitmap},
    {HelpRequest::field_picker, 865, {}, ObjectKind::check_box},
    {HelpRequest::field_picker, 866, {}, ObjectKind::entry_field},
    {HelpRequest::field_picker, 867, {}, ObjectKind::multi_line_field},
    {HelpRequest::field_picker, 868, {}, ObjectKind::selection_box},
    {HelpRequest::field_picker, 998, {}, ObjectKind::group_box},
};

}  // namespace

Help::Help(SiblingPrograms& siblings, Screens& screens, Pointer& pointer, Notices& notices)
    : siblings_(siblings), screens_(screens), pointer_(pointer) {
    notices.on(Notice::ending, [this] {
        request_.action = HelpAction::end;
        request_.owner = screens_[pnt::main_window].value();
        siblings_.call_if_installed(help_program, {bytes_of(request_)});
    });
}

bool Help::show_for(Command command) {
    // Only the integrated environment's help numbers the page of keys; elsewhere the help program finds its own.
    if (command == Command::help_keys && !screens_[pnt::dynamic_menus]) {
        show(HelpAction::keys);
        return true;
    }
    const auto item = std::ranges::find(items, command, &HelpItem::command);
    if (item != std::end(items)) show(item->action, item->topic);
    return item != std::end(items);
}

void Help::show_for(HelpRequest dialog, ObjectKind kind) {
    const auto row = std::ranges::find_if(dialogs, [&](const DialogHelp& candidate) {
        return candidate.dialog == dialog && (candidate.only_for == ObjectKind::unknown || candidate.only_for == kind);
    });
    row == std::end(dialogs) ? show(HelpAction::topic) : show(HelpAction::topic, row->topic, row->keyword);
}

void Help::show(HelpAction action, std::uint16_t topic, std::string_view keyword) {
    const WaitPointer busy(pointer_);
    request_.action = action;
    if (topic != 0) request_.topic = topic;
    request_.keyword = keyword;
    request_.owner = screens_[pnt::main_window].value();
    siblings_.call(help_program, {bytes_of(request_)});
    request_.keyword = "";
}

}  // namespace qv::painter
