/*
 * Passes each entry point on to the one `Editor` it owns; only `call` goes through function codes.
 */
#include "formeditor/form_editor.h"

#include "formeditor/editor.h"

namespace qv {

FormEditor::FormEditor(Runtime& runtime, Loadable<Store>& store)
    : editor_(std::make_unique<formeditor::Editor>(runtime, store)) {}

// Defined here, where `Editor` is a complete type, as `unique_ptr` needs that to delete it.
FormEditor::~FormEditor() = default;

void FormEditor::call(FemParmBlock& block, Bytes second, Bytes third, Bytes fourth) {
    editor_->perform({block, second, third, fourth});
}

void FormEditor::create_name(FemNameRequest& request) {
    editor_->names().create_name(request);
}

void FormEditor::unshow_windows() {
    editor_->window_list().hide_all();
}

void FormEditor::temp_delete_windows() {
    editor_->window_list().set_aside();
    // `perform` is bypassed here, so the store has to be released explicitly.
    editor_->release_store();
}

void FormEditor::restore_windows() {
    editor_->window_list().restore();
    editor_->release_store();
}

}  // namespace qv
