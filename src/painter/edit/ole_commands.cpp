#include "painter/edit/ole_commands.h"

#include "interfaces/fem_kind_areas.h"

namespace qv::painter {

void OleCommands::edit_links() {
    if (current_.window.handle == GuiHandle::none) return;
    editor_.check(editor_.edit_ole_links(current_.window.handle));
}

void OleCommands::insert_object() {
    if (current_.kind != ObjectKind::ole_object) return;
    changed(editor_.insert_into_ole_object(current_.handle, current_.window.handle));
}

void OleCommands::delete_data() {
    if (current_.kind != ObjectKind::ole_object) return;
    changed(editor_.empty_ole_object(current_.handle, current_.window.handle));
}

void OleCommands::load() {
    if (current_.kind != ObjectKind::ole_object) return;
    const auto chosen = siblings_.choose_file({.title = messaging_.labels[Label::ole_file_title],
                                               .proposal = "*.ole",
                                               .extensions = {"ole"},
                                               .owner = current_.window.handle});
    if (!chosen) return;
    // Cutting the name would load another file, or none.
    if (chosen->size() > decltype(OleArea::file_name)::width)
        return messaging_.messages.warn(Message::file_name_not_valid, {*chosen});
    changed(editor_.load_ole_object(current_.handle, current_.window.handle, *chosen));
}

void OleCommands::changed(const EditorResult<EditorObject>& result) {
    if (editor_.check(result)) file_.mark_changed();
}

}  // namespace qv::painter
