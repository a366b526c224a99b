// The program `qvdialog`: the dialog of the screenset, of a window or of a control, as text that the person edits
// freely and stores as a whole. A line that the database refuses is marked with the word at fault, and the text stays
// as it was typed; text is never thrown away unless the person says so.
#pragma once

#include "auxiliary/editors/editor_messages.h"
#include "auxiliary/editors/editor_screen.h"
#include "database/client/dialog_client.h"
#include "interfaces/painter/sibling_blocks.h"

namespace qv {

class DialogEditor {
public:
    DialogEditor(Runtime& runtime, Loadable<Database>& database) : runtime_(runtime), dialog_(database) {}

    void call(PntToolBlock& tool, ToolObjectBlock& object);

private:
    using Next = std::optional<std::string_view>;

    /// Opens the screen on the object's dialog, with a heap for its text; false when either cannot be had.
    bool open_on(const ToolObjectBlock& object);
    void settle(PntToolBlock& tool, bool ending);
    /// What the painter asks of an editor that is open, apart from the person's own turn to it.
    void follow(PntToolBlock& tool, const ToolObjectBlock& object);
    Next handle(EditorEvent event, PntToolBlock& tool);
    /// Whether the dialog shown goes when the painter deletes `object`, or only the controls of that window.
    bool goes_with(const ToolObjectBlock& object, bool controls_only) const;
    /// False when a line was refused, which is then marked, or when the dialog's object has been deleted.
    bool store(PntToolBlock& tool);
    void turn_to(const ToolObjectBlock& object);
    void load();
    std::string text() const;
    void put_text(std::string_view text);
    void refuse(std::size_t line, std::string_view line_text, std::size_t operand, const std::string& message);

    Runtime& runtime_;
    DialogClient dialog_;
    DialogOwner owner_;
    std::string owner_name_;
    /// The object whose dialog is shown has been deleted, and its text can go nowhere.
    bool owner_deleted_ = false;
    DialogEditorData data_;
    ScopedHeap heap_;
    editors::EditorScreen screen_{runtime_, dialog_editor_screenset, dialog_editor_data_version, bytes_of(data_),
                                  data_.event};
};

/// Whose dialog the painter means: the screenset's when nothing that has dialog is current.
DialogOwner owner_of(const ToolObjectBlock& object);

}  // namespace qv
