#include "painter/siblings/optional_tools.h"

namespace qv::painter {
namespace {

constexpr std::string_view version_control_program = "qv-vcs";

bool can_be_connected(ObjectKind kind) {
    if (kind == ObjectKind::notebook_page) return true;
    return kind < ObjectKind::notebook && kind != ObjectKind::text && kind != ObjectKind::group_box;
}

}  // namespace

OptionalTools::OptionalTools(SiblingPrograms& siblings, ToolCalls& tools, Pointer& pointer, PntToolBlock& tool,
                             const Options& options, const FileState& file, const DefinitionEditors& editors,
                             Notices& notices)
    : siblings_(siblings),
      tools_(tools),
      pointer_(pointer),
      tool_(tool),
      options_(options),
      file_(file),
      editors_(editors),
      notices_(notices) {
    const auto tell_version_control = [this](VersionControlAction action) {
        if (siblings_.installed(version_control_program)) version_control(action);
    };
    notices.on(Notice::started, [=] { tell_version_control(VersionControlAction::start); });
    notices.on(Notice::ending, [=] { tell_version_control(VersionControlAction::end); });
}

bool OptionalTools::print(const std::string& file) {
    notices_.send(Notice::flush_edits);
    ToolResult result = ToolResult::done;
    ToolFileName screenset = file_.name;
    ToolFileName output = file;
    const bool called =
        siblings_.require(ToolLibrary::tools) &&
        tools_.call("qvprint", {bytes_of(tool_), bytes_of(result), bytes_of(screenset), bytes_of(output)});
    siblings_.cancel("qvprint");
    return called && result == ToolResult::done;
}

void OptionalTools::generate_classes() {
    notices_.send(Notice::flush_edits);
    ToolResult result = ToolResult::done;
    ToolFileName screenset = file_.name;
    tools_.call("oxgen", {bytes_of(tool_), bytes_of(result), bytes_of(screenset)});
    siblings_.cancel("oxgen");
}

void OptionalTools::edit_connections() {
    ToolObjectBlock object = tools_.current_object();
    if (!can_be_connected(object.kind) && !editors_.dialog_editor_open) return;
    if (!siblings_.require(ToolLibrary::tools)) return;

    const WaitPointer busy(pointer_);
    auto editor = options_.connections_editor;
    tools_.call("qvconn", {bytes_of(tool_), bytes_of(object), bytes_of(editor)});
    tool_.tool_command = ToolCommand::none;
    siblings_.cancel("qvconn");
    tools_.take_changes();
}

void OptionalTools::version_control(VersionControlAction action) {
    VersionControlBlock block{.action = action,
                              .main_window = tool_.main_window,
                              .instance = tool_.instance,
                              .file_name = file_.untitled() ? file_.name_with(screenset_extension) : file_.name};
    siblings_.call(version_control_program, {bytes_of(block)});
}

}  // namespace qv::painter
