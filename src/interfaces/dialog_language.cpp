/*
 * Builds two constant tables, one of dialog statements and one of named dialog events, and looks
 * entries up by name or by stored code. Each table is built on its first use and then kept, so the
 * pointers the lookups return stay valid until the program ends. Statements start as numbered
 * entries for the whole range of codes, and those with a meaning then replace their own. A
 * statement is therefore found by position from its code, while names and events are searched from
 * the front.
 */
#include "interfaces/dialog_language.h"

namespace qv::dialog {
namespace {

using enum OperandFlag;

constexpr OperandFlags target{field, group, object_reference_fields, accumulator};
constexpr OperandFlags value =
    target | OperandFlags{number, literal, event_data, this_control, this_window, null, time, date};
constexpr OperandFlags numeric_target{field, only_numeric_fields, accumulator};
constexpr OperandFlags numeric_value = numeric_target | OperandFlags{number, event_data};
constexpr OperandFlags window{any_object, this_window};
constexpr OperandFlags visible_thing{window_or_control, this_window, this_control};

// The rows may stand in any order, since all_functions places each by its code. A row must list as
// many operands as operand_counts gives for its code: ASSIGN is code 15, whose digit is 2, and it
// lists a value and then a target.
std::vector<Function> named_functions() {
    using Code = FunctionCode;
    const std::vector<OperandFlags> comparison{value, value, procedure};
    return {
        {Code::leave, "LEAVE", {}},
        {Code::run, "RUN", {procedure}},
        {Code::show, "SHOW", {visible_thing}},
        {Code::hide, "HIDE", {visible_thing}},
        {Code::focus, "FOCUS", {visible_thing}},
        {Code::refresh, "REFRESH", {visible_thing}},
        {Code::if_equal, "IF-EQUAL", comparison},
        {Code::if_unequal, "IF-UNEQUAL", comparison},
        {Code::if_less, "IF-LESS", comparison},
        {Code::if_not_less, "IF-NOT-LESS", comparison},
        {Code::if_greater, "IF-GREATER", comparison},
        {Code::if_not_greater, "IF-NOT-GREATER", comparison},
        {Code::enable, "ENABLE", {visible_thing}},
        {Code::assign, "ASSIGN", {value, target}},
        {Code::add, "ADD", {numeric_value, numeric_target}},
        {Code::disable, "DISABLE", {visible_thing}},
        {Code::tick, "TICK", {OperandFlags{button, this_control}}},
        {Code::untick, "UNTICK", {OperandFlags{button, this_control}}},
        {Code::empty_list, "EMPTY-LIST", {OperandFlags{list, this_control}}},
        {Code::turn_to, "TURN-TO", {page}},
        {Code::subtract, "SUBTRACT", {numeric_value, numeric_target}},
        {Code::ask, "ASK", {message_box, numeric_target}},
        {Code::append_line, "APPEND-LINE", {{list, this_control}, {literal, field, only_text_fields}}},
        {Code::scroll_to, "SCROLL-TO", {{scroll_bar, this_control}, numeric_target | short_number}},
        {Code::enable_item, "ENABLE-ITEM", {window, menu_item}},
        {Code::disable_item, "DISABLE-ITEM", {window, menu_item}},
        {Code::set_attribute, "SET-ATTRIBUTE", {visible_thing, attribute, value}},
    };
}

/// It takes whatever a stored dialog may hold, so that such a dialog survives being read and stored again. The last
/// code is kept for the second stored form of fields, groups and procedures.
Function numbered_function(std::uint8_t code) {
    constexpr OperandFlags common{number,      literal,      object_reference_fields,
                                  any_object,  this_window,  window_or_control,
                                  accumulator, this_control, event_data,
                                  instance,    occurrence,   parmlist,
                                  null,        time,         date};
    // Code 124 has the digit 2, so STATEMENT-124 takes two operands, each of which may be an
    // alternate field, an alternate group or a procedure as text, besides the common kinds.
    const OperandFlags names = code == last_function_code
                                   ? OperandFlags{alternate_field, alternate_group, procedure_as_text}
                                   : OperandFlags{field, group, procedure};
    const auto count = operand_count(FunctionCode{code});
    return {FunctionCode{code}, "STATEMENT-" + std::to_string(code), std::vector(count, common | names)};
}

std::vector<Function> all_functions() {
    std::vector<Function> all;
    // One entry for each code without a gap puts code n at index n - 1, which find_function relies
    // on.
    for (std::uint8_t code = 1; code <= last_function_code; ++code) all.push_back(numbered_function(code));
    // RUN, code 3, replaces STATEMENT-3 at index 2, so the old numbered name is no longer found.
    // Code 2 has no named row and stays STATEMENT-2.
    for (const Function& named : named_functions()) all[number_of(named.code) - 1] = named;
    return all;
}

std::vector<Event> all_events() {
    using enum DialogEventClass;
    std::vector<Event> all{
        {event::screenset_started, "SCREENSET-STARTED"},
        {event::window_shown, "WINDOW-SHOWN"},
        {event::window_closed, "WINDOW-CLOSED"},
        {event::focus_gained, "FOCUS-GAINED"},
        {event::focus_lost, "FOCUS-LOST"},
        {event::button_picked, "BUTTON-PICKED"},
        {event::item_picked, "ITEM-PICKED"},
        {event::value_changed, "VALUE-CHANGED"},
        {{character_key, '\b'}, "BS"},
        {{character_key, '\t'}, "TAB"},
        {{character_key, '\r'}, "CR"},
        {{alt_key, '-'}, "AT-"},
        {{alt_key, '='}, "AT="},
    };

    // The names below take consecutive values from 0x41, so their order matters: UP becomes 0x42
    // and DELETE 0x4B. The function keys use 1 to 12 of the same class and do not collide.
    std::uint8_t key = event::key_escape.value;
    for (const char* name :
         {"ESCAPE", "UP", "DOWN", "LEFT", "RIGHT", "HOME", "END", "PAGE-UP", "PAGE-DOWN", "INSERT", "DELETE"}) {
        all.push_back({{special_key, key++}, std::string("KEY-") + name});
    }
    for (std::uint8_t n = 1; n <= 12; ++n) all.push_back({{special_key, n}, "KEY-F" + std::to_string(n)});

    for (std::uint8_t letter = 'A'; letter <= 'Z'; ++letter) {
        const auto control_character = static_cast<std::uint8_t>(letter - 'A' + 1);
        if (control_character != '\b' && control_character != '\t' && control_character != '\r') {
            all.push_back({{character_key, control_character}, std::string("CT") + static_cast<char>(letter)});
        }
        all.push_back({{alt_key, letter}, std::string("AT") + static_cast<char>(letter)});
    }
    return all;
}

template <typename Entry, typename Matches>
const Entry* find_in(std::span<const Entry> table, Matches matches) {
    const auto found = std::find_if(table.begin(), table.end(), matches);
    return found == table.end() ? nullptr : &*found;
}

}  // namespace

std::span<const Function> functions() {
    static const std::vector<Function> table = all_functions();
    return table;
}

// The comparison is exact, so a name in lower case gives null.
const Function* find_function(std::string_view name) {
    return find_in(functions(), [&](const Function& function) { return function.name == name; });
}

const Function* find_function(FunctionCode code) {
    // Code 0 would give index -1, and a code above 124 would lie past the end of the table.
    if (code == FunctionCode::none || number_of(code) > last_function_code) return nullptr;
    return &functions()[number_of(code) - 1];
}

std::span<const Event> events() {
    static const std::vector<Event> table = all_events();
    return table;
}

const Event* find_event(std::string_view name) {
    return find_in(events(), [&](const Event& event) { return event.name == name; });
}

const Event* find_event(DialogEventCode code) {
    // The table's codes set no second value, so it is cleared in the local copy before whole codes
    // are compared. An ordinary character key, such as 'A', has no entry and gives null.
    code.second_value = 0;
    return find_in(events(), [&](const Event& event) { return event.code == code; });
}

}  // namespace qv::dialog
