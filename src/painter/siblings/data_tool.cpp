/*
 * Picks the program for the system's number, starts it with two window handles on its command
 * line, and holds on to the process.
 */
#include "painter/siblings/data_tool.h"

#include "interfaces/painter/data/main_window.h"
#include "interfaces/painter/sibling_blocks.h"

namespace qv::painter {
namespace {

/// The data tool's program for each system; on any other there is none.
std::optional<std::string_view> data_tool_program(std::uint16_t os_type) {
    // Larger numbers are turned away before the cast, so that none can be cut down to a listed
    // system.
    if (os_type > UINT8_MAX) return std::nullopt;
    switch (static_cast<OsType>(os_type)) {
    case OsType::windows:
    case OsType::windows_variant: return "qvdatw";
    case OsType::os2: return "qvdatpm";
    case OsType::windows_32_bit: return "qvdatnt";
    case OsType::os2_32_bit: return "qvdatp32";
    default: return std::nullopt;
    }
}

std::string handle_digits(GuiHandle handle) {
    return std::string(Digits<10>(number_of(handle)).view());
}

}  // namespace

bool DataTool::start() {
    const auto program = data_tool_program(tool_.os_type);
    if (!program) {
        messages_.warn(Message::program_not_started, {std::string(editor_name::data_tool)});
        return false;
    }
    std::string command(*program);
    // Blanks fill the name to nine characters, three after "qvdatw" and one after "qvdatp32", so
    // the first handle starts in the tenth column.
    command.resize(9, ' ');
    command += handle_digits(tool_.main_window) + " " + handle_digits(screens_[pnt::data_tool_window]);
    auto process = Process::start(split_command(command), environment_);
    if (!process) {
        messages_.warn(Message::program_not_started, {std::string(*program)});
        return false;
    }
    // Processes that have ended are dropped here, at the next successful start.
    std::erase_if(started_, [](Process& each) { return !each.running(); });
    started_.push_back(*std::move(process));
    return true;
}

}  // namespace qv::painter
