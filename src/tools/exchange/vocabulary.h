// The words of the text form for the stored numberings: object classes, control kinds, field types, checks and texts
// of the header.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "interfaces/control_record.h"
#include "interfaces/db_head_record.h"
#include "interfaces/db_pva_record.h"
#include "interfaces/master_field.h"
#include "tools/exchange/text_form.h"

namespace qv::tools {

// Pairs enumerators with the words that stand for them in the text and looks them up in both
// directions. Each table is a constant array of pairs; `word_of` goes from value to word,
// `value_of` reads a key of a line and goes from word to value. Both scan from the front and take
// the first match, so values and words must each be unique within a table. The two directions
// share one table, so a changed word is written and read alike, but text that holds the old word
// no longer reads.
template <typename E>
struct Word {
    E value;
    std::string_view word;
};

// The element type is spelled out in every row because the array's type and length are deduced
// from the rows, which must all agree. A word need not echo its enumerator: `notebook_page` is
// "page".
inline constexpr std::array object_class_words{
    Word<ObjectClass>{ObjectClass::window, "window"},
    Word<ObjectClass>{ObjectClass::dialog_box, "dialog-box"},
    Word<ObjectClass>{ObjectClass::message_box, "message-box"},
    Word<ObjectClass>{ObjectClass::notebook_page, "page"},
};

// An enumerator without a row still compiles, but `word_of` then returns nothing for it and no
// word in the text can produce it.
inline constexpr std::array control_kind_words{
    Word<ControlKind>{ControlKind::control_group, "control-group"},
    Word<ControlKind>{ControlKind::push_button, "push-button"},
    Word<ControlKind>{ControlKind::radio_button, "radio-button"},
    Word<ControlKind>{ControlKind::check_box, "check-box"},
    Word<ControlKind>{ControlKind::entry_field, "entry-field"},
    Word<ControlKind>{ControlKind::list_box, "list-box"},
    Word<ControlKind>{ControlKind::scroll_bar, "scroll-bar"},
    Word<ControlKind>{ControlKind::user_control, "user-control"},
    Word<ControlKind>{ControlKind::selection_box, "selection-box"},
    Word<ControlKind>{ControlKind::multi_line_entry_field, "multi-line-field"},
    Word<ControlKind>{ControlKind::bitmap, "bitmap"},
    Word<ControlKind>{ControlKind::notebook, "notebook"},
    Word<ControlKind>{ControlKind::ole_object, "ole-object"},
    Word<ControlKind>{ControlKind::group_field, "column"},
};

inline constexpr std::array field_type_words{
    Word<FieldType>{FieldType::alphanumeric, "alphanumeric"},
    Word<FieldType>{FieldType::alphabetic, "alphabetic"},
    Word<FieldType>{FieldType::numeric, "numeric"},
    Word<FieldType>{FieldType::binary, "binary"},
    Word<FieldType>{FieldType::signed_numeric, "signed-numeric"},
    Word<FieldType>{FieldType::native_binary, "native-binary"},
    Word<FieldType>{FieldType::national, "national"},
    Word<FieldType>{FieldType::double_byte, "double-byte"},
    Word<FieldType>{FieldType::object_reference, "object-reference"},
};

inline constexpr std::array check_words{
    Word<ValidationKind>{ValidationKind::marker, "marker"},
    Word<ValidationKind>{ValidationKind::values, "values"},
    Word<ValidationKind>{ValidationKind::pattern, "pattern"},
    Word<ValidationKind>{ValidationKind::selector, "selector"},
    Word<ValidationKind>{ValidationKind::named_rule, "named-rule"},
};

inline constexpr std::array header_text_words{
    Word<HeaderText>{HeaderText::error_file, "error-file"},
    Word<HeaderText>{HeaderText::format_program, "format-program"},
    Word<HeaderText>{HeaderText::translation_program, "translation-program"},
    Word<HeaderText>{HeaderText::icon_file, "icon-file"},
    Word<HeaderText>{HeaderText::font_file, "font-file"},
    Word<HeaderText>{HeaderText::base_library, "base-library"},
};

// `E` is deduced from both the table and the value, so a value of another enumeration does not
// compile. The returned view points at a string literal and stays valid.
template <typename E, std::size_t N>
std::optional<std::string_view> word_of(const std::array<Word<E>, N>& words, E value) {
    for (const Word<E>& word : words) {
        if (word.value == value) return word.word;
    }
    // Reached for a value without a row, such as a stored number outside the table; the caller has
    // to handle the empty result.
    return std::nullopt;
}

/// Fails the line for a word that is not one of these.
template <typename E, std::size_t N>
E value_of(const std::array<Word<E>, N>& words, const TextLine& line, std::string_view key) {
    const auto text = line.text(key);
    // `fail` must not return: the loop below dereferences `text`, and the function ends on a
    // `fail` without a return value.
    if (!text) line.fail(FormFault::key_missing, {std::string(key)});
    for (const Word<E>& word : words) {
        // The match is exact, so "Page" or "check_box" is refused where "page" or "check-box" is
        // accepted.
        if (word.word == *text) return word.value;
    }
    std::string known;
    // The separator goes before each word but the first, so `check_words` gives "marker, values,
    // pattern, selector, named-rule".
    for (const Word<E>& word : words) known += (known.empty() ? "" : ", ") + std::string(word.word);
    line.fail(FormFault::not_a_word_of, {*text, std::string(key), known});
}

}  // namespace qv::tools
