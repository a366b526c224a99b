/*
 * Calls the tools for printing, class generation, connections and version control, handing each
 * the blocks it works on. Printing and class generation first send flush_edits, so that the open
 * definition editors are told to flush before the tool runs. Printing, class generation and
 * connections cancel their program after the call, while version control is called at the start
 * and the end as well as on request.
 */
#include "painter/siblings/optional_tools.h"

namespace qv::painter {
namespace {

constexpr std::string_view version_control_program = "qv-vcs";

// Relies on the order of ObjectKind: kinds declared before notebook qualify, apart from text and
// group boxes, and a notebook page is let in by name.
bool can_be_connected(ObjectKind kind) {
    if (kind == ObjectKind::notebook_page) return true;
    return kind < ObjectKind::notebook && kind != ObjectKind::text && kind != ObjectKind::group_box;
}

}  // namespace

OptionalTools::OptionalTools(Siblings& siblings, Pointer& pointer, Document& document, const DefinitionEditors& editors,
                             Notices& notices)
    : siblings_(siblings), pointer_(pointer), document_(document), editors_(editors), notices_(notices) {
    // The test keeps the two notices from calling a program that is not installed; version_control
    // itself does not test.
    const auto tell_version_control = [this](VersionControlAction action) {
        if (siblings_.programs.installed(version_control_program)) version_control(action);
    };
    notices.on(Notice::started, [=] { tell_version_control(VersionControlAction::start); });
    notices.on(Notice::ending, [=] { tell_version_control(VersionControlAction::end); });
}

bool OptionalTools::print(const std::string& file) {
    notices_.send(Notice::flush_edits);
    ToolResult result = ToolResult::done;
    ToolFileName screenset = document_.file.name;
    ToolFileName output = file;
    const bool called = siblings_.programs.require(ToolLibrary::tools) &&
                        siblings_.tools.call("qvprint", {bytes_of(document_.tool), bytes_of(result),
                                                         bytes_of(screenset), bytes_of(output)});
    siblings_.programs.cancel("qvprint");
    // The result starts as done, so a tool that leaves it alone counts as having succeeded.
    return called && result == ToolResult::done;
}

void OptionalTools::generate_classes() {
    notices_.send(Notice::flush_edits);
    ToolResult result = ToolResult::done;
    ToolFileName screenset = document_.file.name;
    siblings_.tools.call("oxgen", {bytes_of(document_.tool), bytes_of(result), bytes_of(screenset)});
    siblings_.programs.cancel("oxgen");
}

void OptionalTools::edit_connections() {
    ToolObjectBlock object = siblings_.tools.current_object();
    // An open dialog editor lets the call through even when the current object's kind could not be
    // connected.
    if (!can_be_connected(object.kind) && !editors_.dialog_editor_open) return;
    if (!siblings_.programs.require(ToolLibrary::tools)) return;

    const WaitPointer busy(pointer_);
    // A copy, so that nothing the tool writes into it reaches the options.
    auto editor = document_.options.connections_editor;
    siblings_.tools.call("qvconn", {bytes_of(document_.tool), bytes_of(object), bytes_of(editor)});
    document_.tool.tool_command = ToolCommand::none;
    siblings_.programs.cancel("qvconn");
    siblings_.tools.take_changes();
}

void OptionalTools::version_control(VersionControlAction action) {
    VersionControlBlock block{
        .action = action,
        .main_window = document_.tool.main_window,
        .instance = document_.tool.instance,
        .file_name = document_.file.untitled() ? document_.file.name_with(screenset_extension) : document_.file.name};
    siblings_.programs.call(version_control_program, {bytes_of(block)});
}

}  // namespace qv::painter
