/*
 * Translates help commands into requests to the help program. One request block is kept for the
 * life of the object, so what a call does not set is carried over from the call before. The notice
 * of ending uses the same block to send a last request.
 */
#include "painter/siblings/help.h"

#include "interfaces/painter/data/main_window.h"

namespace qv::painter {
namespace {

constexpr std::string_view help_program = "qvhelp";

struct HelpItem {
    Command command;
    HelpAction action;
    // 0 stands for no topic.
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

}  // namespace

Help::Help(SiblingPrograms& siblings, Screens& screens, Pointer& pointer, Notices& notices)
    : siblings_(siblings), screens_(screens), pointer_(pointer) {
    notices.on(Notice::ending, [this] {
        request_.action = HelpAction::end;
        request_.owner = screens_[pnt::main_window].value();
        siblings_.call_if_installed(help_program, {bytes_of(request_)});
    });
}

// False tells the caller that the command is not one of help's, and nothing has been called then.
bool Help::show_for(Command command) {
    const auto item = std::ranges::find(items, command, &HelpItem::command);
    if (item != std::end(items)) show(item->action, item->topic);
    return item != std::end(items);
}

void Help::show(HelpAction action, std::uint16_t topic, std::string_view keyword) {
    const WaitPointer busy(pointer_);
    request_.action = action;
    // Without a topic of its own, a request goes out with the topic of an earlier one.
    if (topic != 0) request_.topic = topic;
    request_.keyword = keyword;
    request_.owner = screens_[pnt::main_window].value();
    siblings_.call(help_program, {bytes_of(request_)});
    // Cleared because the request sent at the end sets just the action and the owner, and would
    // otherwise repeat this keyword.
    request_.keyword = "";
}

}  // namespace qv::painter
