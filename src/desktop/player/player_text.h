// The texts that a test run shows of its own, from resources/messages/player.msg.
#pragma once

#include "desktop/player/played_objects.h"
#include "runtime/runtime.h"

namespace qv::desktop {

enum class PlayerText : std::uint16_t {
    trace_title = 1,
    trace_heading = 2,
    event_taken = 3,
    procedure_run = 4,
    run_ended = 5,
    screenset_event = 6,
    not_a_number = 10,
    too_many_digits = 11,
    too_many_decimals = 12,
    no_decimals = 13,
    no_sign = 14,
};

inline QString player_text(Runtime& runtime, PlayerText text, std::initializer_list<std::string_view> inserts = {}) {
    return text_for_qt(runtime.messages.text("player", number_of(text), inserts).value_or(""));
}

}  // namespace qv::desktop
