// The codes in which a dialog is stored, shared by the database that writes them and the test run that carries them
// out: a statement is its function code and then a token for each operand.
#pragma once

#include <optional>

#include "interfaces/fields.h"

namespace qv::dialog {

/// The statements that have a meaning. Every other code up to `last_function_code` has a numbered name.
enum class FunctionCode : std::uint8_t {
    none = 0,
    leave = 1,
    run = 3,
    show = 4,
    hide = 5,
    focus = 6,
    refresh = 7,
    if_equal = 8,
    if_unequal = 9,
    if_less = 10,
    if_not_less = 11,
    if_greater = 12,
    if_not_greater = 13,
    enable = 14,
    assign = 15,
    add = 17,
    disable = 18,
    tick = 20,
    untick = 21,
    empty_list = 22,
    turn_to = 23,
    subtract = 27,
    ask = 28,
    append_line = 31,
    scroll_to = 35,
    enable_item = 36,
    disable_item = 37,
    set_attribute = 47,
};

inline constexpr std::uint8_t last_function_code = 124;

/// One digit for each function code, from 1.
inline constexpr std::string_view operand_counts =
    "0011111333333123"
    "2101111111221121"
    "1122212221121033"
    "3333322222302202"
    "2222222233332333"
    "3333133223312231"
    "2031112311311131"
    "112233131322";
static_assert(operand_counts.size() == last_function_code);

/// How many operands a statement of the code has; 0 for a code beyond the last.
constexpr std::size_t operand_count(FunctionCode code) {
    const std::size_t index = number_of(code);
    return index >= 1 && index <= operand_counts.size() ? static_cast<std::size_t>(operand_counts[index - 1] - '0') : 0;
}

enum class TokenCode : std::uint8_t {
    menu_item = 0x01,        ///< A reference number.
    loose_menu_item = 0x02,  ///< An item without a window: the position of "@NAME" among the procedure names.
    field = 0x80,            ///< A reference number.
    subscripted = 0x81,      ///< A field token and the subscript's token follow.
    accumulator = 0x82,
    null = 0x83,
    date = 0x84,
    time = 0x85,
    literal = 0x86,  ///< A position among the literals.
    object = 0x87,   ///< A reference number, of a window or a control.
    short_number = 0x88,
    procedure = 0x89,  ///< A position among the procedure names.
    alternate_field = 0x8A,
    this_window = 0x8B,
    this_control = 0x8C,
    event_data = 0x8D,
    named_menu_item = 0x8E,    ///< What both kinds of item become in the run-time image.
    procedure_as_text = 0x8F,  ///< A position among the literals.
    instance = 0x90,
    occurrence = 0x91,
    attribute = 0x92,
    long_number = 0x93,
    parmlist = 0x94,  ///< Its one-byte value is always 1.
};

/// The number of bytes after the code.
constexpr std::size_t value_size(TokenCode code) {
    using enum TokenCode;
    switch (code) {
    case menu_item:
    case loose_menu_item:
    case field:
    case literal:
    case object:
    case short_number:
    case procedure:
    case alternate_field:
    case named_menu_item:
    case procedure_as_text:
    case attribute: return 2;
    case long_number: return 4;
    case parmlist: return 1;
    default: return 0;
    }
}

struct Token {
    TokenCode code;
    std::uint32_t value = 0;
};

/// Takes the first token off `stream`. Nothing when the stream ends inside it.
inline std::optional<Token> take_token(ConstBytes& stream) {
    if (stream.empty()) return std::nullopt;
    Token token{TokenCode{stream.front()}};
    const std::size_t size = value_size(token.code);
    if (!fits(stream.size(), 1, size)) return std::nullopt;

    for (const std::uint8_t byte : stream.subspan(1, size)) token.value = token.value << 8 | byte;
    stream = stream.subspan(1 + size);
    return token;
}

inline void append_token(ByteBuffer& stream, Token token) {
    stream.push_back(number_of(token.code));
    const BigEndian<std::uint32_t> value = token.value;
    append(stream, bytes_of(value).last(value_size(token.code)));
}

}  // namespace qv::dialog
