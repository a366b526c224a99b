// The texts that a test run shows of its own, from resources/messages/player.msg.
#pragma once

#include <functional>

#include "desktop/player/played_objects.h"
#include "runtime/runtime.h"

namespace qv::desktop {

// Finds the player's own texts by number and fills in their inserts, as a std::string or, through
// player_message, as a QString. The value of an enumerator is the number looked up among the
// "player" messages, so a value changed here alone would fetch another text or none. PlayerInserts
// only refers to its strings, so it is for use within the call and not for keeping.
enum class PlayerText : std::uint16_t {
    trace_title = 1,
    trace_heading = 2,
    event_taken = 3,
    procedure_run = 4,
    run_ended = 5,
    screenset_event = 6,
    nothing_shown = 7,
    not_a_number = 10,
    too_many_digits = 11,
    too_many_decimals = 12,
    no_decimals = 13,
    no_sign = 14,
    not_a_signed_number = 15,
    not_a_whole_number = 16,
    not_a_signed_whole_number = 17,
    too_many_whole_digits = 18,
    not_a_valid_value = 19,
    dialog_damaged = 20,
    statement_not_carried_out = 21,
    nothing_to_show = 22,
    unknown_value = 23,
    text_against_number = 24,
    assign_not_stored = 25,
    add_not_numeric = 26,
    no_message_box = 27,
    no_menu_item = 28,
    nothing_to_set = 29,
    attribute_not_changed = 30,
    procedure_missing = 31,
    procedures_too_deep = 32,
    no_notebook_page = 33,
    menus_damaged = 34,
    nothing_to_tick = 35,
    nothing_listed = 36,
    nothing_to_scroll = 37,
    needs_number = 38,
    no_such_occurrence = 39,
};

using PlayerInserts = std::initializer_list<std::string_view>;

// A text that the lookup does not find comes back empty, so the caller gets no error.
inline std::string player_message(Runtime& runtime, PlayerText text, PlayerInserts inserts = {}) {
    return runtime.messages.text("player", number_of(text), inserts).value_or("");
}

// The bytes count as Latin-1, so one byte becomes one character.
inline QString player_text(Runtime& runtime, PlayerText text, PlayerInserts inserts = {}) {
    return text_for_qt(player_message(runtime, text, inserts));
}

/// Says what a test run could not do, and goes on.
using PlayerReport = std::function<void(PlayerText, PlayerInserts)>;

}  // namespace qv::desktop
