// The block of `qvindicp`, which shows how far a long task has come. Without a display it shows nothing.
#pragma once

#include "interfaces/fields.h"

namespace qv {

struct ProgressBlock {
    // Any percentage above 100 closes the display: the generators send 200, a batch run's list the first of them.
    static constexpr std::uint16_t finished = 200;
    static constexpr std::uint16_t list_finished = 101;
    static constexpr std::uint16_t stop_asked = 100;  ///< An answer.
    static constexpr std::uint16_t only_show = 1;     ///< The function of a caller that cannot be asked to stop.

    Reserved<8> before_percentage;
    Native<std::uint16_t> percentage;
    Native<std::uint16_t> function = only_show;
    Native<std::uint16_t> text_length;
    Text<60> text;
    Native<std::uint16_t> answer;
    Reserved<4> after_answer;
};
static_assert(sizeof(ProgressBlock) == 80);

inline constexpr std::string_view progress_program = "qvindicp";

}  // namespace qv
