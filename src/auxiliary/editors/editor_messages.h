// The texts of the definition editors, in the message set "editors".
#pragma once

#include <string>

#include "interfaces/db_failure.h"
#include "runtime/message_catalogue.h"

namespace qv::editors {

enum class EditorMessage : unsigned {
    nothing_selected = 1,
    no_size = 2,
    no_repeats = 3,
    too_many_decimals = 4,
    not_a_number = 5,
    value_too_long = 6,
    too_many_values = 7,
    range_reversed = 8,
    cannot_indent = 9,
    cannot_outdent = 10,
    first_already = 11,
    last_already = 12,
    group_has_no_values = 13,
    stamp_not_written = 14,
    too_many_characters = 15,
    too_many_places = 16,
    too_many_digits = 17,
    below_zero = 18,
    longer_than_field = 19,
    line_refused = 20,
    word_too_long = 21,
    literal_not_closed = 22,
    too_many_words = 23,
    dialog_stored = 24,
    owner_deleted = 26,
    item_without_text = 30,
    item_too_deep = 31,
    item_name_twice = 32,
    data_block_title = 200,
    screenset_title = 201,     ///< Of the dialog editor, for the screenset's own dialog.
    screen_not_started = 202,  ///< Before the run-time's error code on the console.
};

inline constexpr std::string_view editor_message_set = "editors";

inline std::string text_of(MessageCatalogue& messages, EditorMessage message,
                           std::initializer_list<std::string_view> inserts = {}) {
    return messages.text(editor_message_set, static_cast<unsigned>(message), inserts).value_or("");
}

/// The text of the database's message, all on one line.
inline std::string text_of(MessageCatalogue& messages, const DbFailure& failure) {
    std::string text = messages
                           .text(db_message_set, static_cast<unsigned>(number_of(failure.code)),
                                 {Digits<5>(failure.detail).view(), failure.name})
                           .value_or("");
    std::ranges::replace(text, '\n', ' ');
    return text;
}

}  // namespace qv::editors
