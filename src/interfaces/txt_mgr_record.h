// The blocks of the string manager `txt-mgr`. It fills a record with the addresses of its routines; each routine
// takes a request and a text.
#pragma once

#include "interfaces/fields.h"

namespace qv {

/// Why a text cannot name an object or a field.
enum class NameVerdict : std::uint8_t {
    valid = 0,
    bad_first_character = 1,  ///< It must be a letter or a digit.
    embedded_blank = 2,
    bad_last_character = 3,  ///< It must be a letter or a digit.
    no_letter = 4,
    bad_character = 5,  ///< Only letters, digits, hyphen and underscore are allowed.
};

struct TxtMgrRecord {
    Reserved<36> before_break_position;
    Native<Address> break_position;   ///< `start`: in, the last byte that fits; out, the byte to break after.
    Native<Address> first_non_blank;  ///< `start`: out, the first byte up to `length` that is no blank, or 0.
    Native<Address> text_length;      ///< `length`: in, of the field; out, without trailing blanks.
    Reserved<16> before_check_name;
    Native<Address> check_name;  ///< `answer`: a `NameVerdict` on the first `length` bytes.
    Reserved<8> before_prepare_text;
    Native<Address> prepare_text;  ///< Readies `position` bytes for `char_length`.
    Native<Address> wide_blank;    ///< Writes the blank of a two-byte character into the text.
    Native<Address> char_length;   ///< `answer`: the length of the character at `position`.
    Reserved<24> after_char_length;
};
static_assert(sizeof(TxtMgrRecord) == 112 && offsetof(TxtMgrRecord, text_length) == 44 &&
              offsetof(TxtMgrRecord, check_name) == 64 && offsetof(TxtMgrRecord, char_length) == 84);

/// Positions count from 1.
struct TxtMgrRequest {
    BigEndian<std::uint32_t> start = 1;
    BigEndian<std::uint32_t> position;
    BigEndian<std::uint32_t> length;
    Reserved<1> before_answer;
    std::uint8_t answer = 0;
    Reserved<9> after_answer;
};
static_assert(sizeof(TxtMgrRequest) == 23 && offsetof(TxtMgrRequest, answer) == 13);

}  // namespace qv
