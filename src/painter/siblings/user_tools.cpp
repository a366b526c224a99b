/*
 * Keeps the person's list of tools in the screen fields and starts commands, whether typed, chosen
 * or taken from that list. The dialog methods work on the entry fields and on the tool that
 * `selected_tool` finds, whose number counts from 1, with 0 for none. `run_tool` and the Run
 * dialog both end in `run`, which either starts a system command or goes on to `call_by_name`.
 * Only the text of the Run dialog is held in this class; the tools themselves live in the screen
 * data.
 */
#include "painter/siblings/user_tools.h"

#include "interfaces/digits.h"
#include "interfaces/painter/data/requests.h"
#include "interfaces/painter/data/user_tools.h"
#include "interfaces/painter/sibling_blocks.h"

namespace qv::painter {
namespace {

constexpr std::string_view by_name = ">>";
/// The system's choice of terminal.
constexpr std::string_view command_prompt = "x-terminal-emulator";

}  // namespace

// Works in both directions: without OK the dialog is filled from the kept text, and with OK the
// kept text is taken from the dialog, where `run_program` then finds it.
void UserTools::exchange_run_text() {
    if (!screens_[pnt::dialog_ok]) {
        screens_[pnt::run_text] = run_text_;
        return;
    }
    run_text_ = screens_[pnt::run_text].str();
    screens_[pnt::run_text_given] = true;
}

void UserTools::choose_run_program() {
    if (const auto chosen = choose_program(screens_[pnt::run_text].view())) screens_[pnt::run_text] = *chosen;
}

void UserTools::choose_tool_program() {
    if (const auto chosen = choose_program(screens_[pnt::tool_command_entry].view())) {
        screens_[pnt::tool_command_entry] = *chosen;
    }
}

std::optional<std::string> UserTools::choose_program(std::string_view start) {
    // A command that begins with ">>" is no file name, so the chooser then starts from "*", as it
    // does for an empty field.
    const std::string proposal = start.empty() || start.starts_with(by_name) ? "*" : std::string(start);
    auto chosen =
        siblings_.programs.choose_file({ChooserMode::read, messaging_.labels[Label::program_title], proposal, {"*"}});
    // The program's name is the first word of a command, so one with blanks in it is quoted.
    if (chosen && chosen->find(' ') != std::string::npos) chosen = '"' + *chosen + '"';
    // Measured after quoting, so the two quotation marks count towards the width of the field.
    if (chosen && chosen->size() > decltype(pnt::run_text)::Type::width) {
        messaging_.messages.warn(Message::file_name_not_valid, {*chosen});
        return std::nullopt;
    }
    return chosen;
}

// The number is checked against both the count and the room in the table, so a result other than 0
// can be used as an index once 1 is taken off.
std::size_t UserTools::selected_tool() const {
    const std::size_t number = screens_[pnt::selected_tool];
    return number >= 1 && number <= std::min<std::size_t>(screens_[pnt::tool_count], screens_[pnt::user_tools].size())
               ? number
               : 0;
}

void UserTools::add_tool() {
    auto& tools = screens_[pnt::user_tools];
    const std::size_t count = screens_[pnt::tool_count];
    if (count >= tools.size()) return report_tool_limit();
    if (screens_[pnt::tool_name_entry].blank()) return;
    tools[count].name = screens_[pnt::tool_name_entry];
    tools[count].command = screens_[pnt::tool_command_entry];
    // The menu item is tied to the place in the table and not to the tool: the first place has 1,
    // the second 2.
    tools[count].menu_item = static_cast<std::uint16_t>(count + 1);
    screens_[pnt::tool_count] = static_cast<std::uint16_t>(count + 1);
    screens_[pnt::selected_tool] = static_cast<std::uint16_t>(count + 1);
}

void UserTools::remove_tool() {
    const std::size_t number = selected_tool();
    if (number == 0) return;
    auto& tools = screens_[pnt::user_tools];
    const std::size_t count = screens_[pnt::tool_count];
    // Only name and command move up, as each place keeps its own menu item. Removing tool 2 of 3
    // puts the third into place 2, clears place 3 and leaves a count of 2.
    for (std::size_t i = number - 1; i + 1 < count; ++i) {
        tools[i].name = tools[i + 1].name;
        tools[i].command = tools[i + 1].command;
    }
    tools[count - 1] = {};
    screens_[pnt::tool_count] = static_cast<std::uint16_t>(count - 1);
    // The selection stays on the same place, or moves to the new last one: removing 3 of 3 selects
    // 2, and removing the only tool gives 0. Count and selection must both be set before
    // `show_selected_tool` reads them.
    screens_[pnt::selected_tool] = static_cast<std::uint16_t>(std::min(number, count - 1));
    // The fields would otherwise offer the removed tool for a change of the one that took its place.
    screens_[pnt::tool_name_entry] = "";
    screens_[pnt::tool_command_entry] = "";
    show_selected_tool();
}

void UserTools::rename_tool() {
    const std::size_t number = selected_tool();
    if (number == 0 || screens_[pnt::tool_name_entry].blank()) return;
    auto& tool = screens_[pnt::user_tools][number - 1];
    tool.name = screens_[pnt::tool_name_entry];
    tool.command = screens_[pnt::tool_command_entry];
}

void UserTools::show_selected_tool() {
    const std::size_t number = selected_tool();
    if (number == 0) return;
    const auto& tool = screens_[pnt::user_tools][number - 1];
    screens_[pnt::tool_name_entry] = tool.name;
    screens_[pnt::tool_command_entry] = tool.command;
}

/// Numbers beyond the tools that there are run nothing.
void UserTools::run_tool() {
    const std::size_t number = selected_tool();
    if (number != 0) run(screens_[pnt::user_tools][number - 1].command.view());
}

void UserTools::report_tool_limit() {
    messaging_.messages.warn(Message::too_many_tools);
}

/// A blank command opens a terminal, as the command prompt of this system.
void UserTools::run(std::string_view command) {
    // Trimmed first, so that blanks in front of ">>" do not turn a library call into a system
    // command.
    command = trim(command);
    if (command.starts_with(by_name)) return call_by_name(trim(command.substr(by_name.size())));
    if (command.empty()) command = command_prompt;
    const WinxStatus started = siblings_.winx.run_program(command);
    if (started != WinxStatus::ok) {
        messaging_.messages.warn(Message::command_not_started,
                                 {std::string(command), std::string(Digits<4>(number_of(started)).view())});
    }
}

void UserTools::call_by_name(std::string_view name) {
    // A bare ">>" arrives here as an empty name and is reported like a program that is not
    // installed.
    if (name.empty() || !siblings_.programs.installed(name)) {
        return messaging_.messages.warn(Message::program_not_started, {std::string(name)});
    }
    ToolCallBlock block{.instance = document_.tool.instance.value(),
                        .os_type = document_.tool.os_type.value(),
                        .graphical = document_.tool.graphical.value(),
                        .object = current_.record,
                        .window = current_.window.record,
                        .object_name = current_.name,
                        .kind = static_cast<std::uint8_t>(number_of(current_.kind)),
                        .screenset_file = document_.file.name};
    siblings_.programs.call(name, {bytes_of(block)});
    // A result of 1 from the tool has the header read again; the id is forgotten whatever the
    // result.
    if (block.result.value() == 1) document_.header.read();
    // Saying so is the tool's choice, so the next save looks for itself.
    document_.header.forget_id();
}

}  // namespace qv::painter
