// Why the import refuses a line of the text form, as the person reads it once the message set has filled in the
// values that the line gave.
#pragma once

#include <string>
#include <vector>

namespace qv::tools {

/// The numbers of these texts in the message set "qvexchange".
enum class FormFault : unsigned {
    none = 0,  ///< A key whose text has no bounds of its own.
    // The bounds of a value.
    name_length = 101,
    font_text_too_long = 102,
    box_text_too_long = 103,
    not_one_character = 104,  ///< the key
    value_too_long = 105,     ///< the key
    resource_file_length = 106,
    colour_name_too_long = 107,
    title_too_long = 108,
    text_too_long = 109,
    name_holds_nul = 110,
    // A line that does not belong where it stands.
    needs_window_above = 111,  ///< the keyword
    line_out_of_place = 112,   ///< the keyword
    key_out_of_place = 113,    ///< the key
    word_out_of_place = 114,   ///< the word
    parent_missing = 115,      ///< the parent's name
    font_index_missing = 116,
    colour_index_missing = 117,
    group_not_above = 118,  ///< the group's name
    names_one = 119,        ///< the keyword
    name_twice = 120,       ///< the name
    check_not_after_field = 121,
    check_of_other_kind = 122,
    dialog_not_one_text = 123,
    dialog_line_refused = 124,
    bytes_over_length = 125,   ///< the key of the bytes, the key of the length
    data_without_blobs = 126,  ///< the key
    too_many_pages = 127,
    pages_outside_notebook = 128,
    message_outside_box = 129,
    controls_in_box = 130,
    sample_length = 131,
    container_not_group = 132,  ///< the number of the control
    blob_out_of_place = 133,
    texts_in_box = 134,
    menu_without_action_bar = 135,
    menu_level_skipped = 136,
    menus_too_long = 137,
    wrong_first_line = 138,  ///< the line expected
    empty_text = 139,
    // The words of a line.
    quote_inside_word = 140,
    second_equals = 141,  ///< the word
    text_not_closed = 142,
    no_blank_after_text = 143,
    backslash_at_end = 144,
    bad_escape = 145,
    no_keyword = 146,
    equals_without_key = 147,
    key_twice = 148,            ///< the key
    not_whole_number = 149,     ///< the key
    number_out_of_range = 150,  ///< the key, the lowest, the highest
    not_bytes = 151,            ///< the key
    not_hexadecimal = 152,      ///< the key
    bytes_too_long = 153,       ///< the key, the most bytes
    key_missing = 154,          ///< the key
    not_a_word_of = 155,        ///< the value, the key, the words that it can be
    // What the screenset refuses as the import writes.
    refused = 156,                 ///< the database's error
    refused_with_detail = 157,     ///< the error, the detail
    refused_at = 158,              ///< the error, the name
    refused_with_detail_at = 159,  ///< the error, the detail, the name
    name_taken = 160,              ///< the name
    group_without_member = 161,
    font_not_defined = 162,      ///< the key, the index
    colour_not_defined = 163,    ///< the key, the index
    first_window_missing = 164,  ///< the window's name
    key_misspelt = 165,          ///< the key, the key on the line
};

/// A fault with the values that its text names, in the order of its %1, %2 and so on.
struct FaultText {
    FormFault fault = FormFault::none;
    std::vector<std::string> inserts;
};

}  // namespace qv::tools
