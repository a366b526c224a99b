// The first block of `qvactbar`, the service that builds, edits and numbers a window's menus.
#pragma once

#include "interfaces/db_control_block.h"

namespace qv {

enum class ActbarFunction : std::uint16_t {
    build = 1,  ///< For a real window that was made from its record.
    edit = 2,
    add = 3,
    remove = 5,
    renumber_texts = 8,     ///< From `number` on, which comes back as the next one. It is 0 once all are used up.
    next_text = 9,          ///< Into the second block, with `number` and `text_length`, until `at_end`.
    count_unnumbered = 10,  ///< Into `number`.
    number_next_text = 11,  ///< Gives `number` to the first text that has none.
};

struct ActbarCallBlock {
    Native<std::uint32_t> real_window;
    RecordHandle window;
    DbName name;
    Native<ActbarFunction> function;
    Native<std::uint16_t> number;
    Native<std::uint16_t> text_length;
    Native<std::uint16_t> at_end;
};
static_assert(sizeof(ActbarCallBlock) == 50);

inline constexpr std::string_view action_bar_program = "qvactbar";
/// `qvactbar` hands the functions that need real windows to this program, with the same blocks.
inline constexpr std::string_view real_menus_program = "qvmenubar";

}  // namespace qv
