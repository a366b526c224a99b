/*
 * Holds one constant table with a row for each kind of object, and searches it from two sides:
 * `info_of` by the painter's kind, `kind_of` by the form editor's type. Kinds are unique in the
 * table but types are not, so the order of rows matters to `kind_of`. An empty entry in a row
 * means that the kind has no such function, as with moving a message box or sizing a text, so a
 * caller must compare with `no_function` before using one.
 */
#include "painter/state/kinds.h"

namespace qv::painter {
namespace {

using enum FemFunction;
using Kind = ObjectKind;
using Type = FemObjectType;
using Stored = ControlKind;

// A type's first row is the kind that it has once it exists.
// clang-format off
constexpr KindInfo kinds[] = {
    {Kind::window, Type::window, {},
     window_create, window_get, window_select, window_move, window_size, window_delete, procedure::amend_window},
    {Kind::dialog_box, Type::dialog_box, {},
     dialog_create, dialog_get, dialog_select, dialog_move, dialog_size, dialog_delete, procedure::amend_db},
    {Kind::message_box, Type::message_box, {},
     message_box_create, message_box_get, {}, {}, {}, message_box_delete, procedure::amend_mb},
    {Kind::entry_field, Type::entry_field, Stored::entry_field,
     entry_field_create, entry_field_get, entry_field_select, entry_field_move, entry_field_size, entry_field_delete,
     procedure::amend_ef},
    {Kind::multi_line_field, Type::mle, Stored::multi_line_entry_field,
     mle_create, mle_get, mle_select, mle_move, mle_size, mle_delete, procedure::amend_mle},
    {Kind::push_button, Type::push_button, Stored::push_button,
     button_create, button_get, button_select, button_move, button_size, button_delete, procedure::amend_pb},
    {Kind::radio_button, Type::radio_button, Stored::radio_button,
     button_create, button_get, button_select, button_move, button_size, button_delete, procedure::amend_rb},
    {Kind::check_box, Type::check_box, Stored::check_box,
     button_create, button_get, button_select, button_move, button_size, button_delete, procedure::amend_cb},
    {Kind::list_box, Type::list_box, Stored::list_box,
     list_box_create, list_box_get, list_box_select, list_box_move, list_box_size, list_box_delete,
     procedure::amend_lb},
    {Kind::selection_box, Type::selection_box, Stored::selection_box,
     selection_box_create, selection_box_get, selection_box_select, selection_box_move, selection_box_size,
     selection_box_delete, procedure::amend_sel_box},
    {Kind::vertical_scroll_bar, Type::vertical_scroll_bar, Stored::scroll_bar,
     scroll_bar_create, scroll_bar_get, scroll_bar_select, scroll_bar_move, scroll_bar_size, scroll_bar_delete,
     procedure::amend_sb},
    {Kind::horizontal_scroll_bar, Type::horizontal_scroll_bar, Stored::scroll_bar,
     scroll_bar_create, scroll_bar_get, scroll_bar_select, scroll_bar_move, scroll_bar_size, scroll_bar_delete,
     procedure::amend_sb},
    {Kind::text, Type::text, {},
     text_create, text_get, text_select, text_move, {}, text_delete, procedure::amend_text},
    {Kind::group_box, Type::group_box, Stored::user_control,
     group_box_create, group_box_get, group_box_select, group_box_move, group_box_size, group_box_delete,
     procedure::amend_gb},
    {Kind::user_control, Type::group_box, Stored::user_control,
     group_box_create, group_box_get, group_box_select, group_box_move, group_box_size, group_box_delete,
     procedure::amend_cc},
    {Kind::bitmap, Type::bitmap, Stored::bitmap,
     bitmap_create, bitmap_get, bitmap_select, bitmap_move, {}, bitmap_delete, procedure::amend_bmp},
    {Kind::notebook, Type::notebook, Stored::notebook,
     notebook_create, notebook_get, notebook_select, notebook_move, notebook_size, notebook_delete,
     procedure::amend_nbk},
    {Kind::notebook_page, Type::notebook_page, {},
     page_create, page_get, page_select, {}, {}, page_delete, procedure::amend_nbk_page},
    {Kind::ole_object, Type::ole_object, Stored::ole_object,
     ole_insert, ole_get, ole_select, ole_move, ole_size, ole_delete, procedure::amend_ole},
    {Kind::multiple_selection, Type::several, {}, {}, {}, {}, selection_move, selection_size, selection_delete, {}},
    {Kind::control_group, Type::several, {}, {}, {}, group_select, group_move, selection_size, {}, {}},
};
// clang-format on

constexpr KindInfo no_kind{Kind::nothing};

}  // namespace

// The reference points into constant data and stays valid for the whole run. A kind without a row
// gets `no_kind`, whose own `kind` is `nothing`, so the `kind` in the result is not always the one
// asked for: `ObjectKind::unknown` comes back as `nothing`.
const KindInfo& info_of(ObjectKind kind) {
    const auto row = std::ranges::find(kinds, kind, &KindInfo::kind);
    return row == std::end(kinds) ? no_kind : *row;
}

// Not the exact inverse of `info_of`. A user control has the type `group_box`, and the search
// stops at the group box row, which stands first; likewise `several` gives `multiple_selection`
// and never `control_group`. Swapping such rows would change the answer for existing objects.
// `CurrentObject::is_user_control` fits this: it looks for the kind `group_box` with a control
// class that is not zero.
ObjectKind kind_of(FemObjectType type) {
    const auto row = std::ranges::find(kinds, type, &KindInfo::type);
    return row == std::end(kinds) ? Kind::unknown : row->kind;
}

}  // namespace qv::painter
