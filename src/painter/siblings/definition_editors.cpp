#include "painter/siblings/definition_editors.h"

namespace qv::painter {
namespace {

bool can_have_dialog(ObjectKind kind) {
    if (kind == ObjectKind::notebook_page || kind == ObjectKind::ole_object) return true;
    return kind < ObjectKind::notebook && kind != ObjectKind::text && kind != ObjectKind::group_box;
}

}  // namespace

DefinitionEditors::DefinitionEditors(ToolCalls& tools, PntDataBlock& data, PntToolBlock& tool, const Options& options,
                                     Notices& notices)
    : tools_(tools), data_(data), tool_(tool), options_(options) {
    notices.on(Notice::flush_edits, [this] { tell_both(ToolCommand::flush, DataDefinitionMode::flush); });
    // Dialog typed in its editor counts as a change only once it is stored.
    notices.on(Notice::leaving, [this] {
        if (dialog_editor_open) run_dialog_editor(DialogEditorRequest::settle);
    });
    // A field typed in the data definition's form and not added is the person's to keep or to leave out.
    notices.on_asked(Notice::leaving, [this] { return !data_definition_open || data_definition_lets_go(); });
    notices.on(Notice::screenset_replaced, [this] { tell_both(ToolCommand::reload, DataDefinitionMode::reload); });
    notices.on(Notice::ending, [this] {
        if (dialog_editor_open) run_dialog_editor(DialogEditorRequest::end);
        // A painter told to end while the dialog editor was still opening never heard that it opened; and the data
        // definition has no request that ends it. Neither's screen and heap may outlive the painter's.
        tools_.cancel("qvdialog");
        if (data_definition_open) tools_.cancel("qvdatdef");
        data_definition_open = false;
    });
}

bool DefinitionEditors::run_data_definition(DataDefinitionMode mode) {
    DataDefinitionRequest request{.mode = mode};
    return call_data_definition(request);
}

bool DefinitionEditors::data_definition_lets_go() {
    DataDefinitionRequest request{.mode = DataDefinitionMode::settle};
    return !call_data_definition(request) || request.stays == 0;
}

bool DefinitionEditors::call_data_definition(DataDefinitionRequest& request) {
    request.prompt_above_64k = options_.prompt_above_64k;
    CopybookOptionFlags flags = options_.copybook;
    flags.prefix_fields_by_id = data_[pnt::prefix_fields_by_id];
    const bool called =
        tools_.call("qvdatdef", {bytes_of(tool_), bytes_of(request), bytes_of(flags)}, ToolButton::data);
    if (!called) data_definition_open = false;
    return called;
}

bool DefinitionEditors::run_dialog_editor(DialogEditorRequest request, std::optional<ToolObjectBlock> given) {
    ToolObjectBlock object = given.value_or(tools_.current_object());
    object.request = request;
    object.scope = dialog_scope;
    if (!dialog_editor_open && dialog_scope == DialogScope::current_object && !can_have_dialog(object.kind))
        return false;

    const bool called = tools_.call("qvdialog", {bytes_of(tool_), bytes_of(object)}, ToolButton::dialog);
    tool_.tool_command = ToolCommand::none;
    // An editor that leaves a request to resume or to settle unanswered has been closed.
    if (!called || object.request == DialogEditorRequest::resume || object.request == DialogEditorRequest::settle)
        dialog_editor_open = false;
    return called;
}

void DefinitionEditors::tell_dialog_editor(ToolCommand command, std::optional<ToolObjectBlock> object) {
    if (!dialog_editor_open) return;
    tool_.tool_command = command;
    run_dialog_editor(DialogEditorRequest::ordinary, object);
}

void DefinitionEditors::close_dialog_editor() {
    if (!dialog_editor_open) return;
    run_dialog_editor(DialogEditorRequest::end);
    dialog_editor_open = false;
}

void DefinitionEditors::tell_both(ToolCommand command, DataDefinitionMode mode) {
    tell_dialog_editor(command);
    if (data_definition_open) run_data_definition(mode);
}

}  // namespace qv::painter
