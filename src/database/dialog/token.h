// The tokens in which a statement's operands are stored: a code byte, and for most a big-endian value after it.
#pragma once

#include <optional>

#include "database/dialog/language.h"

namespace qv::dialog {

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

struct SpecialRegister {
    std::string_view name;
    OperandFlag flag;
    Token token;
};

inline constexpr SpecialRegister special_registers[] = {
    {"$EVENT-DATA", OperandFlag::event_data, {TokenCode::event_data}},
    {"$CONTROL", OperandFlag::this_control, {TokenCode::this_control}},
    {"$WINDOW", OperandFlag::this_window, {TokenCode::this_window}},
    {"$REGISTER", OperandFlag::accumulator, {TokenCode::accumulator}},
    {"$INSTANCE", OperandFlag::instance, {TokenCode::instance}},
    {"$OCCURRENCE", OperandFlag::occurrence, {TokenCode::occurrence}},
    {"$NULL", OperandFlag::null, {TokenCode::null}},
    {"$TIME", OperandFlag::time, {TokenCode::time}},
    {"$DATE", OperandFlag::date, {TokenCode::date}},
    {"$PARMLIST", OperandFlag::parmlist, {TokenCode::parmlist, 1}},
};

}  // namespace qv::dialog
