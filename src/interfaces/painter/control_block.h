// The first block of every call of the screenset run-time `QVGRUN`.
#pragma once

#include <string>
#include <utility>

#include "interfaces/digits.h"
#include "interfaces/fields.h"

namespace qv {

/// The first three requests come with a one-byte second block, the others with the data and event blocks.
enum class ControlCode : char {
    none = ' ',  ///< Run the procedure that is named; without one, wait for a command or an event.
    prepare_process = '3',
    continue_start = '}',
    start_interface = '^',  ///< Initialises the GUI interface, for the caller to join.
    start = 'N',            ///< Shows the screenset's windows, fills in their handles and returns.
    start_dialog = 'S',     ///< The same, for the screenset of an auxiliary dialog.
    make_current = 'U',     ///< The screenset that is named; then as `none`.
    build_menu = '+',       ///< As `none`, for a procedure that builds a pop-up menu.
    quit = 'Q',
    test = 'D',
    test_second_form = ')',
};

enum class RunError : std::uint16_t {
    none = 0,
    no_display = 1,
    no_such_screenset = 2,
    wrong_version = 3,
    not_started = 4,
    no_such_procedure = 8,
};

/// The run-time blanks `control_code` and `procedure_name` when it has acted on them, and clears the error words and
/// the event block at the start of every call. The version and the error words are big-endian, the rest native.
struct PntControlBlock {
    BigEndian<std::uint32_t> data_block_version;
    std::uint8_t version = 2;
    Reserved<1> reserved_after_version;
    BigEndian<RunError> error_code;
    BigEndian<std::uint16_t> error_detail;
    BigEndian<std::uint16_t> second_error_detail;
    Reserved<8> reserved_after_errors;
    Text<64> reserved_names;
    Reserved<2> reserved_before_instance;
    Native<std::uint32_t> instance;  ///< Out: what the caller passes to the GUI interface as its instance.
    Text<6> reserved_after_instance;
    ControlCode control_code = ControlCode::none;
    std::uint8_t return_after_procedure = 0;
    Native<std::uint16_t> control_parameter;
    Text<32> procedure_name;
    Reserved<2> reserved_after_procedure;
    Text<8> reserved_before_name;
    Native<std::uint16_t> screenset_name_length;
    Text<256> screenset_name;

    void name_screenset(std::string_view name) {
        screenset_name = name;
        screenset_name_length = static_cast<std::uint16_t>(screenset_name.view().size());
    }
};
/// The console line for a failed call of the run-time: `opening`, then the error code and its two details as five
/// digits each, separated by ", ".
inline std::string run_time_error_line(std::string_view opening, const PntControlBlock& control) {
    std::string line(opening);
    const char* separator = "";
    for (const std::uint16_t number :
         {number_of(control.error_code.value()), control.error_detail.value(), control.second_error_detail.value()}) {
        line.append(std::exchange(separator, ", ")).append(Digits<5>(number).view());
    }
    return line;
}

static_assert(sizeof(PntControlBlock) == 400 && offsetof(PntControlBlock, instance) == 86 &&
              offsetof(PntControlBlock, procedure_name) == 100 && offsetof(PntControlBlock, screenset_name) == 144);

}  // namespace qv
