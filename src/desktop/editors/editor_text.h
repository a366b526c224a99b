// The labels, titles and tips of the data definition, dialog and menu editors, from resources/messages/editors.msg.
#pragma once

#include "desktop/gui/core/conversions.h"
#include "desktop/gui/gui.h"

namespace qv::desktop {

inline constexpr std::string_view editors_message_set = "editors";

enum class EditorText : std::uint16_t {
    editor_menu = 100,
    back_to_painter = 101,
    close = 102,
    help_menu = 103,
    help_on_editor = 104,

    dialog = 110,
    to_data_definition = 111,
    dialog_menu = 112,
    store = 113,
    dialog_placeholder = 114,
    store_tip = 115,
    dialog_of = 116,  ///< %1: the object whose dialog it is.
    dialog_not_stored = 117,

    data_definition = 120,
    to_dialog_editor = 121,
    name_heading = 122,
    type_heading = 123,
    size_heading = 124,
    decimals_heading = 125,
    values_heading = 126,
    values_placeholder = 127,
    values_tip = 128,
    name_label = 129,
    type_label = 130,
    decimals_label = 131,
    values_label = 132,
    repeats_label = 133,
    size_label = 134,
    data_definition_of = 135,  ///< %1: the screenset.
    repeats = 136,             ///< %1: how often a group repeats.
    digits_before_label = 137,
    digits_after_label = 138,
    characters_label = 139,  ///< Of a national or double-byte field.

    add_field = 140,
    add_field_tip = 141,
    change_field = 142,
    change_field_tip = 143,
    delete_field = 144,
    delete_field_tip = 145,
    move_up = 146,
    move_down = 147,
    indent = 148,
    indent_field_tip = 149,
    outdent_field = 150,
    outdent_field_tip = 151,
    size_heading_tip = 152,
    decimals_heading_tip = 153,
    characters_not_kept = 154,     ///< %1: the characters.
    entry_not_kept = 155,          ///< %1: the field's name as typed.
    entry_not_shown = 156,         ///< The same, before another field takes the form.
    entry_not_kept_leaving = 157,  ///< The same, before the painter turns to another screenset or ends.

    alphanumeric = 160,
    alphabetic = 161,
    numeric = 162,
    signed_numeric = 163,
    binary = 164,
    native_binary = 165,
    national = 166,
    double_byte = 167,
    object_reference = 168,
    group = 169,

    menus = 170,
    text_heading = 171,
    menus_tip = 172,
    add_item = 173,
    add_sub_item = 174,
    add_separator = 175,
    delete_item = 176,
    outdent_item = 177,
    menus_of = 178,  ///< %1: the window whose menu bar it is.
    new_item = 179,
    ok = 180,
    cancel = 181,
    fields_list = 182,
    dialog_text = 183,
    menu_items = 184,
};

/// As written, with a %1 kept for QString::arg.
inline QString editor_text(Gui& gui, EditorText text) {
    return from_message(gui.runtime.messages.text(editors_message_set, number_of(text), {"%1"}).value_or(""));
}

/// A label or a menu's item, in which "~" marks the mnemonic.
inline QString editor_label(Gui& gui, EditorText text) {
    return with_mnemonic(editor_text(gui, text));
}

}  // namespace qv::desktop
