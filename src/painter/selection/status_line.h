// Describes the current object in the status line, and has the commands enabled that suit it.
#pragma once

#include "painter/clients/clients.h"
#include "painter/clients/database_client.h"
#include "painter/clients/form_editor_client.h"
#include "painter/selection/undo_state.h"
#include "painter/state/file_state.h"

namespace qv::painter {

class StatusLine {
public:
    StatusLine(Clients& clients, const Labels& labels, CurrentObject& current, const FileState& file, UndoState& undo)
        : clients_(clients), labels_(labels), current_(current), file_(file), undo_(undo) {}

    /// The position and size are those that the form editor's last call left. It also ends the chance to undo a
    /// selection's last change.
    void refresh();

    /// The name of the current object's font: a built-in one's, its tag, or the text for a font without a tag.
    std::string font_tag_of_current() const;

    /// Says what is going on, until the next refresh.
    void show_help(Label label, std::string_view suffix = {});
    void show_help(Label label, std::initializer_list<std::string_view> inserts);

private:
    void describe_nothing();
    void describe_object();
    void describe_geometry();
    void describe_user_control();
    void describe_font();
    /// The face, the size in three characters and its unit.
    std::string font_description() const;
    void offer_kinds();
    void set_help(const std::string& text);

    Clients& clients_;
    const Labels& labels_;
    CurrentObject& current_;
    const FileState& file_;
    UndoState& undo_;
    /// What was current at the last refresh. While the same group stays current, as through a save, its last change
    /// can still be taken back.
    ObjectKind last_kind_ = ObjectKind::nothing;
    GuiHandle last_handle_{};
    GuiHandle last_window_{};
};

}  // namespace qv::painter
