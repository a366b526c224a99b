/*
 * Looks up the painter's short texts in the message catalogue and puts a fixed sentence in place
 * of one that is absent or empty. Object kinds and control classes are first turned into a label
 * through the two tables here, and then take the same path as a label asked for directly.
 */
#include "painter/messages/labels.h"

#include "interfaces/fields.h"

namespace qv::painter {
namespace {

constexpr std::string_view not_found = "NLS message not found";

// Several kinds may share a label, as the three kinds of window do. A kind without a row has an
// empty name, not the sentence for a missing text, so a new kind needs a row here to be named.
constexpr std::pair<ObjectKind, Label> kind_labels[] = {
    {ObjectKind::window, Label::window},
    {ObjectKind::child_window, Label::window},
    {ObjectKind::untitled_window, Label::window},
    {ObjectKind::dialog_box, Label::dialog_box},
    {ObjectKind::message_box, Label::message_box},
    {ObjectKind::entry_field, Label::entry_field},
    {ObjectKind::multi_line_field, Label::multi_line_field},
    {ObjectKind::push_button, Label::push_button},
    {ObjectKind::radio_button, Label::radio_button},
    {ObjectKind::check_box, Label::check_box},
    {ObjectKind::list_box, Label::list_box},
    {ObjectKind::selection_box, Label::selection_box},
    {ObjectKind::vertical_scroll_bar, Label::vertical_scroll_bar},
    {ObjectKind::horizontal_scroll_bar, Label::horizontal_scroll_bar},
    {ObjectKind::text, Label::text},
    {ObjectKind::group_box, Label::group_box},
    {ObjectKind::bitmap, Label::bitmap},
    {ObjectKind::notebook, Label::notebook},
    {ObjectKind::notebook_page, Label::notebook_page},
    {ObjectKind::multiple_selection, Label::multiple_selection},
    {ObjectKind::control_group, Label::control_group},
    {ObjectKind::ole_object, Label::ole_object},
    {ObjectKind::user_control, Label::user_control},
};

/// By control class.
constexpr Label class_labels[] = {
    Label::group_box,          Label::plain_user_control_class, Label::text_entry_class,  Label::rich_edit_class,
    Label::up_down_class,      Label::date_picker_class,        Label::time_picker_class, Label::status_bar_class,
    Label::tool_bar_class,     Label::tree_view_class,          Label::list_view_class,   Label::slider_class,
    Label::progress_bar_class,
};

}  // namespace

std::string Labels::operator[](Label label) const {
    return (*this)(label, {});
}

std::string Labels::operator()(Label label, std::initializer_list<std::string_view> inserts) const {
    // An absent text is turned into an empty one, so that the single test below covers both.
    const std::string text = catalogue_.text(painter_message_set, number_of(label), inserts).value_or("");
    return text.empty() ? std::string(not_found) : text;
}

std::string Labels::kind_name(ObjectKind kind) const {
    const auto row = std::ranges::find(kind_labels, kind, &std::pair<ObjectKind, Label>::first);
    return row == std::end(kind_labels) ? std::string() : (*this)[row->second];
}

std::string Labels::class_name(unsigned control_class) const {
    // The position in the table is the class number: 0 gives the group box, 2 the text entry and
    // 12 the progress bar. From 13 on, the test keeps the index inside the table and the name of a
    // plain user control is used.
    return (
        *this)[control_class < std::size(class_labels) ? class_labels[control_class] : Label::plain_user_control_class];
}

std::string Labels::language_code() const {
    const std::string code = catalogue_.text("default-msgs", 1).value_or(std::string(not_found));
    // Trimming serves the test alone: a code that is not blank is returned with whatever blanks
    // surround it.
    return trim(code).empty() ? "DF" : code;
}

}  // namespace qv::painter
