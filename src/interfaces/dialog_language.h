// The dialog language (`qvdlgtbl`): its events, its statements and what each operand may be. The parser, the editor,
// the importer and the test run all work from this one table. Its codes are stored in screensets and never change.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "interfaces/db_pda_record.h"
#include "interfaces/dialog_tokens.h"

namespace qv::dialog {

/// What an operand may be. A field, a group and a procedure each have two stored forms.
enum class OperandFlag : std::uint32_t {
    group = 1U << 31,
    parmlist = 1U << 30,
    short_number = 1U << 29,
    attribute = 1U << 28,
    occurrence = 1U << 26,
    instance = 1U << 25,
    button = 1U << 24,
    scroll_bar = 1U << 23,
    list = 1U << 22,
    page = 1U << 21,
    procedure_as_text = 1U << 20,
    menu_item = 1U << 19,  ///< Of the window that the operand before it names.
    message_box = 1U << 18,
    event_data = 1U << 17,
    this_control = 1U << 16,
    this_window = 1U << 15,
    window_or_control = 1U << 14,
    only_text_fields = 1U << 13,
    only_numeric_fields = 1U << 12,
    accumulator = 1U << 11,  ///< $REGISTER
    null = 1U << 10,
    time = 1U << 9,
    date = 1U << 8,
    literal = 1U << 7,
    number = 1U << 6,
    object_reference_fields = 1U << 5,
    procedure = 1U << 4,
    alternate_field = 1U << 3,
    alternate_group = 1U << 2,
    any_object = 1U << 1,
    field = 1U << 0,
};
using OperandFlags = Flags<OperandFlag>;

struct Function {
    FunctionCode code;
    std::string name;
    std::vector<OperandFlags> operands;
};

/// In the order of their codes.
std::span<const Function> functions();
/// Null when there is none. Names are in upper case.
const Function* find_function(std::string_view name);
const Function* find_function(FunctionCode code);

struct Event {
    DialogEventCode code;
    std::string name;
};

/// The events that have a name. Any single character is an event too: that of its key.
std::span<const Event> events();
const Event* find_event(std::string_view name);
const Event* find_event(DialogEventCode code);

namespace event {
inline constexpr DialogEventCode screenset_started{DialogEventClass::screenset, 1};
inline constexpr DialogEventCode window_shown{DialogEventClass::window, 1};
inline constexpr DialogEventCode window_closed{DialogEventClass::window, 3};
inline constexpr DialogEventCode focus_gained{DialogEventClass::window, 4};
inline constexpr DialogEventCode focus_lost{DialogEventClass::window, 5};
inline constexpr DialogEventCode button_picked{DialogEventClass::control, 1};
inline constexpr DialogEventCode item_picked{DialogEventClass::control, 2};
inline constexpr DialogEventCode value_changed{DialogEventClass::control, 3};
inline constexpr DialogEventCode key_escape{DialogEventClass::special_key, 0x41};
}  // namespace event

/// A token holds a keyword's place in this list, counting from 1.
inline constexpr std::string_view attribute_keywords[] = {
    "AUTOSKIP", "AUTOSWIPE",  "BLANK-WHEN-ZERO", "CASE",       "DISPLAY-FIELD", "JUSTIFIED-RIGHT", "NOECHO",
    "STATE",    "FOREGROUND", "BACKGROUND",      "MOUSE-OVER", "CURSOR-COL",    "WINDOWS-EXIT",
};

}  // namespace qv::dialog
