// The block of `qvmacro`, which writes a file from the named sections of a macro file.
#pragma once

#include "interfaces/fields.h"

namespace qv {

/// In the order of their use.
enum class MacroFunction : std::uint8_t {
    start = 8,
    open_macro_file = 1,
    prepare = 2,
    open_output = 3,
    take_values = 5,
    expand = 6,
    finish = 4,  ///< Only now is the output file replaced, and only when nothing failed since it was opened.
};

struct MacroValue {
    Text<30> key;
    std::uint8_t width = 0;  ///< This and the form are a caller's hints. Values are always trimmed.
    char form = ' ';
    Text<80> value;
};
static_assert(sizeof(MacroValue) == 112);

struct MacroCallBlock {
    MacroFunction function = MacroFunction::start;
    Reserved<7> before_macro_file;
    Text<256> macro_file;  ///< Looked for in the current directory, then among the product's macros.
    Text<256> output_file;
    Text<100> comment;
    Reserved<8> before_section;
    Text<30> section;
    Text<64> mode;
    char expand_option = '0';
    Reserved<1> after_expand_option;
    std::array<char, 5> start_options{'0', '\0', '1', '\\', '0'};
    Reserved<7> before_failed;
    std::uint8_t failed = 0;  ///< Out, after every call; then `message` says why.
    /// Out, with `failed`: the file system's status for why the output file could not be opened or written; 0 for
    /// any other fault.
    std::uint8_t file_status = 0;
    Reserved<2> after_failed;
    Text<256> message;
    Reserved<1> before_values;
    std::array<MacroValue, 5> values;
    Reserved<117> after_values;
};
static_assert(sizeof(MacroCallBlock) == 1674 && offsetof(MacroCallBlock, section) == 628 &&
              offsetof(MacroCallBlock, failed) == 736 && offsetof(MacroCallBlock, values) == 997);

inline constexpr std::string_view macro_program = "qvmacro";

}  // namespace qv
